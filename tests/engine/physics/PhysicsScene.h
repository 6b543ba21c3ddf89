#pragma once
// A world with helpers that build bodies and colliders, stepped one physics step at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactLog.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using Entries = std::vector<std::string>;

class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsWorld& physics() { return world.System<PhysicsWorld>(); }

  /// A dynamic ball with a contact log.
  GameObject& Ball(const std::string& name, Vec2 at, float radius = 0.5f, bool trigger = false) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<CircleCollider2D>(radius).SetTrigger(trigger);
    o.AddComponent<ContactLog>();
    return o;
  }
  /// A static box (a collider without a body) with a contact log.
  GameObject& Block(const std::string& name, Vec2 at, Vec2 size, bool trigger = false) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider2D>(size).SetTrigger(trigger);
    o.AddComponent<ContactLog>();
    return o;
  }
  static std::vector<std::string>& Log(GameObject& o) { return o.GetComponent<ContactLog>()->entries; }
  static Rigidbody2D& Body(GameObject& o) { return *o.GetComponent<Rigidbody2D>(); }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world.Frame(0.02);
  }

  World world;
};

}  // namespace engine
