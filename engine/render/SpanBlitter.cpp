#include "engine/render/SpanBlitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/WorkerPool.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
constexpr uint64_t kForgetAfterFrames = 300;
constexpr float kTurn = 6.28318530718f;  // a whole turn, in radians

// d × (255 − a) / 255 on the three colour channels at once, rounded.
inline uint32_t Fade(uint32_t d, uint32_t keep) {
  uint32_t rb = (d & 0xff00ff) * keep + 0x800080;
  rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  uint32_t g = (d & 0x00ff00) * keep + 0x008000;
  g = ((g + ((g >> 8) & 0x00ff00)) >> 8) & 0x00ff00;
  return rb | g;
}

inline uint32_t AddSaturated(uint32_t d, uint32_t s) {
  uint32_t r = std::min<uint32_t>(((d >> 16) & 0xff) + ((s >> 16) & 0xff), 255);
  uint32_t g = std::min<uint32_t>(((d >> 8) & 0xff) + ((s >> 8) & 0xff), 255);
  uint32_t b = std::min<uint32_t>((d & 0xff) + (s & 0xff), 255);
  return (r << 16) | (g << 8) | b;
}

inline uint32_t Scale(uint32_t c, uint32_t k) { return (c * k + 127) / 255; }

#if defined(__SSE2__)
// Fade on four pixels at once, channel by channel in 16-bit lanes (the same rounding, so the
// same pixels); `keep` holds each pixel's factor in all four of its lanes.
inline __m128i Fade4(__m128i d, __m128i keepLo, __m128i keepHi) {
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80);
  auto channels = [&](__m128i c, __m128i k) {
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(c, k), half);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  __m128i faded = _mm_packus_epi16(channels(_mm_unpacklo_epi8(d, zero), keepLo),
                                   channels(_mm_unpackhi_epi8(d, zero), keepHi));
  return _mm_and_si128(faded, _mm_set1_epi32(0x00ffffff));
}
#endif

// d = s + d faded by 255 − a, pixel by pixel: premultiplied colour over what is there.
inline void Blend(uint32_t* d, const uint32_t* s, const uint8_t* a, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), all = _mm_set1_epi8(-1);
  for (; i + 4 <= count; i += 4) {
    uint32_t four;
    std::memcpy(&four, a + i, 4);
    __m128i keep = _mm_sub_epi8(all, _mm_cvtsi32_si128(static_cast<int>(four)));
    keep = _mm_unpacklo_epi8(keep, keep);
    keep = _mm_unpacklo_epi16(keep, keep);  // each pixel's factor in its four bytes
    __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    __m128i out = _mm_add_epi32(sv, Fade4(dv, _mm_unpacklo_epi8(keep, zero), _mm_unpackhi_epi8(keep, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
  }
#endif
  for (; i < count; ++i) d[i] = s[i] + Fade(d[i], 255u - a[i]);
}

// d = c + d faded by `keep`, along a row: one colour over what is there.
inline void BlendColour(uint32_t* d, int count, uint32_t c, uint32_t keep) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i k = _mm_set1_epi16(static_cast<short>(keep)), cv = _mm_set1_epi32(static_cast<int>(c));
  for (; i + 4 <= count; i += 4) {
    __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_add_epi32(cv, Fade4(dv, k, k)));
  }
#endif
  for (; i < count; ++i) d[i] = c + Fade(d[i], keep);
}

}  // namespace

// One pass per row: transparent stretches are skipped and keep nothing, opaque ones need no
// division, and each run is found as it is filled. Only the pixels of runs are kept, so a
// mostly clear picture (a line of text) costs little memory to prepare.
void SpanBlitter::BuildRuns(Prepared& p, const uint8_t* src, int pitchBytes) {
  size_t kept = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) kept += src[static_cast<ptrdiff_t>(y) * pitchBytes + x * 4 + 3] != 0;
  p.premultiplied.clear();
  p.alpha.clear();
  p.premultiplied.reserve(kept);
  p.alpha.reserve(kept);
  p.runs.clear();
  p.rowRuns.clear();
  for (int y = 0; y < p.height; ++y) {
    p.rowRuns.push_back(static_cast<uint32_t>(p.runs.size()));
    const uint8_t* row = src + static_cast<ptrdiff_t>(y) * pitchBytes;
    int x = 0;
    while (x < p.width) {
      while (x < p.width && row[x * 4 + 3] == 0) ++x;
      if (x == p.width) break;
      const int start = x;
      const auto first = static_cast<uint32_t>(p.alpha.size());
      const bool opaque = row[x * 4 + 3] == 255;
      if (opaque) {
        for (; x < p.width && row[x * 4 + 3] == 255; ++x) {
          const uint8_t* px = row + x * 4;
          p.alpha.push_back(255);
          p.premultiplied.push_back((uint32_t{px[0]} << 16) | (uint32_t{px[1]} << 8) | px[2]);
        }
      } else {
        for (; x < p.width && row[x * 4 + 3] != 0 && row[x * 4 + 3] != 255; ++x) {
          const uint8_t* px = row + x * 4;
          const uint32_t a = px[3];
          p.alpha.push_back(static_cast<uint8_t>(a));
          p.premultiplied.push_back((Scale(px[0], a) << 16) | (Scale(px[1], a) << 8) | Scale(px[2], a));
        }
      }
      p.runs.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(x - start), opaque, first});
    }
  }
  p.rowRuns.push_back(static_cast<uint32_t>(p.runs.size()));
  p.faded.reset();
  p.fadedAlpha = -1;
}

// A sprite drawn again and again at one see-through tint (the tiles of a floor) is drawn from a
// copy with the tint worked in, as cheaply as an untinted one and to the same pixels. A tint
// that changes every draw (a fade) never makes one.
const SpanBlitter::Prepared* SpanBlitter::Faded(Prepared& p, uint32_t ta) {
  if (p.fadedAlpha != static_cast<int>(ta)) {
    p.fadedAlpha = static_cast<int>(ta);
    p.faded.reset();
    return nullptr;
  }
  if (!p.faded) {
    // The same runs, none opaque any more; pixels the tint makes clear are drawn as no change.
    auto f = std::make_unique<Prepared>();
    f->width = p.width;
    f->height = p.height;
    f->premultiplied.resize(p.premultiplied.size());
    f->alpha.resize(p.alpha.size());
    for (size_t i = 0; i < p.alpha.size(); ++i) {
      f->premultiplied[i] = Fade(p.premultiplied[i], ta);
      f->alpha[i] = static_cast<uint8_t>(Scale(p.alpha[i], ta));
    }
    f->runs = p.runs;
    for (Run& run : f->runs) run.opaque = false;
    f->rowRuns = p.rowRuns;
    p.faded = std::move(f);
  }
  return p.faded.get();
}

SpanBlitter::Prepared& SpanBlitter::Prepare(const Texture& texture) {
  Prepared& p = cache_[texture.id()];
  p.lastFrame = frame_;
  if (p.width == texture.width() && p.height == texture.height() && !p.rowRuns.empty()) return p;
  p.width = texture.width();
  p.height = texture.height();
  if (rehearsing_) {
    if (!p.noted) Note(p, texture, Noted::Kind::Whole, {});
  } else {
    BuildRuns(p, texture.pixels(), texture.width() * 4);
  }
  return p;
}

void SpanBlitter::Blit(const Texture& texture, int sx, int sy, int w, int h, int dx, int dy, BlendMode blend,
                       Color tint, const Target& target) {
  Prepared& p = Prepare(texture);
  if (!rehearsing_) Draw(p, sx, sy, w, h, dx, dy, blend, tint, target);
}

size_t SpanBlitter::ScaledHash::operator()(const ScaledKey& k) const {
  size_t h = std::hash<uint64_t>()(k.texture);
  for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh, k.ux, k.uy, k.angle}) h = h * 1000003u ^ static_cast<size_t>(v);
  return h;
}

void SpanBlitter::BlitScaled(const Texture& texture, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh,
                             BlendMode blend, Color tint, const Target& target) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  if (sw == 1 && sh == 1) {
    // One texel stretched (a panel, a fade) is one colour: no resized copy to make or keep.
    if (!rehearsing_)
      Fill(texture.pixels() + (static_cast<size_t>(sy) * static_cast<size_t>(texture.width()) + sx) * 4, dx, dy, dw,
           dh, blend, tint, target);
    return;
  }
  const ScaledKey key{texture.id(), sx, sy, sw, sh, dw, dh};
  Prepared& p = Copy(texture, key, Noted::Kind::Resized);
  if (!rehearsing_) Draw(p, 0, 0, dw, dh, dx, dy, blend, tint, target);
}

// Averages a grid of samples under each destination pixel, in premultiplied colour.
void SpanBlitter::MakeResized(Prepared& p, const Texture& texture, const ScaledKey& key) {
  const int sx = key.sx, sy = key.sy, sw = key.sw, sh = key.sh, dw = key.dw, dh = key.dh;
  const int nx = std::max(1, (sw + dw - 1) / dw), ny = std::max(1, (sh + dh - 1) / dh);
  const uint8_t* src = texture.pixels();
  const int tw = texture.width();
  std::vector<uint8_t> rgba(static_cast<size_t>(dw) * static_cast<size_t>(dh) * 4);
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      uint32_t r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          int px = sx + ((x * nx + i) * sw + sw / 2 / nx) / (dw * nx);
          int py = sy + ((y * ny + j) * sh + sh / 2 / ny) / (dh * ny);
          const uint8_t* s = src + (static_cast<size_t>(py) * static_cast<size_t>(tw) + static_cast<size_t>(px)) * 4;
          r += s[0] * s[3];
          g += s[1] * s[3];
          b += s[2] * s[3];
          a += s[3];
        }
      uint8_t* o = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(dw) + static_cast<size_t>(x)) * 4];
      o[3] = static_cast<uint8_t>((a + static_cast<uint32_t>(nx * ny) / 2) / static_cast<uint32_t>(nx * ny));
      o[0] = static_cast<uint8_t>(a ? std::min<uint32_t>(255, (r + a / 2) / a) : 0);
      o[1] = static_cast<uint8_t>(a ? std::min<uint32_t>(255, (g + a / 2) / a) : 0);
      o[2] = static_cast<uint8_t>(a ? std::min<uint32_t>(255, (b + a / 2) / a) : 0);
    }
  p.width = dw;
  p.height = dh;
  BuildRuns(p, rgba.data(), dw * 4);
}

bool SpanBlitter::BlitRotated(const Texture& texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                              const DrawVertex& d, BlendMode blend, Color tint, const Target& target) {
  const float ex = b.x - a.x, ey = b.y - a.y, fx = d.x - a.x, fy = d.y - a.y;
  const float w = std::sqrt(ex * ex + ey * ey), h = std::sqrt(fx * fx + fy * fy);
  if (w < 1 || h < 1 || std::fabs(ex * fx + ey * fy) > 0.01f * w * h) return false;
  int step = static_cast<int>(std::lround(std::atan2(ey, ex) / kTurn * kAngleSteps));
  step = ((step % kAngleSteps) + kAngleSteps) % kAngleSteps;
  const bool mirrored = ex * fy - ey * fx < 0;
  // Texture coordinates in texels: the origin corner, and the steps along the width and height.
  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  ScaledKey key{texture.id(),
                static_cast<int>(std::lround(a.u * tw)),
                static_cast<int>(std::lround(a.v * th)),
                static_cast<int>(std::lround((b.u - a.u) * tw)),
                static_cast<int>(std::lround((b.v - a.v) * th)),
                static_cast<int>(std::lround(w)),
                static_cast<int>(std::lround(h)),
                static_cast<int>(std::lround((d.u - a.u) * tw)),
                static_cast<int>(std::lround((d.v - a.v) * th)),
                step * 2 + (mirrored ? 1 : 0)};
  Prepared& p = Copy(texture, key, Noted::Kind::Turned);
  if (rehearsing_) return true;
  float cx = (a.x + c.x) * 0.5f, cy = (a.y + c.y) * 0.5f;
  Draw(p, 0, 0, p.width, p.height, static_cast<int>(std::lround(cx - static_cast<float>(p.width) * 0.5f)),
       static_cast<int>(std::lround(cy - static_cast<float>(p.height) * 0.5f)), blend, tint, target);
  return true;
}

// Samples the source bilinearly at each pixel of the turned rectangle's bounding box.
void SpanBlitter::MakeTurned(Prepared& p, const Texture& texture, const ScaledKey& key) {
  const int step = key.angle / 2;
  const bool mirrored = key.angle % 2 != 0;
  const float angle = static_cast<float>(step) * kTurn / kAngleSteps;
  const float cs = std::cos(angle), sn = std::sin(angle);
  const float rw = static_cast<float>(key.dw), rh = static_cast<float>(key.dh);
  // Unit axes of the turned rectangle on screen: along the width, and along the height.
  const float e1x = cs, e1y = sn, e2x = mirrored ? sn : -sn, e2y = mirrored ? -cs : cs;
  int bw = static_cast<int>(std::ceil(std::fabs(rw * cs) + std::fabs(rh * sn))) + 2;
  int bh = static_cast<int>(std::ceil(std::fabs(rw * sn) + std::fabs(rh * cs))) + 2;
  // Even sizes keep a whole-pixel centre on a pixel corner, as the unturned sprite has it.
  bw += bw & 1;
  bh += bh & 1;
  const uint8_t* src = texture.pixels();
  const int texW = texture.width(), texH = texture.height();
  // The source texels the quad covers, for clamping the filter.
  int u1 = key.sx + key.sw + key.ux, v1 = key.sy + key.sh + key.uy;
  int minU = std::clamp(std::min({key.sx, key.sx + key.sw, key.sx + key.ux, u1}), 0, texW - 1);
  int maxU = std::clamp(std::max({key.sx, key.sx + key.sw, key.sx + key.ux, u1}) - 1, 0, texW - 1);
  int minV = std::clamp(std::min({key.sy, key.sy + key.sh, key.sy + key.uy, v1}), 0, texH - 1);
  int maxV = std::clamp(std::max({key.sy, key.sy + key.sh, key.sy + key.uy, v1}) - 1, 0, texH - 1);
  std::vector<uint8_t> rgba(static_cast<size_t>(bw) * static_cast<size_t>(bh) * 4, 0);
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) {
      float rx = static_cast<float>(x) + 0.5f - static_cast<float>(bw) * 0.5f;
      float ry = static_cast<float>(y) + 0.5f - static_cast<float>(bh) * 0.5f;
      float sCoord = (rx * e1x + ry * e1y) / rw + 0.5f, tCoord = (rx * e2x + ry * e2y) / rh + 0.5f;
      if (sCoord < 0 || sCoord >= 1 || tCoord < 0 || tCoord >= 1) continue;
      float u = static_cast<float>(key.sx) + sCoord * static_cast<float>(key.sw) + tCoord * static_cast<float>(key.ux) - 0.5f;
      float v = static_cast<float>(key.sy) + sCoord * static_cast<float>(key.sh) + tCoord * static_cast<float>(key.uy) - 0.5f;
      int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
      float fu = u - static_cast<float>(iu), fv = v - static_cast<float>(iv);
      float acc[4] = {0, 0, 0, 0};
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          int cu = std::clamp(iu + i, minU, maxU), cv = std::clamp(iv + j, minV, maxV);
          float wgt = (i ? fu : 1 - fu) * (j ? fv : 1 - fv);
          const uint8_t* t = src + (static_cast<size_t>(cv) * static_cast<size_t>(texW) + static_cast<size_t>(cu)) * 4;
          float al = t[3] * wgt;
          acc[0] += t[0] * al;
          acc[1] += t[1] * al;
          acc[2] += t[2] * al;
          acc[3] += al;
        }
      uint8_t* o = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(bw) + static_cast<size_t>(x)) * 4];
      o[3] = static_cast<uint8_t>(std::lround(acc[3]));
      for (int k = 0; k < 3; ++k)
        o[k] = static_cast<uint8_t>(acc[3] > 0 ? std::min(255.0f, std::round(acc[k] / acc[3])) : 0);
    }
  p.width = bw;
  p.height = bh;
  BuildRuns(p, rgba.data(), bw * 4);
}

// The copy under `key`, made now, or noted for MakeNoted while rehearsing. A copy whose making
// failed is made again when drawn, so the failure shows there as before.
SpanBlitter::Prepared& SpanBlitter::Copy(const Texture& texture, const ScaledKey& key, Noted::Kind kind) {
  auto [it, fresh] = scaled_.try_emplace(key);
  Prepared& p = it->second;
  p.lastFrame = frame_;
  if (rehearsing_) {
    if (fresh) Note(p, texture, kind, key);
  } else if (p.rowRuns.empty()) {
    Make({&p, &texture, kind, key});
    scaledBytes_ += Bytes(p);
  }
  return p;
}

void SpanBlitter::Note(Prepared& p, const Texture& texture, Noted::Kind kind, const ScaledKey& key) {
  p.noted = true;
  noted_.push_back({&p, &texture, kind, key});
}

void SpanBlitter::Make(const Noted& n) {
  switch (n.kind) {
    case Noted::Kind::Whole:
      BuildRuns(*n.prepared, n.texture->pixels(), n.texture->width() * 4);
      break;
    case Noted::Kind::Resized:
      MakeResized(*n.prepared, *n.texture, n.key);
      break;
    case Noted::Kind::Turned:
      MakeTurned(*n.prepared, *n.texture, n.key);
      break;
  }
}

void SpanBlitter::SetRehearsing(bool on) { rehearsing_ = on; }

void SpanBlitter::MakeNoted(WorkerPool& helpers) {
  // Each job fills its own copy; the maps were only added to while rehearsing, here.
  for (const Noted& n : noted_)
    helpers.Post([n] {
      try {
        Make(n);
      } catch (...) {
        // Left unmade: drawing it makes it again, and meets the failure there.
      }
    });
  helpers.WaitIdle();
  for (const Noted& n : noted_) {
    n.prepared->noted = false;
    if (n.kind != Noted::Kind::Whole) scaledBytes_ += Bytes(*n.prepared);
  }
  noted_.clear();
}

// Sprite rows are mostly short runs, where a call to memcpy costs more than the copy; the
// attribute keeps the compiler from turning the copy loop back into that call.
__attribute__((optimize("no-tree-loop-distribute-patterns"))) void SpanBlitter::Draw(
    Prepared& source, int sx, int sy, int w, int h, int dx, int dy, BlendMode blend, Color tint,
    const Target& target) {
  // Clip the destination, moving the source with it.
  int x0 = std::max(dx, 0), y0 = std::max(dy, 0);
  int x1 = std::min(dx + w, target.width), y1 = std::min(dy + h, target.height);
  if (x0 >= x1 || y0 >= y1) return;
  const bool white = tint.R8() == 255 && tint.G8() == 255 && tint.B8() == 255;
  bool plain = white && tint.A8() == 255;
  bool faded = white && !plain && blend == BlendMode::Alpha;  // only the alpha is tinted
  const Prepared* copy = faded ? Faded(source, tint.A8()) : nullptr;
  if (copy) {
    faded = false;
    plain = true;
  }
  const Prepared& p = copy ? *copy : source;
  const bool fast = plain && blend == BlendMode::Alpha;
  const uint32_t ta = tint.A8();
  // A coloured tint scales each channel and the coverage by the same factors all over the draw:
  // looked up instead of worked out per pixel.
  std::array<std::array<uint8_t, 256>, 4> tinted;
  if (!plain && !faded)
    for (uint32_t v = 0; v < 256; ++v) {
      tinted[0][v] = static_cast<uint8_t>(Scale(Scale(v, tint.R8()), ta));
      tinted[1][v] = static_cast<uint8_t>(Scale(Scale(v, tint.G8()), ta));
      tinted[2][v] = static_cast<uint8_t>(Scale(Scale(v, tint.B8()), ta));
      tinted[3][v] = static_cast<uint8_t>(Scale(v, ta));
    }
  const int shift = dx - sx;  // destination x of source column 0
  for (int y = y0; y < y1; ++y) {
    int ty = sy + (y - dy);
    uint32_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
    const uint32_t end = p.rowRuns[static_cast<size_t>(ty) + 1];
    for (uint32_t r = p.rowRuns[static_cast<size_t>(ty)]; r < end; ++r) {
      const Run run = p.runs[r];
      int from = std::max(shift + run.x, x0), to = std::min(shift + run.x + run.length, x1);
      if (from >= to) continue;
      const size_t at = run.first + static_cast<size_t>(from - shift - run.x);
      const uint32_t* s = &p.premultiplied[at];
      const uint8_t* a = &p.alpha[at];
      uint32_t* d = row + from;
      const int count = to - from;
      if (fast) {
        if (run.opaque)
          for (int i = 0; i < count; ++i) d[i] = s[i];
        else
          Blend(d, s, a, count);
        continue;
      }
      if (faded) {
        for (int i = 0; i < count; ++i) {
          uint32_t k = Scale(a[i], ta);
          d[i] = Fade(s[i], ta) + Fade(d[i], 255u - k);
        }
        continue;
      }
      for (int i = 0; i < count; ++i) {
        uint32_t c = s[i], k = a[i];
        if (!plain) {
          c = (uint32_t{tinted[0][(c >> 16) & 0xff]} << 16) | (uint32_t{tinted[1][(c >> 8) & 0xff]} << 8) |
              tinted[2][c & 0xff];
          k = tinted[3][k];
        }
        d[i] = blend == BlendMode::Add ? AddSaturated(d[i], c) : c + Fade(d[i], 255u - k);
      }
    }
  }
}

void SpanBlitter::Fill(const uint8_t* rgba, int dx, int dy, int w, int h, BlendMode blend, Color tint,
                       const Target& target) {
  const int x0 = std::max(dx, 0), y0 = std::max(dy, 0);
  const int x1 = std::min(dx + w, target.width), y1 = std::min(dy + h, target.height);
  const uint32_t a = rgba[3];
  if (x0 >= x1 || y0 >= y1 || a == 0) return;
  // The colour and coverage Draw would work out for each pixel of a copy in this colour.
  uint32_t c = (Scale(rgba[0], a) << 16) | (Scale(rgba[1], a) << 8) | Scale(rgba[2], a), k = a;
  const bool white = tint.R8() == 255 && tint.G8() == 255 && tint.B8() == 255;
  const bool plain = white && tint.A8() == 255;
  const uint32_t ta = tint.A8();
  if (white && !plain && blend == BlendMode::Alpha) {
    k = Scale(a, ta);
    c = Fade(c, ta);
  } else if (!plain) {
    c = (Scale(Scale((c >> 16) & 0xff, tint.R8()), ta) << 16) | (Scale(Scale((c >> 8) & 0xff, tint.G8()), ta) << 8) |
        Scale(Scale(c & 0xff, tint.B8()), ta);
    k = Scale(k, ta);
  }
  const bool add = blend == BlendMode::Add;
  for (int y = y0; y < y1; ++y) {
    uint32_t* d = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
    if (add)
      for (int x = x0; x < x1; ++x) d[x] = AddSaturated(d[x], c);
    else if (k == 255 && plain)
      for (int x = x0; x < x1; ++x) d[x] = c;
    else
      BlendColour(d + x0, x1 - x0, c, 255u - k);
  }
}

void SpanBlitter::EndFrame() {
  ++frame_;
  // Resized copies are dropped soon once unused (a pulsing sprite makes many sizes).
  constexpr size_t kScaledBudget = 8u << 20;
  if (scaledBytes_ > kScaledBudget || frame_ % 60 == 0) {
    std::erase_if(scaled_, [this](auto& e) {
      if (frame_ - e.second.lastFrame <= (scaledBytes_ > kScaledBudget ? 1 : kForgetAfterFrames)) return false;
      scaledBytes_ -= Bytes(e.second);
      return true;
    });
  }
  if (frame_ % 60 != 0) return;
  std::erase_if(cache_, [this](auto& e) { return frame_ - e.second.lastFrame > kForgetAfterFrames; });
}

}  // namespace engine
