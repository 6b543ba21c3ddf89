/*
 * Checks the drawn sprites by their pixels and the registry by its names. Most tests read one
 * shared registry and measure colours as blended over the arena, so differences hidden by
 * transparency do not count. Visibility, family likeness and tile seams all rest on the same
 * colour distance, each with a threshold of its own. Other tests compare the registry with the
 * recipe table and with the names the scenes need. The last one builds a second registry and
 * expects identical bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/art/EffectArt.h"
#include "game/art/Palette.h"
#include "game/art/PickupArt.h"
#include "game/art/ProjectileArt.h"
#include "game/art/ShipArt.h"
#include "game/art/SpriteRecipes.h"
#include "game/art/SpriteRegistry.h"

namespace {

using engine::Image;
using engine::Rgba;

// Drawing is the slow part, so every test shares one registry.
const art::SpriteRegistry& Sprites() {
  // Built on the first call and kept until the program ends, so the references that tests take
  // from it stay valid.
  static const art::SpriteRegistry sprites = art::SpriteRegistry::Build(4);
  return sprites;
}

// A pixel as it shows over the dark arena.
Rgba OverArena(Rgba pixel) {
  const Rgba bg = art::palette::kArena;
  const auto over = [&](std::uint8_t c, std::uint8_t b) {
    // The sum is worked out in int, so it cannot overflow a byte. With c = 200, alpha 128 and b =
    // 20 it gives (25600 + 2540) / 255 = 110. Alpha 0 yields the background whatever colour the
    // pixel holds.
    return static_cast<std::uint8_t>((c * pixel.a + b * (255 - pixel.a)) / 255);
  };
  return {over(pixel.r, bg.r), over(pixel.g, bg.g), over(pixel.b, bg.b), 255};
}

// Runs from 0 for equal colours to 765 for black against white. Alpha is ignored, so callers blend
// first.
int Distance(Rgba a, Rgba b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// How far a pixel, seen over the dark arena, stands out from the arena itself.
int Contrast(Rgba pixel) { return Distance(OverArena(pixel), art::palette::kArena); }

// Share of pixels whose colour on screen differs clearly between two same-sized images.
double DifferentShare(const Image& a, const Image& b) {
  // The loops follow the size of a and read b at the same places, so b must be at least as large.
  int different = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x)
      different += Distance(OverArena(a.At(x, y)), OverArena(b.At(x, y))) > 90 ? 1 : 0;
  }
  return static_cast<double>(different) / (a.Width() * a.Height());
}

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

TEST(SpriteRegistry, EverySpriteShowsClearlyOnTheArena) {
  for (const std::string& name : Sprites().Names()) {
    const Image& image = Sprites().Get(name);
    ASSERT_FALSE(image.Empty()) << name;
    int visible = 0;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) visible += Contrast(image.At(x, y)) > 80 ? 1 : 0;
    }
    // More than one pixel in 64 has to stand out: for a 64 by 64 sprite that means at least 65
    // pixels.
    EXPECT_GT(visible, image.Width() * image.Height() / 64) << name << " is nearly invisible";
  }
}

TEST(SpriteRegistry, SpritesFitInsideTheirImage) {
  // A shape or glow running into the border shows as a hard cut edge in play. Tiles, strips,
  // bars and the obstacle pillar (it runs on off screen) are meant to touch their edges.
  for (const std::string& name : Sprites().Names()) {
    if (name == "wall_h" || name == "wall_v" || name == "arena_floor" || name == "obstacle" ||
        StartsWith(name, "trail_") || StartsWith(name, "ui_bar_")) {
      continue;
    }
    const Image& image = Sprites().Get(name);
    int worst = 0;
    // The unary plus turns each alpha into an int, because std::max over a list needs all its
    // values to have one type. The worst alpha on the four edges counts, and a faint glow of up to
    // 99 may still touch them.
    for (int x = 0; x < image.Width(); ++x)
      worst = std::max({worst, +image.At(x, 0).a, +image.At(x, image.Height() - 1).a});
    for (int y = 0; y < image.Height(); ++y)
      worst = std::max({worst, +image.At(0, y).a, +image.At(image.Width() - 1, y).a});
    EXPECT_LT(worst, 100) << name << " is cut off at its border";
  }
}

TEST(SpriteRegistry, HoldsEverySpriteTheScenesAskFor) {
  std::vector<std::string> wanted{"boss",        "miniboss",  "virus_protector",  "virus_portal",     "portal",
                                  "life_shield", "fireball",  "grenade",          "wall_h",           "wall_v",
                                  "ui_panel",    "ui_button", "ui_joystick_base", "ui_joystick_knob", "ui_bar_energy"};
  for (const char* colour : {"green", "red", "blue", "yellow", "purple", "orange"})
    wanted.push_back(std::string("virus_") + colour);
  // The numbered names run from 0 to count - 1, with the counts taken from the art headers, so a
  // longer series is checked without touching this test.
  for (int i = 0; i < art::kShipSkinCount; ++i) wanted.push_back("ship_skin_" + std::to_string(i));
  for (int i = 0; i < art::kTrailCount; ++i) wanted.push_back("trail_" + std::to_string(i));
  for (int i = 0; i < art::kBulletLevels; ++i) wanted.push_back("bullet_" + std::to_string(i));
  for (int i = 0; i < art::kExplosionFrames; ++i) wanted.push_back("explosion_" + std::to_string(i));
  for (int i = 0; i < art::kLightningFrames; ++i) wanted.push_back("lightning_" + std::to_string(i));
  for (int i = 0; i < art::kShieldFrames; ++i) wanted.push_back("shield_" + std::to_string(i));
  for (std::string_view kind : art::kPickupKinds) wanted.push_back("pickup_" + std::string(kind));
  // Find gives null where Get would throw, so one run lists all the missing names instead of
  // ending at the first.
  for (const std::string& name : wanted) EXPECT_NE(Sprites().Find(name), nullptr) << name;
  EXPECT_GE(art::kShipSkinCount, 6);
  EXPECT_EQ(art::kPickupKinds.size(), 10u);
}

TEST(SpriteRegistry, UnknownNamesAreReportedNotInvented) {
  // Two ways to look up a name: Find answers null for callers that can do without the sprite, Get
  // throws for those that cannot. Drawing a pickup of an unknown kind throws as well.
  EXPECT_EQ(Sprites().Find("pickup_nothing"), nullptr);
  EXPECT_THROW(Sprites().Get("pickup_nothing"), std::out_of_range);
  EXPECT_THROW(art::DrawPickup(64, "BombPickUp"), std::invalid_argument);
}

// One numbered series of sprites: members are prefix + 0 to count - 1, and each pair must differ
// in more than minimumShare of its pixels.
struct Family {
  const char* prefix;
  int count;
  double minimumShare;
};
// Printed by name, so the test names CTest lists stay the same from build to build.
void PrintTo(const Family& f, std::ostream* os) { *os << f.prefix; }

class SpriteFamily : public ::testing::TestWithParam<Family> {};

// Sprites of one family must tell apart at a glance: each pair differs in a fair share of pixels.
TEST_P(SpriteFamily, MembersLookDifferent) {
  const Family family = GetParam();
  for (int a = 0; a < family.count; ++a) {
    // Starting at a + 1 takes each pair once and never compares a sprite with itself, which would
    // give a share of 0 and fail. Six members make 15 pairs.
    for (int b = a + 1; b < family.count; ++b) {
      const Image& first = Sprites().Get(family.prefix + std::to_string(a));
      const Image& second = Sprites().Get(family.prefix + std::to_string(b));
      EXPECT_GT(DifferentShare(first, second), family.minimumShare) << family.prefix << a << " vs " << b;
    }
  }
}

// The shares are fractions of the whole image, transparent parts included: 0.04 of a 64 by 64
// sprite means at least 164 differing pixels.
INSTANTIATE_TEST_SUITE_P(Families, SpriteFamily,
                         ::testing::Values(Family{"bullet_", art::kBulletLevels, 0.04},
                                           Family{"ship_skin_", art::kShipSkinCount, 0.04},
                                           Family{"explosion_", art::kExplosionFrames, 0.02},
                                           Family{"lightning_", art::kLightningFrames, 0.02},
                                           Family{"trail_", art::kTrailCount, 0.04}),
                         [](const auto& info) {
                           // GoogleTest wants letters and digits in these names, so "ship_skin_"
                           // becomes "shipskin". The results must also stay unique within the
                           // suite.
                           std::string name = info.param.prefix;
                           name.pop_back();  // the trailing '_'
                           name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                           return name;
                         });

// In both palettes.
TEST(SpriteRegistry, PickupIconsDifferFromEachOther) {
  for (const std::string suffix : {"", "_cb"}) {
    for (std::size_t a = 0; a < art::kPickupKinds.size(); ++a) {
      const std::string name = "pickup_" + std::string(art::kPickupKinds[a]);
      for (std::size_t b = a + 1; b < art::kPickupKinds.size(); ++b) {
        const Image& first = Sprites().Get(name + suffix);
        // Both names get the same suffix, so icons are compared within a palette and not across
        // the two.
        const Image& second = Sprites().Get("pickup_" + std::string(art::kPickupKinds[b]) + suffix);
        EXPECT_GT(DifferentShare(first, second), 0.03) << art::kPickupKinds[a] << " vs " << art::kPickupKinds[b] << suffix;
      }
    }
  }
}

TEST(SpriteRegistry, TilesJoinWithoutASeam) {
  // The last column (row) of a tile must continue into the first of the next copy.
  const auto seam = [](const Image& image, bool across) {
    // Compares how far the two opposite edges stand out from the arena, position by position, and
    // keeps the largest gap. Edges with contrasts of 60 and 50 give 10, which passes the limit of
    // 24. The walls are checked only in the direction they repeat, the floor in both.
    int worst = 0;
    const int count = across ? image.Height() : image.Width();
    for (int i = 0; i < count; ++i) {
      const Rgba first = across ? image.At(0, i) : image.At(i, 0);
      const Rgba last = across ? image.At(image.Width() - 1, i) : image.At(i, image.Height() - 1);
      worst = std::max(worst, std::abs(Contrast(first) - Contrast(last)));
    }
    return worst;
  };
  EXPECT_LT(seam(Sprites().Get("wall_h"), true), 24);
  EXPECT_LT(seam(Sprites().Get("wall_v"), false), 24);
  EXPECT_LT(seam(Sprites().Get("arena_floor"), true), 24);
  EXPECT_LT(seam(Sprites().Get("arena_floor"), false), 24);
}

TEST(SpriteRegistry, EverySpriteHasItsDeclaredSize) {
  // Scenes size sprites before they are drawn, from the recipe.
  for (const art::SpriteRecipe& recipe : art::SpriteRecipes()) {
    EXPECT_EQ(Sprites().Get(recipe.name).Width(), recipe.width) << recipe.name;
    EXPECT_EQ(Sprites().Get(recipe.name).Height(), recipe.height) << recipe.name;
    // Compares addresses: the lookup must return the table's own entry, not a copy. Two recipes
    // with the same name would fail here too.
    EXPECT_EQ(art::FindSpriteRecipe(recipe.name), &recipe);
  }
  EXPECT_EQ(art::FindSpriteRecipe("no_such_sprite"), nullptr);
}

TEST(SpriteRegistry, DrawingIsDeterministicWhateverTheThreadCount) {
  const art::SpriteRegistry single = art::SpriteRegistry::Build(1);
  // The order of the names must match as well, not only the set.
  ASSERT_EQ(single.Names(), Sprites().Names());
  for (const std::string& name : single.Names()) {
    const Image& a = single.Get(name);
    const Image& b = Sprites().Get(name);
    // The byte comparison below reads as many bytes from b as a has, so unequal sizes must stop
    // the test first.
    ASSERT_EQ(a.ByteSize(), b.ByteSize()) << name;
    EXPECT_TRUE(std::equal(a.Data(), a.Data() + a.ByteSize(), b.Data())) << name;
  }
}

}  // namespace
