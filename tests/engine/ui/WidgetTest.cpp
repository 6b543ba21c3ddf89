/*
 * Exercises buttons, toggles, sliders, drop-downs and text fields as a player would, with taps,
 * drags and keys fed one frame at a time, and then by name through UiAutomation. The fixtures
 * build a widget, subscribe to its event and run a frame before the test body starts. Listeners
 * count clicks or record values, so a test can tell a change that was announced from one that was
 * silent, and a single event from a repeated one. Positions are canvas units with y up.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// Buttons centred at (200, 300) and (600, 300), 200 × 60 (placements give the bottom-left corner).
class ButtonTest : public UiFixture {
 protected:
  ButtonTest()
      : a(UiFactory::MakeButton(canvas.transform(), "A", "A", {{0, 0}, {100, 270}, {200, 60}}, Color::White())),
        b(UiFactory::MakeButton(canvas.transform(), "B", "B", {{0, 0}, {500, 270}, {200, 60}}, Color::White())) {
    a.onClick.AddListener([this] { ++clicksA; });
    b.onClick.AddListener([this] { ++clicksB; });
    Frame();
  }
  Button& a;
  Button& b;
  int clicksA = 0, clicksB = 0;
};

TEST_F(ButtonTest, ClickHonoursInteractableEnabledAndActive) {
  struct Case {
    const char* what;
    bool interactable, enabled, active, clicks;
  };
  const Case cases[] = {
      {"ready", true, true, true, true},
      {"not interactable", false, true, true, false},
      {"component disabled", true, false, true, false},
      {"object inactive", true, true, false, false},
  };
  for (const Case& c : cases) {
    a.interactable = c.interactable;
    a.SetEnabled(c.enabled);
    a.gameObject().SetActive(c.active);
    clicksA = 0;
    // Click reports whether it took effect, and the tap below tries the same through the pointer.
    // A usable button therefore counts 2, one from each route, and a blocked one 0.
    EXPECT_EQ(a.Click(), c.clicks) << c.what;
    Tap({200, 300});
    EXPECT_EQ(clicksA, c.clicks ? 2 : 0) << c.what;
    a.interactable = true;
    a.SetEnabled(true);
    a.gameObject().SetActive(true);
  }
}

TEST_F(ButtonTest, InactiveParentBlocksTheClick) {
  // The panel's centre is (900, 300) and the inner button sits in its middle, so both taps below
  // aim at the button.
  GameObject& panel = UiFactory::MakeObject(canvas.transform(), "Panel", {{0, 0}, {750, 250}, {300, 100}});
  Button& inner = UiFactory::MakeButton(panel.transform(), "Inner", "x", {{0.5f, 0.5f}, {}, {100, 50}}, Color::White());
  int clicks = 0;
  inner.onClick.AddListener([&] { ++clicks; });
  Frame();
  // The button itself stays active and interactable; its parent alone must stop both Click and the
  // tap. The same tap counts once the panel is back, which shows that the position was right.
  panel.SetActive(false);
  EXPECT_FALSE(inner.Click());
  Tap({900, 300});
  panel.SetActive(true);
  Tap({900, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  FrameWith({Down({200, 300})});
  // Pressed on A and released on B: neither may count it.
  FrameWith({Move({600, 300}), Up({600, 300})});
  EXPECT_EQ(clicksA + clicksB, 0);
  FrameWith({Down({200, 300})});
  // The pointer moved a little between press and release, but (210, 305) is still inside A, which
  // spans x 100 to 300 and y 270 to 330.
  FrameWith({Up({210, 305})});
  EXPECT_EQ(clicksA, 1);
  Tap({400, 300});  // between the buttons: nothing
  EXPECT_EQ(clicksA + clicksB, 1);
}

TEST_F(ButtonTest, NotInteractableStillBlocksWhatIsBehind) {
  // The cover spans x 175 to 225 and y 275 to 325, inside A, and is added after it, so it lies on
  // top. A locked button must still swallow the tap at (200, 300).
  Button& cover = UiFactory::MakeButton(canvas.transform(), "Cover", "", {{0, 0}, {175, 275}, {50, 50}}, Color::White());
  cover.interactable = false;
  Frame();
  Tap({200, 300});
  EXPECT_EQ(clicksA, 0);
}

TEST_F(ButtonTest, TwoPointersClickTwoButtonsInOneFrame) {
  // The pointers are released in the opposite order to their presses, so each press has to be
  // remembered by its pointer id. A single shared "pressed" button would lose a click.
  FrameWith({Down({200, 300}, 1), Down({600, 300}, 2), Up({600, 300}, 2), Up({200, 300}, 1)});
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 1);
}

TEST_F(ButtonTest, ShortcutKeyClicks) {
  b.shortcut = Key::Space;
  Input::BeginFrame();
  Input::PressKey(Key::Space);
  Frame();
  EXPECT_EQ(clicksB, 1);
  b.interactable = false;
  Input::BeginFrame();
  Input::PressKey(Key::Space);
  Frame();
  // The count stays at 1: a shortcut obeys interactable just as a tap does.
  EXPECT_EQ(clicksB, 1);
}

TEST_F(UiFixture, ToggleFlipsAndShowsItsCheckmark) {
  Toggle& t = UiFactory::MakeToggle(canvas.transform(), "T", "Music", {{0, 0}, {100, 100}, {200, 40}}, Color::White());
  std::vector<bool> heard;
  t.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  Frame();
  EXPECT_FALSE(t.checkmark->activeSelf());
  Tap({120, 120});  // on the box
  EXPECT_TRUE(t.isOn());
  EXPECT_TRUE(t.checkmark->activeSelf());
  Tap({250, 120});  // on the label: the whole row is the control
  EXPECT_FALSE(t.isOn());
  // The first call switches the toggle on silently. The second finds it on already, so there is no
  // change to announce, and the list holds the two taps alone.
  t.SetIsOn(true, false);
  t.SetIsOn(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  t.interactable = false;
  EXPECT_FALSE(t.Click());
  EXPECT_TRUE(t.isOn());
}

// A 400-wide slider from x = 100 to 500 around y = 200.
class SliderTest : public UiFixture {
 protected:
  SliderTest() : s(UiFactory::MakeSlider(canvas.transform(), "S", {{0, 0}, {100, 190}, {400, 20}}, Color::White())) {
    s.onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    Frame();
  }
  Slider& s;
  std::vector<float> heard;
};

TEST_F(SliderTest, ValuesClampRoundAndNotifyOnChange) {
  struct Case {
    float min, max;
    bool whole;
    float set, expect;
  };
  // With whole numbers a half goes to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4. Values
  // outside the range stop at its nearer end, so 0 in the range 5 to 15 gives 5.
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0}, {0, 1, false, 7, 1},
      {0, 10, true, 2.5f, 2},      {0, 10, true, 3.5f, 4}, {5, 15, false, 0, 5},
  };
  for (const Case& c : cases) {
    s.minValue = c.min;
    s.maxValue = c.max;
    s.wholeNumbers = c.whole;
    s.SetValue(c.set);
    EXPECT_EQ(s.value(), c.expect) << c.set;
  }
  // The cases above were heard too, so the list is emptied before notifications are counted.
  heard.clear();
  s.minValue = 0;
  s.maxValue = 1;
  s.wholeNumbers = false;
  s.SetValue(0.5f);
  // Setting the same value again is no change and must stay silent.
  s.SetValue(0.5f);
  s.SetValueWithoutNotify(0.7f);
  EXPECT_EQ(heard, (std::vector<float>{0.5f}));
  // The quiet setter skips the listeners but still moves the fill. In the range 0 to 1 the fill's
  // right anchor equals the value.
  EXPECT_FLOAT_EQ(s.fillRect->anchorMax.x, 0.7f);
}

TEST_F(SliderTest, PressAndDragFollowThePointer) {
  // The value is the pointer's share of the track: (200 - 100) / 400 = 0.25. At x 400 it is 0.75,
  // and x 900 would give 2, which is cut to 1.
  FrameWith({Down({200, 200})});
  EXPECT_FLOAT_EQ(s.value(), 0.25f);
  FrameWith({Move({400, 260})});  // drags keep following even off the track
  EXPECT_FLOAT_EQ(s.value(), 0.75f);
  FrameWith({Move({900, 200}), Up({900, 200})});
  EXPECT_FLOAT_EQ(s.value(), 1.0f);
  s.interactable = false;
  // The left end of the track, which would set 0 if a locked slider still listened.
  Tap({100, 200});
  EXPECT_FLOAT_EQ(s.value(), 1.0f);
}

// A drop-down at (300, 500), 200 × 50, whose options open below it.
class DropdownTest : public UiFixture {
 protected:
  DropdownTest()
      : d(UiFactory::MakeDropdown(canvas.transform(), "D", {"One", "Two", "Três"}, {{0, 0}, {200, 475}, {200, 50}},
                                  Color::White())) {
    d.itemHeight = 40;
    d.onValueChanged.AddListener([this](int v) { heard.push_back(v); });
    Frame();
  }
  // Asks the drop-down where an option lies, so the taps follow its layout and itemHeight instead
  // of fixed coordinates.
  Vec2 Option(int i) const { return d.ItemRect(i).center(); }
  Dropdown& d;
  std::vector<int> heard;
};

TEST_F(DropdownTest, TapOpensAndTapOnAnOptionPicksIt) {
  EXPECT_EQ(d.captionText->text(), "One");
  Tap({300, 500});
  // Stops here on failure, because the next tap means nothing unless the list is open.
  ASSERT_TRUE(d.expanded());
  Tap(Option(2));
  EXPECT_FALSE(d.expanded());
  EXPECT_EQ(d.value(), 2);
  EXPECT_EQ(d.captionText->text(), "Três");
  EXPECT_EQ(heard, (std::vector<int>{2}));
}

TEST_F(DropdownTest, TapElsewhereOnlyCloses) {
  Button& behind = UiFactory::MakeButton(canvas.transform(), "Behind", "", {{0, 0}, {750, 75}, {100, 50}}, Color::White());
  int clicks = 0;
  behind.onClick.AddListener([&] { ++clicks; });
  Frame();
  Tap({300, 500});
  // This is the middle of the button behind. The tap that closes the list is used up by it, so the
  // button hears nothing and no option is picked.
  Tap({800, 100});
  EXPECT_FALSE(d.expanded());
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(heard.empty());
  Tap({300, 500});
  Tap({300, 500});  // the caption again closes it
  EXPECT_FALSE(d.expanded());
}

TEST_F(DropdownTest, ValueIsClampedAndQuietWhenAsked) {
  // Three options make 2 the last index, so 9 stops there, unheard. The next call goes to 0 and is
  // the one change in the list.
  d.SetValue(9, false);
  EXPECT_EQ(d.value(), 2);
  d.SetValue(-1);
  EXPECT_EQ(d.value(), 0);
  EXPECT_EQ(heard, (std::vector<int>{0}));
  d.interactable = false;
  Tap({300, 500});
  EXPECT_FALSE(d.expanded());
}

// A field from (150, 275) to (450, 325), so (300, 300) is its middle. The list of ended texts
// shows both what was handed over and how many edits have ended.
class TextFieldTest : public UiFixture {
 protected:
  TextFieldTest()
      : f(UiFactory::MakeTextField(canvas.transform(), "F", "Name…", {{0, 0}, {150, 275}, {300, 50}}, Color::White())) {
    f.onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    Frame();
  }
  // Feeds one frame of keyboard text, backspaces first. Nothing here names the field: the input
  // reaches it only while it has the focus.
  void Type(const std::string& text, int backspaces = 0) {
    Input::BeginFrame();
    for (int i = 0; i < backspaces; ++i) Input::TypeBackspace();
    Input::TypeText(text);
    Frame();
  }
  TextField& f;
  std::vector<std::string> ended;
};

TEST_F(TextFieldTest, TypingNeedsFocusAndEndsOnReturn) {
  Type("ignored");
  EXPECT_EQ(f.text(), "");
  EXPECT_TRUE(f.placeholder->gameObject().activeSelf());
  Tap({300, 300});
  ASSERT_TRUE(f.isFocused());
  Type("João");
  // Takes the last "o" off "João", leaving "Joã", so the next letter makes "Joãã".
  Type("", 1);
  Type("ã");
  EXPECT_EQ(f.text(), "Joãã");
  Input::BeginFrame();
  Input::PressKey(Key::Return);
  Frame();
  EXPECT_FALSE(f.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Joãã"}));
  EXPECT_EQ(f.textComponent->text(), "Joãã");
  EXPECT_FALSE(f.placeholder->gameObject().activeSelf());
}

TEST_F(TextFieldTest, LimitCountsCharactersAndControlCharactersAreDropped) {
  f.characterLimit = 3;
  // The limit counts characters, not bytes: "açã" is 3 characters but 5 bytes in UTF-8. The "o" is
  // over the limit and the line break is dropped.
  f.SetText("ação\n");
  EXPECT_EQ(f.text(), "aç" "ã");
  EXPECT_EQ(Utf8Length(f.text()), 3);
  f.SetText("a\tb");
  EXPECT_EQ(f.text(), "ab");
}

TEST_F(TextFieldTest, TapElsewhereEndsTheEditAndLockedFieldsStayShut) {
  Tap({300, 300});
  Type("x");
  // An empty spot outside the field. Losing the focus this way hands over the text just as Return
  // does.
  Tap({900, 600});
  EXPECT_FALSE(f.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
  f.interactable = false;
  Tap({300, 300});
  EXPECT_FALSE(f.isFocused());
}

TEST_F(ButtonTest, AutomationActsByNameAndReadsLabels) {
  struct Case {
    const char* what;
    const char* name;
    bool interactable, found;
    int clicks;
  };
  // Click gives the same false for a locked button as for a missing one, and the click count shows
  // that the locked one did not fire.
  const Case cases[] = {{"ready", "A", true, true, 1}, {"locked", "A", false, false, 0}, {"missing", "Nope", true, false, 0}};
  for (const Case& c : cases) {
    clicksA = 0;
    a.interactable = c.interactable;
    EXPECT_EQ(UiAutomation::Click(world, c.name), c.found) << c.what;
    EXPECT_EQ(clicksA, c.clicks) << c.what;
  }
  EXPECT_EQ(UiAutomation::LabelText(world, "B"), "B");  // a button's caption
  b.gameObject().SetActive(false);
  // Captions can still be read on an inactive object. A name that is not found gives nullopt,
  // which differs from an empty caption.
  EXPECT_EQ(UiAutomation::LabelText(world, "B"), "B");
  EXPECT_EQ(UiAutomation::LabelText(world, "Nope"), std::nullopt);

  TextField& f = UiFactory::MakeTextField(canvas.transform(), "Name", "", {{0, 0}, {0, 0}, {100, 40}}, Color::White());
  std::string ended;
  f.onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  // Setting text by name also ends the edit, so the listener hears the new text. The call with "A"
  // fails because that object is a button, not a text field.
  EXPECT_TRUE(UiAutomation::SetText(world, "Name", "Zé"));
  EXPECT_EQ(f.text(), "Zé");
  EXPECT_EQ(ended, "Zé");
  EXPECT_FALSE(UiAutomation::SetText(world, "A", "x"));
}

}  // namespace
}  // namespace engine
