/*
 * Draws effect pictures in code, each into a new square image that is returned by value. Frame
 * maps the −1..1 drawing units to pixels, so radii and line widths scale with the size asked for.
 * The animated effects first bring the frame number into range, turn it into a 0..1 time and
 * derive radii, widths and opacity from that, so frames can be drawn in any order. Shapes are
 * layered from back to front, and where AddGlow is used it comes last, after the shapes it is to
 * light up.
 */
#include "game/art/EffectArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/art/Frame.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"

namespace art {
namespace {

using engine::Image;
using engine::Rgba;
using namespace palette;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kDebris = 14;

}  // namespace

// The time is taken at the middle of the frame: with 8 frames, t runs from 0.0625 to 0.9375 and
// fade from 0.95 down to 0.25. The ring grows meanwhile from radius 0.24 to 0.81.
Image DrawExplosion(int size, int frame) {
  frame = std::clamp(frame, 0, kExplosionFrames - 1);
  const float t = (static_cast<float>(frame) + 0.5f) / kExplosionFrames;  // 0..1 through the blast
  // The last frame still shows a thin ring and embers, so the blast does not blink out.
  const float fade = 1.0f - 0.8f * t;
  Image image(size, size);
  const Frame f(image);
  // Shock ring expands and thins.
  const Rgba ring = Alpha(Mix(Light(kYellow, 0.3f), kOrange, t), fade);
  image.StrokeCircle(f.At(0, 0), f.Len(0.2f + 0.65f * t), f.Len(0.1f * fade + 0.015f), ring, Image::Blend::Add);
  // Fireball swells early, then burns down from white-hot yellow to deep red.
  const float core = 0.55f * std::sin(std::min(1.0f, t * 1.6f) * kPi * 0.5f + 0.2f) * (1.0f - 0.6f * t);
  const Rgba outer = Mix(kOrange, Rgba{200, 20, 60, 255}, t);
  const Rgba inner = Mix(kYellow, kOrange, t);
  // The core radius is about 0.19 in frame 0, peaks near 0.39 in frame 3 and ends near 0.24; the
  // glow reaches 1.7 times as far.
  image.RadialGlow(f.At(0, 0), f.Len(core * 1.7f), Alpha(outer, fade), Image::Blend::Over);
  // The factor 1.4 keeps the fireball fully opaque through frame 2 (fade 0.75) before it starts to
  // thin out with the rest.
  image.FillCircle(f.At(0, 0), f.Len(core), Alpha(outer, std::min(1.0f, fade * 1.4f)));
  image.FillCircle(f.At(0, 0), f.Len(core * 0.7f), Alpha(inner, std::min(1.0f, fade * 1.4f)));
  image.FillCircle(f.At(0, 0), f.Len(core * 0.4f * fade), Alpha(kWhite, fade));
  // Debris streaks fly outwards along fixed directions.
  for (int i = 0; i < kDebris; ++i) {
    // The seeds leave out the frame number, so a streak keeps its angle and speed from one frame
    // to the next.
    const float a = 2.0f * kPi * (static_cast<float>(i) + shapes::Jitter(7, i)) / kDebris;
    const float speed = 0.55f + 0.35f * shapes::Jitter(8, i);
    const float head = 0.15f + speed * t;
    // The floor keeps the tail on its own side of the centre: at speed 0.55 in frame 0 the head is
    // at 0.18 and the tail would otherwise fall at about −0.02.
    const float tail = std::max(0.1f, head - 0.22f * fade);
    image.DrawLine(f.At(std::cos(a) * tail, std::sin(a) * tail), f.At(std::cos(a) * head, std::sin(a) * head),
                   f.Len(0.05f * fade + 0.015f), Alpha(Light(kYellow, 0.4f), fade), Image::Blend::Add);
  }
  image.AddGlow(f.Len(0.15f), 1.0f);
  return image;
}

Image DrawLightning(int size, int frame) {
  frame = std::clamp(frame, 0, kLightningFrames - 1);
  const float t = (static_cast<float>(frame) + 0.5f) / kLightningFrames;
  const float fade = 1.0f - 0.85f * t;
  Image image(size, size);
  const Frame f(image);
  image.RadialGlow(f.At(0, 0), f.Len(0.5f + 0.4f * t), Alpha(kBlue, fade), Image::Blend::Over);
  image.StrokeCircle(f.At(0, 0), f.Len(0.15f + 0.7f * t), f.Len(0.05f * fade + 0.01f), Alpha(kIce, fade),
                     Image::Blend::Add);
  // Jagged bolts forking out from the strike point; a new fork pattern every other frame.
  const int pattern = frame / 2;
  // Frames 0–1, 2–3 and 4–5 share patterns 0, 1 and 2. Each bolt takes five steps of 0.16, ending
  // at radius 0.8.
  for (int bolt = 0; bolt < 5; ++bolt) {
    float a = 2.0f * kPi * (static_cast<float>(bolt) + shapes::Jitter(40 + pattern, bolt)) / 5.0f;
    engine::Image::Point from = f.At(0, 0);
    float r = 0;
    for (int step = 0; step < 5; ++step) {
      r += 0.16f;
      // The turn adds to the previous angle, so a bolt wanders instead of zigzagging about a
      // straight line. With 5 steps per bolt, bolt * 10 + step never repeats an index.
      a += 0.6f * (shapes::Jitter(50 + pattern, bolt * 10 + step) - 0.5f);
      const engine::Image::Point to = f.At(std::cos(a) * r, std::sin(a) * r);
      image.DrawLine(from, to, f.Len(0.05f * fade), Alpha(kBlue, fade));
      // The white core stays narrower than the blue line even in the last frame, 0.0094 against
      // 0.011, so a blue edge remains.
      image.DrawLine(from, to, f.Len(0.02f * fade + 0.005f), Alpha(kWhite, fade), Image::Blend::Add);
      from = to;
    }
  }
  image.FillCircle(f.At(0, 0), f.Len(0.14f * fade), Alpha(kWhite, fade));
  image.AddGlow(f.Len(0.12f), 1.1f);
  return image;
}

Image DrawPortal(int size) {
  Image image(size, size);
  const Frame f(image);
  image.RadialGlow(f.At(0, 0), f.Len(0.85f), Alpha(kViolet, 0.8f), Image::Blend::Over);
  for (int ring = 0; ring < 4; ++ring) {
    const float radius = 0.22f + 0.16f * static_cast<float>(ring);
    const Rgba colour = ring % 2 == 0 ? kCyan : kMagenta;
    for (int arc = 0; arc < 3; ++arc) {
      // Three arcs of 1.3 radians start 2.09 apart, leaving gaps of about 0.79; each ring is
      // turned 0.7 further than the one inside it, which gives the swirl.
      const float from = 2.0f * kPi * static_cast<float>(arc) / 3.0f + 0.7f * static_cast<float>(ring);
      image.StrokeArc(f.At(0, 0), f.Len(radius), from, from + 1.3f, f.Len(0.07f), Alpha(colour, 0.9f));
      image.StrokeArc(f.At(0, 0), f.Len(radius), from + 0.1f, from + 1.2f, f.Len(0.02f), Light(colour, 0.8f));
    }
  }
  image.FillCircle(f.At(0, 0), f.Len(0.14f), Light(kViolet, 0.5f));
  image.FillCircle(f.At(0, 0), f.Len(0.07f), kWhite);
  image.AddGlow(f.Len(0.12f), 1.0f);
  return image;
}

Image DrawForceShield(int size, int frame) {
  // Wraps instead of clamping, because the animation loops. The added kShieldFrames handles
  // negative input: −1 becomes 5.
  frame = ((frame % kShieldFrames) + kShieldFrames) % kShieldFrames;
  const float phase = static_cast<float>(frame) / kShieldFrames;  // 0..1 round the loop
  // A cosine over the whole loop is 1 at frame 0 and 0 at frame 3, so the pulse joins up without a
  // jump.
  const float pulse = 0.5f + 0.5f * std::cos(2.0f * kPi * phase);
  Image image(size, size);
  const Frame f(image);
  image.FillCircle(f.At(0, 0), f.Len(0.85f), Alpha(kCyan, 0.08f + 0.08f * pulse));
  // A faint hexagon lattice on the bubble.
  for (int row = -3; row <= 3; ++row) {
    for (int col = -3; col <= 3; ++col) {
      const float x = 0.3f * static_cast<float>(col) + (row % 2 == 0 ? 0.0f : 0.15f);
      const float y = 0.26f * static_cast<float>(row);
      // Keeps the lattice inside the rim: the farthest centres kept lie at 0.6, while rows −3 and
      // 3 drop out entirely, as 0.78² is already above 0.6.
      if (x * x + y * y > 0.6f) continue;
      image.StrokePolygon(shapes::Regular(f, x, y, 0.15f, 6, kPi / 6), f.Len(0.015f),
                          Alpha(kCyan, 0.25f + 0.2f * pulse));
    }
  }
  image.StrokeCircle(f.At(0, 0), f.Len(0.85f), f.Len(0.06f + 0.02f * pulse), kCyan);
  image.StrokeCircle(f.At(0, 0), f.Len(0.85f), f.Len(0.025f), Light(kCyan, 0.8f));
  // A highlight sweeping once round the bubble per loop.
  const float from = 2.0f * kPi * phase;
  image.StrokeArc(f.At(0, 0), f.Len(0.72f), from, from + 0.9f, f.Len(0.05f), Alpha(kWhite, 0.7f));
  image.AddGlow(f.Len(0.1f), 1.0f);
  return image;
}

Image DrawLifeShield(int size) {
  Image image(size, size);
  const Frame f(image);
  for (int i = 0; i < 6; ++i) {
    // Each sixth of the circle loses 0.12 radians at both ends, so neighbouring arcs are 0.24
    // apart.
    const float from = 2.0f * kPi * static_cast<float>(i) / 6.0f + 0.12f;
    image.StrokeArc(f.At(0, 0), f.Len(0.8f), from, from + 2.0f * kPi / 6.0f - 0.24f, f.Len(0.08f), kPink);
    image.StrokeArc(f.At(0, 0), f.Len(0.8f), from, from + 2.0f * kPi / 6.0f - 0.24f, f.Len(0.025f), Light(kPink, 0.8f));
  }
  image.AddGlow(f.Len(0.12f), 1.1f);
  return image;
}

Image DrawDynamiteGlow(int size) {
  Image image(size, size);
  const Frame f(image);
  image.RadialGlow(f.At(0, 0), f.Len(1.0f), Alpha(kRed, 0.9f), Image::Blend::Over);
  image.RadialGlow(f.At(0, 0), f.Len(0.5f), Alpha(kOrange, 0.8f));
  return image;
}

Image DrawOrbitRing(int size) {
  Image image(size, size);
  const Frame f(image);
  constexpr int kDashes = 24;
  for (int i = 0; i < kDashes; ++i) {
    const float from = 2.0f * kPi * static_cast<float>(i) / kDashes;
    // A dash covers half of its 15° share, making dashes and gaps equally long.
    image.StrokeArc(f.At(0, 0), f.Len(0.92f), from, from + kPi / kDashes, f.Len(0.025f), Alpha(kCyan, 0.55f));
  }
  image.FillCircle(f.At(0, 0), f.Len(0.06f), Alpha(kCyan, 0.7f));
  image.AddGlow(f.Len(0.05f), 0.6f);
  return image;
}

Image DrawFirePuff(int size) {
  Image image(size, size);
  const Frame f(image);
  image.RadialGlow(f.At(0, 0), f.Len(0.95f), Alpha(kRed, 0.9f), Image::Blend::Over);
  // The hotter glows are smaller and shifted along y, yet stay within the red one: 0.05 + 0.65 and
  // 0.1 + 0.35 are both below 0.95.
  image.RadialGlow(f.At(0, 0.05f), f.Len(0.65f), Alpha(kOrange, 1.0f));
  image.RadialGlow(f.At(0, 0.1f), f.Len(0.35f), Alpha(kYellow, 1.0f));
  return image;
}

Image DrawSpark(int size) {
  Image image(size, size);
  const Frame f(image);
  image.RadialGlow(f.At(0, 0), f.Len(0.8f), Alpha(kYellow, 0.7f), Image::Blend::Over);
  image.FillPolygon(shapes::Star(f, 0, 0, 0.95f, 0.16f, 4, -kPi * 0.5f), Light(kYellow, 0.6f));
  image.FillCircle(f.At(0, 0), f.Len(0.18f), kWhite);
  return image;
}

Image DrawParticle(int size) {
  Image image(size, size);
  const Frame f(image);
  image.RadialGlow(f.At(0, 0), f.Len(1.0f), kWhite, Image::Blend::Over);
  image.FillCircle(f.At(0, 0), f.Len(0.35f), kWhite);
  return image;
}

}  // namespace art
