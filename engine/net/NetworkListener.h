#pragma once

#include <cstdint>
#include <string>

#include "engine/net/Messages.h"
#include "engine/net/NetObject.h"
#include "engine/net/NetPlayer.h"

namespace engine::net {

// Callbacks of NetworkClient, all called from NetworkClient::Service on the caller's thread.
// They report what other peers did and what the relay decided; the client's own spawns,
// removals, scene loads and property writes show in its state at once without a callback,
// except remote calls to All, whose local handler runs inside SendRpc.
class NetworkListener {
 public:
  virtual ~NetworkListener() = default;
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected() {}
  virtual void OnJoinedRoom() {}
  virtual void OnCreateRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinRoomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinRandomFailed(std::int32_t /*code*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnPlayerEnteredRoom(const NetPlayer& /*player*/) {}
  virtual void OnPlayerLeftRoom(const NetPlayer& /*player*/) {}
  virtual void OnHostSwitched(const NetPlayer& /*newHost*/) {}
  virtual void OnPlayerPropertiesChanged(const NetPlayer& /*player*/, const PropertyTable& /*changed*/) {}
  virtual void OnRoomPropertiesChanged(const PropertyTable& /*changed*/) {}
  virtual void OnRoomOpenChanged(bool /*open*/) {}
  // The host loaded a scene (or had loaded one when this peer joined): load it too.
  virtual void OnSceneLoadRequested(std::int32_t /*scene*/) {}
  virtual void OnObjectSpawned(const NetObject& /*object*/) {}
  virtual void OnObjectRemoved(ViewId /*view*/) {}
  virtual void OnRpc(ViewId /*view*/, const std::string& /*name*/, const Arguments& /*args*/, std::int32_t /*sender*/) {}
  virtual void OnRefused(std::uint8_t /*kind*/, const std::string& /*reason*/) {}
};

}  // namespace engine::net
