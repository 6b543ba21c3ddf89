#pragma once
// The boss's pieces every scene with a boss shares: the alarm's warning, the life bar, and the
// classic-run boss spawner that the classic and extreme scenes add with one call.
#include <string>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace swarmfire {

class BossSpawnerClassic;

/// The alarm's warning: a red wash over the screen with its big word; starts hidden.
engine::GameObject& MakeAvisoBoss(engine::Transform& canvas, const std::string& name);
/// The boss's life bar across the top of the screen, with SliderVidaBoss; starts hidden.
engine::GameObject& MakeVidaBoss(engine::Transform& parent, const std::string& name);
/// The boss in a classic (or extreme) run, switching `spawnerInimigosNormais` off while it lives.
BossSpawnerClassic& AddBossSpawner(engine::World& world, engine::GameObject& spawnerInimigosNormais, bool isExtreme);

}  // namespace swarmfire
