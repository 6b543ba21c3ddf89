#pragma once
// Renderer over an SDL_Renderer: uploads textures on first use and draws batches with
// SDL_RenderGeometry. On the software renderer, whole-pixel unscaled sprites bypass SDL's
// per-pixel blitters and are composited by a SpanBlitter straight into the window surface.
// A frame that brings several new textures is rehearsed first, so their pixels and prepared
// copies are made side by side on helper threads before it is drawn.
#include <algorithm>
#include <cstdint>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpanBlitter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderer final : public Renderer {
 public:
  /// Takes over `renderer` (destroyed with this object).
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Clear(Color color) override;
  void DrawTriangles(const Texture* texture, BlendMode blend, std::span<const DrawVertex> vertices,
                     std::span<const int> indices) override;
  bool BeginRehearsal(std::span<const Texture* const> textures) override;
  void EndRehearsal() override;
  void Present() override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
  bool drawsPixels() const override { return true; }

  SDL_Renderer* sdl() const { return renderer_; }
  /// The uploaded copy of `texture` (uploaded now if needed); nullptr on failure.
  SDL_Texture* Upload(const Texture& texture);
  size_t cachedTextures() const { return cache_.size(); }

 private:
  struct Cached {
    SDL_Texture* texture;
    uint64_t lastFrame;
  };
  void Evict();
  bool DirectTarget(SpanBlitter::Target& out) const;
  /// Draws what could not be blitted directly, in order.
  void FlushPending(const Texture* texture, BlendMode blend);
  void FlushBeforeBlit(const Texture* texture, BlendMode blend);

  SDL_Renderer* renderer_;
  // The software renderer blits unscaled only at whole pixels; elsewhere it scales every sprite.
  bool snapToPixels_ = false;
  std::vector<DrawVertex> snapped_;
  SpanBlitter blitter_;
  bool sdlQueued_ = false;  // SDL has commands not yet run, which must land before direct writes
  std::vector<DrawVertex> pendingVertices_;
  std::vector<int> pendingIndices_;
  std::unordered_map<uint64_t, Cached> cache_;
  uint64_t frame_ = 0;
  std::unordered_map<uint64_t, uint64_t> drawn_;  // texture id: the last frame that drew it
  bool rehearsing_ = false;
  std::vector<const Texture*> warm_;  // drawn through SDL: their pixels are made ahead
  // Make a frame's new pictures side by side: a few, as more start slower than they help.
  WorkerPool helpers_{std::clamp(std::thread::hardware_concurrency(), 2u, 7u) - 1};
};

}  // namespace engine
