#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));
// Textures unused this many frames are released (text changes often).
constexpr uint64_t kEvictAfterFrames = 300;
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, c] : cache_) SDL_DestroyTexture(c.texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void SdlRenderer::Clear(Color c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
  SDL_RenderClear(renderer_);
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
  if (auto it = cache_.find(texture.id()); it != cache_.end()) {
    it->second.lastFrame = frame_;
    return it->second.texture;
  }
  if (texture.width() == 0 || texture.height() == 0) return nullptr;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, texture.smooth ? "linear" : "nearest");
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                     texture.height());
  if (!t) {
    spdlog::error("texture upload failed ({}x{}): {}", texture.width(), texture.height(), SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, texture.pixels(), texture.width() * 4);
  cache_.emplace(texture.id(), Cached{t, frame_});
  return t;
}

void SdlRenderer::DrawTriangles(const Texture* texture, BlendMode blend, std::span<const DrawVertex> vertices,
                                std::span<const int> indices) {
  SDL_Texture* t = texture ? Upload(*texture) : nullptr;
  if (texture && !t) return;
  SDL_BlendMode mode = blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (t) SDL_SetTextureBlendMode(t, mode);
  else SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                     static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::Present() {
  SDL_RenderPresent(renderer_);
  if (++frame_ % 60 == 0) Evict();
}

void SdlRenderer::Evict() {
  std::erase_if(cache_, [this](auto& entry) {
    if (frame_ - entry.second.lastFrame < kEvictAfterFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

bool SdlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  // With a logical size the read covers the letterboxed viewport in output pixels.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  width = static_cast<int>(static_cast<float>(viewport.w) * sx + 0.5f);
  height = static_cast<int>(static_cast<float>(viewport.h) * sy + 0.5f);
  rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
    spdlog::error("reading back the frame failed: {}", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
