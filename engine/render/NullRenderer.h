#pragma once
#include "engine/render/Renderer.h"

namespace engine {

/// Draws nothing; headless runs use it so every rule runs without a screen.
class NullRenderer final : public Renderer {
 public:
  void Clear(Color) override {}
  void DrawTriangles(const Texture*, BlendMode, std::span<const DrawVertex>, std::span<const int>) override {}
  void Present() override {}
  bool ReadPixels(std::vector<uint8_t>&, int&, int&) override;
  bool drawsPixels() const override { return false; }
};

}  // namespace engine
