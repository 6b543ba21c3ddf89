/*
 * Builds the art library once and checks that it holds as many sprites and sounds as there are
 * recipes, then looks up one of each by name.
 */
#include "game/art/ArtLibrary.h"

#include <gtest/gtest.h>

#include "game/art/SoundRecipes.h"
#include "game/art/SpriteRecipes.h"

namespace {

TEST(ArtLibrary, HoldsEverySpriteAndSound) {
  const art::ArtLibrary library = art::ArtLibrary::Build(2);
  EXPECT_EQ(library.Sprites().Names().size(), art::SpriteRecipes().size());
  EXPECT_EQ(library.Sounds().Names().size(), art::SoundRecipes().size());
  EXPECT_NE(library.Sprites().Find("ship_skin_0"), nullptr);
  EXPECT_NE(library.Sounds().Find("music_menu"), nullptr);
}

}  // namespace
