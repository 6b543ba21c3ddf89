/*
 * Gives a game object its network identity and moves its calls and transform through the session.
 * Awake takes either the identity waiting in the session or the id set in the scene; until one is
 * bound, the other methods do nothing or return false. Each LateUpdate then sends the transform if
 * this peer drives the object, or shows the sampled one if not.
 */
#include "engine/net/NetworkView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkSession.h"
#include "engine/net/RpcReceiver.h"

namespace engine::net {

namespace {

// Walks depth first, so an object's own receivers come before those of its children.
void CollectReceivers(GameObject& object, std::vector<RpcReceiver*>& out) {
  for (RpcReceiver* receiver : object.GetComponents<RpcReceiver>()) out.push_back(receiver);
  for (Transform* child : object.transform().children()) CollectReceivers(child->gameObject(), out);
}

}  // namespace

void NetworkView::Awake() {
  NetworkSession* session = NetworkSession::Current();
  if (!session) return;  // a scene view binds when a session starts
  // Only a root may claim the identity; a child's view waking during the same build takes the
  // scene path instead.
  if (session->pending_ && !transform().parent()) {
    viewId_ = session->pending_->view;
    owner_ = session->pending_->owner;
    path_ = session->pending_->path;
    session->pending_.reset();
    session->Bind(*this);
  } else {
    session->BindSceneView(*this);
  }
}

NetworkView* NetworkView::Of(const GameObject& object) { return object.GetComponentInParent<NetworkView>(); }

bool NetworkView::IsMine() const { return session_ && session_->client().IsMine(viewId_); }

bool NetworkView::Send(const std::string& name, RpcTarget target, const Arguments& args) {
  // The client runs our own handlers through the session when the call is to run here.
  return session_ && session_->client().SendRpc(viewId_, name, target, args);
}

void NetworkView::Dispatch(const std::string& name, const Arguments& args) {
  std::vector<RpcReceiver*> receivers;
  CollectReceivers(gameObject(), receivers);
  bool handled = false;
  // InvokeRpc stands left of the || so that it runs for every receiver, even after one has handled
  // the call.
  for (RpcReceiver* receiver : receivers) handled = receiver->InvokeRpc(name, args, session_->client()) || handled;
  if (!handled) spdlog::warn("net: no handler for {} on '{}'", name, gameObject().name());
}

void NetworkView::LateUpdate() {
  if (!session_ || !synchronizeTransform || IsSceneView(viewId_)) return;
  NetworkClient& client = session_->client();
  if (IsMine()) {
    const Vec3 p = transform().position();
    client.SetTransform(viewId_, {p.x, p.y, transform().rotation()});
  } else if (client.FindObject(viewId_)) {
    const TransformState s = client.SampleTransform(viewId_);
    // Only x, y and rotation travel over the network; z stays whatever this copy has.
    transform().SetPosition(Vec3{s.x, s.y, transform().position().z});
    transform().SetRotation(s.rotation);
  }
}

void NetworkView::OnDestroy() {
  // A view already unbound, as after OnObjectRemoved, sends no removal back.
  if (!session_) return;
  // A plain destroy or a scene change must not leave the object behind on the relay.
  if (IsMine() && !IsSceneView(viewId_)) session_->client().Remove(viewId_);
  session_->Unbind(*this);
}

}  // namespace engine::net
