/*
 * Slides the obstacle left each frame and, in the first frame that finds
 * ScriptPlayerEasterEgg::GameOverEaster set, turns its whole object tree passable.
 */
#include "game/modes/ObstaculoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/modes/ScriptPlayerEasterEgg.h"

namespace swarmfire {
namespace {

void TornarPassavel(engine::GameObject& o) {
  // A trigger box reports overlaps but no longer blocks, and the recursion below reaches walls at
  // any depth.
  for (engine::BoxCollider2D* box : o.GetComponents<engine::BoxCollider2D>()) box->SetTrigger(true);
  for (engine::Transform* child : o.transform().children()) TornarPassavel(child->gameObject());
}

}  // namespace

void ObstaculoManager::Update() {
  engine::Vec3 p = transform().position();
  p.x -= veloMovimento * engine::Time::deltaTime();
  transform().SetPosition(p);
  if (ScriptPlayerEasterEgg::GameOverEaster && !passavel_) {
    passavel_ = true;
    TornarPassavel(gameObject());
  }
}

}  // namespace swarmfire
