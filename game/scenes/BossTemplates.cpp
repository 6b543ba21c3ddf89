/*
 * Describes three prefabs of the boss fight, each through a function that fits out an empty root
 * object. They refer to one another by address: a boss points to the protector and the death burst
 * held in the same BossTemplates, and a protector points to effects held in ArenaTemplates. These
 * addresses stay good because both sets are process-wide objects reached through Get. Pictures and
 * sounds come from GameArt.
 */
#include "game/scenes/BossTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arcade/EffectBurst.h"
#include "game/arcade/MatadorInimigos.h"
#include "game/art/EffectArt.h"
#include "game/art/VirusArt.h"
#include "game/modes/VirusBoss.h"
#include "game/modes/VirusProtetor.h"
#include "game/scenes/ArenaTemplates.h"
#include "game/scenes/CollisionLayers.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/SpriteFrames.h"
#include "game/shared/Tags.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kBossWidth = 3.4f;

// No gravity, since nothing in the arena should fall, and no rotation, so collisions cannot turn
// the picture.
engine::Rigidbody2D& AddBody(GameObject& o, float mass) {
  auto& body = o.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetFreezeRotation(true);
  body.SetMass(mass);
  return body;
}

}  // namespace

const BossTemplates& BossTemplates::Get() {
  // A function-local static is constructed on the first call and keeps its address until the
  // process ends, which the stored prefab pointers depend on.
  static const BossTemplates templates;
  return templates;
}

BossTemplates::BossTemplates()
    : boss("VirusBoss",
           [this](GameObject& root) {
             root.SetTag(std::string(Tags::boss));
             // The running time is the frame count times the seconds per frame, so adding frames
             // lengthens the animation instead of speeding it up.
             AddSpriteFrames(root, "boss_", art::kBossFrames, kBossWidth, art::kBossFrames * art::kBossFrameSeconds, true,
                             12);
             // Has to follow AddSpriteFrames, which puts the renderer on the root. Without
             // additive blending the boss covers what is behind it instead of mixing with its
             // light.
             root.GetComponent<engine::SpriteRenderer>()->additive = false;
             // Heavy, so the swarm parts round it instead of shoving it off its course.
             AddBody(root, 50);
             // The radius of 1.2 is smaller than half the picture's width, 1.7, so shots go about
             // 0.5 into the outline before they hit.
             auto& collider = root.AddComponent<engine::CircleCollider2D>(1.2f);
             collider.SetTrigger(true);  // until released
             collider.SetCategory(layers::kVirus);
             // Neither this mask nor the protector's names the other's category, so a boss and the
             // protectors it fires pass through each other.
             collider.SetMask(layers::kVirusMask);
             GameArt& art = GameArt::Get();
             auto& virus = root.AddComponent<VirusBoss>();
             virus.somHit = art.sound("boss_hit");
             virus.somMorte = art.sound("explosion_big");
             // Just the addresses are taken here. Both members are declared after boss and so are
             // constructed after it, which is why this function must not use their contents while
             // the constructor runs.
             virus.virusProtetor = &protector;
             virus.ParticulasMorte = &deathBurst;
           }),
      protector("VirusProtetor",
                [](GameObject& root) {
                  root.SetTag(std::string(Tags::virusProtetor));
                  // Tinted the boss's colour, so its fire reads as its own among the plain viruses.
                  root.AddComponent<engine::SpriteRenderer>(GameArt::Get().spriteWide("virus_protector", 0.7f),
                                                            Color::Hex(0xff8ae0), 11);
                  // The same push on a heavier body gives less speed: mass 2 would leave 3 units a
                  // second.
                  auto& body = AddBody(root, 1);  // the 300 push then flies it at 6 units a second
                  auto& collider = root.AddComponent<engine::CircleCollider2D>(0.25f);
                  // As a trigger it reports what it touches without pushing it or being stopped by
                  // it. Its mask leaves out walls, viruses and other protectors.
                  collider.SetTrigger(true);
                  collider.SetCategory(layers::kProtector);
                  collider.SetMask(layers::kProtectorMask);
                  root.AddComponent<VirusProtetor>().rb = &body;
                  const ArenaTemplates& arena = ArenaTemplates::Get();
                  auto& death = root.AddComponent<MatadorInimigos>();
                  death.ParticulaTiro = &arena.killBurst;
                  death.ParticulaExplosao = &arena.blastBurst;
                  death.ParticulaFumaca = &arena.smoke;
                  death.somMorte = GameArt::Get().sound("kill");
                }),
      deathBurst("ParticulasMorte", [](GameObject& root) {
        auto& emitter = root.AddComponent<engine::ParticleEmitter>();
        // The emitter does not start by itself; the number of particles is given to EffectBurst
        // below.
        emitter.playOnAwake = false;
        emitter.startColor = Color::Hex(0xfff0a0);
        // The end colour is fully transparent and the end size is 0, so particles fade and shrink
        // away instead of vanishing at once.
        emitter.endColor = Color::Hex(0xff2fb0, 0);
        emitter.lifetime = 1.4f;
        emitter.startSpeedMin = 3;
        emitter.startSpeedMax = 12;
        emitter.startSize = 0.4f;
        emitter.endSize = 0;
        emitter.sortingOrder = 30;
        root.AddComponent<EffectBurst>().particles = 120;
        // The explosion picture lasts 1.1 seconds and the particles 1.4, so the last sparks
        // outlive it briefly. It is 6.5 wide, almost twice the boss.
        AddSpriteFrames(root, "explosion_", art::kExplosionFrames, 6.5f, 1.1f, false);
      }) {}

}  // namespace swarmfire
