#pragma once
// The frame's draw commands, sorted by layer and order and merged into batches: consecutive
// commands with the same texture and blend mode become one geometry call.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/DrawVertex.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

class DrawList {
 public:
  /// World layers first, then screen-space UI.
  enum class Layer : uint8_t { World, Overlay };

  void Clear();
  void SetLayer(Layer layer) { layer_ = layer; }
  /// Commands added until the next call sort by this order within their layer.
  void SetOrder(int order) { order_ = order; }
  int order() const { return order_; }

  /// A textured quad with the corners given clockwise from top-left, in screen pixels.
  void Quad(const Texture* texture, BlendMode blend, const Vec2 corners[4], float u0, float v0, float u1, float v1,
            Color tint);
  /// An axis-aligned quad (x, y top-left, width and height in pixels).
  void Rect(const Texture* texture, BlendMode blend, float x, float y, float w, float h, float u0, float v0, float u1,
            float v1, Color tint);
  /// Arbitrary triangles; indices refer to `vertices`.
  void Triangles(const Texture* texture, BlendMode blend, std::span<const DrawVertex> vertices,
                 std::span<const int> indices);

  /// Keeps a texture alive until the list is cleared (cached text may be dropped mid-frame).
  void Hold(std::shared_ptr<Texture> texture) { held_.push_back(std::move(texture)); }

  /// Sorts and hands the batches to the renderer (first as a rehearsal, when it asks for one).
  /// Returns the number of geometry calls made.
  int Submit(Renderer& renderer);
  size_t commandCount() const { return commands_.size(); }

 private:
  struct Command {
    uint64_t key;  // layer, order, sequence
    const Texture* texture;
    BlendMode blend;
    uint32_t firstVertex, vertexCount;
    uint32_t firstIndex, indexCount;  // indexCount 0: a quad (two triangles over four vertices)
  };
  uint64_t Key();
  int SubmitBatches(Renderer& renderer);

  Layer layer_ = Layer::World;
  int order_ = 0;
  uint32_t sequence_ = 0;
  std::vector<Command> commands_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawVertex> batchVertices_;
  std::vector<int> batchIndices_;
  std::vector<std::shared_ptr<Texture>> held_;
  std::vector<const Texture*> batchTextures_;  // each batch's, in order
};

}  // namespace engine
