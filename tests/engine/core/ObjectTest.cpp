/*
 * Checks how objects live, are found and go away. Destroy takes an object out of lookups at once,
 * handles to it read empty when the frame ends, and its memory is freed in later frames or at
 * teardown. Lookups by tag and type are compared in creation order while objects are switched off,
 * retagged and destroyed between them. The remaining tests cover placement, rotation and activity
 * under a parent.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {

struct Marker : Component {};
struct Other : Component {};
struct Shape : Component {};
struct Circle : Shape {};
struct Box final : Shape {};
// Not a Component, so finding one by this type means looking across to another base of the same
// object.
struct Listener {
  virtual ~Listener() = default;
};
struct HeardCircle : Circle, Listener {};

TEST(ObjectTest, HandlesReadEmptyOnlyAfterTheFrameEnds) {
  World world;
  GameObject& a = world.CreateObject("a");
  Marker& m = a.AddComponent<Marker>();
  Ref<GameObject> ra(&a);
  Ref<Marker> rm(&m);
  world.Destroy(a);
  EXPECT_TRUE(ra);
  EXPECT_TRUE(a.isDestroying());
  world.Frame(0.016);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rm);
  // The freed slot is reused, but the old handle stays empty.
  GameObject& b = world.CreateObject("b");
  // Both have the same index, so a handle must tell them apart by more than that.
  EXPECT_EQ(b.slotIndex(), ra.index());
  EXPECT_FALSE(ra);
}

TEST(ObjectTest, DelayedDestroyUsesGameTime) {
  World world;
  Ref<GameObject> a(&world.CreateObject("a"));
  world.Destroy(*a, 0.8f);
  // A delay of 0.8 s is 48 frames at 60 per second: after 47 only about 0.783 s have passed, and
  // the next frame reaches it.
  for (int i = 0; i < 47; ++i) world.Frame(1.0 / 60);
  EXPECT_TRUE(a);
  world.Frame(1.0 / 60);
  EXPECT_FALSE(a);
}

TEST(ObjectTest, DetachKeepsTheWorldPlacement) {
  World world;
  GameObject& parent = world.CreateObject("parent");
  parent.transform().SetPosition({10, 5});
  parent.transform().SetRotation(90);
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& child = world.CreateObject("child", &parent.transform());
  child.transform().SetLocalPosition({1, 0});
  // The local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10, 5),
  // which gives (10, 7). Detaching must keep this, along with the rotation and scale gained from
  // the parent.
  Vec3 world0 = child.transform().position();
  EXPECT_NEAR(world0.x, 10, 1e-5);
  EXPECT_NEAR(world0.y, 7, 1e-5);
  child.transform().DetachFromParent();
  EXPECT_EQ(child.transform().parent(), nullptr);
  EXPECT_NEAR(child.transform().position().x, 10, 1e-5);
  EXPECT_NEAR(child.transform().position().y, 7, 1e-5);
  EXPECT_NEAR(child.transform().rotation(), 90, 1e-5);
  EXPECT_NEAR(child.transform().lossyScale().x, 2, 1e-5);
}

TEST(ObjectTest, UpVectorFollowsRotation) {
  World world;
  Transform& t = world.CreateObject("t").transform();
  t.SetRotation(90);
  // Positive angles turn counter-clockwise, taking up from (0, 1) to (-1, 0). Pointing up along
  // (1, 0) is a clockwise quarter turn, reported as -90 and not as 270.
  EXPECT_NEAR(t.up().x, -1, 1e-6);
  EXPECT_NEAR(t.up().y, 0, 1e-6);
  t.SetUp({1, 0});
  EXPECT_NEAR(t.rotation(), -90, 1e-4);
}

TEST(ObjectTest, FindsSkipInactiveAndDestroyedObjects) {
  World world;
  GameObject& a = world.CreateObject("a");
  a.SetTag("Inimigo");
  a.AddComponent<Marker>();
  GameObject& b = world.CreateObject("b");
  b.SetTag("Inimigo");
  b.SetActive(false);
  GameObject& c = world.CreateObject("c");
  c.SetTag("Inimigo");
  world.Destroy(c);
  // Only a counts: b is inactive, and c is left out from the Destroy call on, though no frame has
  // ended yet.
  EXPECT_EQ(world.FindAllWithTag("Inimigo").size(), 1u);
  EXPECT_EQ(world.FindWithTag("Inimigo"), &a);
  EXPECT_EQ(world.FindObjectOfType<Marker>(), a.GetComponent<Marker>());
  EXPECT_EQ(world.FindObjectOfType<Other>(), nullptr);
  EXPECT_EQ(world.FindByName("b"), nullptr);
  EXPECT_EQ(world.FindByName("b", true), &b);
}

TEST(ObjectTest, LookupListsFollowTagActivationAndDestructionInCreationOrder) {
  World world;
  GameObject& parent = world.CreateObject("parent");
  GameObject& a = world.CreateObject("a", &parent.transform());
  GameObject& b = world.CreateObject("b");
  GameObject& c = world.CreateObject("c");
  for (GameObject* o : {&a, &b, &c}) o->SetTag("Inimigo");
  Box& boxA = a.AddComponent<Box>();
  Circle& circleB = b.AddComponent<Circle>();
  HeardCircle& heardC = c.AddComponent<HeardCircle>();
  Box& boxC = c.AddComponent<Box>();
  // Joins the names in list order, so one comparison checks both members and order.
  const auto names = [&] {
    std::string out;
    for (GameObject* o : world.ObjectsWithTag("Inimigo")) out += o->name();
    return out;
  };
  EXPECT_EQ(names(), "abc");
  // Ordered by the creation of the objects, then by the order of components within one: c lists
  // its circle before its box.
  EXPECT_EQ(world.FindObjectsOfType<Shape>(), (std::vector<Shape*>{&boxA, &circleB, &heardC, &boxC}));
  EXPECT_EQ(world.FindObjectsOfType<Circle>(), (std::vector<Circle*>{&circleB, &heardC}));
  // The cast shifts the pointer to the Listener part of the object, which is the address the
  // lookup must return.
  EXPECT_EQ(c.GetComponent<Listener>(), static_cast<Listener*>(&heardC));
  EXPECT_EQ(world.FindObjectsOfType<Listener>(), (std::vector<Listener*>{&heardC}));
  EXPECT_EQ(b.GetComponent<Listener>(), nullptr);

  parent.SetActive(false);  // a leaves with its parent and comes back in its place
  EXPECT_EQ(names(), "bc");
  EXPECT_EQ(world.FindObjectOfType<Shape>(), &circleB);
  parent.SetActive(true);
  EXPECT_EQ(names(), "abc");
  EXPECT_EQ(world.FindObjectOfType<Shape>(), &boxA);

  b.SetTag("Player");
  EXPECT_EQ(names(), "ac");
  EXPECT_EQ(world.FindWithTag("Player"), &b);
  world.Destroy(c);
  EXPECT_EQ(names(), "a");
  EXPECT_EQ(world.FindObjectsOfType<Box>(), (std::vector<Box*>{&boxA}));
  // A frame of zero length advances no game time but still does the work at the frame's end.
  world.Frame(0);
  EXPECT_EQ(world.FindObjectsOfType<Circle>(), (std::vector<Circle*>{&circleB}));
  // A component added to a listed object is listed at once; retagging an inactive one lists it
  // under its new tag when it wakes.
  Marker& marker = a.AddComponent<Marker>();
  EXPECT_EQ(world.FindObjectOfType<Marker>(), &marker);
  parent.SetActive(false);
  a.SetTag("Player");
  EXPECT_EQ(world.FindAllWithTag("Player").size(), 1u);
  parent.SetActive(true);
  // a was tagged after b, yet comes first because it was created first.
  EXPECT_EQ(world.FindAllWithTag("Player"), (std::vector<GameObject*>{&a, &b}));
  EXPECT_TRUE(world.ObjectsWithTag("Inimigo").empty());
}

// Destroyed objects leave the lists lazily: creations, deactivations and retags in between, and
// the frame's end freeing them, must all leave the lists as if they had left at once. A few
// destroyed entries are found by address, a crowd by flag: both with and without a crowd.
class ManyDestroys : public testing::TestWithParam<int> {};

TEST_P(ManyDestroys, BetweenOtherListChangesLeaveExactLists) {
  World world;
  std::vector<GameObject*> made;
  for (int i = 0; i < 8; ++i) {
    GameObject& o = world.CreateObject(std::string(1, static_cast<char>('a' + i)));
    o.SetTag("Inimigo");
    o.AddComponent<Marker>();
    made.push_back(&o);
  }
  // The crowd is created after a to h and destroyed at once, so no "x" may appear in the results.
  for (int i = 0; i < GetParam(); ++i) {
    GameObject& crowd = world.CreateObject("x");
    crowd.SetTag("Inimigo");
    crowd.AddComponent<Marker>();
    world.Destroy(crowd);
  }
  // Joins three views with bars: the tag list, the type list and the walk over the objects.
  const auto names = [&] {
    std::string out;
    for (GameObject* o : world.ObjectsWithTag("Inimigo")) out += o->name();
    out += '|';
    for (Marker* m : world.FindObjectsOfType<Marker>()) out += m->gameObject().name();
    out += '|';
    world.ForEachObject([&](GameObject& o) { out += o.name(); });
    return out;
  };
  world.Destroy(*made[1]);
  world.Destroy(*made[6]);
  made[3]->SetActive(false);
  GameObject& late = world.CreateObject("z");
  late.SetTag("Inimigo");
  late.AddComponent<Marker>();
  world.Destroy(*made[4]);
  made[3]->SetActive(true);  // back in its place, among entries still waiting to leave
  made[5]->SetTag("Player");
  world.Destroy(*made[0]);
  // a, b, e and g are destroyed, d is back and z is new. f has another tag, so it is missing from
  // the first view only.
  EXPECT_EQ(names(), "cdhz|cdfhz|cdfhz");
  world.Destroy(*made[2]);
  world.Frame(0);  // takes them out
  EXPECT_EQ(names(), "dhz|dfhz|dfhz");
  EXPECT_EQ(world.FindWithTag("Player"), made[5]);
  for (int i = 0; i < 3; ++i) world.Frame(0);  // frees them: no list may still hold one
  EXPECT_EQ(names(), "dhz|dfhz|dfhz");
}

INSTANTIATE_TEST_SUITE_P(ObjectTest, ManyDestroys, testing::Values(0, 20));

// Counts destructor runs, which shows when memory is really given back, unlike the hooks or
// handles. The counter must outlive the World, as teardown still writes to it.
struct CountsFrees : Component {
  explicit CountsFrees(int& freed) : freed_(freed) {}
  ~CountsFrees() override { ++freed_; }
  int& freed_;
};

// A crowd destroyed in one frame is gone for the engine at its end, but its memory is freed over
// the frames after, a share each; teardown frees what is left.
TEST(ObjectTest, DestroyedCrowdIsFreedOverTheNextFramesAndAllAtTeardown) {
  constexpr int kCrowd = 200, kLeftAtTeardown = 50;
  int freed = 0;
  {
    World world;
    std::vector<Ref<GameObject>> crowd;
    for (int i = 0; i < kCrowd; ++i) {
      GameObject& o = world.CreateObject("v");
      o.SetTag("Inimigo");
      o.AddComponent<CountsFrees>(freed);
      crowd.emplace_back(&o);
      world.Destroy(o);
    }
    world.Frame(0.016);
    // After the first frame the crowd is gone from handles, counts and lookups, though no
    // component has been freed.
    EXPECT_EQ(freed, 0);
    EXPECT_TRUE(std::none_of(crowd.begin(), crowd.end(), [](auto& r) { return static_cast<bool>(r); }));
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_TRUE(world.ObjectsWithTag("Inimigo").empty());
    EXPECT_EQ(world.FindObjectOfType<CountsFrees>(), nullptr);
    GameObject& next = world.CreateObject("next");
    // Slots can be reused before the memory of their former objects is freed.
    EXPECT_TRUE(std::any_of(crowd.begin(), crowd.end(), [&](auto& r) { return r.index() == next.slotIndex(); }));
    world.Frame(0.016);
    // One more frame frees a part of the crowd but not the whole.
    EXPECT_GT(freed, 0);
    EXPECT_LT(freed, kCrowd);
    for (int i = 0; i < 10; ++i) world.Frame(0.016);
    EXPECT_EQ(freed, kCrowd);
    for (int i = 0; i < kLeftAtTeardown; ++i) world.Destroy(world.CreateObject("w").AddComponent<CountsFrees>(freed).gameObject());
    world.Frame(0.016);
    // The last 50 were destroyed in the frame just ended, so they are still waiting when the World
    // goes out of scope.
    EXPECT_EQ(freed, kCrowd);
  }
  EXPECT_EQ(freed, kCrowd + kLeftAtTeardown);
}

TEST(ObjectTest, ChildActiveInHierarchyFollowsParent) {
  World world;
  GameObject& p = world.CreateObject("p");
  GameObject& c = world.CreateObject("c", &p.transform());
  p.SetActive(false);
  // The object's own switch is untouched by its parent, so leaving the parent makes it active
  // again without a call.
  EXPECT_TRUE(c.activeSelf());
  EXPECT_FALSE(c.activeInHierarchy());
  c.transform().DetachFromParent();
  EXPECT_TRUE(c.activeInHierarchy());
}

}  // namespace
}  // namespace engine
