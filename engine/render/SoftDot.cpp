/*
 * Builds the dot on the first call and returns that same sprite from then on.
 */
#include "engine/render/SoftDot.h"

#include <cmath>

namespace engine {

const Sprite& SoftDot() {
  static const Sprite dot = [] {
    constexpr int kSize = 32;
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Measured at pixel centres, column 0 is −0.96875 and column 31 is 0.96875, so the dot is
        // symmetrical.
        float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // Halfway out, (1 − 0.5)² = 0.25 is stored as 64.
        float a = d >= 1 ? 0 : (1 - d) * (1 - d);
        uint8_t* p = &px[static_cast<size_t>(y * kSize + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
      }
    return Sprite::Of(Texture::Create(kSize, kSize, std::move(px)), kSize);
  }();
  return dot;
}

}  // namespace engine
