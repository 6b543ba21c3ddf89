/*
 * Ties one NetworkClient to the game's World in both directions. Local spawns, removals and scene
 * loads go to the client first and are then carried out here, while the listener callbacks turn
 * what the relay reports into the same kinds of change. A new copy gets its identity through
 * pending_: Build fills it, the root's NetworkView takes it on waking, and views_ then maps the id
 * to that view. Sessions stack, so destroying the current one restores the one before it.
 */
#include "engine/net/NetworkSession.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/net/NetworkView.h"

namespace engine::net {
namespace {
NetworkSession* gCurrent = nullptr;
NetworkSession* gBuilding = nullptr;  // the session whose copy is being instantiated
}  // namespace

// previous_ is read from gCurrent in the initializer list, before the body overwrites it; the
// destructor needs that older value.
NetworkSession::NetworkSession(NetworkClient& client) : client_(client), previous_(gCurrent) {
  gCurrent = this;
  client_.AddListener(this);
  if (World* world = World::Current()) {
    // Ends the pause that OnSceneLoadRequested starts, so messages held during a load are
    // dispatched once the scene is there.
    sceneSubscription_ = world->OnSceneLoaded([this](const std::string&, int) { client_.SetDispatchPaused(false); });
    // Views of the scene that woke before this session existed.
    world->ForEachObject([this](GameObject& object) {
      // A view that already has a session keeps it; taking it over would leave a stale entry in
      // the other session's map.
      for (NetworkView* view : object.GetComponents<NetworkView>())
        if (!view->session_) BindSceneView(*view);
    });
  }
}

NetworkSession::~NetworkSession() {
  client_.RemoveListener(this);
  if (World* world = World::Current(); world && sceneSubscription_) world->UnsubscribeSceneLoaded(sceneSubscription_);
  // Views can outlive the session. With a null session_ their IsMine and Send return false, and
  // LateUpdate and OnDestroy return early.
  for (auto& [id, view] : views_) view->session_ = nullptr;
  if (gCurrent == this) gCurrent = previous_;
}

NetworkSession* NetworkSession::Current() { return gBuilding ? gBuilding : gCurrent; }

void NetworkSession::Service() { client_.Service(); }

GameObject* NetworkSession::Instantiate(const std::string& path, Vec3 position, float rotation) {
  return Spawn(path, position, rotation, false);
}

GameObject* NetworkSession::InstantiateRoomObject(const std::string& path, Vec3 position, float rotation) {
  return Spawn(path, position, rotation, true);
}

// The prefab is looked up before the client is asked, so peers are not told of an object that this
// peer could not build itself. An id of 0 from the client means nothing was spawned.
GameObject* NetworkSession::Spawn(const std::string& path, Vec3 position, float rotation, bool roomObject) {
  if (!PrefabRegistry::Find(path)) {
    spdlog::warn("net: no prefab registered as '{}'", path);
    return nullptr;
  }
  const ViewId view = client_.Spawn(path, {position.x, position.y, rotation}, roomObject);
  if (view == 0) return nullptr;
  return Build(Identity{view, roomObject ? kRoomOwner : client_.LocalPlayer()->actor, path}, position, rotation);
}

// While the prefab is instantiated, gBuilding makes Current() return this session, even if a newer
// one exists, so the waking views find the right pending_. Both are cleared before returning, so
// that views created later do not pick up this identity.
GameObject* NetworkSession::Build(const Identity& identity, Vec3 position, float rotation) {
  const Prefab* prefab = PrefabRegistry::Find(identity.path);
  World* world = World::Current();
  if (!prefab || !world) return nullptr;
  pending_ = identity;
  gBuilding = this;
  GameObject& object = world->Instantiate(*prefab, position, rotation);
  // The root's view resets pending_ when it takes the identity, so a value still present here
  // means no view claimed it.
  if (pending_) object.AddComponent<NetworkView>();  // the prefab has none at its root: give it one
  gBuilding = nullptr;
  pending_.reset();
  return &object;
}

void NetworkSession::Destroy(GameObject& object) {
  NetworkView* view = object.GetComponent<NetworkView>();
  if (view && view->IsMine() && !IsSceneView(view->viewId())) client_.Remove(view->viewId());
  if (World* world = World::Current()) world->Destroy(object);
}

// The local world follows only if the client accepts the load, so a refused request leaves this
// peer in its scene.
bool NetworkSession::LoadScene(int index) {
  if (!client_.LoadScene(index)) return false;
  if (World* world = World::Current()) world->LoadScene(index);
  return true;
}

NetworkView* NetworkSession::FindView(ViewId view) const {
  auto it = views_.find(view);
  return it == views_.end() ? nullptr : it->second;
}

// The view's id must be set before this call, since it becomes the key; a later view with the same
// id replaces the earlier one.
void NetworkSession::Bind(NetworkView& view) {
  view.session_ = this;
  views_[view.viewId()] = &view;
}

void NetworkSession::BindSceneView(NetworkView& view) {
  if (view.sceneViewId_ == 0 || !IsSceneView(view.sceneViewId_)) {
    // Views on children of a spawned object are never given an id: its root's view serves them.
    if (view.transform().parent()) spdlog::warn("net: a network view on '{}', a child, has no id; its root's view carries its calls", view.gameObject().name());
    return;
  }
  view.viewId_ = view.sceneViewId_;
  Bind(view);
}

// The entry is erased only if it still points to this view. When a scene view with the same id has
// bound in the meantime, that newer entry must survive.
void NetworkSession::Unbind(NetworkView& view) {
  auto it = views_.find(view.viewId());
  if (it != views_.end() && it->second == &view) views_.erase(it);
  view.session_ = nullptr;
}

void NetworkSession::OnObjectSpawned(const NetObject& object) {
  if (!Build(Identity{object.view, object.owner, object.path}, Vec3{object.state.x, object.state.y, 0}, object.state.rotation))
    spdlog::warn("net: cannot make a copy of '{}'", object.path);
}

// An id with no view here is ignored, for example when this peer had already destroyed its own
// copy.
void NetworkSession::OnObjectRemoved(ViewId view) {
  NetworkView* found = FindView(view);
  if (!found) return;
  if (World* world = World::Current()) world->Destroy(found->gameObject());
  Unbind(*found);
}

void NetworkSession::OnRpc(ViewId view, const std::string& name, const Arguments& args, std::int32_t) {
  if (NetworkView* found = FindView(view)) found->Dispatch(name, args);
  else spdlog::debug("net: {} for view {}, which is not here", name, view);
}

// Both early exits come before the pause on purpose: without a load, no scene-loaded callback
// would arrive to resume dispatch.
void NetworkSession::OnSceneLoadRequested(std::int32_t scene) {
  World* world = World::Current();
  if (!world || world->sceneIndex() == scene) return;
  if (!SceneRegistry::Find(scene)) {
    spdlog::error("net: the host loaded scene {}, which this game does not have", scene);
    return;
  }
  // Later spawns and calls belong to the new scene: hold them until it is built.
  client_.SetDispatchPaused(true);
  world->LoadScene(scene);
}

}  // namespace engine::net
