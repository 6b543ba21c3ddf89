#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkListener.h"

namespace engine {
class GameObject;
}

namespace engine::net {

class NetworkView;

// Binds a NetworkClient to the current World: network spawns become prefab copies with
// their NetworkView, removals destroy them, remote calls reach their view, and the host's
// scene loads are followed here. Service it once per frame, before the updates.
class NetworkSession : public NetworkListener {
 public:
  explicit NetworkSession(NetworkClient& client);
  ~NetworkSession() override;
  NetworkSession(const NetworkSession&) = delete;
  NetworkSession& operator=(const NetworkSession&) = delete;

  // The session created last and still alive (while one builds a copy, that one); views bind to it.
  static NetworkSession* Current();
  NetworkClient& client() { return client_; }

  void Service();

  // A copy of the prefab registered under path, owned by the local player; null when not in
  // a room or the path names no prefab.
  GameObject* Instantiate(const std::string& path, Vec3 position, float rotation = 0);
  // The same, owned by the room; only the host may.
  GameObject* InstantiateRoomObject(const std::string& path, Vec3 position, float rotation = 0);
  // The owner removes the object on every peer; anyone else only destroys its own copy.
  void Destroy(GameObject& object);
  // Host only: every peer in the room loads the scene at this list position.
  bool LoadScene(int index);

  NetworkView* FindView(ViewId view) const;

  void OnObjectSpawned(const NetObject& object) override;
  void OnObjectRemoved(ViewId view) override;
  void OnRpc(ViewId view, const std::string& name, const Arguments& args, std::int32_t sender) override;
  void OnSceneLoadRequested(std::int32_t scene) override;

 private:
  friend class NetworkView;
  struct Identity {
    ViewId view;
    std::int32_t owner;
    std::string path;
  };
  GameObject* Spawn(const std::string& path, Vec3 position, float rotation, bool roomObject);
  GameObject* Build(const Identity& identity, Vec3 position, float rotation);
  void Bind(NetworkView& view);
  void BindSceneView(NetworkView& view);
  void Unbind(NetworkView& view);

  NetworkClient& client_;
  std::unordered_map<ViewId, NetworkView*> views_;
  std::optional<Identity> pending_;  // taken by the NetworkView that wakes in Build
  int sceneSubscription_ = 0;
  NetworkSession* previous_ = nullptr;
};

}  // namespace engine::net
