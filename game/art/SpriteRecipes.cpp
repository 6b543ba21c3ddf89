/*
 * Lists the sprites as a table of names, sizes and drawing functions, without drawing anything
 * itself. MakeRecipes fills the table once, in a fixed order, and each entry keeps a lambda that
 * draws its picture when called. FindSpriteRecipe looks names up through an index that points into
 * that table, so the table must not change after it is built.
 */
#include "game/art/SpriteRecipes.h"

#include <map>
#include <string_view>

#include "game/art/ArenaArt.h"
#include "game/art/EffectArt.h"
#include "game/art/Palette.h"
#include "game/art/PickupArt.h"
#include "game/art/ProjectileArt.h"
#include "game/art/ShipArt.h"
#include "game/art/UiArt.h"
#include "game/art/VirusArt.h"

namespace art {
namespace {

using engine::Image;
using engine::Rgba;
using namespace palette;

struct VirusColour {
  std::string_view name;
  Rgba colour;
  Rgba daltonico;  // its stand-in in the colour-blind-safe set
  int spikes;
};

constexpr VirusColour kVirusColours[] = {
    {"green", kGreen, daltonico::kBluishGreen, 10},   {"red", kRed, daltonico::kVermillion, 12},
    {"blue", kBlue, daltonico::kBlue, 9},             {"yellow", kYellow, daltonico::kYellow, 11},
    {"purple", kPurple, daltonico::kReddishPurple, 10}, {"orange", kOrange, daltonico::kOrange, 13},
    {"cyan", kCyan, daltonico::kSkyBlue, 8},          {"pink", kPink, daltonico::kReddishPurple, 12},
};

// Each size is written twice, in the entry and in the drawing call; change both together, or the
// size read from the table no longer fits the picture.
std::vector<SpriteRecipe> MakeRecipes() {
  std::vector<SpriteRecipe> r;
  const auto add = [&r](std::string name, int width, int height, std::function<Image()> draw) {
    r.push_back({std::move(name), width, height, std::move(draw)});
  };
  // Goes up by one per colour, so green gets 1, red 2 and pink 8. A row inserted in the middle
  // shifts the seeds of those after it and so can change how they look.
  std::uint32_t seed = 1;
  for (const VirusColour& v : kVirusColours) {
    // Captures by value because the lambda runs long after the loop: by then seed has moved on and
    // v is gone. Both versions of a colour get the same seed, so only the colour differs.
    add("virus_" + std::string(v.name), 96, 96, [v, seed] { return DrawVirus(96, v.colour, v.spikes, seed); });
    add("virus_" + std::string(v.name) + std::string(kDaltonico), 96, 96, [v, seed] { return DrawVirus(96, v.daltonico, v.spikes, seed); });
    ++seed;
  }
  add("boss", 256, 256, [] { return DrawBoss(256); });
  // The frame number goes into both the name and the drawing call, so names count from 0 to
  // kBossFrames - 1. The numbered loops below work the same way.
  for (int frame = 0; frame < kBossFrames; ++frame)
    add("boss_" + std::to_string(frame), 256, 256, [frame] { return DrawBossFrame(256, frame); });
  add("miniboss", 160, 160, [] { return DrawMiniBoss(160); });
  add("virus_protector", 48, 48, [] { return DrawProtector(48); });
  add("virus_portal", 80, 80, [] { return DrawPortalVirus(80); });
  for (int skin = 0; skin < kShipSkinCount; ++skin)
    add("ship_skin_" + std::to_string(skin), 96, 96, [skin] { return DrawShip(96, skin); });
  for (int trail = 0; trail < kTrailCount; ++trail)
    add("trail_" + std::to_string(trail), 128, 24, [trail] { return DrawTrail(128, 24, trail); });
  for (int level = 0; level < kBulletLevels; ++level)
    add("bullet_" + std::to_string(level), 32, 64, [level] { return DrawBullet(32, 64, level); });
  add("fireball", 48, 48, [] { return DrawFireBall(48); });
  add("grenade", 40, 40, [] { return DrawGrenade(40); });
  add("muzzle_flash", 48, 48, [] { return DrawMuzzleFlash(48); });
  for (std::string_view kind : kPickupKinds) {
    // The lambda stores a view, not a copy of the text, so the characters behind kPickupKinds must
    // outlive the table.
    add("pickup_" + std::string(kind), 72, 72, [kind] { return DrawPickup(72, kind); });
    add("pickup_" + std::string(kind) + std::string(kDaltonico), 72, 72, [kind] { return DrawPickup(72, kind, true); });
  }
  for (int frame = 0; frame < kExplosionFrames; ++frame)
    add("explosion_" + std::to_string(frame), 128, 128, [frame] { return DrawExplosion(128, frame); });
  add("portal", 256, 256, [] { return DrawPortal(256); });
  for (int frame = 0; frame < kLightningFrames; ++frame)
    add("lightning_" + std::to_string(frame), 160, 160, [frame] { return DrawLightning(160, frame); });
  for (int frame = 0; frame < kShieldFrames; ++frame)
    add("shield_" + std::to_string(frame), 160, 160, [frame] { return DrawForceShield(160, frame); });
  add("life_shield", 128, 128, [] { return DrawLifeShield(128); });
  add("dynamite_glow", 128, 128, [] { return DrawDynamiteGlow(128); });
  add("fire", 64, 64, [] { return DrawFirePuff(64); });
  add("orbit_ring", 256, 256, [] { return DrawOrbitRing(256); });
  add("spark", 32, 32, [] { return DrawSpark(32); });
  add("particle", 16, 16, [] { return DrawParticle(16); });
  add("wall_h", 256, 24, [] { return DrawWallHorizontal(256, 24); });
  // Here the drawing call takes the long side first, while the entry gives width before height: 24
  // wide, 256 high. The obstacle below is swapped in the same way.
  add("wall_v", 24, 256, [] { return DrawWallVertical(256, 24); });
  add("wall_corner", 32, 32, [] { return DrawWallCorner(32); });
  add("arena_floor", 128, 128, [] { return DrawArenaFloor(128); });
  add("obstacle", 64, 320, [] { return DrawPillar(320, 64); });
  add("ui_panel", 256, 192, [] { return DrawPanel(256, 192); });
  add("ui_button", 240, 72, [] { return DrawButton(240, 72, false); });
  add("ui_button_pressed", 240, 72, [] { return DrawButton(240, 72, true); });
  add("ui_fire_button", 128, 128, [] { return DrawFireButton(128); });
  add("ui_joystick_base", 192, 192, [] { return DrawJoystickBase(192); });
  add("ui_joystick_fixed", 192, 192, [] { return DrawJoystickFixed(192); });
  add("ui_joystick_knob", 96, 96, [] { return DrawJoystickKnob(96); });
  add("ui_bar_frame", 320, 32, [] { return DrawBarFrame(320, 32); });
  // The fills have the size of ui_bar_frame, so a fill and the frame line up when drawn at the
  // same place.
  add("ui_bar_energy", 320, 32, [] { return DrawBarFill(320, 32, kCyan); });
  add("ui_bar_shield", 320, 32, [] { return DrawBarFill(320, 32, kBlue); });
  add("ui_bar_fire", 320, 32, [] { return DrawBarFill(320, 32, kOrange); });
  add("ui_bar_boss", 320, 32, [] { return DrawBarFill(320, 32, kRed); });
  add("ui_slider_knob", 40, 40, [] { return DrawSliderKnob(40); });
  add("ui_toggle_on", 96, 48, [] { return DrawToggle(96, 48, true); });
  add("ui_toggle_off", 96, 48, [] { return DrawToggle(96, 48, false); });
  add("ui_coin", 48, 48, [] { return DrawCoin(48); });
  add("ui_sound_on", 96, 96, [] { return DrawSoundIcon(96, true); });
  add("ui_sound_off", 96, 96, [] { return DrawSoundIcon(96, false); });
  add("ui_music", 96, 96, [] { return DrawMusicIcon(96); });
  add("ad_banner", 468, 60, [] { return DrawAdBanner(468, 60); });
  add("ad_poster", 900, 520, [] { return DrawAdPoster(900, 520); });
  return r;
}

}  // namespace

const std::vector<SpriteRecipe>& SpriteRecipes() {
  // Initialised on the first call and shared from then on; callers may keep pointers to its
  // entries.
  static const std::vector<SpriteRecipe> recipes = MakeRecipes();
  return recipes;
}

const SpriteRecipe* FindSpriteRecipe(std::string_view name) {
  static const auto byName = [] {
    std::map<std::string_view, const SpriteRecipe*> out;
    // Keys are views of the names inside the table, and values point at its entries, so nothing is
    // copied. Should a name occur twice, emplace keeps the first.
    for (const SpriteRecipe& recipe : SpriteRecipes()) out.emplace(recipe.name, &recipe);
    return out;
  }();
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

}  // namespace art
