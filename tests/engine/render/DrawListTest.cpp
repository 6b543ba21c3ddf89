/*
 * Follows quads from sprites to the batches handed to a renderer. The DrawList tests add
 * rectangles by hand and submit them to a recording renderer, which keeps the calls for
 * inspection. The sprite tests go through the whole path: a world frame, then a FrameDrawer that
 * looks through the camera and draws the sprites. Their expected positions are in pixels of a 1280
 * × 720 output, whose centre is (640, 360).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RecordingRenderer.h"

namespace engine {
namespace {

// Neighbouring quads merge into one call when texture and blend mode both match. This happens
// after sorting by order, and quads of equal order keep the sequence in which they were added.
// Thus a, b, a at one order needs three calls, while moving b to order 1 brings the two a quads
// together and leaves two.
TEST(DrawList, BatchesRunsOfTheSameTextureAndBlendInSortOrder) {
  auto a = Texture::Solid(1, 1, 255, 0, 0), b = Texture::Solid(1, 1, 0, 255, 0);
  struct Item {
    const Texture* texture;
    int order;
    BlendMode blend = BlendMode::Alpha;
  };
  // The raw pointers in the cases are borrowed from a and b, which live until the end of the test.
  struct Case {
    const char* what;
    std::vector<Item> items;
    std::vector<const Texture*> expect;  // texture of each call, in order
  };
  const Case cases[] = {
      {"one texture", {{a.get(), 0}, {a.get(), 0}, {a.get(), 0}}, {a.get()}},
      {"interleaved keeps the painter's order", {{a.get(), 0}, {b.get(), 0}, {a.get(), 0}}, {a.get(), b.get(), a.get()}},
      {"sorting groups by order first", {{a.get(), 0}, {b.get(), 1}, {a.get(), 0}}, {a.get(), b.get()}},
      {"negative orders draw first", {{a.get(), 3}, {b.get(), -2}}, {b.get(), a.get()}},
      {"blend modes split", {{a.get(), 0}, {a.get(), 0, BlendMode::Add}}, {a.get(), a.get()}},
  };
  for (const Case& c : cases) {
    DrawList list;
    for (const Item& i : c.items) {
      // The order is state of the list and applies to the rectangles added after it, so it is set
      // before each one.
      list.SetOrder(i.order);
      list.Rect(i.texture, i.blend, 0, 0, 1, 1, 0, 0, 1, 1, Color::White());
    }
    RecordingRenderer r;
    EXPECT_EQ(list.Submit(r), static_cast<int>(c.expect.size())) << c.what;
    ASSERT_EQ(r.calls.size(), c.expect.size()) << c.what;
    // A quad takes six indices, as two triangles. Adding them up over the calls proves that
    // merging lost or repeated none.
    size_t quads = 0;
    for (size_t i = 0; i < c.expect.size(); ++i) {
      EXPECT_EQ(r.calls[i].texture, c.expect[i]) << c.what << " call " << i;
      quads += r.calls[i].indices / 6;
    }
    EXPECT_EQ(quads, c.items.size()) << c.what;
  }
}

// A renderer that asks for a rehearsal is handed the very same batches twice, told first what
// the frame draws; one that does not is handed them once.
TEST(DrawList, ARehearsalHandsTheBatchesOverTwice) {
  auto a = Texture::Solid(1, 1, 255, 0, 0), b = Texture::Solid(1, 1, 0, 255, 0);
  for (bool rehearse : {false, true}) {
    DrawList list;
    list.Rect(a.get(), BlendMode::Alpha, 0, 0, 1, 1, 0, 0, 1, 1, Color::White());
    list.Rect(b.get(), BlendMode::Alpha, 0, 0, 1, 1, 0, 0, 1, 1, Color::White());
    // Shares its texture with the quad before but not its blend mode, which makes a third batch.
    // The list of textures offered still names b only once.
    list.Rect(b.get(), BlendMode::Add, 0, 0, 1, 1, 0, 0, 1, 1, Color::White());
    RecordingRenderer r;
    r.rehearse = rehearse;
    EXPECT_EQ(list.Submit(r), 3);
    EXPECT_EQ(r.offered, (std::vector<const Texture*>{a.get(), b.get()}));
    ASSERT_EQ(r.calls.size(), rehearse ? 6u : 3u);
    EXPECT_EQ(r.rehearsed, rehearse ? 3u : 0u);
    // The first three calls are the rehearsal and the last three the real pass, so call i must
    // match call i + 3.
    for (size_t i = 0; i < 3 && rehearse; ++i) {
      EXPECT_EQ(r.calls[i].texture, r.calls[i + 3].texture);
      EXPECT_EQ(r.calls[i].blend, r.calls[i + 3].blend);
    }
  }
}

// The overlay quad is added first and has the lower order, -100 against 100, yet must come out
// last: the layer is compared before the order.
TEST(DrawList, OverlayDrawsAfterTheWorldAndInvisibleQuadsAreDropped) {
  auto a = Texture::Solid(1, 1, 255, 0, 0), b = Texture::Solid(1, 1, 0, 255, 0);
  DrawList list;
  list.SetLayer(DrawList::Layer::Overlay);
  list.SetOrder(-100);
  list.Rect(b.get(), BlendMode::Alpha, 0, 0, 1, 1, 0, 0, 1, 1, Color::White());
  list.SetLayer(DrawList::Layer::World);
  list.SetOrder(100);
  list.Rect(a.get(), BlendMode::Alpha, 0, 0, 1, 1, 0, 0, 1, 1, Color::White());
  list.Rect(a.get(), BlendMode::Alpha, 0, 0, 1, 1, 0, 0, 1, 1, Color::Clear());
  RecordingRenderer r;
  list.Submit(r);
  ASSERT_EQ(r.calls.size(), 2u);
  EXPECT_EQ(r.calls[0].texture, a.get());
  // Six indices are a single quad, so the rectangle in the clear colour never reached the
  // renderer.
  EXPECT_EQ(r.calls[0].indices, 6u);
  EXPECT_EQ(r.calls[1].texture, b.get());
}

class SpriteDrawTest : public ::testing::Test {
 protected:
  SpriteDrawTest() {
    GameObject& cam = world.CreateObject("Camera");
    cam.AddComponent<Camera>().orthographicSize = 5;  // 72 pixels per unit on 1280 × 720
    texture = Texture::Solid(4, 2, 255, 255, 255);
  }
  // Runs a world frame, draws it, and returns a copy of the first call that uses the sprite's
  // texture. When there is none the call is empty, which the vertex count check in the test
  // catches.
  RecordingRenderer::Call DrawOne(SpriteRenderer& s) {
    world.Frame(0.02);
    RecordingRenderer r;
    drawer.Draw(world, r, 1280, 720);
    for (auto& c : r.calls)
      if (c.texture == s.sprite.texture.get()) return c;
    return {};
  }
  World world;
  FrameDrawer drawer;
  std::shared_ptr<Texture> texture;
};

TEST_F(SpriteDrawTest, SizePivotFlipAndRotation) {
  GameObject& o = world.CreateObject("Sprite");
  // The 4 × 2 pixel texture at 2 pixels per unit covers 2 × 1 units. With the pivot in the middle
  // it reaches 72 pixels to either side of the centre and 36 above and below.
  auto& s = o.AddComponent<SpriteRenderer>(Sprite::Of(texture, 2));  // 2 × 1 units
  auto c = DrawOne(s);
  ASSERT_EQ(c.vertices.size(), 4u);
  EXPECT_FLOAT_EQ(c.vertices[0].x, 640 - 72);
  EXPECT_FLOAT_EQ(c.vertices[0].y, 360 - 36);
  EXPECT_FLOAT_EQ(c.vertices[2].x, 640 + 72);
  EXPECT_FLOAT_EQ(c.vertices[0].u, 0);

  // Flipping swaps the texture coordinates and not the corners: vertex 0 stays top left but now
  // reads u = 1. Vertex 3 is the bottom left, where a pivot of (0, 0) puts the object.
  s.flipX = true;
  s.sprite.pivot = {0, 0};
  c = DrawOne(s);
  EXPECT_FLOAT_EQ(c.vertices[0].u, 1);
  EXPECT_FLOAT_EQ(c.vertices[3].x, 640);  // bottom-left corner on the object
  EXPECT_FLOAT_EQ(c.vertices[3].y, 360);

  s.flipX = false;
  s.sprite.pivot = {0.5f, 0.5f};
  o.transform().SetRotation(90);
  c = DrawOne(s);
  // A quarter turn counter-clockwise takes the top-left corner (−1, 0.5) to (−0.5, −1).
  EXPECT_NEAR(c.vertices[0].x, 640 - 36, 1e-3f);
  // One unit below the centre in the world is 72 pixels further down the screen, hence the plus.
  EXPECT_NEAR(c.vertices[0].y, 360 + 72, 1e-3f);
}

// Takes three of the four sprites out in three ways: an inactive object, a disabled component and
// a destroyed object.
TEST_F(SpriteDrawTest, OnlyActiveEnabledLiveSpritesAreDrawn) {
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 4; ++i)
    sprites.push_back(&world.CreateObject(fmt::format("S{}", i)).AddComponent<SpriteRenderer>(Sprite::Of(texture)));
  sprites[1]->gameObject().SetActive(false);
  sprites[2]->SetEnabled(false);
  world.Destroy(sprites[3]->gameObject());
  world.Frame(0.02);
  RecordingRenderer r;
  EXPECT_EQ(drawer.Draw(world, r, 1280, 720), 1);
  // A batch can hold several quads of the shared texture, so one batch alone wouldn't prove that
  // the other three sprites were skipped. The command count does.
  EXPECT_EQ(drawer.lastCommandCount(), 1u);
}

}  // namespace
}  // namespace engine
