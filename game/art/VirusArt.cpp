#include "game/art/VirusArt.h"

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

struct VirusLook {
  Rgba colour;
  int spikes;
  std::uint32_t seed;
  float body = 0.5f;        // body radius in units
  float spikeReach = 0.3f;  // how far spikes stand out beyond the body
  float knob = 0.07f;       // radius of the ball at each spike tip
  bool nuclei = true;       // blobs inside the body; off where a face goes
  float turn = 0;           // radians the spike ring is turned by
};

void DrawSpikes(Image& image, const Frame& f, const VirusLook& look) {
  for (int i = 0; i < look.spikes; ++i) {
    const float a =
        look.turn + 2.0f * kPi * (static_cast<float>(i) + 0.3f * shapes::Jitter(look.seed, i)) / look.spikes;
    const float reach = look.body + look.spikeReach * (0.8f + 0.2f * shapes::Jitter(look.seed, 100 + i));
    // A cone from the body out to the knob: wide where it leaves the body, so it reads as a spike.
    const float half = 0.5f * kPi / look.spikes;
    const float base = look.body * 0.98f;
    const float neck = 0.012f;
    const float na = a + kPi * 0.5f;
    const shapes::Points spike{
        f.At(std::cos(a - half) * base, std::sin(a - half) * base),
        f.At(std::cos(a) * reach + std::cos(na) * neck, std::sin(a) * reach + std::sin(na) * neck),
        f.At(std::cos(a) * reach - std::cos(na) * neck, std::sin(a) * reach - std::sin(na) * neck),
        f.At(std::cos(a + half) * base, std::sin(a + half) * base)};
    image.FillPolygon(spike, Alpha(Dark(look.colour, 0.15f), 0.9f));
    image.DrawLine(f.At(std::cos(a) * base, std::sin(a) * base), f.At(std::cos(a) * reach, std::sin(a) * reach),
                   f.Len(0.035f), Light(look.colour, 0.3f));
    image.FillCircle(f.At(std::cos(a) * reach, std::sin(a) * reach), f.Len(look.knob), look.colour);
    image.FillCircle(f.At(std::cos(a) * reach, std::sin(a) * reach), f.Len(look.knob * 0.45f),
                     Light(look.colour, 0.8f));
  }
}

void DrawBody(Image& image, const Frame& f, const VirusLook& look) {
  image.FillCircle(f.At(0, 0), f.Len(look.body), Dark(look.colour, 0.6f));
  image.RadialGlow(f.At(0, 0), f.Len(look.body), Alpha(look.colour, 0.55f));
  // Nuclei: a few lighter blobs, different per seed.
  for (int i = 0; look.nuclei && i < 4; ++i) {
    const float a = 2.0f * kPi * shapes::Jitter(look.seed, 200 + i);
    const float d = look.body * 0.5f * shapes::Jitter(look.seed, 300 + i);
    const float r = look.body * (0.12f + 0.1f * shapes::Jitter(look.seed, 400 + i));
    image.FillCircle(f.At(std::cos(a) * d, std::sin(a) * d), f.Len(r), Alpha(Light(look.colour, 0.3f), 0.7f));
  }
  image.StrokeCircle(f.At(0, 0), f.Len(look.body - 0.03f), f.Len(0.06f), look.colour);
  image.StrokeCircle(f.At(0, 0), f.Len(look.body - 0.03f), f.Len(0.02f), Light(look.colour, 0.7f));
  image.FillCircle(f.At(-look.body * 0.4f, -look.body * 0.4f), f.Len(look.body * 0.14f), Alpha(kWhite, 0.75f));
}

Image DrawLook(int size, const VirusLook& look, float glow) {
  Image image(size, size);
  const Frame f(image);
  DrawSpikes(image, f, look);
  DrawBody(image, f, look);
  image.AddGlow(f.Len(glow), 1.1f);
  return image;
}

}  // namespace

Image DrawVirus(int size, Rgba colour, int spikes, std::uint32_t seed) {
  return DrawLook(size, VirusLook{colour, spikes, seed}, 0.16f);
}

Image DrawProtector(int size) { return DrawLook(size, VirusLook{kIce, 6, 77, 0.45f, 0.35f, 0.1f}, 0.2f); }

Image DrawPortalVirus(int size) {
  Image image = DrawLook(size, VirusLook{kViolet, 9, 31, 0.48f, 0.3f, 0.08f}, 0.16f);
  const Frame f(image);
  // A small portal mark in the middle tells horde viruses apart at a glance.
  image.StrokeCircle(f.At(0, 0), f.Len(0.16f), f.Len(0.05f), kCyan);
  return image;
}

namespace {

// `phase` runs through one loop from 0 to 1: the rings turn by one spike gap against each other,
// the spikes and eyes pulse once. `mouthUp` turns the face so the mouth leads along the image's up.
Image DrawBossLook(int size, float phase, bool mouthUp) {
  Image image(size, size);
  const Frame f(image);
  const float pulse = std::sin(2.0f * kPi * phase);
  const float up = mouthUp ? -1.0f : 1.0f;
  VirusLook outer{kMagenta, 22, 901, 0.56f, 0.3f + 0.03f * pulse, 0.05f, false};
  outer.turn = 2.0f * kPi * phase / 22;
  VirusLook inner{kRed, 11, 902, 0.56f, 0.2f - 0.03f * pulse, 0.045f, false};
  inner.turn = -2.0f * kPi * phase / 11;
  DrawSpikes(image, f, outer);
  DrawSpikes(image, f, inner);
  DrawBody(image, f, outer);
  image.StrokeCircle(f.At(0, 0), f.Len(0.42f), f.Len(0.03f), Light(kRed, 0.2f));
  // Angry slanted eyes and a jagged mouth.
  const float glare = 0.045f + 0.015f * pulse;
  for (float side : {-1.0f, 1.0f}) {
    const shapes::Points eye{f.At(side * 0.08f, -0.12f * up), f.At(side * 0.34f, -0.26f * up),
                             f.At(side * 0.3f, -0.06f * up), f.At(side * 0.1f, -0.02f * up)};
    image.FillPolygon(eye, kYellow);
    image.FillCircle(f.At(side * 0.2f, -0.1f * up), f.Len(glare), kRed);
  }
  shapes::Points mouth;
  for (int i = 0; i <= 8; ++i) {
    const float x = -0.28f + 0.07f * static_cast<float>(i);
    mouth.push_back(f.At(x, ((i % 2 == 0) ? 0.16f : 0.24f) * up));
  }
  for (int i = 8; i >= 0; --i) mouth.push_back(f.At(-0.28f + 0.07f * static_cast<float>(i), 0.3f * up));
  image.FillPolygon(mouth, Light(kYellow, 0.3f));
  image.AddGlow(f.Len(0.14f + 0.02f * pulse), 1.2f);
  return image;
}

}  // namespace

Image DrawBoss(int size) { return DrawBossLook(size, 0, false); }

Image DrawBossFrame(int size, int frame) {
  return DrawBossLook(size, static_cast<float>(frame) / kBossFrames, true);
}

Image DrawMiniBoss(int size) {
  Image image(size, size);
  const Frame f(image);
  const VirusLook look{kOrange, 14, 555, 0.5f, 0.32f, 0.065f};
  DrawSpikes(image, f, look);
  DrawBody(image, f, look);
  // Four armour plates round the body.
  for (int i = 0; i < 4; ++i) {
    const float from = kPi * 0.5f * static_cast<float>(i) + 0.25f;
    image.StrokeArc(f.At(0, 0), f.Len(0.36f), from, from + kPi * 0.5f - 0.5f, f.Len(0.09f), Dark(kGold, 0.1f));
    image.StrokeArc(f.At(0, 0), f.Len(0.36f), from, from + kPi * 0.5f - 0.5f, f.Len(0.03f), Light(kGold, 0.6f));
  }
  image.FillCircle(f.At(0, 0), f.Len(0.13f), kYellow);
  image.FillCircle(f.At(0, 0), f.Len(0.06f), kRed);
  image.AddGlow(f.Len(0.15f), 1.1f);
  return image;
}

}  // namespace art
