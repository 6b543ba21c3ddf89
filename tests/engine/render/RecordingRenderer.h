#pragma once
// A renderer that remembers the geometry calls it was given.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class RecordingRenderer final : public Renderer {
 public:
  struct Call {
    const Texture* texture;
    BlendMode blend;
    std::vector<DrawVertex> vertices;
    size_t indices;
  };
  void Clear(Color) override { calls.clear(); }
  void DrawTriangles(const Texture* t, BlendMode b, std::span<const DrawVertex> v, std::span<const int> i) override {
    calls.push_back({t, b, {v.begin(), v.end()}, i.size()});
  }
  bool BeginRehearsal(std::span<const Texture* const> textures) override {
    offered.assign(textures.begin(), textures.end());
    return rehearse;
  }
  void EndRehearsal() override { rehearsed = calls.size(); }
  void Present() override {}
  bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
  bool drawsPixels() const override { return true; }
  std::vector<Call> calls;
  bool rehearse = false;                // asks for a rehearsal
  size_t rehearsed = 0;                 // calls made by its end
  std::vector<const Texture*> offered;  // what the list said it would draw
};

}  // namespace engine
