/*
 * Defines the prefabs of the horde mode: twelve groups of walkers and two blasts. The constructor
 * turns each entry of the group table into a prefab whose builder places the root at an entry
 * point and adds the members as children, by way of AddWalker or AddMiniBoss. Mini-bosses are
 * walkers with a life script and a bar on top. The blasts share one builder and differ only in
 * their numbers. Get builds the set once, so addresses taken from it stay valid for the rest of
 * the program.
 */
#include "game/scenes/HordaTemplates.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arcade/EffectBurst.h"
#include "game/art/EffectArt.h"
#include "game/modes/LifeMiniBoss.h"
#include "game/modes/VirusPortalScript.h"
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

// One member of a group: a plain portal virus, or a mini-boss.
struct Member {
  // Relative to the group's position, not to the arena. The two fields after it have defaults, so
  // a plain virus can be written as an offset and a speed.
  Vec2 offset;
  float speed = 1;  // multiVelocidade
  bool miniBoss = false;
};

struct Group {
  Vec2 position;
  std::vector<Member> members;
};

// Builds what both kinds of walker share. The member decides the object's name, the draw order (12
// for a mini-boss, 10 for a virus, so the boss is on top) and the script's flag; the tag, picture
// and radius come from the caller and have to agree with it.
GameObject& AddWalker(GameObject& group, const Member& m, std::string_view tag, const char* sprite, float width,
                      float radius) {
  GameObject& v = group.world().CreateObject(m.miniBoss ? "MiniBoss" : "VirusPortal", &group.transform());
  v.SetTag(std::string(tag));
  v.transform().SetLocalPosition(m.offset);
  v.AddComponent<engine::SpriteRenderer>(GameArt::Get().spriteWide(sprite, width), Color::White(), m.miniBoss ? 12 : 10);
  auto& body = v.AddComponent<engine::Rigidbody2D>();
  // Without gravity or rotation the body moves only as it is driven, and the picture stays
  // upright. The walking script gets this body through its rb field.
  body.SetGravityScale(0);
  body.SetFreezeRotation(true);
  body.SetMass(1);
  auto& collider = v.AddComponent<engine::CircleCollider2D>(radius);
  collider.SetTrigger(true);
  collider.SetCategory(layers::kVirus);
  collider.SetMask(layers::kVirusMask);
  auto& walk = v.AddComponent<VirusPortalScript>();
  const ArenaTemplates& arena = ArenaTemplates::Get();
  walk.isMiniBoss = m.miniBoss;
  walk.multiVelocidade = m.speed;
  walk.particulaTiro = &arena.killBurst;
  walk.particluaExplosao = &arena.blastBurst;
  walk.somMorte = GameArt::Get().sound("kill");
  walk.rb = &body;
  return v;
}

// Takes the templates as an argument instead of calling Get, which must not be entered again while
// the constructor it started is still running.
void AddMiniBoss(GameObject& group, const Member& m, const HordaTemplates& t) {
  GameObject& boss = AddWalker(group, m, Tags::miniboss, "miniboss", 1.7f, 0.72f);
  auto& life = boss.AddComponent<LifeMiniBoss>();
  life.particluaMiniBoss = &t.miniBossBurst;
  life.somHit = GameArt::Get().sound("hit");
  life.somMorte = GameArt::Get().sound("explosion");
  // The bar above the body: a dark frame and, on it, the fill pivoted on its left edge.
  GameArt& art = GameArt::Get();
  GameObject& frame = boss.world().CreateObject("MiniBoss life frame", &boss.transform());
  frame.transform().SetLocalPosition({0, 1.05f});
  frame.AddComponent<engine::SpriteRenderer>(art.spriteWide("ui_bar_frame", 1.7f), Color::White(), 13);
  GameObject& fill = boss.world().CreateObject("LifeMiniBoss.imgFillLife", &boss.transform());
  // The fill is 1.6 wide, so starting its left edge at -0.8 centres it in the 1.7 frame with 0.05
  // to spare on each side. With the pivot on that edge, scaling it to half leaves it from -0.8 to
  // 0 instead of shrinking towards the middle.
  fill.transform().SetLocalPosition({-0.8f, 1.05f});
  engine::Sprite bar = art.spriteWide("ui_bar_boss", 1.6f);
  bar.pivot = {0, 0.5f};
  life.imgFillLife = &fill.AddComponent<engine::SpriteRenderer>(bar, Color::White(), 14);
}

// Spreads n members evenly round a circle, starting at the phase angle. Three with phase 90 stand
// at 90, 210 and 330 degrees, a triangle pointing up; four with phase 45 make an upright square.
// With n at zero the loop does not run, so there is no division by zero.
std::vector<Member> Ring(int n, float radius, float speed, float phase = 0) {
  std::vector<Member> ring;
  for (int i = 0; i < n; ++i)
    ring.push_back({Vec2{radius, 0}.Rotated(phase + 360.0f * static_cast<float>(i) / static_cast<float>(n)), speed});
  return ring;
}

// Centres the row on the group's position by shifting it back half its length: three members stand
// at -1, 0 and 1 steps, two at -0.5 and 0.5.
std::vector<Member> Line(int n, Vec2 step, float speed) {
  std::vector<Member> line;
  for (int i = 0; i < n; ++i) line.push_back({step * (static_cast<float>(i) - static_cast<float>(n - 1) / 2), speed});
  return line;
}

// The first list is taken by value and extended, so the caller's own list is left as it was.
std::vector<Member> With(std::vector<Member> a, const std::vector<Member>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Entering from every side of the arena; the later groups are bigger, faster or lead by a mini-boss.
std::vector<Group> Groups() {
  // The escorts of groups 9 and 11 are given the same 0.6, so they do not outrun their mini-boss.
  const Member boss{{0, 0}, 0.6f, true};
  return {
      {{-10.8f, 0}, Line(2, {0, 1.0f}, 1)},                                   // 0: pair, left
      {{10.8f, 0}, Ring(3, 0.6f, 1, 90)},                                     // 1: triangle, right
      {{0, 5.8f}, Line(3, {1.0f, 0}, 1)},                                     // 2: row, top
      {{0, -5.8f}, Line(3, {1.0f, 0}, 1)},                                    // 3: row, bottom
      {{-10.4f, 5.2f}, Ring(4, 0.7f, 1, 45)},                                 // 4: square, top left
      {{10.4f, -5.2f}, Ring(4, 0.7f, 1, 45)},                                 // 5: square, bottom right
      {{-10.2f, 0}, Ring(6, 1.0f, 1.1f)},                                     // 6: ring, left
      {{0, 5.4f}, {boss}},                                                    // 7: mini-boss, top
      {{10.2f, 0}, With(Ring(8, 1.2f, 1.2f), {{{0, 0}, 1.2f}})},              // 8: swarm, right
      {{-10.0f, -4.6f}, With({boss}, Ring(4, 1.4f, 0.6f, 45))},               // 9: escorted mini-boss, bottom left
      {{10.4f, 5.0f}, With(Ring(5, 0.9f, 1.6f), {{{0, 0}, 1.6f}})},           // 10: fast five, top right
      {{0, -5.2f}, With({boss}, Ring(6, 1.3f, 0.6f))},                        // 11: ringed mini-boss, bottom
  };
}

// A one-off blast: a burst of particles over an explosion animation. Not tagged: it kills nothing.
struct Blast {
  Color from, to;
  float life, speed, size;
  int particles;
  float width, seconds;
};

void AddBlast(GameObject& root, const Blast& b) {
  auto& e = root.AddComponent<engine::ParticleEmitter>();
  e.playOnAwake = false;
  e.startColor = b.from;
  e.endColor = b.to;
  e.lifetime = b.life;
  // The lower speed is fixed at 2, so a blast's own speed is the upper end of the range and should
  // not be below that.
  e.startSpeedMin = 2;
  e.startSpeedMax = b.speed;
  e.startSize = b.size;
  e.sortingOrder = 30;
  root.AddComponent<EffectBurst>().particles = b.particles;
  AddSpriteFrames(root, "explosion_", art::kExplosionFrames, b.width, b.seconds, false);
}

}  // namespace

const HordaTemplates& HordaTemplates::Get() {
  static const HordaTemplates templates;
  return templates;
}

HordaTemplates::HordaTemplates()
    : miniBossBurst("ParticulaMiniBoss",
                    [](GameObject& root) {
                      AddBlast(root, {Color::Hex(0xffd25a), Color::Hex(0xff7a1f, 0), 0.8f, 8, 0.3f, 40, 2.6f, 0.7f});
                    }),
      portalExplosion("ExplosaoPortal", [](GameObject& root) {
        AddBlast(root, {Color::Hex(0xffffff), Color::Hex(0xb45cff, 0), 1.4f, 10, 0.35f, 90, 5.0f, 1.0f});
      }) {
  const auto groups = Groups();
  for (size_t i = 0; i < groups.size(); ++i) {
    // Copies the group into the builder, because the local table is gone once the constructor
    // returns and the prefab may be built long after. Capturing this relies on the templates never
    // moving, which holds for the static in Get.
    waveModels.emplace_back("Horda " + std::to_string(i), [this, group = groups[i]](GameObject& root) {
      root.transform().SetPosition(group.position);
      for (const Member& m : group.members) {
        if (m.miniBoss) AddMiniBoss(root, m, *this);
        else AddWalker(root, m, Tags::virusPortal, "virus_portal", 0.8f, 0.32f);
      }
    });
  }
}

}  // namespace swarmfire
