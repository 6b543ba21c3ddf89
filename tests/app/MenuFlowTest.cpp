// The way from launch through the menu into each run and back, as the program plays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/swarmfire/Runner.h"
#include "app/swarmfire/Script.h"
#include "engine/core/Scene.h"
#include "game/arcade/GameOverScript.h"
#include "game/arcade/SpawnerInimigos.h"
#include "game/scenes/Scenes.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire {
namespace {

namespace fs = std::filesystem;
using engine::test::Quoted;

// One child run on `data` with `script`; its dumps land in `folder`.
engine::test::GameRun Play(const fs::path& folder, const fs::path& data, const std::string& script, double seconds,
                           const std::string& extra = "") {
  // Each call overwrites the same menu.script, so a second run in one test replaces the steps of
  // the first, while whatever lies in `data` carries over.
  const fs::path file = folder / "menu.script";
  // The stream is a temporary that closes at the end of this statement, so the script is complete
  // on disk before the child opens it.
  std::ofstream(file) << script;
  // The fixed seed keeps runs repeatable. `extra` is pasted in as it is, so a path inside it must
  // already be quoted by the caller.
  return engine::test::RunGame(SWARMFIRE_BIN, data, seconds, "--seed 3 --log-level warn --script " + Quoted(file.string()) + " " + extra);
}

// Parsing throws when the file is missing or is not JSON, which fails the test that called it. The
// tests assert the exit code first, so a crashed child is reported with its output instead.
nlohmann::json Read(const fs::path& file) { return nlohmann::json::parse(std::ifstream(file)); }

// The contains check has to come first, since reading a missing key of a const json object is
// undefined. An object absent from the dump counts as not active, so EXPECT_FALSE on this also
// passes for a name the dump does not hold.
bool Active(const nlohmann::json& dump, const std::string& name) {
  return dump["objects"].contains(name) && dump["objects"][name]["active"].get<bool>();
}

TEST(MenuFlow, QuitQuestionOnTheBackKeyEndsTheProgramCleanly) {
  engine::test::TempDirectory dir;
  const std::string d = dir.Path().string() + "/";
  // The child may run for 20 seconds, yet the tap comes at 2.2. An end time below 2.5 can
  // therefore only come from the button, not from the time limit.
  auto run = Play(dir.Path(), dir.Path() / "data",
                  "at 2.0 key Escape\nat 2.1 dump " + d + "asked.json\nat 2.2 tap AndroidButtonManager.QuitApp\n", 20,
                  "--pref loteria=int:1 --dump " + Quoted(d + "end.json"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto asked = Read(d + "asked.json"), end = Read(d + "end.json");
  EXPECT_EQ(asked["scene"], "Main");
  EXPECT_TRUE(Active(asked, "AndroidButtonManager.TelaDesejaSair"));
  EXPECT_LT(end["time"].get<double>(), 2.5) << "the quit button ends the program at once";
  EXPECT_EQ(end["prefs"]["loteria"]["value"], 1) << "saved data is kept";
}

TEST(MenuFlow, ExtremeWarningComesOnceAndItsLeaveButtonStaysOnTheMenu) {
  engine::test::TempDirectory dir;
  const std::string d = dir.Path().string() + "/";
  const fs::path data = dir.Path() / "data";
  // The dump at 4.0 comes 1.8 seconds after the leave button, so a scene change started by mistake
  // would have time to show. Only then is the mode tapped again and the warning accepted.
  auto first = Play(dir.Path(), data,
                    "at 2.0 tap ScreenLoader.IrParaJogo(GameExtreme)\nat 2.1 dump " + d + "warned.json\n"
                    "at 2.2 tap ScreenLoader.btnSair\nat 4.0 dump " + d + "left.json\n"
                    "at 4.2 tap ScreenLoader.IrParaJogo(GameExtreme)\nat 4.4 tap ScreenLoader.IrMesmoAssimAviso\n"
                    "at 6.0 dump " + d + "run.json\n",
                    6.5, "--pref gameMode=int:1 --pref loteria=int:1");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  auto warned = Read(d + "warned.json"), left = Read(d + "left.json"), run = Read(d + "run.json");
  EXPECT_TRUE(Active(warned, "ScreenLoader.telaAvisoExtreme"));
  EXPECT_EQ(left["scene"], "Main");
  EXPECT_FALSE(Active(left, "ScreenLoader.telaAvisoExtreme"));
  // Leaving does not store that the warning was seen, so it appears again on the next tap. Going
  // on from the warning is what sets viuAviso to 1.
  EXPECT_FALSE(left["prefs"].contains("viuAviso"));
  EXPECT_EQ(run["scene"], "GameExtreme");
  EXPECT_EQ(run["prefs"]["viuAviso"]["value"], 1);

  // Same data folder and no --pref this time: viuAviso has to come from what the first run saved.
  // The mode then opens without the question.
  auto second = Play(dir.Path(), data,
                     "at 2.0 tap ScreenLoader.IrParaJogo(GameExtreme)\nat 2.1 dump " + d + "again.json\nat 4.0 dump " + d +
                         "run2.json\n",
                     4.5);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_FALSE(Active(Read(d + "again.json"), "ScreenLoader.telaAvisoExtreme"));
  EXPECT_EQ(Read(d + "run2.json")["scene"], "GameExtreme");
}

TEST(MenuFlow, ModesNotInTheBuildSayComingSoonAndStayOnTheMenu) {
  // Find below looks in this process's registry, so the scenes must be registered here; the child
  // run does not fill it.
  RegisterScenes();
  int mode = 2;  // boss, horde, online: the modes that join the build over time
  // Mode numbers start at 2, so mode 2 is scenes[0] and mode 4 is scenes[2]. The loop stops at the
  // first scene that is not registered, and its `mode <= 4` test comes first to keep the index
  // inside the array. With all three registered, mode ends at 5 and the test is skipped.
  const char* scenes[] = {"GameBoss", "GameHorda", "OnlineMenu"};
  while (mode <= 4 && engine::SceneRegistry::Find(scenes[mode - 2])) ++mode;
  if (mode > 4) GTEST_SKIP() << "every mode is in the build";
  engine::test::TempDirectory dir;
  const std::string d = dir.Path().string() + "/";
  auto run = Play(dir.Path(), dir.Path() / "data",
                  "at 2.0 tap GameModesScript.CliqueBotaoModo(" + std::to_string(mode) + ")\nat 2.1 tap ScreenLoader.IrParaJogo(" +
                      scenes[mode - 2] + ")\nat 2.2 dump " + d + "soon.json\nat 4.0 dump " + d + "later.json\n",
                  4.5, "--pref loteria=int:1");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto soon = Read(d + "soon.json"), later = Read(d + "later.json");
  EXPECT_TRUE(Active(soon, "AvisoEmBreve"));
  EXPECT_FALSE(Active(soon, "ScreenLoader.crdLoader"));
  EXPECT_EQ(later["scene"], "Main");
  // The chosen mode is stored even though its scene cannot open.
  EXPECT_EQ(later["prefs"]["gameMode"]["value"], mode);
}

// The extreme run is the classic one with harder numbers and its own record.
TEST(MenuFlow, ExtremeRunKeepsItsOwnRecordAndSpawnsFaster) {
  RegisterScenes();
  Options options;
  options.headless = true;
  float spawn[2] = {};
  for (bool extreme : {false, true}) {
    options.scene = extreme ? "GameExtreme" : "Game";
    Runner run(options, {});
    auto* end = run.world().FindByName("PlayerControl.TelaGameOver", true)->GetComponent<GameOverScript>();
    EXPECT_EQ(end->modoJogo, extreme ? "recExtreme" : "Recorde");
    // The bool serves as index: spawn[0] is the classic run, spawn[1] the extreme one. The value
    // is copied out because the Runner and its world end with each pass of the loop. No frame has
    // run yet, so these are the starting values.
    spawn[extreme] = run.world().FindObjectOfType<SpawnerInimigos>()->TempoSpawn;
  }
  EXPECT_LT(spawn[1], spawn[0]);
}

TEST(MenuFlow, BackKeyInTrainingGoesToTheMenu) {
  RegisterScenes();
  Options options;
  options.headless = true;
  options.scene = "Training";
  Runner run(options, ParseScript("at 0.2 key Escape").steps);
  // The frames must carry the run past the key press at 0.2 seconds and through the change of
  // scene.
  for (int i = 0; i < 20; ++i) run.Frame();
  EXPECT_EQ(run.world().sceneName(), "Main");
}

TEST(MenuFlow, StoreLinkOptionsAreCheckedBeforeTheRun) {
  engine::test::TempDirectory dir;
  // The inner quotes keep a value with a space, or an empty one, as a single argument, so it is
  // the value itself that gets refused.
  for (const char* bad : {"--platform windows", "--store-id 'a b'", "--store-id ''", "--store-page http://x.org",
                          "--store-page 'https://x.org/a b'"}) {
    auto run = engine::test::RunGame(SWARMFIRE_BIN, dir.Path() / "data", 1, bad);
    EXPECT_EQ(run.exitCode, 2) << bad << run.output;
    // No data folder means the options were refused before any saved data was set up. The cases
    // share this path, so one that creates it makes the later ones fail too.
    EXPECT_FALSE(fs::exists(dir.Path() / "data")) << bad;
  }
}

}  // namespace
}  // namespace swarmfire
