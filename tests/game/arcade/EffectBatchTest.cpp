// Death effects shown by one object per template, for as long as their own copies would live.
#include "engine/render/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/arcade/EffectBatch.h"
#include "game/arcade/EffectBurst.h"
#include "tests/game/arcade/ArcadeFixture.h"

namespace swarmfire::testing {
namespace {

using engine::GameObject;

struct Extra : engine::Component {};

void BuildBurst(GameObject& root) {
  root.AddComponent<engine::ParticleEmitter>().playOnAwake = false;
  root.AddComponent<EffectBurst>().particles = 4;
  auto frame = [](int width) { return engine::Sprite::Of(engine::Texture::Solid(width, 1, 255, 255, 255)); };
  root.AddComponent<engine::SpriteRenderer>(frame(1));
  root.AddComponent<engine::Animator>().AddState({"Play", 0.3f, false, {frame(1), frame(2), frame(3)}, ""});
}

class EffectBatchTest : public ArcadeTest {
 protected:
  int Objects(const std::string& name) {
    int n = 0;
    world.ForEachObject([&](GameObject& o) { n += o.name() == name; });
    return n;
  }
  // Animation frames the batch draws: one per copy still showing.
  size_t CopiesShown() {
    engine::DrawList list;
    world.FindByName("burst")->GetComponent<EffectBatch>()->Draw(list, engine::View{});
    return list.commandCount();
  }
  engine::Prefab burst_{"burst", BuildBurst};
  engine::Prefab heavy_{"heavy", [](GameObject& root) {
                          BuildBurst(root);
                          root.AddComponent<Extra>();
                        }};
};

TEST_F(EffectBatchTest, BurstCopiesShareOneObjectAndLeaveWhenTheirOwnWouldHaveGone) {
  EffectBatch::Play(burst_, {1, 2}, 0.8f);
  EffectBatch::Play(burst_, {3, 4}, 0.8f);
  EffectBatch::Play(heavy_, {0, 0}, 0.8f);  // more than a burst: a copy of its own
  EXPECT_EQ(Objects("burst"), 1);
  EXPECT_EQ(Objects("heavy"), 1);
  auto* shared = world.FindByName("burst")->GetComponent<engine::ParticleEmitter>();
  ASSERT_EQ(shared->particleCount(), 8);
  for (size_t i = 0; i < 8; ++i) {  // each copy's burst starts where the copy is
    const engine::Vec2 at = shared->particles()[i].position;
    EXPECT_EQ(at.x, i < 4 ? 1 : 3);
    EXPECT_EQ(at.y, i < 4 ? 2 : 4);
  }
  EXPECT_EQ(CopiesShown(), 2u);
  Run(0.5f);
  EffectBatch::Play(burst_, {0, 0}, 0.8f);
  EXPECT_EQ(CopiesShown(), 3u);
  Run(0.31f);
  EXPECT_EQ(CopiesShown(), 1u);
  EXPECT_EQ(Objects("heavy"), 0);
  EXPECT_EQ(Objects("burst"), 1);
  world.Destroy(*world.FindByName("burst"));  // the scene goes, and the next one gets its own
  Step();
  EffectBatch::Play(burst_, {0, 0}, 0.8f);
  EXPECT_EQ(CopiesShown(), 1u);
}

// A virus readies its death effects when it wakes: the batch is there, showing nothing, and the
// first kill makes no object.
TEST_F(EffectBatchTest, APreparedBatchShowsNothingUntilPlayed) {
  EffectBatch::Prepare(burst_);
  EffectBatch::Prepare(burst_);
  EffectBatch::Prepare(heavy_);  // more than a burst: nothing to make ready
  EXPECT_EQ(Objects("burst"), 1);
  EXPECT_EQ(Objects("heavy"), 0);
  EXPECT_EQ(CopiesShown(), 0u);
  EXPECT_EQ(world.FindByName("burst")->GetComponent<engine::ParticleEmitter>()->particleCount(), 0);
  EffectBatch::Play(burst_, {1, 2}, 0.8f);
  EXPECT_EQ(Objects("burst"), 1);
  EXPECT_EQ(CopiesShown(), 1u);
}

}  // namespace
}  // namespace swarmfire::testing
