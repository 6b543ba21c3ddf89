#include <map>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// Three rows of two buttons, 200 × 60, centred at x 200 / 800 and y 600 / 400 / 200 (canvas
// units, y up). MR cannot be used and BR is hidden, so the focus must pass over both.
class FocusTest : public UiFixture {
 protected:
  FocusTest() {
    for (auto [name, x, y] : {std::tuple{"TL", 200, 600}, {"TR", 800, 600}, {"ML", 200, 400}, {"MR", 800, 400},
                              {"BL", 200, 200}, {"BR", 800, 200}}) {
      Button& b = UiFactory::MakeButton(canvas.transform(), name, name,
                                        {{0, 0}, {static_cast<float>(x) - 100, static_cast<float>(y) - 30}, {200, 60}},
                                        Color::White());
      b.onClick.AddListener([this, n = std::string(name)] { ++clicks[n]; });
      buttons[name] = &b;
    }
    buttons["MR"]->interactable = false;
    buttons["BR"]->gameObject().SetActive(false);
    Frame();
  }
  FocusNavigator& nav() { return FocusNavigator::Of(world); }
  std::string Focused() {
    Selectable* f = nav().focused();
    return f ? f->gameObject().name() : "";
  }
  void Press(Key key) {
    Input::BeginFrame();
    Input::PressKey(key);
    Frame();
  }
  void Pad(GamepadButton button) {
    Input::BeginFrame();
    Input::SetGamepadButton(button, true);
    Frame();
    Input::BeginFrame();
    Input::SetGamepadButton(button, false);
    Frame();
  }
  std::map<std::string, Button*> buttons;
  std::map<std::string, int> clicks;
};

TEST_F(FocusTest, ArrowsMoveToTheNearestWidgetAndWrapRound) {
  struct Case {
    const char* from;
    Key key;
    const char* to;
  };
  const Case cases[] = {
      {"TL", Key::Down, "ML"}, {"ML", Key::Down, "BL"},  {"BL", Key::Down, "TL"},  // round to the top
      {"TL", Key::Up, "BL"},   {"TL", Key::Right, "TR"}, {"TR", Key::Right, "TL"},
      {"TR", Key::Down, "ML"},   // MR is disabled and BR hidden: the next row down
      {"ML", Key::Right, "TR"},  // MR is disabled: the nearest on that side
      {"BL", Key::Left, "BL"},   // nothing on that side, and no wrap into another row
  };
  for (const Case& c : cases) {
    nav().SetFocus(buttons[c.from]);
    Press(c.key);
    EXPECT_EQ(Focused(), c.to) << c.from << " key " << static_cast<int>(c.key);
  }
}

TEST_F(FocusTest, FirstKeyShowsTheFocusThenTabAndPadMoveIt) {
  Press(Key::Down);
  EXPECT_EQ(Focused(), "TL");  // shown, not moved
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "TR");
  Input::SetKey(Key::LeftShift, true);
  Press(Key::Tab);
  Press(Key::Tab);
  Input::SetKey(Key::LeftShift, false);
  EXPECT_EQ(Focused(), "BL");  // reading order backwards, round the start
  Pad(GamepadButton::DPadUp);
  EXPECT_EQ(Focused(), "ML");
  // The stick moves once per push, then repeats while held.
  Input::SetGamepadStick({0, 0.9f});
  Frame();
  Frame();
  EXPECT_EQ(Focused(), "TL");
  for (int i = 0; i < 30; ++i) Frame();  // half a second held
  EXPECT_NE(Focused(), "TL");
  Input::SetGamepadStick({});
}

TEST_F(FocusTest, ReturnSpaceAndPadAActivateTheFocusedWidgetOnly) {
  nav().SetFocus(buttons["ML"]);
  Press(Key::Return);
  Press(Key::Space);
  Pad(GamepadButton::A);
  EXPECT_EQ(clicks["ML"], 3);
  EXPECT_EQ(clicks.size(), 1u);
  // A key the UI used is not the game's too.
  Input::BeginFrame();
  Input::PressKey(Key::Space);
  Frame();
  EXPECT_FALSE(nav().KeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
}

TEST_F(FocusTest, WithoutFocusSpaceAndEscapeStayTheGames) {
  Input::BeginFrame();
  Input::PressKey(Key::Space);
  Input::PressKey(Key::Escape);
  Frame();
  EXPECT_TRUE(nav().KeyDown(Key::Space));
  EXPECT_TRUE(nav().KeyDown(Key::Escape));
  EXPECT_EQ(Focused(), "");
}

TEST_F(FocusTest, CoveredWidgetsAreSkippedAndAVanishedFocusMovesToTheFirst) {
  // A panel over the top row, as a pause or end panel lies over the controls beneath it.
  UiImage& cover = UiFactory::MakeImage(canvas.transform(), "Cover", {{0, 0}, {0, 500}, {1280, 220}}, Color::Clear());
  nav().SetFocus(buttons["BL"]);
  Press(Key::Down);
  EXPECT_EQ(Focused(), "ML");  // round past the covered row
  cover.gameObject().SetActive(false);
  buttons["ML"]->gameObject().SetActive(false);
  Input::BeginFrame();
  Frame();
  EXPECT_EQ(Focused(), "TL");
}

TEST_F(FocusTest, PointerMovementHandsControlBack) {
  nav().SetFocus(buttons["TL"]);
  Input::BeginFrame();
  Input::PointerMove(0, {5, 5});
  Frame();
  EXPECT_EQ(Focused(), "");
  Frame();
  EXPECT_EQ(Focused(), "");  // and it stays with the pointer
}

TEST_F(UiFixture, WidgetsAnswerTheirKeys) {
  FocusNavigator& nav = FocusNavigator::Of(world);
  auto press = [this](Key k) {
    Input::BeginFrame();
    Input::PressKey(k);
    Frame();
  };
  Slider& slider = UiFactory::MakeSlider(canvas.transform(), "S", {{0, 0}, {100, 600}, {300, 20}}, Color::White());
  Dropdown& list = UiFactory::MakeDropdown(canvas.transform(), "D", {"a", "b", "c"}, {{0, 0}, {500, 600}, {200, 50}},
                                           Color::White());
  TextField& field = UiFactory::MakeTextField(canvas.transform(), "F", "", {{0, 0}, {100, 300}, {300, 50}}, Color::White());
  Frame();

  nav.SetFocus(&slider);
  press(Key::Right);
  press(Key::Right);
  press(Key::Left);
  EXPECT_FLOAT_EQ(slider.value(), 0.1f);
  EXPECT_EQ(nav.focused(), &slider);  // sideways keys set the value, not the focus

  nav.SetFocus(&list);
  press(Key::Return);
  EXPECT_TRUE(list.expanded());
  press(Key::Down);
  press(Key::Down);
  press(Key::Up);
  EXPECT_EQ(list.value(), 1);
  press(Key::Escape);
  EXPECT_FALSE(list.expanded());
  EXPECT_EQ(nav.focused(), &list);

  nav.SetFocus(&field);
  press(Key::Return);
  EXPECT_TRUE(field.isFocused());  // the Return that starts the edit does not end it
  Input::BeginFrame();
  Input::PressKey(Key::Space);
  Input::PressKey(Key::Down);
  Input::TypeText("a b");
  Frame();
  EXPECT_EQ(field.text(), "a b");
  EXPECT_EQ(nav.focused(), &field);  // arrows and Space belong to the text while editing
  EXPECT_FALSE(nav.KeyDown(Key::Space));
  press(Key::Escape);
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(nav.KeyDown(Key::Escape));  // it ended the edit; it is not the back key
}

}  // namespace
}  // namespace engine
