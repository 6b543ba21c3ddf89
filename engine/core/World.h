#pragma once
// Owns every object of the running game, drives the frame (physics steps, updates, routines)
// and applies deferred work at the end of each frame: destruction and scene changes.
// One world is current per process; handles and the global helpers below refer to it.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

/// A module that takes part in the frame, such as the physics world.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  /// After every FixedUpdate pass: step the simulation and dispatch its callbacks.
  virtual void AfterFixedUpdate(float /*step*/) {}
  /// After LateUpdate, once per frame.
  virtual void AfterLateUpdate() {}
};

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Destroys every object (OnDisable, OnDestroy), then the systems.
  ~World();

  /// The world created last and still alive; nullptr if none.
  static World* Current();

  Clock& clock() { return clock_; }

  /// Creates an empty, active object. Inside a construction batch it wakes with the batch.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Copy of a prefab; Awake and OnEnable run before this returns.
  GameObject& Instantiate(const Prefab& prefab, std::optional<Vec3> position = {},
                          std::optional<float> rotation = {}, Transform* parent = nullptr);
  /// Marks the object and its children for removal at the end of the frame, or after `delay`
  /// seconds of game time.
  void Destroy(GameObject& object, float delay = 0);
  /// Keeps a root object when the scene changes.
  void KeepAcrossLoads(GameObject& object);

  /// Objects made between Begin and End wake together at End, parents first.
  void BeginConstruction();
  void EndConstruction();

  /// Runs one frame of `unscaledSeconds`: physics steps due, Update, routines, LateUpdate, and
  /// the end-of-frame work.
  void Frame(double unscaledSeconds);

  // Queries over live objects (not those being destroyed). Those by tag and by component type
  // read lists kept up to date on creation, tag change, activation and destruction, so they cost
  // what they return; all give objects in creation order.
  template <class F>
  void ForEachObject(F&& f) const;
  GameObject* FindByName(std::string_view name, bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  /// The active objects of that tag, without a copy; valid until objects are next created,
  /// retagged, (de)activated or destroyed.
  std::span<GameObject* const> ObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;

  /// The system of type T, created on first use.
  template <class T>
  T& System();
  template <class T>
  T* FindSystem() const;

  // Scenes (builders are registered in SceneRegistry).
  /// Replaces the scene at the end of the frame. Unknown names are logged and ignored.
  void LoadScene(const std::string& name);
  void LoadScene(int index);
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
  const std::string& sceneName() const { return sceneName_; }
  int sceneIndex() const { return sceneIndex_; }
  /// Called after a scene is built and awake, before its first Start. Returns an id for Unsubscribe.
  int OnSceneLoaded(std::function<void(const std::string& name, int index)> callback);
  void UnsubscribeSceneLoaded(int id);

  // Routines (used by Component).
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component& owner);
  size_t routineCount() const;

  // Slot lookups behind Ref.
  bool SlotAlive(uint32_t index, uint32_t generation) const {
    return index < slots_.size() && slots_[index].generation == generation && slots_[index].object;
  }
  size_t objectCount() const { return liveCount_; }

  // Lifecycle plumbing used by GameObject and Component.
  void RegisterComponent(Component& c, uint8_t hooks);
  void NotifyActivation(GameObject& root);
  void NotifyDeactivation(GameObject& root);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  bool constructing() const { return constructionDepth_ > 0; }
  /// Adds an object (with its components) to the lookup lists, or takes it out.
  void List(GameObject& o);
  void Unlist(GameObject& o);
  void ListComponent(Component& c);

 private:
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 0;
  };
  struct RoutineEntry {
    RoutineId id;
    Component* owner;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  struct DelayedDestroy {
    Ref<GameObject> object;
    double at;
  };
  struct PendingLoad {
    const SceneInfo* scene;
    std::shared_ptr<SceneLoad> async;
  };

  void FixedStep();
  void RunPendingStarts();
  template <class Hook>
  void Dispatch(std::vector<Component*>& list, Hook hook);
  void ResumeRoutines();
  void SweepRoutines();
  void EndOfFrame();
  void DestroyNow(GameObject& root);
  /// Takes the objects destroyed this frame out of every list and queues their memory; frees a
  /// share of the queue from earlier frames, or all of it.
  enum class Release { Some, All };
  void FlushDestroyed(Release release);
  void ApplySceneLoad(const SceneInfo& scene);
  void QueueLoad(const SceneInfo* scene, std::shared_ptr<SceneLoad> async);
  void ResumeOne(size_t i);
  const std::vector<GameObject*>* TagList(std::string_view tag) const;
  /// Creation order of components: their object's, then their place on it.
  static uint64_t CreationKey(const Component* c) {
    return (static_cast<uint64_t>(c->owner_->generation()) << 32) | c->slot_;
  }
  /// Calls f(list, type) for each non-empty list of components whose class is a T.
  template <class T, class F>
  void ForEachListOf(F&& f) const;
  /// Destroyed objects leave their lists lazily (a bomb destroys a hundred at once, and one pass
  /// per list beats a hundred erases): a list is swept when next read, and all of them before
  /// the destroyed objects are freed. Each list notes its destroyed entries until then.
  void MarkStale(std::vector<GameObject*>& tagList, GameObject& o);
  void MarkStale(Component& c);
  void SweepStale(std::vector<GameObject*>& tagList) const;
  const std::vector<Component*>& SweptTypeList(ComponentTypeId type) const;
  void SweepAllStale();

  struct TagHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Clock clock_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<GameObject*> objects_;  // creation order; compacted at the end of the frame
  size_t liveCount_ = 0;
  std::vector<Component*> fixed_, update_, late_, pendingStart_;
  // Active, not destroying: objects by tag, components by their own class (indexed by type id).
  mutable std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> byTag_;
  mutable std::vector<std::vector<Component*>> byType_;
  struct StaleTag {
    std::vector<GameObject*>* list;
    std::vector<GameObject*> gone;
  };
  mutable std::vector<StaleTag> staleTags_;  // each tag list that ever held destroyed objects
  mutable std::vector<ComponentTypeId> staleTypes_;
  mutable std::vector<std::vector<Component*>> goneByType_;  // by type id: destroyed entries
  std::vector<ComponentTypeId> typesSeen_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<GameObject>> destroying_;  // the queue being taken apart at the frame's end
  std::vector<DelayedDestroy> delayed_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;  // taken apart this frame
  // Out of every list and slot, unreachable; freed a share per frame so that a bomb killing a
  // crowd does not free it all in one frame.
  std::deque<std::unique_ptr<GameObject>> unfreed_;
  std::vector<RoutineEntry> routines_;
  RoutineId nextRoutine_ = 1;
  int constructionDepth_ = 0;
  std::vector<Ref<GameObject>> constructed_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::vector<std::type_index> systemTypes_;
  std::string sceneName_;
  int sceneIndex_ = -1;
  std::optional<PendingLoad> pendingLoad_;
  std::vector<std::pair<int, std::function<void(const std::string&, int)>>> sceneLoaded_;
  int nextSubscription_ = 1;
  World* previous_ = nullptr;
};

template <class F>
void World::ForEachObject(F&& f) const {
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i];
    if (o && !o->isDestroying()) f(*o);
  }
}

template <class T, class F>
void World::ForEachListOf(F&& f) const {
  for (ComponentTypeId type : typesSeen_) {
    if (byType_[type].empty() || !ComponentAs<T>(byType_[type].front(), type)) continue;
    const auto& list = SweptTypeList(type);
    if (!list.empty()) f(list, type);
  }
}

template <class T>
T* World::FindObjectOfType() const {
  Component* first = nullptr;
  ForEachListOf<T>([&](const std::vector<Component*>& list, ComponentTypeId) {
    if (!first || CreationKey(list.front()) < CreationKey(first)) first = list.front();
  });
  return first ? ComponentAs<T>(first, first->typeId()) : nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
  std::vector<Component*> found;
  int lists = 0;
  ForEachListOf<T>([&](const std::vector<Component*>& list, ComponentTypeId) {
    ++lists;
    found.insert(found.end(), list.begin(), list.end());
  });
  if (lists > 1)
    std::sort(found.begin(), found.end(), [](Component* a, Component* b) { return CreationKey(a) < CreationKey(b); });
  std::vector<T*> out;
  out.reserve(found.size());
  for (Component* c : found) out.push_back(ComponentAs<T>(c, c->typeId()));
  return out;
}

template <class T>
T& World::System() {
  if (T* found = FindSystem<T>()) return *found;
  systems_.push_back(std::make_unique<T>(*this));
  systemTypes_.emplace_back(typeid(T));
  return static_cast<T&>(*systems_.back());
}

template <class T>
T* World::FindSystem() const {
  for (size_t i = 0; i < systems_.size(); ++i)
    if (systemTypes_[i] == typeid(T)) return static_cast<T*>(systems_[i].get());
  return nullptr;
}

// The helpers game code calls, on the current world.
inline GameObject& Instantiate(const Prefab& prefab) { return World::Current()->Instantiate(prefab); }
inline GameObject& Instantiate(const Prefab& prefab, Vec3 position, float rotation = 0) {
  return World::Current()->Instantiate(prefab, position, rotation);
}
inline void Destroy(GameObject& object, float delay = 0) { World::Current()->Destroy(object, delay); }
inline void Destroy(GameObject* object, float delay = 0) {
  if (object) Destroy(*object, delay);
}
inline void DontDestroyOnLoad(GameObject& object) { World::Current()->KeepAcrossLoads(object); }
inline GameObject* FindWithTag(std::string_view tag) { return World::Current()->FindWithTag(tag); }
inline std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  return World::Current()->FindAllWithTag(tag);
}
inline std::span<GameObject* const> ObjectsWithTag(std::string_view tag) { return World::Current()->ObjectsWithTag(tag); }
template <class T>
T* FindObjectOfType() { return World::Current()->FindObjectOfType<T>(); }
template <class T>
std::vector<T*> FindObjectsOfType() { return World::Current()->FindObjectsOfType<T>(); }

}  // namespace engine
