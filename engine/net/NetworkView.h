#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/net/Messages.h"
#include "engine/net/NetPlayer.h"

namespace engine::net {

class NetworkSession;

// The network identity of an object: its view id, its owner, remote calls by name, and the
// transform kept in step with the owner's copy (interpolated on the others). One view per
// network-spawned object, on its root: components on its children send through it (Of) and
// receive its calls too. Destroying an owned object, in any way, removes it on every peer.
class NetworkView : public Component {
 public:
  // A view placed in a scene: the same id on every peer, below 2^32; the room host owns it.
  explicit NetworkView(ViewId sceneViewId = 0) : sceneViewId_(sceneViewId) {}

  ViewId viewId() const { return viewId_; }
  // The owning player's actor number, or kRoomOwner.
  std::int32_t owner() const { return owner_; }
  const std::string& resourcePath() const { return path_; }
  // True on the peer that drives this object: its owner, or the host for room objects.
  bool IsMine() const;
  // Whether the owner's position and rotation are sent to and shown on the other copies.
  bool synchronizeTransform = true;

  // The view that carries object's calls: its own, or the nearest one among its parents.
  static NetworkView* Of(const GameObject& object);

  // Runs the handlers of name on this object's components: here at once for All (and for
  // Host when this peer is the host), on every other copy when the call arrives.
  template <class... A>
  bool RPC(const std::string& name, RpcTarget target, A&&... args) {
    return Send(name, target, Arguments{ToValue(std::forward<A>(args))...});
  }
  bool Send(const std::string& name, RpcTarget target, const Arguments& args);
  // Delivery from the session: every handler of that name on the components of this object
  // and of its children.
  void Dispatch(const std::string& name, const Arguments& args);

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  friend class NetworkSession;
  template <class T>
  static Value ToValue(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, int>) return static_cast<std::int32_t>(v);
    else if constexpr (std::is_same_v<D, const NetPlayer*> || std::is_same_v<D, NetPlayer*>) return PlayerRef{v ? v->actor : kNoPlayer};
    else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) return std::string(v);
    else return Value(std::forward<T>(v));
  }

  ViewId sceneViewId_;
  ViewId viewId_ = 0;
  std::int32_t owner_ = kRoomOwner;
  std::string path_;
  NetworkSession* session_ = nullptr;
};

}  // namespace engine::net
