/*
 * Holds the recipes for the arena's bullets, effects and virus clusters. Each prefab pairs a name
 * with a function that fits out an empty root object. Get hands out one static instance, and the
 * recipes rely on that: bullets and clusters capture it and store the addresses of its effect
 * prefabs in the objects they fit out. Every virus belongs to a cluster, whose AtivarAglomerado
 * lists the members to be released.
 */
#include "game/scenes/ArenaTemplates.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/arcade/AtivarAglomerado.h"
#include "game/arcade/AtribuidorVelocidadeBala.h"
#include "game/arcade/EffectBurst.h"
#include "game/arcade/MatadorInimigos.h"
#include "game/arcade/ScriptInimigo.h"
#include "game/art/EffectArt.h"
#include "game/scenes/CollisionLayers.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/SpriteFrames.h"
#include "game/shared/Tags.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kVirusSize = 0.9f;
// Half the sprite's width would be 0.45, so the collider lies a little inside the drawn virus and
// a graze of its outline does not touch.
constexpr float kVirusRadius = 0.36f;
const std::array<const char*, 6> kVirusColours = {"green", "red", "blue", "yellow", "purple", "cyan"};
// Runs in the same order as kVirusColours; the bullet trails read it from the end.
const std::array<uint32_t, 6> kVirusGlow = {0x39ff6a, 0xff3b5c, 0x3d8bff, 0xffe03a, 0xb45cff, 0x2ef2ff};

// Two similar parameters go to different places: life is how long a particle lasts, lifetime is
// passed to the EffectBurst. The emitter does not play by itself, and the particle count is given
// to the burst.
engine::ParticleEmitter& AddBurst(GameObject& o, Color from, Color to, float life, float speedMin, float speedMax,
                                  float size, int particles, float lifetime) {
  auto& emitter = o.AddComponent<engine::ParticleEmitter>();
  emitter.playOnAwake = false;
  emitter.startColor = from;
  emitter.endColor = to;
  emitter.lifetime = life;
  emitter.startSpeedMin = speedMin;
  emitter.startSpeedMax = speedMax;
  emitter.startSize = size;
  emitter.endSize = 0;
  emitter.sortingOrder = 30;
  auto& burst = o.AddComponent<EffectBurst>();
  burst.particles = particles;
  burst.lifetime = lifetime;
  return emitter;
}

void AddExplosionFrames(GameObject& o, float width, float seconds) {
  AddSpriteFrames(o, "explosion_", art::kExplosionFrames, width, seconds, false);
}

// A virus as cluster member: held back (no movement, trigger collider) until released.
ScriptInimigo& AddVirus(GameObject& cluster, const ArenaTemplates& t, int colour, Vec2 offset) {
  GameObject& v = cluster.world().CreateObject("Virus", &cluster.transform());
  v.SetTag(std::string(Tags::Inimigo));
  v.transform().SetLocalPosition(offset);
  // The angle depends on the colour alone, so the members of one cluster share it: colour 2 gives
  // 74 degrees and colour 5 gives 185.
  v.transform().SetLocalRotation(static_cast<float>(colour * 37 % 360));
  GameArt& art = GameArt::Get();
  auto& sprite = v.AddComponent<engine::SpriteRenderer>(
      art.spriteWide(GameArt::InPalette(std::string("virus_") + kVirusColours[static_cast<size_t>(colour)]), kVirusSize), Color::White(), 10);
  (void)sprite;
  auto& body = v.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetFreezeRotation(true);
  body.SetMass(1);
  auto& collider = v.AddComponent<engine::CircleCollider2D>(kVirusRadius);
  collider.SetTrigger(true);
  collider.SetCategory(layers::kVirus);
  collider.SetMask(layers::kVirusMask);
  auto& mover = v.AddComponent<ScriptInimigo>();
  mover.podeAndar = false;
  mover.rb = &body;
  mover.circleCollider2D = &collider;
  auto& death = v.AddComponent<MatadorInimigos>();
  // These are addresses of members of t, which must therefore outlive every virus; the static
  // instance does.
  death.ParticulaTiro = &t.killBurst;
  death.ParticulaExplosao = &t.blastBurst;
  death.ParticulaFumaca = &t.smoke;
  death.somMorte = art.sound("kill");
  return mover;
}

// Member offsets of each cluster shape, in world units around the cluster's centre.
std::vector<std::vector<Vec2>> ClusterShapes() {
  // Spreads n points evenly round a circle, starting at phase degrees. ring(3, 0.6f, 90) places
  // them at 90, 210 and 330.
  auto ring = [](int n, float r, float phase) {
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) points.push_back(Vec2{r, 0}.Rotated(phase + 360.0f * static_cast<float>(i) / n));
    return points;
  };
  return {
      {{-0.5f, 0}, {0.5f, 0}},                                        // pair
      ring(3, 0.6f, 90),                                              // triangle
      {{-1.5f, 0}, {-0.5f, 0}, {0.5f, 0}, {1.5f, 0}},                 // line
      {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}},   // square
      {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}},                     // cross
      ring(6, 1.0f, 0),                                               // ring
      [] {                                                            // swarm: ring of 8 round a core
        // The diagonal members use 0.85 because 0.85 times the square root of 2 is about 1.2, the
        // same distance from the core as the straight ones. With the core this makes nine viruses.
        auto p = std::vector<Vec2>{{0, 0}};
        for (Vec2 v : std::vector<Vec2>{{1.2f, 0}, {0.85f, 0.85f}, {0, 1.2f}, {-0.85f, 0.85f}, {-1.2f, 0},
                                        {-0.85f, -0.85f}, {0, -1.2f}, {0.85f, -0.85f}})
          p.push_back(v);
        return p;
      }(),
  };
}

}  // namespace

const ArenaTemplates& ArenaTemplates::Get() {
  // Built at the first call; later calls return the same object, so pointers into it can be kept.
  static const ArenaTemplates templates;
  return templates;
}

ArenaTemplates::ArenaTemplates()
    : wallHit("WallHit",
              [](GameObject& root) {
                AddBurst(root, Color::Hex(0xbff6ff), Color::Hex(0x2ef2ff, 0), 0.3f, 1.5f, 4, 0.12f, 8, 0.5f);
              }),
      killBurst("ParticulaTiro",
                [](GameObject& root) {
                  AddBurst(root, Color::Hex(0xb8ff5a), Color::Hex(0x39ff6a, 0), 0.55f, 2, 6, 0.18f, 16, 0);
                  AddExplosionFrames(root, 1.1f, 0.45f);
                }),
      blastBurst("ParticulaExplosao",
                 [](GameObject& root) {
                   AddBurst(root, Color::Hex(0xffd25a), Color::Hex(0xff4b1f, 0), 0.7f, 3, 8, 0.26f, 12, 0);
                   AddExplosionFrames(root, 1.6f, 0.6f);
                 }),
      smoke("ParticulaFumaca", [](GameObject& root) {
        auto& e = AddBurst(root, Color(0.75f, 0.75f, 0.8f, 0.7f), Color(0.3f, 0.3f, 0.35f, 0), 0.8f, 0.5f, 1.8f, 0.35f,
                           14, 0);
        // Additive blending can only brighten what lies behind, and grey smoke has to dim it.
        e.additive = false;
      }),
      shipExplosion("ExplosaoGameOver",
                    [](GameObject& root) {
                      AddBurst(root, Color::Hex(0xffffff), Color::Hex(0x2ef2ff, 0), 1.2f, 2, 9, 0.3f, 60, 0);
                      AddExplosionFrames(root, 3.2f, 0.9f);
                    }),
      lifeBlast("ExplosaoLife", [](GameObject& root) {
        root.SetTag(std::string(Tags::explosao));
        AddBurst(root, Color::Hex(0xff7ad9), Color::Hex(0xff2fb0, 0), 0.7f, 4, 10, 0.28f, 40, 0.6f);
        AddExplosionFrames(root, 5.0f, 0.5f);
        auto& body = root.AddComponent<engine::Rigidbody2D>();
        // A kinematic body is not pushed about by what it meets, so the blast stays where it was
        // set off.
        body.SetBodyType(engine::RigidbodyType2D::Kinematic);
        // Half the 5.0 width of the explosion frames, so the area of effect matches the picture.
        auto& blast = root.AddComponent<engine::CircleCollider2D>(2.5f);
        blast.SetTrigger(true);
        blast.SetCategory(layers::kEffect);
        blast.SetMask(layers::kEffectMask);
      }) {
  for (int level = 0; level < 6; ++level) {
    // The level is captured by value, since the loop variable is gone by the time a later call
    // could read it.
    bullets.emplace_back("Bullet " + std::to_string(level), [this, level](GameObject& root) {
      root.SetTag(std::string(Tags::Bullet));
      // Width and collider grow together: level 0 is 0.22 wide with a radius of 0.1, level 5 is
      // 0.37 wide with a radius of 0.2.
      float width = 0.22f + 0.03f * static_cast<float>(level);
      root.AddComponent<engine::SpriteRenderer>(
          GameArt::Get().spriteWide("bullet_" + std::to_string(level), width), Color::White(), 15).additive = true;
      auto& body = root.AddComponent<engine::Rigidbody2D>();
      body.SetGravityScale(0);
      body.SetFreezeRotation(true);
      body.SetMass(1);
      auto& collider = root.AddComponent<engine::CircleCollider2D>(0.1f + 0.02f * static_cast<float>(level));
      collider.SetTrigger(true);
      collider.SetCategory(layers::kBullet);
      collider.SetMask(layers::kBulletMask);
      auto& bullet = root.AddComponent<AtribuidorVelocidadeBala>();
      bullet.rb = &body;
      bullet.WallHit = &wallHit;
      // Level 5 gives 950 + 450 = 1400. The speeds quoted are a fiftieth of the field's value, so
      // it is not itself in units per second.
      bullet.VeloBala = 950 + 90 * static_cast<float>(level);  // 19 to 28 units per second
      auto& trail = root.AddComponent<engine::TrailRenderer>();
      trail.time = 0.08f;
      trail.startWidth = width * 0.8f;
      trail.endWidth = 0;
      // Level 0 takes the last colour and level 5 the first. The index is valid only for levels 0
      // to 5, so more levels need a longer table.
      trail.startColor = Color::Hex(kVirusGlow[static_cast<size_t>(5 - level)], 0.6f);
      trail.endColor = trail.startColor.WithAlpha(0);
      trail.sortingOrder = 14;
    });
  }
  auto shapes = ClusterShapes();
  for (size_t i = 0; i < shapes.size(); ++i) {
    // The shape is copied into the function because the shapes list is local to this constructor.
    clusters.emplace_back("AglomeradoVirus " + std::to_string(i), [this, shape = shapes[i], i](GameObject& root) {
      auto& release = root.AddComponent<AtivarAglomerado>();
      // There are seven shapes and six colours, so the last cluster, number 6, wraps round to
      // colour 0.
      int colour = static_cast<int>(i % kVirusColours.size());
      for (Vec2 offset : shape) release.Viruses.emplace_back(&AddVirus(root, *this, colour, offset));
    });
  }
}

}  // namespace swarmfire
