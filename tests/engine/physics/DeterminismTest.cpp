// The same seeded arena run twice gives bit-identical bodies: nothing in the layer depends on
// addresses or timing.
#include <gtest/gtest.h>

#include <cstring>

#include <fmt/format.h>

#include "PhysicsScene.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// Moves its body a fixed 0.06 units towards the target on each fixed update, which crowds the
// viruses around the ship. A trigger contact with an object tagged Bullet switches the virus off,
// and it stays off until RunArena next reactivates the bodies.
class Chase : public Component {
 public:
  explicit Chase(Transform& target) : target_(target) {}
  void FixedUpdate() override {
    Vec2 p = transform().position().xy();
    Vec2 d = target_.position().xy() - p;
    float l = d.Length();
    // The length check keeps d / l from dividing by zero once the virus sits on the target. The
    // step isn't shortened near it: from 0.02 away, the virus lands 0.04 beyond.
    if (l > 0.00001f) GetComponent<Rigidbody2D>()->MovePosition(p + d / l * 0.06f);
  }
  void OnTriggerEnter2D(Collider2D& other) override {
    // Struck viruses sit out a while and come back, which churns bodies in and out.
    if (other.gameObject().CompareTag("Bullet")) gameObject().SetActive(false);
  }

 private:
  Transform& target_;
};

// Plays 300 frames and folds the final state of the bodies into one number. The generator must be
// seeded before the first draw, since the starting positions and forces come from it.
uint64_t RunArena(uint32_t seed) {
  World world;
  Random::InitState(seed);
  const Vec2 corners[4] = {{-8, -5}, {8, -5}, {8, 5}, {-8, 5}};
  for (int i = 0; i < 4; ++i)
    world.CreateObject("wall").AddComponent<EdgeCollider2D>(std::vector<Vec2>{corners[i], corners[(i + 1) % 4]});
  GameObject& ship = world.CreateObject("ship");
  std::vector<GameObject*> bodies;
  for (int i = 0; i < 40; ++i) {
    GameObject& v = world.CreateObject(fmt::format("v{}", i));
    // Braced initialisers are evaluated left to right, so x is drawn before y with any compiler.
    v.transform().SetPosition({Random::Range(-7.0f, 7.0f), Random::Range(-4.0f, 4.0f)});
    v.AddComponent<Rigidbody2D>().SetGravityScale(0);
    v.AddComponent<CircleCollider2D>(0.3f);
    v.AddComponent<Chase>(ship.transform());
    bodies.push_back(&v);
  }
  for (int i = 0; i < 20; ++i) {
    GameObject& b = world.CreateObject("bullet");
    b.SetTag("Bullet");
    b.transform().SetPosition({Random::Range(-7.0f, 7.0f), Random::Range(-4.0f, 4.0f)});
    auto& rb = b.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.AddForce({Random::Range(-300.0f, 300.0f), Random::Range(-300.0f, 300.0f)});
    auto& c = b.AddComponent<CircleCollider2D>(0.1f);
    c.SetTrigger(true);
    c.SetCategory(2);
    // 0xFFFF & ~2 is 0xFFFD, which leaves out the category bit given to bullets just above.
    c.SetMask(0xFFFF & ~2);
    bodies.push_back(&b);
  }
  uint64_t hash = 1469598103934665603ull;
  // Hashes the bit pattern, not the value, so even a difference in the last bit or between 0 and
  // -0 changes the result.
  auto mix = [&hash](float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    hash = (hash ^ bits) * 1099511628211ull;
  };
  for (int frame = 0; frame < 300; ++frame) {
    ship.transform().SetPosition({6 * std::sin(0.02f * frame), 3 * std::cos(0.03f * frame)});
    if (frame % 25 == 0)
      for (GameObject* o : bodies) o->SetActive(true);
    world.Frame(0.02);
  }
  for (GameObject* o : bodies) {
    Vec3 p = o->transform().position();
    mix(p.x);
    mix(p.y);
    mix(o->transform().rotation());
    mix(o->activeSelf() ? 1.0f : 0.0f);
  }
  return hash;
}

// The run with another seed shows that the hash does depend on the bodies; a constant would pass
// the first check.
TEST(PhysicsDeterminismTest, SameSeedSameBodies) {
  uint64_t first = RunArena(11);
  EXPECT_EQ(RunArena(11), first);
  EXPECT_NE(RunArena(12), first);
}

}  // namespace
}  // namespace engine
