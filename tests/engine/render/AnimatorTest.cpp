/*
 * Checks how an animator moves through its states: by playing out a state's length, by a bool
 * parameter, or by a direct Play. The fixture builds one object whose animator has a timed state
 * with four frames, two looping states joined by transitions, and a final state without frames.
 * Tests advance the world in steps of 0.05 seconds, then read the state name and the width of the
 * sprite shown. Each frame has its own width, so the width tells which one is showing.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

Sprite Frame(int width) { return Sprite::Of(Texture::Solid(width, 1, 255, 255, 255)); }

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : object(world.CreateObject("Shield")) {
    renderer = &object.AddComponent<SpriteRenderer>();
    animator = &object.AddComponent<Animator>();
    animator->AddState({"Idle", 2, true, {}, ""});
    // Four frames share 0.4 seconds, so each one shows for 0.1.
    animator->AddState({"Explode", 0.4f, false, {Frame(1), Frame(2), Frame(3), Frame(4)}, "Gone"});
    animator->AddState({"Gone", 1, false, {}, ""});
    animator->AddState({"Up", 0.5f, true, {}, ""});
    // The two transitions wait for opposite values of the same parameter, so setting it moves the
    // animator one way and clearing it brings it back.
    animator->AddTransition("Idle", "Up", "raised", true);
    animator->AddTransition("Up", "Idle", "raised", false);
  }
  // Steps until the requested time is reached. The small tolerance keeps rounding in the summed
  // float from adding a step: 0.1 seconds gives exactly two.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) world.Frame(0.05);
  }
  // Must be declared before object, whose initialiser already creates something in it.
  World world;
  GameObject& object;
  SpriteRenderer* renderer;
  Animator* animator;
};

TEST_F(AnimatorTest, LengthIsThatOfTheCurrentState) {
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FLOAT_EQ(animator->currentStateLength(), 2);
  animator->Play("Explode");
  EXPECT_FLOAT_EQ(animator->currentStateLength(), 0.4f);
  animator->Play("Nope");  // ignored
  EXPECT_EQ(animator->currentStateName(), "Explode");
}

TEST_F(AnimatorTest, FramesSpreadOverTheLengthThenTheNextStateFollows) {
  animator->Play("Explode");
  struct Step {
    float after;
    int frameWidth;
  };
  // The samples fall at 0.05, 0.15, 0.25 and 0.35 seconds, the middle of each frame, well away
  // from the moments of change. The run after the loop reaches 0.45, past the end at 0.4.
  for (Step s : {Step{0.05f, 1}, Step{0.1f, 2}, Step{0.1f, 3}, Step{0.1f, 4}}) {
    Run(s.after);
    EXPECT_EQ(renderer->sprite.w, s.frameWidth);
  }
  Run(0.1f);
  EXPECT_EQ(animator->currentStateName(), "Gone");
  EXPECT_EQ(renderer->sprite.w, 4);  // a state without frames leaves the last one showing
}

TEST_F(AnimatorTest, BoolParameterDrivesTransitions) {
  animator->SetBool("raised", true);
  // No world frame has run since SetBool, so the transition happens within that call.
  EXPECT_EQ(animator->currentStateName(), "Up");
  EXPECT_TRUE(animator->GetBool("raised"));
  Run(1);
  EXPECT_EQ(animator->currentStateName(), "Up");  // looping states stay
  animator->SetBool("raised", false);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  EXPECT_FALSE(animator->GetBool("never set"));
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesIt) {
  animator->Play("Explode");
  world.clock().timeScale = 0;
  Run(1);
  EXPECT_EQ(animator->currentStateName(), "Explode");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
}

}  // namespace
}  // namespace engine
