/*
 * Checks which clip plays in each scene and how the music and effect switches behave. Every
 * registered scene builds its own music player through BuildPlayer, and the tests load scenes one
 * after another, expecting a single player to survive and change clips. Clips carry distinct
 * names, so a test recognises the music by name. The mute flag is static and shared by all tests,
 * so the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/MuteSwitch.h"
#include "game/frontend/SoundtrackManager.h"
#include "game/shared/Tags.h"

namespace swarmfire {
namespace {

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
  return engine::AudioClip::Create(name, 1, 8000, std::vector<int16_t>(80000, 0));  // 10 s of silence
}

// Every scene builds a music player, as the game's scenes do; the first one survives.
void BuildPlayer() {
  // Scene builders take no arguments, so the world being loaded is reached through
  // World::Current().
  engine::GameObject& o = engine::World::Current()->CreateObject("SoundtrackManager");
  o.SetTag(std::string(Tags::music));
  o.AddComponent<engine::AudioSource>().loop = true;
  auto& p = o.AddComponent<SoundtrackManager>();
  p.musicaMenu = Clip("menu");
  p.musicaGameplay = Clip("gameplay");
  p.musicaExtreme = Clip("extreme");
  p.musicaBoss = Clip("boss");
  p.musicaHordas = Clip("hordas");
  p.musicaOnlineMenu = Clip("onlineMenu");
  p.musicaModoHordaOnline = Clip("onlineHorda");
  p.musicaEasterEgg = Clip("easter");
  p.musicaArenaOnline = Clip("arena");
}

class SoundtrackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Numbers the scenes from 20 upwards. The counter belongs to the fixture, so each test
    // registers the same names under the same numbers.
    for (const char* name : {"Main", "Training", "Game", "GameExtreme", "GameBoss", "GameHorda", "OnlineHorda",
                             "OnlineArena", "OnlineMenu", "EasterEgg", "Gallery"})
      engine::SceneRegistry::Register(name, index++, BuildPlayer);
    MuteSwitch::isMuted = true;
  }
  void TearDown() override { MuteSwitch::isMuted = true; }
  // Two short frames follow the load, so the checks see the scene after the surplus player has
  // gone.
  void Load(const std::string& scene) {
    world.LoadScene(scene);
    world.Frame(0.02);
    world.Frame(0.02);
  }
  // Finds the player by its tag and expects exactly one, so each use also checks that no duplicate
  // was left behind.
  engine::AudioSource& Music() {
    auto players = world.FindAllWithTag(Tags::music);
    EXPECT_EQ(players.size(), 1u);
    return *players.front()->GetComponent<engine::AudioSource>();
  }

  int index = 20;
  engine::World world;
};

TEST_F(SoundtrackTest, EachSceneStartsItsOwnClipOnTheOnePlayer) {
  struct Case {
    const char* scene;
    const char* clip;
  };
  Load("Main");
  // Remembers the player of the first scene; comparing addresses later shows that it was kept and
  // not rebuilt.
  engine::GameObject* first = world.FindWithTag(Tags::music);
  for (Case c : {Case{"Main", "menu"}, {"Training", "menu"}, {"Game", "gameplay"}, {"GameExtreme", "extreme"},
                 {"GameBoss", "boss"}, {"GameHorda", "hordas"}, {"OnlineHorda", "onlineHorda"},
                 {"OnlineArena", "arena"}, {"OnlineMenu", "onlineMenu"}, {"EasterEgg", "easter"}}) {
    SCOPED_TRACE(c.scene);
    Load(c.scene);
    ASSERT_TRUE(Music().clip);
    EXPECT_EQ(Music().clip->name(), c.clip);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(world.FindWithTag(Tags::music), first);
  }
}

TEST_F(SoundtrackTest, ASceneOutsideTheTableKeepsTheClipButRestartsIt) {
  Load("GameBoss");
  engine::AudioSource& music = Music();
  // Stopped on purpose: if it plays after the next load, it was restarted and did not simply carry
  // on.
  music.Stop();
  Load("Gallery");
  ASSERT_TRUE(Music().clip);
  EXPECT_EQ(Music().clip->name(), "boss");
  EXPECT_TRUE(Music().isPlaying());
}

TEST_F(SoundtrackTest, MusicButtonSetsFullVolumeUnlessAlreadyFull) {
  Load("Main");
  world.BeginConstruction();
  engine::GameObject& buttons = world.CreateObject("Buttons");
  auto& mute = buttons.AddComponent<MuteSwitch>();
  auto& icon = world.CreateObject("Icon").AddComponent<engine::UiImage>();
  mute.imgMusic = &icon;
  mute.corPlay = engine::Color(0, 1, 0, 1);
  mute.corPause = engine::Color(1, 0, 0, 1);
  world.EndConstruction();
  struct Case {
    float before, after;
  };
  // Only a volume of exactly 1 is turned off. 0.4 counts as not full and goes up to 1, just as 0
  // does. The icon's green part tells corPlay, shown at full volume, from corPause.
  for (Case c : {Case{0.4f, 1}, {1, 0}, {0, 1}}) {
    SCOPED_TRACE(c.before);
    Music().SetVolume(c.before);
    mute.MuteMusic();
    EXPECT_EQ(Music().volume(), c.after);
    EXPECT_EQ(icon.color.g, c.after == 1 ? 1.0f : 0.0f);
  }
  // The effect switch flips the flag every press; nothing is kept for the next launch.
  mute.Mute();
  // The flag started as true in SetUp, so the first press clears it and the second sets it again.
  EXPECT_FALSE(MuteSwitch::isMuted);
  mute.Mute();
  EXPECT_TRUE(MuteSwitch::isMuted);
}

}  // namespace
}  // namespace swarmfire
