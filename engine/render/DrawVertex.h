#pragma once
// One vertex as the GPU-style geometry API takes it (same layout as SDL_Vertex).
#include <cstdint>

namespace engine {

struct DrawVertex {
  float x, y;              // screen pixels, y down
  uint8_t r, g, b, a;
  float u, v;              // 0..1 texture coordinates
};

enum class BlendMode : uint8_t { Alpha, Add };

}  // namespace engine
