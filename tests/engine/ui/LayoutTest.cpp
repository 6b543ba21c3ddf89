/*
 * Checks how a rectangle follows from its anchors, pivot, position and size, first directly on the
 * 1280 × 720 canvas, then one level deeper and on a scaled canvas. The rectangles are read
 * straight after the fields are set, with no frame in between.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

TEST_F(UiFixture, AnchorsPlaceRectanglesInTheParent) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    UiRect expect;
  };
  // For the top-right corner the pivot lands at (1270, 710), and taking off 100 × 50 gives (1170,
  // 660). With stretched anchors the size is added to the parent's: 1280 - 40 = 1240, centred,
  // leaves 20 on either side.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 660, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1240, 700}},
      {"left strip", {0, 0}, {0.25f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 320, 720}},
  };
  for (const Case& c : cases) {
    GameObject& o = world.CreateObject(c.what, &canvas.transform());
    auto& r = o.AddComponent<RectTransform>();
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.anchoredPosition = c.position;
    r.sizeDelta = c.size;
    UiRect got = r.rect();
    EXPECT_FLOAT_EQ(got.x, c.expect.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expect.y) << c.what;
    EXPECT_FLOAT_EQ(got.w, c.expect.w) << c.what;
    EXPECT_FLOAT_EQ(got.h, c.expect.h) << c.what;
  }
}

TEST_F(UiFixture, ChildrenLayOutInsideTheirParentAndTheCanvasScales) {
  GameObject& panel = UiFactory::MakeObject(canvas.transform(), "Panel", {{0, 0}, {200, 200}, {200, 100}});
  GameObject& child = UiFactory::MakeObject(panel.transform(), "Child", {{1, 1}, {0, 0}, {20, 20}});
  UiRect r = child.GetComponent<RectTransform>()->rect();
  EXPECT_FLOAT_EQ(r.x, 380);  // its top-right corner on the panel's
  EXPECT_FLOAT_EQ(r.y, 280);
  // A canvas authored at half the screen height doubles: its units are two pixels.
  auto* c = canvas.GetComponent<Canvas>();
  c->referenceResolution = {640, 360};
  EXPECT_FLOAT_EQ(c->scale(), 2);
  // Screen y runs down and canvas y up, so the bottom edge, 720, becomes 0, and x 100 becomes 50.
  EXPECT_EQ(c->ScreenToCanvas({100, 720}), (Vec2{50, 0}));
  EXPECT_FLOAT_EQ(c->rect().w, 640);
}

}  // namespace
}  // namespace engine
