#pragma once
// The drawing backend: an SDL renderer on a window, or nothing at all when headless.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawVertex.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Clear(Color color) = 0;
  /// Draws indexed triangles with `texture` (nullptr: untextured).
  virtual void DrawTriangles(const Texture* texture, BlendMode blend, std::span<const DrawVertex> vertices,
                             std::span<const int> indices) = 0;
  /// Before a frame's batches, with the textures they draw. A backend with costly work to do
  /// the first time it draws something may return true: the batches are then handed to it a
  /// first time as a rehearsal, in which it draws nothing and can note that work, and
  /// EndRehearsal follows, where it can do the work side by side before the batches come again.
  virtual bool BeginRehearsal(std::span<const Texture* const> /*textures*/) { return false; }
  virtual void EndRehearsal() {}
  virtual void Present() = 0;
  /// Reads the current frame as RGBA rows. False (with a logged reason) when there is none.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
  /// Whether drawing produces pixels (false for the null backend).
  virtual bool drawsPixels() const = 0;
};

}  // namespace engine
