/*
 * Drives the on-screen stick through whole frames of pointer events, then through key, gamepad and
 * script input, and reads back its axes. Make builds a stick in one of two modes: Fixed keeps the
 * background at a known place, Floating moves it under the thumb. The axes are the thumb's offset
 * from the background's centre divided by 100 units, cut to length 1. The last test settles which
 * input source wins when several are present.
 */
#include <cmath>

#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// The stick's area is the left half of the screen; its background is 200 units across, so a
// thumb 100 units from the centre is full deflection.
class JoystickTest : public UiFixture {
 protected:
  Joystick& Make(Joystick::Mode mode) {
    Joystick& j = UiFactory::MakeJoystick(canvas.transform(), "Stick", {0, 0}, {0.5f, 1}, 200, mode, Color::White());
    if (mode == Joystick::Mode::Fixed) {
      // With both anchors on the area's bottom-left corner, which is also the canvas corner, the
      // background is centred on canvas point (300, 300). The Fixed tests measure their thumbs
      // from there.
      auto* bg = j.background.get();
      bg->anchorMin = bg->anchorMax = {0, 0};
      bg->anchoredPosition = {300, 300};
    }
    Frame();
    return j;
  }
};

TEST_F(JoystickTest, FixedAxesFollowTheThumbFromTheBackgroundCentre) {
  Joystick& j = Make(Joystick::Mode::Fixed);
  struct Case {
    Vec2 thumb;
    float h, v;
  };
  // (350, 300) is 50 of 100 units to the right, so 0.5. (600, 300) would be 3 and is cut to 1. (0,
  // 0) gives (-3, -3), which is shortened to unit length and keeps its direction.
  const Case cases[] = {{{350, 300}, 0.5f, 0}, {{300, 225}, 0, -0.75f}, {{600, 300}, 1, 0}, {{0, 0}, -0.7071068f, -0.7071068f}};
  FrameWith({Down({300, 300})});
  for (const Case& c : cases) {
    FrameWith({Move(c.thumb)});
    EXPECT_NEAR(j.Horizontal(), c.h, 1e-5f) << c.thumb.x << "," << c.thumb.y;
    EXPECT_NEAR(j.Vertical(), c.v, 1e-5f) << c.thumb.x << "," << c.thumb.y;
  }
  FrameWith({Up({0, 0})});
  EXPECT_EQ(j.Direction(), (Vec2{}));
}

TEST_F(JoystickTest, FloatingAppearsWhereTheThumbLands) {
  Joystick& j = Make(Joystick::Mode::Floating);
  GameObject& bg = j.background->gameObject();
  EXPECT_FALSE(bg.activeSelf());
  FrameWith({Down({150, 500})});
  EXPECT_TRUE(bg.activeSelf());
  // The centre moves to the landing point, so a fresh press reads zero. The later move of 60 units
  // up then reads 0.6.
  EXPECT_EQ(j.background->rect().center(), (Vec2{150, 500}));
  EXPECT_EQ(j.Direction(), (Vec2{}));
  FrameWith({Move({150, 560})});
  EXPECT_NEAR(j.Vertical(), 0.6f, 1e-5f);
  EXPECT_NEAR(j.handle->rect().center().y, 560, 1e-3f);
  FrameWith({Up({150, 560})});
  EXPECT_FALSE(bg.activeSelf());
  EXPECT_FALSE(j.held());
}

// A background that is not the area's child (a movable control laid out on the whole screen)
// still lands under the thumb, and with showAtRest goes back to its place on release.
TEST_F(JoystickTest, FloatingWithARestPlaceReturnsThereAndTracksOutsideItsArea) {
  // Not built with Make, which would run a frame before the new parent and showAtRest are set.
  Joystick& j = UiFactory::MakeJoystick(canvas.transform(), "Stick", {0, 0}, {0.5f, 1}, 200, Joystick::Mode::Floating,
                                        Color::White());
  RectTransform& bg = *j.background;
  bg.transform().SetParent(&canvas.transform(), false);
  // The rest place hangs from the bottom-right corner, with its centre at (980, 250), well outside
  // the left half that takes the presses.
  bg.Place({1, 0}, {-300, 250}, {200, 200});
  bg.pivot = {0.5f, 0.5f};
  j.showAtRest = true;
  Frame();
  const Vec2 rest = bg.rect().center();
  EXPECT_TRUE(bg.gameObject().activeSelf());
  FrameWith({Down({150, 500})});
  EXPECT_EQ(bg.rect().center(), (Vec2{150, 500}));
  FrameWith({Move({200, 500})});
  EXPECT_NEAR(j.Horizontal(), 0.5f, 1e-5f);
  FrameWith({Up({200, 500})});
  EXPECT_TRUE(bg.gameObject().activeSelf());
  EXPECT_EQ(bg.rect().center(), rest);
  EXPECT_EQ(j.handle->rect().center(), rest) << "the knob is back in the middle";
}

TEST_F(JoystickTest, PressesOutsideTheAreaAndSecondThumbsAreIgnored) {
  Joystick& j = Make(Joystick::Mode::Floating);
  FrameWith({Down({900, 300}, 1)});  // right half: not the stick
  EXPECT_FALSE(j.held());
  FrameWith({Up({900, 300}, 1), Down({200, 200}, 2)});
  // Pointer 2 holds the stick from (200, 200), so its move to x 250 reads 0.5. The press by
  // pointer 3 must neither move the centre nor take over.
  FrameWith({Down({300, 200}, 3), Move({250, 200}, 2)});
  EXPECT_NEAR(j.Horizontal(), 0.5f, 1e-5f);
  FrameWith({Up({300, 200}, 3)});
  EXPECT_TRUE(j.held());
}

TEST_F(JoystickTest, GamepadThenScriptDriveItWhenNoThumbIsOn) {
  Joystick& j = Make(Joystick::Mode::Fixed);
  // No frame runs before the axes are read, so this input must count as soon as it is set.
  Input::SetScriptStick({0.25f, -0.5f});
  EXPECT_EQ(j.Direction(), (Vec2{0.25f, -0.5f}));
  Input::SetKey(Key::Left, true);
  Input::SetKey(Key::W, true);
  EXPECT_NEAR(j.Horizontal(), -0.70710677f, 1e-6f);  // keys beat the script; a diagonal has unit length
  EXPECT_NEAR(j.Vertical(), 0.70710677f, 1e-6f);
  Input::SetKey(Key::Left, false);
  Input::SetKey(Key::W, false);
  Input::SetGamepadConnected(true);
  // The script stick is still set here, so this also shows that the gamepad beats it.
  Input::SetGamepadStick({-1, 0});
  EXPECT_EQ(j.Direction(), (Vec2{-1, 0}));
  // The thumb is 100 units above the centre and wins over the gamepad, which is still pushed left.
  FrameWith({Down({300, 400})});
  EXPECT_NEAR(j.Vertical(), 1, 1e-5f);
  j.deadZone = 0.3f;
  // 10 of 100 units is 0.1, inside the dead zone of 0.3. The result is zero, with no fall back to
  // the gamepad while the thumb is down.
  FrameWith({Move({310, 300})});
  EXPECT_EQ(j.Direction(), (Vec2{}));
}

}  // namespace
}  // namespace engine
