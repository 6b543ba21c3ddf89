/*
 * Owns the game's objects and drives them frame by frame, along with their routines, scene loads
 * and lookup lists. Frame runs physics steps, starts, updates, routines and late updates, then
 * EndOfFrame destroys what was queued and applies a waiting scene load. Destruction goes in
 * stages: a flag and a queue, then DestroyNow's callbacks, then FlushDestroyed, which clears the
 * lists before memory is freed. Callbacks may create or destroy objects midway, so loops here
 * index, copy or check again instead of holding iterators.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <iterator>

#include <spdlog/spdlog.h>

#include "engine/core/Backlog.h"
#include "engine/core/Prefetch.h"

namespace engine {

namespace {
World* gCurrent = nullptr;
// Generations are unique across every world of the process, so a handle never matches a slot
// reused by another world.
uint32_t gNextGeneration = 1;
// Slack for rounding in sums of frame times, so a step, wait or delay due exactly now isn't put
// off by a frame.
constexpr double kTimeEpsilon = 1e-6;

// Up to this many destroyed entries a list's sweep finds by address (see DropGone).
constexpr size_t kFewGone = 8;
// Notes a list's destroyed entry, up to one more than DropGone finds by address: past that the
// sweep reads flags, and a bomb's victims cost no list of their own.
template <class T>
void NoteGone(std::vector<T*>& gone, T& entry) {
  // The ninth note only says "too many". After 200 deaths the list holds 9 entries, which is over
  // kFewGone, so DropGone goes by the flags and still catches all 200.
  if (gone.size() <= kFewGone) gone.push_back(&entry);
}

// Drops a list's destroyed entries in one pass. A few are told apart by their addresses, so the
// pass reads none of the list's objects, which lie apart in memory; a crowd (a bomb's victims) by
// a flag on each, which beats comparing every entry with all of them.
template <class T, class Gone, class Flagged>
void DropGone(std::vector<T*>& list, const Gone& gone, Flagged flagged) {
  // The gone list may hold raw pointers or, for the graveyard, owning ones; std::to_address reads
  // both.
  if (gone.size() <= kFewGone)
    std::erase_if(list, [&](T* p) {
      return std::any_of(gone.begin(), gone.end(), [p](const auto& g) { return std::to_address(g) == p; });
    });
  else
    std::erase_if(list, flagged);
}
}  // namespace

// Worlds nest like a stack: the newest is current, and its destructor hands the place back to the
// one before.
World::World() : previous_(gCurrent) { gCurrent = this; }

World::~World() {
  for (auto& e : routines_) e.stopped = true;
  SweepRoutines();
  // Works on a copy because callbacks may change objects_. Children go with their root, and the
  // slot check skips roots that are already destroyed; their memory stays readable until the flush
  // below.
  for (GameObject* o : std::vector<GameObject*>(objects_))
    if (o && !o->transform().parent() && SlotAlive(o->slotIndex(), o->generation())) DestroyNow(*o);
  FlushDestroyed(Release::All);
  // Systems go last, so callbacks and destructors of the objects above still run while the systems
  // exist.
  systems_.clear();
  if (gCurrent == this) gCurrent = previous_;
}

World* World::Current() { return gCurrent; }

GameObject& World::CreateObject(std::string name, Transform* parent) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.generation = gNextGeneration++;
  slot.object = std::make_unique<GameObject>(*this, std::move(name), index, slot.generation);
  GameObject& o = *slot.object;
  objects_.push_back(&o);
  ++liveCount_;
  o.RefreshListed();
  if (parent) o.transform().SetParent(parent, false);
  // During construction the object stays not live, which makes EnableComponent return early;
  // EndConstruction wakes the whole batch later.
  if (constructionDepth_ > 0)
    constructed_.emplace_back(&o);
  else
    o.live_ = true;  // an empty object has nothing to wake yet
  return o;
}

void World::BeginConstruction() { ++constructionDepth_; }

void World::EndConstruction() {
  // Only the outermost call wakes objects, so a prefab built within a scene waits until the entire
  // scene stands.
  if (--constructionDepth_ > 0) return;
  auto batch = std::move(constructed_);
  constructed_.clear();
  // The whole batch goes live before any Awake runs, so an Awake that activates another object of
  // the batch can wake it at once.
  for (auto& ref : batch)
    if (GameObject* o = ref.get()) o->live_ = true;
  // Parents were created before their children, so creation order wakes parents first; a
  // parent's Awake may deactivate children before they wake.
  for (auto& ref : batch) {
    GameObject* o = ref.get();
    if (!o || !o->activeInHierarchy()) continue;
    // The size is read again each round because Awake may add components, and the activity test
    // stops the loop if one deactivates its own object.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      if (!o->activeInHierarchy()) break;
      EnableComponent(*o->components_[i]);
    }
  }
}

GameObject& World::Instantiate(const Prefab& prefab, std::optional<Vec3> position,
                               std::optional<float> rotation, Transform* parent) {
  BeginConstruction();
  GameObject& root = prefab.Build(*this);
  // The parent comes first because position and rotation are world values. Under an unrotated,
  // unscaled parent at x = 10, a prefab with local x = 1 lands at 11, while a given position of 3
  // is stored as local -7. All of it precedes EndConstruction, so Awake sees the final pose.
  if (parent) root.transform().SetParent(parent, false);
  if (position) root.transform().SetPosition(*position);
  if (rotation) root.transform().SetRotation(*rotation);
  EndConstruction();
  return root;
}

namespace {
// Depth first, parents before children, children in order. Most objects that come and go by
// the hundred (viruses, bullets) have no children: they need no stack.
template <class F>
void ForSubtree(GameObject& root, F&& f) {
  if (root.transform().children().empty()) {
    f(root);
    return;
  }
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    f(*o);
    auto& children = o->transform().children();
    // Pushed in reverse so that the first child is popped first: children A, B go on as B, A.
    // Children are read after f has run on their parent.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
}
}  // namespace

// Queues the object for the end of the frame, or for later when a delay is given. The delay counts
// scaled time, so a time scale of 0 holds it. Calling it again on an object already being
// destroyed does nothing.
void World::Destroy(GameObject& object, float delay) {
  if (delay > 0) {
    delayed_.push_back({Ref<GameObject>(&object), clock_.time + delay});
    return;
  }
  if (object.destroying_) return;
  // The flag is set before the refresh because Unlist picks its deferred path by it. The whole
  // subtree is flagged now, though only its root is queued.
  ForSubtree(object, [](GameObject& o) {
    o.destroying_ = true;
    o.RefreshListed();
    for (auto& c : o.components_) c->RefreshDispatch();
  });
  destroyQueue_.emplace_back(&object);
}

// Marks the topmost ancestor, since ApplySceneLoad tests the flag on roots alone and destroys or
// spares whole trees.
void World::KeepAcrossLoads(GameObject& object) {
  Transform* root = &object.transform();
  while (root->parent()) root = root->parent();
  root->gameObject().survivesLoad_ = true;
}

void World::RegisterComponent(Component& c, uint8_t hooks) {
  c.hooks_ = hooks;
  if (hooks & detail::kFixedUpdate) fixed_.push_back(&c);
  if (hooks & detail::kUpdate) update_.push_back(&c);
  if (hooks & detail::kLateUpdate) late_.push_back(&c);
}

// Brings a component up as far as its state allows: Awake once in its life, then OnEnable, once
// per enabling. It is harmless to call repeatedly, as the flags filter out what was already done.
void World::EnableComponent(Component& c) {
  GameObject& o = *c.owner_;
  if (!o.live_ || !o.activeInHierarchy() || c.dead_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Checked again because Awake may have disabled the component or deactivated its object.
  if (c.enabled_ && !c.enableNotified_ && o.activeInHierarchy()) {
    // Set before OnEnable runs, so a nested call from within it doesn't notify twice.
    c.enableNotified_ = true;
    if (!c.started_) pendingStart_.push_back(&c);
    c.RefreshDispatch();
    c.OnEnable();
  }
}

// Pairs each OnDisable with an earlier OnEnable; a component that was never notified gets no call.
// A Start still pending stays queued.
void World::DisableComponent(Component& c) {
  if (!c.enableNotified_) return;
  c.enableNotified_ = false;
  c.RefreshDispatch();
  c.OnDisable();
}

// Collects handles first, since callbacks may destroy or re-parent objects during the walk.
// Objects still under construction are left to EndConstruction.
void World::NotifyActivation(GameObject& root) {
  std::vector<Ref<GameObject>> order;
  ForSubtree(root, [&](GameObject& o) { order.emplace_back(&o); });
  for (auto& ref : order) {
    GameObject* o = ref.get();
    if (!o || !o->live_) continue;
    for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy(); ++i) EnableComponent(*o->components_[i]);
  }
}

void World::NotifyDeactivation(GameObject& root) {
  std::vector<Ref<GameObject>> order;
  ForSubtree(root, [&](GameObject& o) { order.emplace_back(&o); });
  for (auto& ref : order) {
    GameObject* o = ref.get();
    // A callback earlier in the walk may have activated this object again; it then keeps its
    // routines and stays enabled.
    if (!o || o->activeInHierarchy()) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      StopRoutinesOf(c);
      DisableComponent(c);
    }
  }
}

// ---- frame -------------------------------------------------------------------------------

void World::Frame(double unscaledSeconds) {
  Clock& c = clock_;
  c.frameCount++;
  c.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
  c.unscaledTime += unscaledSeconds;
  // Caps what a long hitch feeds into game time. With a cap of 0.1, a time scale of 2 and steps of
  // 0.02, a 0.5 s frame adds 0.2 s and runs 10 steps; the unscaled clock still gets the full 0.5.
  double fed = std::min(unscaledSeconds, static_cast<double>(c.maximumDeltaTime));
  float scaled = static_cast<float>(fed * c.timeScale);
  c.time += fed * c.timeScale;
  c.accumulator += fed * c.timeScale;
  while (c.fixedDeltaTime > 0 && c.accumulator + kTimeEpsilon >= c.fixedDeltaTime) {
    c.accumulator -= c.fixedDeltaTime;
    FixedStep();
  }
  // Set only now because each fixed step overwrites deltaTime with its own length.
  c.deltaTime = scaled;
  RunPendingStarts();
  Dispatch(update_, [](Component& c) { c.Update(); });
  ResumeRoutines();
  Dispatch(late_, [](Component& c) { c.LateUpdate(); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterLateUpdate();
  EndOfFrame();
}

// One physics step. While inFixedStep is set, Time::time() reports fixedTime. Starts run here too,
// so a component gets Start before its first FixedUpdate.
void World::FixedStep() {
  Clock& c = clock_;
  c.inFixedStep = true;
  c.deltaTime = c.fixedDeltaTime;
  c.fixedTime += c.fixedDeltaTime;
  RunPendingStarts();
  Dispatch(fixed_, [](Component& c) { c.FixedUpdate(); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterFixedUpdate(c.fixedDeltaTime);
  c.inFixedStep = false;
}

// Calls Start once on each enabled component that awaits it, including those enabled by another's
// Start. Disabled ones go back on the list; a duplicate entry left by enabling again is dropped by
// the started_ test.
void World::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    std::vector<Component*> waiting;
    for (Component* c : batch) {
      if (c->dead_ || c->started_) continue;
      if (!c->enableNotified_ || c->owner_->destroying_) {
        waiting.push_back(c);
        continue;
      }
      c->started_ = true;
      c->RefreshDispatch();
      c->Start();
    }
    // Read before the waiting ones return to the list; otherwise a single disabled component would
    // keep the loop going forever.
    bool more = !pendingStart_.empty();
    pendingStart_.insert(pendingStart_.end(), waiting.begin(), waiting.end());
    if (!more) break;
  }
}

template <class Hook>
void World::Dispatch(std::vector<Component*>& list, Hook hook) {
  // Components added during the pass wait for the next one; the list may grow, so index it.
  constexpr size_t kAhead = 8;  // components live apart in memory: fetch ahead of the calls
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(list[i + kAhead]);
    Component* c = list[i];
    // The flag is read just before the call, so a component disabled earlier in this pass is
    // skipped. Nothing leaves the list during a pass: dead entries are erased in FlushDestroyed.
    if (c->dispatch_) hook(*c);
  }
}

// ---- routines ----------------------------------------------------------------------------

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  if (!owner.owner_->activeInHierarchy() || owner.dead_) {
    spdlog::warn("routine not started: '{}' is inactive", owner.owner_->name());
    return 0;
  }
  RoutineId id = nextRoutine_++;
  owner.startedRoutines_ = true;
  routines_.push_back({id, &owner, routine.Release()});
  ResumeOne(routines_.size() - 1);
  return id;
}

void World::ResumeOne(size_t i) {
  Routine::Handle h = routines_[i].handle;
  routines_[i].running = true;
  h.resume();
  // The vector may have grown while the routine ran; index it again.
  routines_[i].running = false;
  if (h.done()) routines_[i].stopped = true;
}

// Only marks the entry; SweepRoutines destroys the coroutine later. That lets a routine stop
// itself while it runs.
void World::StopRoutine(RoutineId id) {
  for (auto& e : routines_)
    if (e.id == id) e.stopped = true;
}

void World::StopRoutinesOf(const Component& owner) {
  // Spares the scan of all routines for components that never started one.
  if (!owner.startedRoutines_) return;
  for (auto& e : routines_)
    if (e.owner == &owner) e.stopped = true;
}

size_t World::routineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e.stopped; }));
}

void World::ResumeRoutines() {
  // The count is fixed up front: routines started during this pass have already had their first
  // run and wait for the next frame.
  for (size_t i = 0, n = routines_.size(); i < n; ++i) {
    if (routines_[i].stopped) continue;
    auto& p = routines_[i].handle.promise();
    // Both conditions must hold, the frame number and the scaled time. Timed waits therefore stand
    // still at time scale 0, while waits by frame go on.
    if (clock_.frameCount < p.resumeFrame || clock_.time + kTimeEpsilon < p.resumeAt) continue;
    ResumeOne(i);
  }
  SweepRoutines();
}

void World::SweepRoutines() {
  // A routine still running is kept even if stopped, because destroying a coroutine that isn't
  // suspended is undefined behaviour. A later sweep takes it.
  auto dead = std::stable_partition(routines_.begin(), routines_.end(),
                                    [](const RoutineEntry& e) { return !e.stopped || e.running; });
  std::vector<Routine::Handle> done;
  for (auto it = dead; it != routines_.end(); ++it) done.push_back(it->handle);
  routines_.erase(dead, routines_.end());
  // Destroying a frame may run destructors that stop other routines; the list is settled first.
  for (auto h : done) h.destroy();
}

// ---- end of frame ------------------------------------------------------------------------

void World::EndOfFrame() {
  // Due entries are erased without advancing i, as the next one moves into their place. Destroy
  // only queues here, so these objects die in the loop below, this same frame.
  for (size_t i = 0; i < delayed_.size();) {
    if (clock_.time + kTimeEpsilon >= delayed_[i].at) {
      if (GameObject* o = delayed_[i].object.get()) Destroy(*o);
      delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // Repeats because OnDisable and OnDestroy may queue more objects, which then die this frame too.
  // The swap puts those in the other list, so the one being walked doesn't change.
  while (!destroyQueue_.empty()) {
    // Both lists keep their room from frame to frame: a bomb's kills grow neither again.
    std::swap(destroyQueue_, destroying_);
    destroyQueue_.clear();
    const auto& queue = destroying_;
    // A crowd's objects and components lie apart in memory: fetch them in stages a few objects
    // ahead (the object, then its component list, then the components).
    constexpr size_t kAhead = 3;
    auto ahead = [&](size_t i) { return i < queue.size() ? queue[i].get() : nullptr; };
    for (size_t i = 0; i < queue.size(); ++i) {
      Prefetch(ahead(i + 3 * kAhead));
      if (GameObject* o = ahead(i + 2 * kAhead)) Prefetch(o->components_.data());
      if (GameObject* o = ahead(i + kAhead))
        for (auto& c : o->components_) Prefetch(c.get());
      // The handle is empty if the object already died, for example as the child of one earlier in
      // the queue.
      if (GameObject* o = queue[i].get()) DestroyNow(*o);
    }
    destroying_.clear();
  }
  if (pendingLoad_) {
    // Copied so that pendingLoad_ can be reset first: a load requested while the scene is built or
    // announced is then queued for the next frame, not wiped.
    PendingLoad load = *pendingLoad_;
    // An async load stops at 0.9 until allowSceneActivation is set, and is checked again each
    // frame.
    if (load.async && load.async->progress_ < 0.9f) load.async->progress_ = 0.9f;
    if (!load.async || load.async->allowSceneActivation) {
      pendingLoad_.reset();
      ApplySceneLoad(*load.scene);
      if (load.async) {
        load.async->progress_ = 1.0f;
        load.async->done_ = true;
      }
    }
  }
  FlushDestroyed(Release::Some);
}

// Destroys a subtree in passes: everything is disabled first, then OnDestroy runs, and only then
// are components marked dead. Each OnDestroy thus still finds the whole subtree in place. Memory
// isn't freed here; the objects move to the graveyard.
void World::DestroyNow(GameObject& root) {
  GameObject* leaf = &root;
  std::vector<GameObject*> several;
  if (!root.transform().children().empty()) ForSubtree(root, [&](GameObject& o) { several.push_back(&o); });
  // A childless object is viewed through a span of one, which saves allocating a vector.
  const std::span<GameObject* const> subtree = several.empty() ? std::span<GameObject* const>(&leaf, 1) : several;
  for (GameObject* o : subtree) {
    o->destroying_ = true;
    o->removing_ = true;
    o->RefreshListed();
    for (auto& c : o->components_) {
      StopRoutinesOf(*c);
      DisableComponent(*c);
    }
  }
  for (GameObject* o : subtree)
    for (auto& c : o->components_)
      if (c->awoken_ && !c->dead_) c->OnDestroy();
  // Takes the root out of its parent's child list, so a surviving parent keeps no pointer to it.
  // Links within the subtree stay.
  root.transform().SetParent(nullptr, true);
  for (GameObject* o : subtree) {
    for (auto& c : o->components_) {
      c->dead_ = true;
      c->RefreshDispatch();
    }
    Slot& slot = slots_[o->slotIndex()];
    graveyard_.push_back(std::move(slot.object));
    // The slot can be reused at once, even with the old object still in memory, because its next
    // tenant gets a new generation.
    freeSlots_.push_back(o->slotIndex());
    --liveCount_;
  }
}

// Clears dead entries from the lists before their objects are freed. Release::All frees everything
// now; Release::Some moves this frame's dead to unfreed_ and frees a share of the older ones,
// spreading the cost of a crowd over several frames.
void World::FlushDestroyed(Release release) {
  // Must come before any freeing: sorting and sweeping these lists reads keys and flags from the
  // dead objects.
  SweepAllStale();
  // Earlier frames' objects first: this frame's leave their memory to the frames after.
  const size_t freed = release == Release::All ? unfreed_.size() : BacklogShare(unfreed_.size());
  unfreed_.erase(unfreed_.begin(), unfreed_.begin() + static_cast<std::ptrdiff_t>(freed));
  if (graveyard_.empty()) return;
  // Stopped coroutines go before their owners' memory, since their frames may hold objects whose
  // destructors still use the owner.
  SweepRoutines();
  auto eraseDead = [](std::vector<Component*>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](Component* c) { return c->dead_; }), list.end());
  };
  eraseDead(fixed_);
  eraseDead(update_);
  eraseDead(late_);
  eraseDead(pendingStart_);
  DropGone(objects_, graveyard_, [](GameObject* o) { return o->removing_; });
  if (release == Release::All) {
    graveyard_.clear();
    return;
  }
  std::move(graveyard_.begin(), graveyard_.end(), std::back_inserter(unfreed_));
  graveyard_.clear();
}

// ---- scenes ------------------------------------------------------------------------------

void World::QueueLoad(const SceneInfo* scene, std::shared_ptr<SceneLoad> async) {
  if (!scene) {
    spdlog::error("scene load ignored: no such scene");
    return;
  }
  pendingLoad_ = PendingLoad{scene, std::move(async)};
}

void World::LoadScene(const std::string& name) {
  const SceneInfo* s = SceneRegistry::Find(name);
  if (!s) spdlog::error("no scene named '{}'", name);
  QueueLoad(s, nullptr);
}

void World::LoadScene(int index) {
  const SceneInfo* s = SceneRegistry::Find(index);
  if (!s) spdlog::error("no scene at position {}", index);
  QueueLoad(s, nullptr);
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoad>();
  const SceneInfo* s = SceneRegistry::Find(name);
  if (!s) spdlog::error("no scene named '{}'", name);
  QueueLoad(s, op);
  return op;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(int index) {
  auto op = std::make_shared<SceneLoad>();
  const SceneInfo* s = SceneRegistry::Find(index);
  if (!s) spdlog::error("no scene at position {}", index);
  QueueLoad(s, op);
  return op;
}

// Swaps scenes: destroys the roots not marked to survive, frees them at once, then builds the new
// scene as one construction batch, so its objects wake only when all exist. Listeners are told
// after that.
void World::ApplySceneLoad(const SceneInfo& scene) {
  for (GameObject* o : std::vector<GameObject*>(objects_))
    if (SlotAlive(o->slotIndex(), o->generation()) && !o->transform().parent() && !o->survivesLoad_)
      DestroyNow(*o);
  FlushDestroyed(Release::All);
  // Timers of destroyed objects go; those of survivors keep running in the new scene.
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](auto& d) { return !d.object; }), delayed_.end());
  sceneName_ = scene.name;
  sceneIndex_ = scene.index;
  BeginConstruction();
  if (scene.build) scene.build();
  EndConstruction();
  spdlog::debug("scene '{}' loaded", scene.name);
  // Copied because a callback may subscribe or unsubscribe. One removed during this round is still
  // called once more.
  auto callbacks = sceneLoaded_;
  for (auto& [id, cb] : callbacks) cb(scene.name, scene.index);
}

int World::OnSceneLoaded(std::function<void(const std::string&, int)> callback) {
  int id = nextSubscription_++;
  sceneLoaded_.emplace_back(id, std::move(callback));
  return id;
}

void World::UnsubscribeSceneLoaded(int id) {
  sceneLoaded_.erase(std::remove_if(sceneLoaded_.begin(), sceneLoaded_.end(), [id](auto& p) { return p.first == id; }),
                     sceneLoaded_.end());
}

}  // namespace engine

namespace engine {

// Scans in creation order, so the oldest match wins; the cost grows with the number of objects.
GameObject* World::FindByName(std::string_view name, bool includeInactive) const {
  for (GameObject* o : objects_)
    if (!o->isDestroying() && o->name() == name && (includeInactive || o->activeInHierarchy())) return o;
  return nullptr;
}

// Sweeps the tag's list before handing it out, so callers see no destroyed objects. Null means an
// unknown tag or an empty list, which lets FindWithTag call front() unchecked.
const std::vector<GameObject*>* World::TagList(std::string_view tag) const {
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return nullptr;
  SweepStale(it->second);
  return it->second.empty() ? nullptr : &it->second;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  const auto* list = TagList(tag);
  return list ? list->front() : nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
  const auto* list = TagList(tag);
  return list ? *list : std::vector<GameObject*>{};
}

// A view into the live list, without a copy: it holds only until that list next changes. Use
// FindAllWithTag when the loop creates or destroys objects with the tag.
std::span<GameObject* const> World::ObjectsWithTag(std::string_view tag) const {
  const auto* list = TagList(tag);
  return list ? std::span<GameObject* const>(*list) : std::span<GameObject* const>{};
}

// ---- lookup lists ------------------------------------------------------------------------

namespace {
// Lists are kept in creation order; new objects go at the end, reactivated ones back in place.
template <class T, class Key>
void InsertInOrder(std::vector<T*>& list, T* item, Key key) {
  // New objects have the highest key and are appended without a search. Otherwise a binary search
  // finds the place: 7 goes into 3, 5, 9 just before 9.
  if (list.empty() || key(list.back()) < key(item)) {
    list.push_back(item);
    return;
  }
  list.insert(std::upper_bound(list.begin(), list.end(), item, [&](T* a, T* b) { return key(a) < key(b); }), item);
}

template <class T, class Key>
void EraseInOrder(std::vector<T*>& list, T* item, Key key) {
  // Keys are unique, so the first entry not below the item's key is the item itself, or it isn't
  // listed and nothing is erased.
  auto it = std::lower_bound(list.begin(), list.end(), item, [&](T* a, T* b) { return key(a) < key(b); });
  if (it != list.end() && *it == item) list.erase(it);
}

uint32_t GenerationKey(const GameObject* o) { return o->generation(); }
}  // namespace

void World::List(GameObject& o) {
  o.listed_ = true;
  auto it = byTag_.find(std::string_view(o.tag()));
  if (it == byTag_.end()) it = byTag_.emplace(o.tag(), std::vector<GameObject*>{}).first;
  o.tagList_ = &it->second;  // map nodes stay put, and tags are never dropped
  InsertInOrder(it->second, &o, GenerationKey);
  for (auto& c : o.components_) ListComponent(*c);
}

// Takes an object and its components out of the lookup lists: at once when merely unlisted, by a
// later sweep when being destroyed.
void World::Unlist(GameObject& o) {
  o.listed_ = false;
  std::vector<GameObject*>& tagList = *o.tagList_;
  // An object being destroyed is never listed again, so its entries can wait for a sweep; they
  // stay sorted in place meanwhile, and inserts and erases around them work as before.
  if (o.destroying_) {
    MarkStale(tagList, o);
    for (auto& c : o.components_) {
      c->unlisted_ = true;  // read by the sweep instead of the owner, which lies apart
      MarkStale(*c);
    }
    return;
  }
  EraseInOrder(tagList, &o, GenerationKey);
  for (auto& c : o.components_) EraseInOrder(byType_[c->type_], c.get(), CreationKey);
}

// Keeps one StaleTag per list, found by address. Sweeps empty its notes but leave the entry, so
// its storage is reused.
void World::MarkStale(std::vector<GameObject*>& tagList, GameObject& o) {
  // A crowd destroyed together mostly shares one tag.
  auto it = !staleTags_.empty() && staleTags_.back().list == &tagList
                ? staleTags_.end() - 1
                : std::find_if(staleTags_.begin(), staleTags_.end(), [&](const StaleTag& t) { return t.list == &tagList; });
  if (it == staleTags_.end()) it = staleTags_.insert(it, {&tagList, {}});  // kept for the next
  NoteGone(it->gone, o);
}

void World::MarkStale(Component& c) {
  if (goneByType_.size() <= c.type_) goneByType_.resize(c.type_ + 1);
  auto& gone = goneByType_[c.type_];
  // A type is in staleTypes_ exactly while its gone list has notes; SweptTypeList clears both
  // together.
  if (gone.empty()) staleTypes_.push_back(c.type_);
  NoteGone(gone, c);
}

void World::SweepStale(std::vector<GameObject*>& tagList) const {
  auto it = std::find_if(staleTags_.begin(), staleTags_.end(), [&](const StaleTag& t) { return t.list == &tagList; });
  if (it == staleTags_.end() || it->gone.empty()) return;
  DropGone(tagList, it->gone, [](GameObject* o) { return !o->listed_; });
  it->gone.clear();
}

const std::vector<Component*>& World::SweptTypeList(ComponentTypeId type) const {
  auto& list = byType_[type];
  if (type >= goneByType_.size() || goneByType_[type].empty()) return list;
  // Also what ends the loop in SweepAllStale, which runs until staleTypes_ is empty.
  staleTypes_.erase(std::find(staleTypes_.begin(), staleTypes_.end(), type));
  DropGone(list, goneByType_[type], [](Component* c) { return c->unlisted_; });
  goneByType_[type].clear();
  return list;
}

void World::SweepAllStale() {
  for (StaleTag& t : staleTags_) SweepStale(*t.list);
  while (!staleTypes_.empty()) SweptTypeList(staleTypes_.back());
}

void World::ListComponent(Component& c) {
  if (byType_.size() <= c.type_) byType_.resize(c.type_ + 1);
  auto& list = byType_[c.type_];
  // An empty list may be a new type or one whose components have all gone, so the search keeps
  // typesSeen_ free of duplicates.
  if (list.empty() && std::find(typesSeen_.begin(), typesSeen_.end(), c.type_) == typesSeen_.end())
    typesSeen_.push_back(c.type_);
  InsertInOrder(list, &c, CreationKey);
}

}  // namespace engine
