#include "engine/render/SpanBlitter.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint64_t kForgetAfterFrames = 300;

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

}  // namespace

const SpanBlitter::Prepared& SpanBlitter::Prepare(const Texture& texture) {
  Prepared& p = cache_[texture.id()];
  p.lastFrame = frame_;
  if (p.width == texture.width() && p.height == texture.height() && !p.rowRuns.empty()) return p;
  p.width = texture.width();
  p.height = texture.height();
  size_t n = static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
  p.premultiplied.resize(n);
  p.alpha.resize(n);
  p.runs.clear();
  p.rowRuns.clear();
  const uint8_t* src = texture.pixels();
  for (int y = 0; y < p.height; ++y) {
    p.rowRuns.push_back(static_cast<uint32_t>(p.runs.size()));
    for (int x = 0; x < p.width; ++x) {
      size_t i = static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x);
      uint32_t a = src[i * 4 + 3];
      p.alpha[i] = static_cast<uint8_t>(a);
      p.premultiplied[i] = (Scale(src[i * 4], a) << 16) | (Scale(src[i * 4 + 1], a) << 8) | Scale(src[i * 4 + 2], a);
      if (a == 0) continue;
      bool opaque = a == 255;
      Run* last = p.runs.size() > p.rowRuns.back() ? &p.runs.back() : nullptr;
      if (last && last->opaque == opaque && last->x + last->length == x)
        ++last->length;
      else
        p.runs.push_back({static_cast<uint16_t>(x), 1, opaque});
    }
  }
  p.rowRuns.push_back(static_cast<uint32_t>(p.runs.size()));
  return p;
}

// Sprite rows are mostly short runs, where a call to memcpy costs more than the copy; the
// attribute keeps the compiler from turning the copy loop back into that call.
__attribute__((optimize("no-tree-loop-distribute-patterns"))) void SpanBlitter::Blit(
    const Texture& texture, int sx, int sy, int w, int h, int dx, int dy, BlendMode blend, Color tint,
    const Target& target) {
  const Prepared& p = Prepare(texture);
  // Clip the destination, moving the source with it.
  int x0 = std::max(dx, 0), y0 = std::max(dy, 0);
  int x1 = std::min(dx + w, target.width), y1 = std::min(dy + h, target.height);
  if (x0 >= x1 || y0 >= y1) return;
  const bool plain = tint.R8() == 255 && tint.G8() == 255 && tint.B8() == 255 && tint.A8() == 255;
  const bool fast = plain && blend == BlendMode::Alpha;
  const uint32_t tr = tint.R8(), tg = tint.G8(), tb = tint.B8(), ta = tint.A8();
  const int shift = dx - sx;  // destination x of source column 0
  for (int y = y0; y < y1; ++y) {
    int ty = sy + (y - dy);
    uint32_t* row = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch;
    const uint32_t* srcRow = &p.premultiplied[static_cast<size_t>(ty) * static_cast<size_t>(p.width)];
    const uint8_t* alphaRow = &p.alpha[static_cast<size_t>(ty) * static_cast<size_t>(p.width)];
    const uint32_t end = p.rowRuns[static_cast<size_t>(ty) + 1];
    for (uint32_t r = p.rowRuns[static_cast<size_t>(ty)]; r < end; ++r) {
      const Run run = p.runs[r];
      int from = std::max(shift + run.x, x0), to = std::min(shift + run.x + run.length, x1);
      if (from >= to) continue;
      const uint32_t* s = srcRow + (from - shift);
      const uint8_t* a = alphaRow + (from - shift);
      uint32_t* d = row + from;
      const int count = to - from;
      if (fast) {
        if (run.opaque)
          for (int i = 0; i < count; ++i) d[i] = s[i];
        else
          for (int i = 0; i < count; ++i) d[i] = s[i] + Fade(d[i], 255u - a[i]);
        continue;
      }
      for (int i = 0; i < count; ++i) {
        uint32_t c = s[i], k = a[i];
        if (!plain) {
          c = (Scale(Scale((c >> 16) & 0xff, tr), ta) << 16) | (Scale(Scale((c >> 8) & 0xff, tg), ta) << 8) |
              Scale(Scale(c & 0xff, tb), ta);
          k = Scale(k, ta);
        }
        d[i] = blend == BlendMode::Add ? AddSaturated(d[i], c) : c + Fade(d[i], 255u - k);
      }
    }
  }
}

void SpanBlitter::EndFrame() {
  if (++frame_ % 60 != 0) return;
  std::erase_if(cache_, [this](auto& e) { return frame_ - e.second.lastFrame > kForgetAfterFrames; });
}

}  // namespace engine
