/*
 * Collects one frame's quads and triangles in shared vertex and index arrays, with small commands
 * pointing into them by offset. Submit sorts only the commands, then copies their geometry into
 * batch buffers, so the shared arrays stay in the order they were added. Commands hold plain
 * texture pointers, so each texture must outlive Submit; Hold covers those that might not. Clear
 * starts the next frame and resets the layer and order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  held_.clear();
  sequence_ = 0;
  layer_ = Layer::World;
  order_ = 0;
}

uint64_t DrawList::Key() {
  // Order is biased into an unsigned range so negative orders sort first.
  uint64_t order = static_cast<uint64_t>(static_cast<int64_t>(order_) + (int64_t{1} << 23)) & 0xffffff;
  // Layer takes the bits from 56 up, order bits 32 to 55 and sequence the low 32. Order -1 is
  // stored as 0x7fffff and 0 as 0x800000; orders must stay within -2^23 to 2^23 - 1 to sort
  // correctly.
  return (static_cast<uint64_t>(layer_) << 56) | (order << 32) | sequence_++;
}

void DrawList::Quad(const Texture* texture, BlendMode blend, const Vec2 c[4], float u0, float v0, float u1,
                    float v1, Color tint) {
  uint8_t r = tint.R8(), g = tint.G8(), b = tint.B8(), a = tint.A8();
  // An alpha that rounds to 0 adds no vertices, command or sequence number.
  if (a == 0) return;
  auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.push_back({c[0].x, c[0].y, r, g, b, a, u0, v0});
  vertices_.push_back({c[1].x, c[1].y, r, g, b, a, u1, v0});
  vertices_.push_back({c[2].x, c[2].y, r, g, b, a, u1, v1});
  vertices_.push_back({c[3].x, c[3].y, r, g, b, a, u0, v1});
  commands_.push_back({Key(), texture, blend, first, 4, 0, 0});
}

void DrawList::Rect(const Texture* texture, BlendMode blend, float x, float y, float w, float h, float u0, float v0,
                    float u1, float v1, Color tint) {
  const Vec2 c[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  Quad(texture, blend, c, u0, v0, u1, v1, tint);
}

void DrawList::Triangles(const Texture* texture, BlendMode blend, std::span<const DrawVertex> vertices,
                         std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  auto first = static_cast<uint32_t>(vertices_.size());
  auto firstIndex = static_cast<uint32_t>(indices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  commands_.push_back({Key(), texture, blend, first, static_cast<uint32_t>(vertices.size()), firstIndex,
                       static_cast<uint32_t>(indices.size())});
}

int DrawList::Submit(Renderer& renderer) {
  // The sequence in each key breaks ties, so equal layers and orders draw in the order added
  // although std::sort is not stable.
  std::sort(commands_.begin(), commands_.end(), [](const Command& a, const Command& b) { return a.key < b.key; });
  batchTextures_.clear();
  for (const Command& c : commands_)
    if (batchTextures_.empty() || batchTextures_.back() != c.texture) batchTextures_.push_back(c.texture);
  // The rehearsal sends the same batches an extra time; only the final pass is counted in the
  // result.
  if (renderer.BeginRehearsal(batchTextures_)) {
    SubmitBatches(renderer);
    renderer.EndRehearsal();
  }
  return SubmitBatches(renderer);
}

int DrawList::SubmitBatches(Renderer& renderer) {
  int calls = 0;
  size_t i = 0;
  while (i < commands_.size()) {
    const Command& head = commands_[i];
    batchVertices_.clear();
    batchIndices_.clear();
    size_t j = i;
    // Only neighbours merge: textures A, A, B, A with one blend mode make three calls.
    for (; j < commands_.size() && commands_[j].texture == head.texture && commands_[j].blend == head.blend; ++j) {
      const Command& c = commands_[j];
      int base = static_cast<int>(batchVertices_.size());
      batchVertices_.insert(batchVertices_.end(), vertices_.begin() + c.firstVertex,
                            vertices_.begin() + c.firstVertex + c.vertexCount);
      if (c.indexCount == 0) {
        // With 8 vertices already in the batch, a quad adds 8, 9, 10 and 8, 10, 11.
        for (int k : {0, 1, 2, 0, 2, 3}) batchIndices_.push_back(base + k);
      } else {
        // Stored indices count from the command's own first vertex, so base moves them to its
        // place in the batch.
        for (uint32_t k = 0; k < c.indexCount; ++k) batchIndices_.push_back(base + indices_[c.firstIndex + k]);
      }
    }
    renderer.DrawTriangles(head.texture, head.blend, batchVertices_, batchIndices_);
    ++calls;
    i = j;
  }
  return calls;
}

}  // namespace engine
