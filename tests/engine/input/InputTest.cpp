/*
 * Drives the static Input state the way a frame loop does and checks what game code would read
 * from it. A test calls BeginFrame to open a frame, feeds keys, pointers, gamepad or script
 * values, then queries before the next BeginFrame, which drops one-frame facts such as key edges
 * and pointer events but keeps held state. One test goes through SdlInputFeed instead, so that
 * real SDL events end up in the same queries. The remaining tests check plain functions: the
 * scancode and key name mappings and the radial dead zone.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputFeed.h"

namespace engine {
namespace {

// Input is shared by the whole process, so it is reset on both sides of a test: a key left held
// would otherwise show up in whichever test runs next.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  struct Step {
    const char* what;
    int downAt, upAt;  // frames at which the key goes down and up (-1: never)
    std::vector<std::array<bool, 3>> expect;  // held, down, up per frame
  };
  // In the second case both edges fall in frame 0, so the key reads as not held while down and up
  // are both true: a tap shorter than a frame is still noticed.
  const Step steps[] = {
      {"held over frames", 0, 2, {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}},
      {"down and up in one frame", 0, 0, {{false, true, true}, {false, false, false}}},
  };
  for (const Step& s : steps) {
    // SetUp runs once for the whole test, so each case needs its own reset to start with no key
    // held.
    Input::Reset();
    for (size_t f = 0; f < s.expect.size(); ++f) {
      Input::BeginFrame();
      // Down is fed before up. When both name the same frame, the reverse order would leave the
      // key held at the end of it.
      if (static_cast<int>(f) == s.downAt) Input::SetKey(Key::G, true);
      if (static_cast<int>(f) == s.upAt) Input::SetKey(Key::G, false);
      EXPECT_EQ(Input::GetKey(Key::G), s.expect[f][0]) << s.what << " frame " << f;
      EXPECT_EQ(Input::GetKeyDown(Key::G), s.expect[f][1]) << s.what << " frame " << f;
      EXPECT_EQ(Input::GetKeyUp(Key::G), s.expect[f][2]) << s.what << " frame " << f;
    }
  }
}

TEST_F(InputTest, ScriptedPressIsDownThisFrameOnly) {
  Input::BeginFrame();
  // A scripted press gives the down edge now and the up edge in the next frame, without the key
  // ever reading as held. This differs from SetKey true then false, which puts both edges in one
  // frame.
  Input::PressKey(Key::Escape);
  EXPECT_TRUE(Input::backKeyDown());
  EXPECT_FALSE(Input::GetKey(Key::Escape));
  Input::BeginFrame();
  EXPECT_FALSE(Input::backKeyDown());
  EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
}

TEST_F(InputTest, QuickTapKeepsBothPointerEventsAndTouchPhases) {
  Input::BeginFrame();
  Input::PointerDown(0, {10, 20});
  Input::PointerUp(0, {12, 20});
  ASSERT_EQ(Input::pointerEvents().size(), 2u);
  EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Down);
  EXPECT_EQ(Input::pointerEvents()[1].type, PointerEvent::Type::Up);
  // The finger has already lifted, yet its touch stays listed as Ended until the next BeginFrame,
  // so code that polls once a frame still sees the tap.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST_F(InputTest, TouchMovesReportDelta) {
  Input::BeginFrame();
  Input::PointerDown(3, {100, 100});
  // The new frame takes the touch out of its first phase; with no movement yet it reads
  // Stationary.
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::PointerMove(3, {110, 95});
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  // Measured from the position before the move: 110 - 100 = 10 and 95 - 100 = -5.
  EXPECT_EQ(t.deltaPosition, (Vec2{10, -5}));
  EXPECT_EQ(t.fingerId, 3);
}

TEST_F(InputTest, HoverWithoutPressOnlyMovesTheMouse) {
  Input::BeginFrame();
  // No PointerDown came first, so this is a mouse hovering: it must not create a touch or queue an
  // event.
  Input::PointerMove(0, {5, 6});
  EXPECT_EQ(Input::mousePosition(), (Vec2{5, 6}));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::pointerEvents().empty());
}

TEST_F(InputTest, GamepadButtonsActAsTheirBoundKeys) {
  Input::BeginFrame();
  Input::SetGamepadButton(GamepadButton::A, true);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  Input::SetGamepadButton(GamepadButton::B, true);
  EXPECT_TRUE(Input::backKeyDown());
  // The binding is made before the button goes down, so that press already arrives as Return.
  Input::BindGamepadButton(GamepadButton::Y, Key::Return);
  Input::SetGamepadButton(GamepadButton::Y, true);
  EXPECT_TRUE(Input::GetKeyDown(Key::Return));
  // Holding a button does not repeat the press.
  Input::BeginFrame();
  Input::SetGamepadButton(GamepadButton::A, true);
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  // Start pauses and the D-pad steers and navigates like the arrows.
  Input::SetGamepadButton(GamepadButton::Start, true);
  Input::SetGamepadButton(GamepadButton::DPadLeft, true);
  EXPECT_TRUE(Input::GetKeyDown(Key::Pause));
  EXPECT_TRUE(Input::GetKey(Key::Left));
  // An unplugged pad lets go of everything it held.
  Input::SetGamepadConnected(true);
  Input::SetGamepadConnected(false);
  // A and D-pad left were never released, so these keys can only have been let go by the
  // disconnect.
  EXPECT_FALSE(Input::GetKey(Key::Left));
  EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(InputTest, ScriptStickIsHeldAndClamped) {
  // Each axis is clamped by itself: x goes from 2 to 1 while y stays at -0.5. Scaling the vector
  // to length 1 would have changed y too. The value also has to outlast the three BeginFrame calls
  // below.
  Input::SetScriptStick({2, -0.5f});
  for (int i = 0; i < 3; ++i) Input::BeginFrame();
  EXPECT_EQ(Input::scriptStick(), (Vec2{1, -0.5f}));
  Input::SetScriptStick({});
  EXPECT_EQ(Input::scriptStick(), (Vec2{}));
}

TEST_F(InputTest, LosingTheGamepadZeroesTheStick) {
  Input::SetGamepadConnected(true);
  Input::SetGamepadStick({0.5f, 0.5f});
  Input::SetGamepadConnected(false);
  EXPECT_EQ(Input::gamepadStick(), (Vec2{}));
}

TEST_F(InputTest, SdlEventsFeedKeysByPlaceTextAndTheMouse) {
  SdlInputFeed feed;
  Input::BeginFrame();
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  feed.Handle(e, nullptr, nullptr);
  // The event is reused with only its scancode changed, so it is still a key down. No key up is
  // ever sent, which is why W reads as held further down.
  e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
  feed.Handle(e, nullptr, nullptr);
  // Keys go by their place: on an AZERTY keyboard the key in QWERTY's W place prints Z.
  e.key.keysym.sym = SDLK_z;
  e.key.keysym.scancode = SDL_SCANCODE_W;
  feed.Handle(e, nullptr, nullptr);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "ç", sizeof(text.text.text));
  feed.Handle(text, nullptr, nullptr);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 40;
  click.button.y = 50;
  feed.Handle(click, nullptr, nullptr);
  SDL_Event synthetic = click;  // SDL's mouse copy of a finger: the finger itself counts
  // The copy differs from the click only in its source id, so the single pointer event expected
  // below shows that the id alone gets it ignored.
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  feed.Handle(synthetic, nullptr, nullptr);

  EXPECT_TRUE(Input::backKeyDown());
  EXPECT_TRUE(Input::GetKey(Key::W));
  EXPECT_FALSE(Input::GetKey(Key::Z));
  EXPECT_EQ(Input::backspaces(), 1);
  EXPECT_EQ(Input::inputString(), "ç");
  EXPECT_EQ(Input::pointerEvents().size(), 1u);
  EXPECT_EQ(Input::mousePosition(), (Vec2{40, 50}));
  // No motion event was sent: the press at a new position is enough to count as movement, and only
  // for this frame.
  EXPECT_TRUE(Input::pointerMoved());
  Input::BeginFrame();
  EXPECT_FALSE(Input::pointerMoved());
}

TEST(KeyMapping, SdlScancodesTheGameReads) {
  // Several scancodes may share one key: the Android back button reads as Escape and the keypad's
  // Enter as Return. A scancode without a key, here F5, gives Unknown.
  const std::pair<SDL_Scancode, Key> cases[] = {
      {SDL_SCANCODE_G, Key::G},           {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_AC_BACK, Key::Escape},
      {SDL_SCANCODE_7, Key::Alpha7},      {SDL_SCANCODE_0, Key::Alpha0},    {SDL_SCANCODE_KP_ENTER, Key::Return},
      {SDL_SCANCODE_F11, Key::F11},       {SDL_SCANCODE_RSHIFT, Key::RightShift}, {SDL_SCANCODE_F5, Key::Unknown},
  };
  for (auto [code, key] : cases) EXPECT_EQ(KeyFromScancode(code), key) << SDL_GetScancodeName(code);
}

TEST(KeyMapping, EveryKeyHasAScriptNameThatReadsBack) {
  // Runs from 1 up to but not including Count, so a key added between them without a name, or with
  // a name already taken, fails here.
  for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
    Key key = static_cast<Key>(i);
    EXPECT_FALSE(KeyName(key).empty()) << i;
    EXPECT_EQ(KeyNamed(KeyName(key)), key) << KeyName(key);
  }
  // Names must match exactly: the key is called Return elsewhere, and a near synonym gives
  // Unknown, as does an empty name.
  EXPECT_EQ(KeyNamed("Enter"), Key::Unknown);
  EXPECT_EQ(KeyNamed(""), Key::Unknown);
}

TEST(RadialDeadZone, IsRoundAndRisesFromTheEdge) {
  struct Case {
    Vec2 raw;
    float length;
  };
  const Case cases[] = {
      {{0.1f, 0.1f}, 0},                // inside the circle although each axis alone is not tiny
      {{0.2f, 0.0f}, 0},                // on the edge
      {{0.6f, 0.0f}, 0.5f},             // halfway from the edge to full
      {{0.6f * 0.70710678f, 0.6f * 0.70710678f}, 0.5f},  // the diagonal is no different
      {{1, 1}, 1},                      // beyond full deflection
  };
  for (const Case& c : cases) {
    // With an edge of 0.2 the rest of the range is stretched over 0 to 1: a length of 0.6 gives
    // (0.6 - 0.2) / (1 - 0.2) = 0.5. The pair (0.1, 0.1) has length 0.14 and gives 0, while (1, 1)
    // has length 1.41 and is capped at 1.
    Vec2 out = RadialDeadZone(c.raw, 0.2f);
    EXPECT_NEAR(out.Length(), c.length, 1e-5f) << c.raw.x << "," << c.raw.y;
    if (c.length > 0) {
      // The cross product of two vectors on the same line is 0. It is checked only for a non-zero
      // result, since a zero vector has no direction to compare.
      EXPECT_NEAR(out.x * c.raw.y - out.y * c.raw.x, 0, 1e-5f);  // direction kept
    }
  }
}

}  // namespace
}  // namespace engine
