#include "game/art/SpriteRecipes.h"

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
  int spikes;
};

constexpr VirusColour kVirusColours[] = {
    {"green", kGreen, 10},   {"red", kRed, 12},       {"blue", kBlue, 9}, {"yellow", kYellow, 11},
    {"purple", kPurple, 10}, {"orange", kOrange, 13}, {"cyan", kCyan, 8}, {"pink", kPink, 12},
};

std::vector<SpriteRecipe> MakeRecipes() {
  std::vector<SpriteRecipe> r;
  const auto add = [&r](std::string name, std::function<Image()> draw) {
    r.push_back({std::move(name), std::move(draw)});
  };
  std::uint32_t seed = 1;
  for (const VirusColour& v : kVirusColours) {
    add("virus_" + std::string(v.name), [v, seed] { return DrawVirus(96, v.colour, v.spikes, seed); });
    ++seed;
  }
  add("boss", [] { return DrawBoss(256); });
  for (int frame = 0; frame < kBossFrames; ++frame)
    add("boss_" + std::to_string(frame), [frame] { return DrawBossFrame(256, frame); });
  add("miniboss", [] { return DrawMiniBoss(160); });
  add("virus_protector", [] { return DrawProtector(48); });
  add("virus_portal", [] { return DrawPortalVirus(80); });
  for (int skin = 0; skin < kShipSkinCount; ++skin)
    add("ship_skin_" + std::to_string(skin), [skin] { return DrawShip(96, skin); });
  for (int trail = 0; trail < kTrailCount; ++trail)
    add("trail_" + std::to_string(trail), [trail] { return DrawTrail(128, 24, trail); });
  for (int level = 0; level < kBulletLevels; ++level)
    add("bullet_" + std::to_string(level), [level] { return DrawBullet(32, 64, level); });
  add("fireball", [] { return DrawFireBall(48); });
  add("grenade", [] { return DrawGrenade(40); });
  add("muzzle_flash", [] { return DrawMuzzleFlash(48); });
  for (std::string_view kind : kPickupKinds)
    add("pickup_" + std::string(kind), [kind] { return DrawPickup(72, kind); });
  for (int frame = 0; frame < kExplosionFrames; ++frame)
    add("explosion_" + std::to_string(frame), [frame] { return DrawExplosion(128, frame); });
  add("portal", [] { return DrawPortal(256); });
  for (int frame = 0; frame < kLightningFrames; ++frame)
    add("lightning_" + std::to_string(frame), [frame] { return DrawLightning(160, frame); });
  for (int frame = 0; frame < kShieldFrames; ++frame)
    add("shield_" + std::to_string(frame), [frame] { return DrawForceShield(160, frame); });
  add("life_shield", [] { return DrawLifeShield(128); });
  add("dynamite_glow", [] { return DrawDynamiteGlow(128); });
  add("fire", [] { return DrawFirePuff(64); });
  add("orbit_ring", [] { return DrawOrbitRing(256); });
  add("spark", [] { return DrawSpark(32); });
  add("particle", [] { return DrawParticle(16); });
  add("wall_h", [] { return DrawWallHorizontal(256, 24); });
  add("wall_v", [] { return DrawWallVertical(256, 24); });
  add("wall_corner", [] { return DrawWallCorner(32); });
  add("arena_floor", [] { return DrawArenaFloor(128); });
  add("obstacle", [] { return DrawPillar(320, 64); });
  add("ui_panel", [] { return DrawPanel(256, 192); });
  add("ui_button", [] { return DrawButton(240, 72, false); });
  add("ui_button_pressed", [] { return DrawButton(240, 72, true); });
  add("ui_fire_button", [] { return DrawFireButton(128); });
  add("ui_joystick_base", [] { return DrawJoystickBase(192); });
  add("ui_joystick_knob", [] { return DrawJoystickKnob(96); });
  add("ui_bar_frame", [] { return DrawBarFrame(320, 32); });
  add("ui_bar_energy", [] { return DrawBarFill(320, 32, kCyan); });
  add("ui_bar_shield", [] { return DrawBarFill(320, 32, kBlue); });
  add("ui_bar_fire", [] { return DrawBarFill(320, 32, kOrange); });
  add("ui_bar_boss", [] { return DrawBarFill(320, 32, kRed); });
  add("ui_slider_knob", [] { return DrawSliderKnob(40); });
  add("ui_toggle_on", [] { return DrawToggle(96, 48, true); });
  add("ui_toggle_off", [] { return DrawToggle(96, 48, false); });
  add("ui_coin", [] { return DrawCoin(48); });
  add("ad_banner", [] { return DrawAdBanner(728, 90); });
  add("ad_poster", [] { return DrawAdPoster(900, 520); });
  return r;
}

}  // namespace

const std::vector<SpriteRecipe>& SpriteRecipes() {
  static const std::vector<SpriteRecipe> recipes = MakeRecipes();
  return recipes;
}

}  // namespace art
