#pragma once
// Copies whole-pixel, unscaled sprites straight into a 32-bit XRGB surface, for the software
// renderer. Each texture is prepared once as premultiplied pixels with per-row runs (transparent
// runs are skipped, opaque runs are copied, only edge pixels are blended), which is several
// times cheaper than SDL blending every pixel of every sprite.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawVertex.h"
#include "engine/render/Texture.h"

namespace engine {

class SpanBlitter {
 public:
  struct Target {
    uint32_t* pixels;
    int pitch;  // in pixels
    int width, height;
  };
  /// Draws the `w` × `h` region at (sx, sy) of `texture` with its top-left corner at (dx, dy).
  void Blit(const Texture& texture, int sx, int sy, int w, int h, int dx, int dy, BlendMode blend, Color tint,
            const Target& target);
  /// Forgets textures not drawn for a while.
  void EndFrame();

 private:
  struct Run {
    uint16_t x, length;
    bool opaque;
  };
  struct Prepared {
    int width = 0, height = 0;
    std::vector<uint32_t> premultiplied;  // XRGB with colour × alpha
    std::vector<uint8_t> alpha;
    std::vector<Run> runs;
    std::vector<uint32_t> rowRuns;  // first run of each row, plus one past the end
    uint64_t lastFrame = 0;
  };
  const Prepared& Prepare(const Texture& texture);

  std::unordered_map<uint64_t, Prepared> cache_;
  uint64_t frame_ = 0;
};

}  // namespace engine
