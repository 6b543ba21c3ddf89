// A newcomer's way through the game with only a keyboard, and with only a gamepad.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>
#include <string>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "app/swarmfire/Runner.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/SavedData.h"
#include "engine/ui/Button.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/scenes/Scenes.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire {
namespace {

// False both for a missing object and for a hidden one, so a false result alone does not prove
// that the name exists. Each false check in these tests comes after a true one on the same name.
bool Active(engine::World& world, const std::string& name) {
  engine::GameObject* o = world.FindByName(name, true);
  return o && o->activeInHierarchy();
}

TEST(Controls, KeyboardAloneGoesFromLaunchToARunPausesItAndComesBack) {
  engine::test::TempDirectory dir;
  const std::string d = dir.Path().string() + "/";
  // The loading screen hands over to the menu at 1.5 s; the play button's card takes 1 s.
  std::ofstream(d + "keys.script") << "at 2.0 key Down\n"      // shows the focus on PLAY CLASSIC
                                      "at 2.4 key Return\n"    // the run
                                      "at 4.0 dump " << d << "tutorial.json\n"
                                      "at 4.2 key Return\n"    // GOT IT has the focus
                                      "at 4.5 key Escape\n"    // the back key pauses
                                      "at 4.7 dump " << d << "paused.json\n"
                                      "at 5.0 key Down\n"      // RESTART
                                      "at 5.1 key Down\n"      // MENU
                                      "at 5.2 key Return\n"
                                      "at 5.5 dump " << d << "back.json\n";
  // The last scripted step is at 5.5, inside the 6 allowed here. The exit code is asserted before
  // the dumps are read, so a failed run shows its own output first.
  auto run = engine::test::RunGame(SWARMFIRE_BIN, dir.Path() / "data", 6,
                                   "--seed 3 --log-level warn --pref loteria=int:1 --script " + engine::test::Quoted(d + "keys.script"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // A dump that was never written reads as empty input, on which the parser throws and the test
  // fails.
  auto read = [&](const char* name) { return nlohmann::json::parse(std::ifstream(d + name)); };
  auto tutorial = read("tutorial.json"), paused = read("paused.json"), back = read("back.json");
  EXPECT_EQ(tutorial["scene"], "Game");
  EXPECT_TRUE(tutorial["objects"]["SpawnerInimigos.TelaTutorial"]["active"].get<bool>());
  // One dump proves two steps: Return at 4.2 closed the tutorial, and Escape at 4.5 then opened
  // the pause.
  EXPECT_FALSE(paused["objects"]["SpawnerInimigos.TelaTutorial"]["active"].get<bool>());
  EXPECT_TRUE(paused["objects"]["AndroidButtonManager.telaPauseGame"]["active"].get<bool>());
  EXPECT_EQ(back["scene"], "Main");
}

// A pad on SDL's virtual joystick driver, seen by the game as a real one plugged in.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    // SDL refuses a descriptor whose version field is not filled in.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // As many axes and buttons as the controller enums have, because Set and Axis pass the enum
    // value straight on as the raw index.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "virtual pad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  }
  ~VirtualPad() {
    if (!joystick_) return;
    // The instance id must be read before the close, after which the pointer is no longer valid.
    SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    // Detaching takes a device index, and indices shift as pads come and go, so the current one is
    // looked up by instance id instead of reusing the one from the constructor.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  bool ok() const { return joystick_ != nullptr; }
  // SDL applies a virtual button or axis value at its next joystick update, so a test has to run
  // frames before it checks the effect.
  void Set(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
  void Axis(SDL_GameControllerAxis a, int16_t v) { SDL_JoystickSetVirtualAxis(joystick_, a, v); }

 private:
  SDL_Joystick* joystick_ = nullptr;
};

// Shared set-up for the pad tests. Scenes, options, the SDL hint and the saved data are prepared
// in the constructor; each test then creates the runner itself and plugs its pads in afterwards.
// Pads are locals of the test body, so they are unplugged before the fixture destroys the runner.
class GamepadRun : public ::testing::Test {
 protected:
  GamepadRun() {
    RegisterScenes();
    options.headless = true;  // with a screenshot: the offscreen display, which reads real SDL input
    options.screenshot = dir.Path().string() + "/pad.png";
    options.seed = 4;
    // The offscreen window never has the focus, and SDL holds pad events back from unfocused apps.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // A fresh install with the first-launch lottery drawn already: no prize panel takes the first presses.
    engine::SavedData::OpenInMemory();
    engine::SavedData::SetInt("loteria", 1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner->Frame();
  }
  // Three frames down and three up: the release lets a second press of the same button count as a
  // new one, as with the two D-pad steps in the pause menu.
  void Press(VirtualPad& pad, SDL_GameControllerButton b) {
    pad.Set(b, true);
    Frames(3);
    pad.Set(b, false);
    Frames(3);
  }
  // Declared first and so destroyed last: the directory outlives the runner that was given a path
  // inside it.
  engine::test::TempDirectory dir;
  Options options;
  std::unique_ptr<Runner> runner;
};

TEST_F(GamepadRun, PadAloneGoesFromLaunchToARunPausesItAndComesBack) {
  // The script is empty, so all input in this test comes from the pad.
  runner = std::make_unique<Runner>(options, std::vector<ScriptStep>{});
  VirtualPad pad;
  ASSERT_TRUE(pad.ok()) << SDL_GetError();
  engine::World& world = runner->world();
  // At 60 frames a second the hand-over at 1.5 s takes 90 frames; 100 leaves ten to spare.
  Frames(100);  // the pad is picked up while running; the loading screen hands over to the menu
  ASSERT_TRUE(engine::Input::gamepadConnected());
  ASSERT_EQ(world.sceneName(), "Main");

  Press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // shows the focus on PLAY CLASSIC
  Press(pad, SDL_CONTROLLER_BUTTON_A);
  // One second is 60 frames, with five more as a margin.
  Frames(65);  // the loading card
  ASSERT_EQ(world.sceneName(), "Game");
  ASSERT_TRUE(Active(world, "SpawnerInimigos.TelaTutorial"));
  Press(pad, SDL_CONTROLLER_BUTTON_A);  // GOT IT
  EXPECT_FALSE(Active(world, "SpawnerInimigos.TelaTutorial"));

  // The D-pad steers like the stick.
  engine::Vec3 before = world.FindByName("PlayerControl")->transform().position();
  pad.Set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Frames(30);
  pad.Set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  // Half a second of steering must move the ship by more than half a unit, so a tiny drift does
  // not pass as steering.
  EXPECT_GT(world.FindByName("PlayerControl")->transform().position().x, before.x + 0.5f);

  Press(pad, SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(Active(world, "AndroidButtonManager.telaPauseGame"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Press(pad, SDL_CONTROLLER_BUTTON_START);  // Start resumes too
  EXPECT_FALSE(Active(world, "AndroidButtonManager.telaPauseGame"));
  EXPECT_EQ(engine::Time::timeScale(), 1);

  Press(pad, SDL_CONTROLLER_BUTTON_B);  // the back key pauses
  // Two steps down from the first button pass RESTART and reach MENU, as in the keyboard test.
  Press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Press(pad, SDL_CONTROLLER_BUTTON_A);  // MENU
  Frames(2);
  EXPECT_EQ(world.sceneName(), "Main");
  // Leaving from the pause must restore the time scale; otherwise the menu would start with time
  // stopped.
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Checks which of two connected pads the game listens to: the first to send input, not the first
// plugged in, and the other one only after that pad is gone.
TEST_F(GamepadRun, FirstPadToSendInputIsUsedUntilItIsUnplugged) {
  runner = std::make_unique<Runner>(options, std::vector<ScriptStep>{});
  // Held by pointer so that one pad can be unplugged in the middle of the test.
  auto first = std::make_unique<VirtualPad>();
  auto second = std::make_unique<VirtualPad>();
  ASSERT_TRUE(first->ok() && second->ok()) << SDL_GetError();
  Frames(3);
  second->Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  Frames(2);
  // The other pad pushes the opposite way, so the sign of the stick tells which pad is being read:
  // 1 for the second, -1 for the first.
  first->Axis(SDL_CONTROLLER_AXIS_LEFTX, -32767);
  Frames(2);
  EXPECT_FLOAT_EQ(engine::Input::gamepadStick().x, 1);  // the second pad spoke first
  first->Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Frames(2);
  // The first pad's D-pad is held down by now, yet it must not act while the second pad is in use.
  EXPECT_FALSE(engine::Input::GetKey(engine::Key::Left));
  second->Set(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  Frames(2);
  EXPECT_TRUE(engine::Input::GetKey(engine::Key::Up));

  second.reset();  // unplugged with the button held
  Frames(2);
  // Unplugging must release what the pad held, or Up would stay pressed with nothing left to
  // release it.
  EXPECT_FALSE(engine::Input::GetKey(engine::Key::Up));
  EXPECT_TRUE(engine::Input::gamepadConnected());
  // This button has been down since before the switch, so it is released and pressed again to give
  // a fresh press.
  first->Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  Frames(2);
  first->Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  Frames(2);
  EXPECT_TRUE(engine::Input::GetKey(engine::Key::Left));  // the pad left over takes over
  // The axis has stood at -32767 since before the switch, so the stick reads -1 without a new
  // movement.
  EXPECT_FLOAT_EQ(engine::Input::gamepadStick().x, -1);
}

// Follows a loss of focus through three situations: a run in progress, a run that is over, and a
// menu. Focus is set directly on Input, so no real window is needed.
TEST(FocusLoss, OpensThePauseInARunAndOnlyStopsTimeElsewhere) {
  RegisterScenes();
  Options options;
  options.headless = true;
  options.scene = "Game";
  Runner run(options, {});
  for (int i = 0; i < 10; ++i) run.Frame();
  engine::Input::SetFocused(false);
  run.Frame();
  EXPECT_TRUE(Active(run.world(), "AndroidButtonManager.telaPauseGame"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  engine::Input::SetFocused(true);
  // Ten focused frames give an automatic resume time to show itself; the pause must still be open
  // after them.
  for (int i = 0; i < 10; ++i) run.Frame();
  EXPECT_TRUE(Active(run.world(), "AndroidButtonManager.telaPauseGame"));  // the player resumes by choice
  EXPECT_EQ(engine::Time::timeScale(), 0);

  // A run that is over does not pause.
  run.world().FindByName("PauseScript.DespausarJogo", true)->GetComponent<engine::Button>()->Click();
  // The pause was closed by the click just before, so if the panel is active after the next loss
  // of focus, that loss opened it.
  VelocidadeInimigos::GameOver = true;
  engine::Input::SetFocused(false);
  run.Frame();
  EXPECT_FALSE(Active(run.world(), "AndroidButtonManager.telaPauseGame"));
  engine::Input::SetFocused(true);
  // The flag is static and outlives this run, so it is put back by hand before the menu and later
  // tests start.
  VelocidadeInimigos::GameOver = false;

  // On a menu nothing opens and nothing is paused: the window's clock stops while unfocused.
  options.scene = "Main";
  Runner menu(options, {});
  engine::Input::SetFocused(false);
  for (int i = 0; i < 3; ++i) menu.Frame();
  engine::Input::SetFocused(true);
  EXPECT_EQ(menu.world().sceneName(), "Main");
  // Compared with null rather than tested with Active, which would also accept a panel that exists
  // but is hidden.
  EXPECT_EQ(menu.world().FindByName("AndroidButtonManager.telaPauseGame", true), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

// A file that cannot be opened gives an empty string. Its users here notice: the marker search,
// the JSON parser and the row count of the key table each fail on empty text.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Plays a windowed session from a script while recording it, then replays the recording headless
// with the options the recording itself names, and compares the two final dumps. The replay gets
// its own data directory, so nothing saved by the first run can help it.
TEST(Record, AWindowedSessionReplayedHeadlessGivesTheSameDump) {
  engine::test::TempDirectory dir;
  const std::string d = dir.Path().string() + "/";
  // The player's session, played through the window (SDL's dummy driver here) from a script.
  std::ofstream(d + "play.script") << "at 2.0 key Down\nat 2.4 key Return\n"
                                      "at 4.2 pointer down 1 640 380\nat 4.25 pointer up 1 640 380\n"  // GOT IT
                                      "at 4.5 hold Right\nat 5.5 release Right\nat 5.6 pad 0.5 0.8\nat 6.2 pad 0 0\n"
                                      "at 6.3 key Space\nat 6.5 pointer move 0 100 100\n"
                                      "at 6.6 focus off\nat 6.8 focus on\nat 7.0 key Return\nat 7.5 quit\n";
  // Windowed, so not through RunGame; still bounded by --seconds and kept to its own --data-dir.
  using engine::test::Quoted;
  // loteria: the first-launch lottery was drawn before, so no prize panel takes the first keys.
  ASSERT_EQ(std::system((Quoted(SWARMFIRE_BIN) + " --seconds 20 --log-level warn --seed 7 --pref Moedas=int:40 --pref loteria=int:1" +
                         " --pref 'name=string:Zé Ninguém' --data-dir " + Quoted(d + "first") + " --script " +
                         Quoted(d + "play.script") + " --record " + Quoted(d + "session.script") + " --dump " +
                         Quoted(d + "window.json") + " > " + Quoted(d + "window.log") + " 2>&1")
                            .c_str()),
            0);
  std::string recording = ReadFile(d + "session.script");
  const std::string marker = "# replay: swarmfire --data-dir EMPTY_FOLDER --script THIS_FILE ";
  size_t at = recording.find(marker);
  ASSERT_NE(at, std::string::npos) << recording;
  // Takes the rest of the replay line after the marker. It goes into the next command unchanged,
  // so the quoting of the name with its space has to come from the recording.
  std::string replay = recording.substr(at + marker.size(), recording.find('\n', at) - at - marker.size());
  // Checked before the replay, so a missing seed, setting or action is reported as such and not
  // just as two differing dumps.
  EXPECT_NE(replay.find("--seed 7"), std::string::npos) << replay;
  EXPECT_NE(replay.find("Moedas=int:40"), std::string::npos) << replay;
  EXPECT_NE(recording.find("hold Right"), std::string::npos);
  EXPECT_NE(recording.find("focus off"), std::string::npos);

  auto replayed = engine::test::RunGame(SWARMFIRE_BIN, dir.Path() / "second", 20,
                                        "--log-level warn --script " + Quoted(d + "session.script") + " --dump " +
                                            Quoted(d + "replay.json") + " " + replay);
  ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
  auto window = nlohmann::json::parse(ReadFile(d + "window.json"));
  auto headless = nlohmann::json::parse(ReadFile(d + "replay.json"));
  // The logs are left out of the comparison; everything else in the dumps must be equal.
  window.erase("log");
  headless.erase("log");
  EXPECT_EQ(window["scene"], "Game");
  // At 60 frames a second, 7.5 s is 450 frames, plus the one at start-up.
  EXPECT_EQ(window["frames"], 451);  // the start-up frame and 7.5 s of frames
  EXPECT_EQ(window["prefs"]["name"]["value"], "Zé Ninguém");
  // On failure the JSON diff prints only the entries that differ.
  EXPECT_EQ(window, headless) << nlohmann::json::diff(window, headless).dump(1);
}

TEST(RecordedActions, ParseAndRefuseWithTheLineNumber) {
  auto parsed = ParseScript(
      "at 0 hold Left\nat 0 release W\nat 0 pad -0.5 1\nat 0 pointer down 3 10.5 20\n"
      "at 0 text %20a%23b%25\nat 0 backspace 2\nat 0 focus off\nat 0 key Alpha7\n");
  ASSERT_EQ(parsed.error, "");
  // Asserted, not just expected, since the lines below index into the steps.
  ASSERT_EQ(parsed.steps.size(), 8u);
  // std::get throws when the variant holds another type, so each of these lines also checks which
  // kind of action was parsed.
  EXPECT_TRUE(std::get<HoldAction>(parsed.steps[0].action).down);
  EXPECT_FALSE(std::get<HoldAction>(parsed.steps[1].action).down);
  EXPECT_FLOAT_EQ(std::get<PadAction>(parsed.steps[2].action).x, -0.5f);
  auto pointer = std::get<PointerAction>(parsed.steps[3].action);
  EXPECT_EQ(pointer.type, 'd');
  EXPECT_EQ(pointer.id, 3);
  EXPECT_FLOAT_EQ(pointer.x, 10.5f);
  // The escapes are hexadecimal bytes: %20 is a space, %23 is # and %25 is the percent sign
  // itself.
  EXPECT_EQ(std::get<TextAction>(parsed.steps[4].action).text, " a#b%");
  EXPECT_EQ(std::get<BackspaceAction>(parsed.steps[5].action).count, 2);
  EXPECT_FALSE(std::get<FocusAction>(parsed.steps[6].action).focused);

  struct Case {
    const char* line;
    const char* error;
  };
  // Each case breaks one rule: a key name that is not known, a value out of range, a wrong verb, a
  // fractional pointer number, a cut-off or non-hexadecimal escape, a count below 1, an unknown
  // word.
  for (Case c : {Case{"at 0 hold Enter", "line 1: hold needs a key name such as Space, Escape, Up or Return"},
                 {"at 0 pad 2 0", "line 1: pad needs two numbers X Y between -1 and 1"},
                 {"at 0 pointer press 0 1 1", "line 1: pointer needs down, move or up, a pointer number and X Y in pixels"},
                 {"at 0 pointer up 1.5 1 1", "line 1: pointer needs down, move or up, a pointer number and X Y in pixels"},
                 {"at 0 text %2", "line 1: text needs one word of typed text, with %XX escapes"},
                 {"at 0 text %zz", "line 1: text needs one word of typed text, with %XX escapes"},
                 {"at 0 backspace 0", "line 1: backspace needs a count from 1 to 1000"},
                 {"at 0 focus maybe", "line 1: focus needs on or off"}}) {
    EXPECT_EQ(ParseScript(c.line).error, c.error) << c.line;
  }
  // Encoding and decoding must give the text back, and the encoded form must hold no space, tab or
  // #, because a script line takes the text as a single word.
  for (std::string text : {"", "plain", "two words", "50% # off", "olá\tmundo"}) {
    std::string back;
    ASSERT_TRUE(DecodeText(EncodeText(text), back)) << text;
    EXPECT_EQ(back, text);
    EXPECT_EQ(EncodeText(text).find_first_of(" #\t"), std::string::npos) << text;
  }
}

// The README's key table is the one place the keys are listed: each pad button it names must act
// as one of the keyboard keys in the same row, and every keyboard key it names must exist.
TEST(ReadmeKeys, PadButtonsActAsTheKeysOfTheirRow) {
  std::istringstream readme(ReadFile(SWARMFIRE_README));
  std::string line;
  // If the heading is absent the loop runs to the end of the text, no rows are found, and the
  // count at the end fails.
  while (std::getline(readme, line) && line != "## Keys") {
  }
  // Table words that stand for several keys or for a combination. For a combination only the main
  // key is kept: Shift+Tab is checked as Tab.
  const std::map<std::string, std::vector<engine::Key>> aliases = {
      {"arrow keys", {engine::Key::Up, engine::Key::Down, engine::Key::Left, engine::Key::Right}},
      {"WASD", {engine::Key::W, engine::Key::A, engine::Key::S, engine::Key::D}},
      {"Shift+Tab", {engine::Key::Tab}},
      {"Alt+Enter", {engine::Key::Return}}};
  // The left stick is a known name with no buttons, so a row may mention it and nothing is pressed
  // for it.
  const std::map<std::string, std::vector<engine::GamepadButton>> pads = {
      {"A", {engine::GamepadButton::A}},         {"B", {engine::GamepadButton::B}},
      {"X", {engine::GamepadButton::X}},         {"Y", {engine::GamepadButton::Y}},
      {"Start", {engine::GamepadButton::Start}}, {"Back", {engine::GamepadButton::Back}},
      {"D-pad", {engine::GamepadButton::DPadUp, engine::GamepadButton::DPadDown, engine::GamepadButton::DPadLeft,
                 engine::GamepadButton::DPadRight}},
      {"left stick", {}}};
  // Splits a cell at commas, trims spaces and drops empty words: " A, Start " gives "A" and
  // "Start". For a word of spaces only, both searches return npos, the first erase empties it and
  // the second starts at npos + 1 = 0, which is valid.
  auto words = [](const std::string& cell) {
    std::vector<std::string> out;
    std::stringstream in(cell);
    for (std::string w; std::getline(in, w, ',');) {
      w.erase(0, w.find_first_not_of(' '));
      w.erase(w.find_last_not_of(' ') + 1);
      if (!w.empty()) out.push_back(w);
    }
    return out;
  };
  int rows = 0;
  while (std::getline(readme, line) && line.rfind("## ", 0) != 0) {
    // Keeps only table rows with content: the header starts with "| action", and a separator such
    // as "|---|" lacks the space after the bar.
    if (line.rfind("| ", 0) != 0 || line.rfind("| action", 0) == 0) continue;
    std::vector<std::string> cells;
    // Dropping the leading bar makes the action the first cell: "| Move | W, Up | D-pad |" gives
    // three cells, with keys in cells[1] and pad controls in cells[2].
    std::stringstream in(line.substr(1));
    for (std::string c; std::getline(in, c, '|');) cells.push_back(c);
    ASSERT_GE(cells.size(), 3u) << line;
    std::vector<engine::Key> keys;
    for (const std::string& w : words(cells[1])) {
      if (auto a = aliases.find(w); a != aliases.end()) {
        keys.insert(keys.end(), a->second.begin(), a->second.end());
        continue;
      }
      engine::Key k = engine::KeyNamed(w);
      // Expected, not asserted, so one run reports every unknown key name in the table.
      EXPECT_NE(k, engine::Key::Unknown) << "README names a key the game does not read: " << w;
      keys.push_back(k);
    }
    for (const std::string& w : words(cells[2])) {
      auto pad = pads.find(w);
      // Asserted, because the iterator is dereferenced just below.
      ASSERT_NE(pad, pads.end()) << "README names an unknown pad control: " << w;
      for (engine::GamepadButton b : pad->second) {
        // Input is cleared for each button, so that one pressed in an earlier round cannot answer
        // for this one.
        engine::Input::Reset();
        engine::Input::BeginFrame();
        engine::Input::SetGamepadButton(b, true);
        bool acts = false;
        // One matching key is enough, but each button is tried: D-pad up in a row with the arrow
        // keys must act as one of the four.
        for (engine::Key k : keys) acts |= engine::Input::GetKeyDown(k);
        EXPECT_TRUE(acts) << w << " in the row: " << cells[0];
      }
    }
    ++rows;
  }
  // Leaves no button pressed for tests that run later in the same process.
  engine::Input::Reset();
  // Guards against passing with nothing checked, as would happen if the table were moved or laid
  // out differently.
  EXPECT_GE(rows, 8);
}

TEST(WindowOption, TakesWidthByHeightAndNothingElse) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  };
  // Either case of the x is accepted. A missing, zero, negative or oversized number is refused,
  // and so is anything after the height, even a single space.
  const Case cases[] = {{"1600x900", true, 1600, 900}, {"3840X2160", true, 3840, 2160}, {"1600", false, 0, 0},
                        {"1600x", false, 0, 0},       {"0x900", false, 0, 0},         {"-5x900", false, 0, 0},
                        {"1600x900x2", false, 0, 0},  {"99999x900", false, 0, 0},     {"16x9 ", false, 0, 0}};
  for (const Case& c : cases) {
    int w = 0, h = 0;
    EXPECT_EQ(ParseWindowSize(c.text, &w, &h), c.ok) << c.text;
    // The numbers are compared only after success; the test asks nothing of them when the text is
    // refused.
    if (c.ok) {
      EXPECT_EQ(w, c.w) << c.text;
      EXPECT_EQ(h, c.h) << c.text;
    }
  }
}

TEST(Gallery, EscapeAndTheBackButtonReturnToTheStartUpScene) {
  RegisterScenes();
  Options options;
  options.headless = true;
  options.scene = "Gallery";
  // Each way back gets a fresh runner that starts in the gallery, so the second pass does not
  // depend on the first.
  for (bool byKey : {true, false}) {
    Runner run(options, byKey ? ParseScript("at 0.1 key Escape").steps : ParseScript("at 0.1 tap IrParaCena.CarregarCena(Startup)").steps);
    // The input comes at 0.1 s, about frame 6 of these 12, which leaves a few frames for the scene
    // change.
    for (int i = 0; i < 12; ++i) run.Frame();
    EXPECT_EQ(run.world().sceneName(), "Startup") << byKey;
    // The same Escape must not carry on into the start-up scene and end the program there.
    EXPECT_FALSE(run.finished()) << byKey;  // back, not out
  }
}

}  // namespace
}  // namespace swarmfire
