/*
 * Holds the recipes from which specials, pickups and explosions are built. Small helpers add a
 * circle, a body, a whole blast or a whole pickup, and the constructor combines them into named
 * prefabs. Recipes refer to each other by address: the grenade's fuse points to its blast, and
 * bomb pickups point to one of three blasts. Those pointers rely on the single instance that Get()
 * returns staying in place. Tags and collision layers set here decide what each object can touch
 * and how others treat it.
 */
#include "game/scenes/PowerUpTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/arcade/AlteradorDeTamanho.h"
#include "game/arcade/AtivadorGranada.h"
#include "game/arcade/AtribuidorVelocidadeBala.h"
#include "game/arcade/BombTrigger.h"
#include "game/arcade/MovimentoBonus.h"
#include "game/arcade/OrbitarEmPowerUp.h"
#include "game/arcade/ScriptExplosao.h"
#include "game/art/EffectArt.h"
#include "game/scenes/ArenaTemplates.h"
#include "game/scenes/CollisionLayers.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/SpriteFrames.h"
#include "game/shared/Tags.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kPickupWidth = 0.95f;

// Decides both the shared bomb tag and whether a pickup gets a BombTrigger. A new bomb kind must
// be added here and to the blast choice in MakePickup, whose last branch takes everything that is
// neither "bomb" nor "cluster".
bool IsBomb(std::string_view kind) { return kind == "bomb" || kind == "cluster" || kind == "raio"; }

engine::CircleCollider2D& AddCircle(GameObject& o, float radius, bool trigger, uint16_t category, uint16_t mask,
                                    Vec2 offset = {}) {
  auto& c = o.AddComponent<engine::CircleCollider2D>(radius);
  c.SetTrigger(trigger);
  c.SetCategory(category);
  c.SetMask(mask);
  if (offset.x != 0 || offset.y != 0) c.SetOffset(offset);
  return c;
}

// Gravity is off and rotation frozen for each body made here, so objects move by the velocity or
// the scripts they are given and contacts do not spin them.
engine::Rigidbody2D& AddBody(GameObject& o, engine::RigidbodyType2D type, float mass, float drag = 0) {
  auto& body = o.AddComponent<engine::Rigidbody2D>();
  body.SetBodyType(type);
  body.SetGravityScale(0);
  body.SetFreezeRotation(true);
  body.SetMass(mass);
  body.SetDrag(drag);
  return body;
}

// An explosion: tagged so it kills what it touches, and gone when its animation has played.
void MakeBlast(GameObject& root, float width, float radius) {
  // width sizes the picture and radius the killing circle, which is kept slightly inside the
  // picture: the grenade's blast is 4.2 wide, so 2.1 from centre to edge, and kills within 1.9.
  root.SetTag(std::string(Tags::explosao));
  AddSpriteFrames(root, "explosion_", art::kExplosionFrames, width, art::kExplosionFrames * art::kExplosionFrameSeconds,
                  false);
  // Kinematic, so the blast takes part in contacts without being pushed by what it hits.
  AddBody(root, engine::RigidbodyType2D::Kinematic, 1);
  AddCircle(root, radius, true, layers::kEffect, layers::kEffectMask);
  root.AddComponent<ScriptExplosao>();
}

// The part every pickup shares: its badge, a gentle pulse and a solid collider.
void MakePickup(GameObject& root, std::string_view kind, bool training, const PowerUpTemplates& t) {
  // The three bombs share one tag, while a plain kind is its own tag: "shield" is tagged "shield"
  // and drawn with "pickup_shield". Renaming an entry of kKinds therefore changes both the tag and
  // the sprite looked up.
  const std::string tag = IsBomb(kind) ? std::string(Tags::BombPickUp) : std::string(kind);
  root.SetTag(tag);
  root.AddComponent<engine::SpriteRenderer>(GameArt::Get().spriteWide(GameArt::InPalette("pickup_" + std::string(kind)), kPickupWidth),
                                            Color::White(), 12);
  root.AddComponent<AlteradorDeTamanho>();
  if (training) {
    // Heavy and damped, so a touch of the ship barely nudges it off its orbit.
    AddBody(root, engine::RigidbodyType2D::Dynamic, 1000, 50);
    AddCircle(root, 0.42f, false, layers::kTarget, layers::kTargetMask);
    auto& orbit = root.AddComponent<OrbitarEmPowerUp>();
    orbit.ParticulaTiro = &ArenaTemplates::Get().killBurst;
    orbit.ParticulaExplosao = &ArenaTemplates::Get().blastBurst;
    orbit.somMorte = GameArt::Get().sound("kill");
  } else {
    AddBody(root, engine::RigidbodyType2D::Dynamic, 5, 0.2f);
    AddCircle(root, 0.42f, false, layers::kPickup, layers::kPickupMask);
    root.AddComponent<MovimentoBonus>();
  }
  // The seven plain kinds are complete at this point; what follows makes a bomb of the other
  // three.
  if (!IsBomb(kind)) return;
  auto& bomb = root.AddComponent<BombTrigger>();
  bomb.nomeBomba = std::string(kind);
  bomb.isTraining = training;
  bomb.somExplosao = GameArt::Get().sound("explosion_big");
  // The trigger keeps a bare pointer to the blast. It stays valid because t is the static
  // instance, which is not destroyed while the game runs.
  bomb.Explosao = kind == "bomb" ? &t.bombBlast : kind == "cluster" ? &t.clusterBlast : &t.lightningStrike;
  bomb.flashScreen = kind == "raio";
}

}  // namespace

const PowerUpTemplates& PowerUpTemplates::Get() {
  // Built on the first call, then the same object for every caller, so addresses of its members
  // can be stored.
  static const PowerUpTemplates templates;
  return templates;
}

// Recipes that need other templates capture this. A copy of the object would still have recipes
// pointing into the original, so share it by reference through Get().
PowerUpTemplates::PowerUpTemplates()
    : grenade("Granada",
              [this](GameObject& root) {
                root.AddComponent<engine::SpriteRenderer>(GameArt::Get().spriteWide("grenade", 0.5f), Color::White(), 16);
                AddBody(root, engine::RigidbodyType2D::Dynamic, 1, 1.5f);
                AddCircle(root, 0.2f, false, layers::kGrenade, layers::kGrenadeMask);
                auto& fuse = root.AddComponent<AtivadorGranada>();
                // grenadeBlast is initialised after grenade, which is fine here: the recipe takes
                // its address and does not read it.
                fuse.Explosao = &grenadeBlast;
                fuse.somGranada = GameArt::Get().sound("explosion");
              }),
      fire("Fire",
           [](GameObject& root) {
             root.SetTag(std::string(Tags::explosao));
             root.AddComponent<engine::SpriteRenderer>(GameArt::Get().spriteWide("fire", 1.2f), Color::White(), 13)
                 .additive = true;
             auto& flames = root.AddComponent<engine::ParticleEmitter>();
             // With a lifetime of 0.6, a rate of 6 keeps about 6 * 0.6 = 3.6 flames alive at a
             // time.
             flames.emissionRate = 6;
             flames.lifetime = 0.6f;
             flames.startSpeedMin = 0.2f;
             flames.startSpeedMax = 0.7f;
             flames.startSize = 0.3f;
             flames.startColor = Color::Hex(0xffd25a);
             flames.endColor = Color::Hex(0xff4b1f, 0);
             flames.sortingOrder = 13;
             // Tagged and layered like a blast but without ScriptExplosao, so how long the fire
             // burns is not decided in this recipe.
             AddBody(root, engine::RigidbodyType2D::Kinematic, 1);
             AddCircle(root, 0.45f, true, layers::kEffect, layers::kEffectMask);
           }),
      fireBall("FireBall",
               [](GameObject& root) {
                 root.SetTag(std::string(Tags::Bullet));
                 root.AddComponent<engine::SpriteRenderer>(GameArt::Get().spriteWide("fireball", 0.75f), Color::White(), 15)
                     .additive = true;
                 auto& body = AddBody(root, engine::RigidbodyType2D::Dynamic, 1);
                 AddCircle(root, 0.3f, true, layers::kBullet, layers::kBulletMask);
                 auto& ball = root.AddComponent<AtribuidorVelocidadeBala>();
                 // Body and script sit on the same object, so the pointer lives as long as the
                 // script that uses it.
                 ball.rb = &body;
                 ball.isFireBall = true;
                 ball.VeloBala = 650;  // 13 units per second
                 auto& trail = root.AddComponent<engine::TrailRenderer>();
                 trail.time = 0.25f;
                 trail.startWidth = 0.5f;
                 trail.endWidth = 0;
                 trail.startColor = Color::Hex(0xff8a2a, 0.7f);
                 trail.endColor = Color::Hex(0xff3b1f, 0);
                 trail.sortingOrder = 14;
               }),
      grenadeBlast("ExplosaoGranada", [](GameObject& root) { MakeBlast(root, 4.2f, 1.9f); }),
      dynamiteBlast("ExplosaoDina", [](GameObject& root) { MakeBlast(root, 7.5f, 3.4f); }),
      bombBlast("ExplosaoBomba", [](GameObject& root) { MakeBlast(root, 6.5f, 3.0f); }),
      clusterBlast("ExplosaoCluster",
                   [](GameObject& root) {
                     // A ring of blasts round a central one, each with its own killing circle.
                     MakeBlast(root, 3.6f, 1.6f);
                     // The centres lie at 30, 90, 150, 210, 270 and 330 degrees; i = 1 gives 90
                     // degrees, that is (0, 2.6). Neighbours are 2.6 apart, less than two radii of
                     // 1.5, and the central circle reaches 1.6, so the circles overlap without
                     // gaps and the cluster kills out to 2.6 + 1.5 = 4.1.
                     for (int i = 0; i < 6; ++i) {
                       Vec2 at = Vec2{2.6f, 0}.Rotated(60.0f * static_cast<float>(i) + 30);
                       // The circle goes on the root with an offset, because the root carries the
                       // tag and the body. The child made next holds just the picture, at the same
                       // spot.
                       AddCircle(root, 1.5f, true, layers::kEffect, layers::kEffectMask, at);
                       GameObject& puff = root.world().CreateObject("Cluster blast", &root.transform());
                       puff.transform().SetLocalPosition(at);
                       AddSpriteFrames(puff, "explosion_", art::kExplosionFrames, 3.4f,
                                       art::kExplosionFrames * art::kExplosionFrameSeconds, false);
                     }
                   }),
      lightningStrike("ExplosaoRaio", [](GameObject& root) {
        // Bolts strike all round the bomb; the reach is the circle they cover.
        constexpr float kSeconds = 0.6f, kReach = 7.5f;
        root.SetTag(std::string(Tags::explosao));
        AddSpriteFrames(root, "lightning_", art::kLightningFrames, 3.2f, kSeconds, false);
        for (int i = 0; i < 8; ++i) {
          // Bolts alternate between an inner ring at 3.2 and an outer one at 5.5, starting at 10
          // degrees and 45 apart. They are pictures alone; the single circle on the root, wider
          // than the outer ring, does the killing.
          float distance = i % 2 ? 5.5f : 3.2f;
          GameObject& bolt = root.world().CreateObject("Lightning bolt", &root.transform());
          bolt.transform().SetLocalPosition(Vec2{distance, 0}.Rotated(45.0f * static_cast<float>(i) + 10));
          // A fixed scatter, the same for each strike: i * 53 % 40 gives 0, 13, 26, 39, 12 and so
          // on, which becomes tilts of -20, -7, 6, 19, -8, within -20 to 19 degrees.
          bolt.transform().SetLocalRotation(static_cast<float>(i * 53 % 40) - 20);
          AddSpriteFrames(bolt, "lightning_", art::kLightningFrames, 2.6f, kSeconds, false);
        }
        AddBody(root, engine::RigidbodyType2D::Kinematic, 1);
        AddCircle(root, kReach, true, layers::kEffect, layers::kEffectMask);
        root.AddComponent<ScriptExplosao>();
      }) {
  // One pass fills both lists, so an index means the same kind in each: 5 is "PowerUp bomb" and
  // "Target bomb". Capturing kind by value is enough, since it views a string literal.
  for (std::string_view kind : kKinds) {
    pickups.emplace_back("PowerUp " + std::string(kind), [this, kind](GameObject& root) { MakePickup(root, kind, false, *this); });
    targets.emplace_back("Target " + std::string(kind), [this, kind](GameObject& root) { MakePickup(root, kind, true, *this); });
  }
}

}  // namespace swarmfire
