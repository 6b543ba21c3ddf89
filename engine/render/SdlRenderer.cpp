/*
 * Draws batches in two ways: quads that suit the software renderer are composited straight into
 * the window surface, the rest is collected for SDL_RenderGeometry. DrawTriangles splits a batch
 * into groups of six indices and picks the way for each. Before a direct write it flushes both the
 * collected triangles and SDL's own queue, so overlapping sprites keep their order. In a rehearsal
 * the same path only notes work, which EndRehearsal gives to the helper threads. Present counts
 * frames, and that count decides when unused textures are released.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
// FlushPending casts DrawVertex arrays to SDL_Vertex, so size and field offsets must match.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));
// Textures unused this many frames are released (text changes often).
constexpr uint64_t kEvictAfterFrames = 300;
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // If the query fails this stays false, and everything goes through SDL.
  snapToPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

namespace {
// Moves axis-aligned quads (corners a b c d, drawn as a b c + a c d) to whole pixels, keeping
// their size whole too, so the software renderer copies them instead of scaling.
void SnapQuads(std::span<const DrawVertex> in, std::span<const int> idx, std::vector<DrawVertex>& out) {
  out.assign(in.begin(), in.end());
  for (size_t i = 0; i + 6 <= idx.size(); i += 6) {
    int a = idx[i], b = idx[i + 1], c = idx[i + 2], d = idx[i + 5];
    // Only the index pattern a b c a c d is a quad here; other groups keep their exact positions.
    if (idx[i + 3] != a || idx[i + 4] != c) continue;
    DrawVertex &va = out[static_cast<size_t>(a)], &vb = out[static_cast<size_t>(b)];
    DrawVertex &vc = out[static_cast<size_t>(c)], &vd = out[static_cast<size_t>(d)];
    if (va.y != vb.y || vb.x != vc.x || vc.y != vd.y || vd.x != va.x) continue;
    float x = std::round(va.x), y = std::round(va.y);
    // The size is rounded, not the far edge: 10.4 to 20.6 becomes 10 to 20, so the width stays 10
    // wherever the sprite stands.
    float w = std::round(vb.x - va.x), h = std::round(vd.y - va.y);
    va.x = vd.x = x;
    vb.x = vc.x = x + w;
    va.y = vb.y = y;
    vc.y = vd.y = y + h;
  }
}
}  // namespace

SdlRenderer::~SdlRenderer() {
  // Textures go first, since destroying the renderer frees those still attached to it.
  for (auto& [id, c] : cache_) SDL_DestroyTexture(c.texture);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void SdlRenderer::Clear(Color c) {
  // The clear may wait in SDL's queue; run after a direct write, it would wipe those pixels.
  sdlQueued_ = true;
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
  // SDL reads this hint when the texture is created, so it must be set before that; changing
  // `smooth` later does not affect a cached copy.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, texture.smooth ? "linear" : "nearest");
  // ARGB is what the window surfaces use, so the software renderer takes its fast blitters
  // instead of swizzling every pixel.
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                     texture.height());
  // Failures are not cached, so the next draw tries again.
  if (!t) {
    spdlog::error("texture upload failed ({}x{}): {}", texture.width(), texture.height(), SDL_GetError());
    return nullptr;
  }
  std::vector<uint8_t> argb(static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4);
  SDL_ConvertPixels(texture.width(), texture.height(), SDL_PIXELFORMAT_RGBA32, texture.pixels(), texture.width() * 4,
                    SDL_PIXELFORMAT_ARGB8888, argb.data(), texture.width() * 4);
  SDL_UpdateTexture(t, nullptr, argb.data(), texture.width() * 4);
  cache_.emplace(texture.id(), Cached{t, frame_});
  return t;
}

bool SdlRenderer::DirectTarget(SpanBlitter::Target& out) const {
  // The blitter knows nothing of render targets, clip rectangles, scales or viewport offsets, so
  // any of them rules out direct writes.
  if (!snapToPixels_ || SDL_GetRenderTarget(renderer_) || SDL_RenderIsClipEnabled(renderer_)) return false;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  if (sx != 1 || sy != 1 || viewport.x != 0 || viewport.y != 0) return false;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface || SDL_MUSTLOCK(surface)) return false;
  Uint32 format = surface->format->format;
  // Both formats hold 32-bit pixels with red, green and blue in the low 24 bits, the layout the
  // blitter writes.
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return false;
  // SDL gives the pitch in bytes, the blitter counts pixels: 2560 becomes 640.
  out = {static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, std::min(surface->w, viewport.w),
         std::min(surface->h, viewport.h)};
  return true;
}

void SdlRenderer::FlushPending(const Texture* texture, BlendMode blend) {
  if (pendingIndices_.empty()) return;
  // Uploaded only when SDL draws it: textures the compositor handles never take a copy.
  SDL_Texture* t = texture ? Upload(*texture) : nullptr;
  // Without its texture the batch is dropped, as passing null would draw plain coloured shapes.
  if (texture && !t) {
    pendingVertices_.clear();
    pendingIndices_.clear();
    return;
  }
  SDL_BlendMode mode = blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // SDL_RenderGeometry takes the blend mode from the texture if there is one, otherwise from the
  // renderer. It is set at each flush because one texture may be drawn both ways.
  if (t) SDL_SetTextureBlendMode(t, mode);
  else SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(pendingVertices_.data()),
                     static_cast<int>(pendingVertices_.size()), pendingIndices_.data(),
                     static_cast<int>(pendingIndices_.size()));
  pendingVertices_.clear();
  pendingIndices_.clear();
  sdlQueued_ = true;
}

bool SdlRenderer::BeginRehearsal(std::span<const Texture* const> textures) {
  // Worth it when the frame brings several textures not drawn before (a scene's first frame):
  // each has its pixels to make, and runs or resized copies to prepare. The frame's textures
  // count as drawn from here on.
  int fresh = 0;
  for (const Texture* t : textures) {
    if (!t) continue;
    auto [it, inserted] = drawn_.try_emplace(t->id(), frame_);
    it->second = frame_;
    // `inserted` adds one only for an id not in the map, so a texture listed twice counts once.
    fresh += inserted;
  }
  if (fresh < 2) return false;
  rehearsing_ = true;
  blitter_.SetRehearsing(true);
  return true;
}

void SdlRenderer::EndRehearsal() {
  rehearsing_ = false;
  blitter_.SetRehearsing(false);
  for (const Texture* t : warm_)
    helpers_.Post([t] {
      try {
        t->pixels();
      } catch (...) {
        // Met again when the texture is uploaded.
      }
    });
  warm_.clear();
  // MakeNoted ends by waiting for the same pool to go idle, which covers the jobs posted above
  // too.
  blitter_.MakeNoted(helpers_);
}

void SdlRenderer::DrawTriangles(const Texture* texture, BlendMode blend, std::span<const DrawVertex> vertices,
                                std::span<const int> indices) {
  if (snapToPixels_) {
    SnapQuads(vertices, indices, snapped_);
    vertices = snapped_;
  }
  SpanBlitter::Target target{};
  // Direct drawing also needs whole groups of six; with 9 indices, the groups of 6 and 3 both go
  // to SDL.
  bool direct = texture && indices.size() % 6 == 0 && DirectTarget(target);
  const float tw = texture ? static_cast<float>(texture->width()) : 1, th = texture ? static_cast<float>(texture->height()) : 1;
  for (size_t i = 0; i < indices.size(); i += 6) {
    size_t n = std::min<size_t>(6, indices.size() - i);
    if (direct && n == 6 && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2]) {
      const DrawVertex& a = vertices[static_cast<size_t>(indices[i])];
      const DrawVertex& b = vertices[static_cast<size_t>(indices[i + 1])];
      const DrawVertex& c = vertices[static_cast<size_t>(indices[i + 2])];
      const DrawVertex& d = vertices[static_cast<size_t>(indices[i + 5])];
      // Aligned quads were snapped above, so the casts lose nothing. In the source, u from 0.25 to
      // 0.5 on a texture 64 wide gives sx = 16 and sw = 16.
      int w = static_cast<int>(c.x - a.x), h = static_cast<int>(c.y - a.y);
      int sx = static_cast<int>(std::lround(a.u * tw)), sy = static_cast<int>(std::lround(a.v * th));
      int sw = static_cast<int>(std::lround((c.u - a.u) * tw)), sh = static_cast<int>(std::lround((c.v - a.v) * th));
      bool sameColour = std::memcmp(&a.r, &b.r, 4) == 0 && std::memcmp(&a.r, &c.r, 4) == 0 &&
                        std::memcmp(&a.r, &d.r, 4) == 0;
      bool aligned = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
      // Mirrored sprites have a negative source size and go to SDL, as do quads whose corners
      // differ in colour.
      if (aligned && sameColour && w > 0 && h > 0 && sw > 0 && sh > 0) {
        FlushBeforeBlit(texture, blend);
        Color tint(a.r / 255.0f, a.g / 255.0f, a.b / 255.0f, a.a / 255.0f);
        if (w == sw && h == sh)
          blitter_.Blit(*texture, sx, sy, w, h, static_cast<int>(a.x), static_cast<int>(a.y), blend, tint, target);
        else
          blitter_.BlitScaled(*texture, sx, sy, sw, sh, static_cast<int>(a.x), static_cast<int>(a.y), w, h, blend,
                              tint, target);
        continue;
      }
      if (!aligned && sameColour) {
        FlushBeforeBlit(texture, blend);
        // Returns false for sheared quads and for sides under one pixel, which then fall through
        // to SDL.
        if (blitter_.BlitRotated(*texture, a, b, c, d, blend,
                                 Color(a.r / 255.0f, a.g / 255.0f, a.b / 255.0f, a.a / 255.0f), target))
          continue;
      }
    }
    // Everything else goes through SDL, keeping the order of the batch; a rehearsal only has
    // the pixels made ahead.
    if (rehearsing_) {
      if (texture && (warm_.empty() || warm_.back() != texture)) warm_.push_back(texture);
      continue;
    }
    // Copies each vertex of the group once and renumbers it: with 4 vertices pending, a quad's
    // indices become 4 5 6 4 6 7.
    std::unordered_map<int, int> remap;
    for (size_t k = 0; k < n; ++k) {
      int v = indices[i + k];
      auto [it, fresh] = remap.emplace(v, static_cast<int>(pendingVertices_.size()));
      if (fresh) pendingVertices_.push_back(vertices[static_cast<size_t>(v)]);
      pendingIndices_.push_back(it->second);
    }
  }
  // Nothing pending outlives the call, as the next batch may have another texture or blend mode.
  if (!rehearsing_) FlushPending(texture, blend);
}

// What SDL has queued lands before the blitter writes over it.
void SdlRenderer::FlushBeforeBlit(const Texture* texture, BlendMode blend) {
  // A rehearsal leaves nothing pending and must not make SDL draw.
  if (rehearsing_) return;
  FlushPending(texture, blend);
  if (sdlQueued_) {
    SDL_RenderFlush(renderer_);
    sdlQueued_ = false;
  }
}

void SdlRenderer::Present() {
  SDL_RenderPresent(renderer_);
  sdlQueued_ = false;
  blitter_.EndFrame();
  // Eviction runs every 60 frames, so a texture last used in frame 10 is kept at 300 (290 unused)
  // and released at 360.
  if (++frame_ % 60 == 0) Evict();
}

void SdlRenderer::Evict() {
  std::erase_if(cache_, [this](auto& entry) {
    if (frame_ - entry.second.lastFrame < kEvictAfterFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  // A texture forgotten here counts as new again in BeginRehearsal.
  std::erase_if(drawn_, [this](auto& entry) { return frame_ - entry.second >= kEvictAfterFrames; });
}

bool SdlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  // With a logical size the read covers the letterboxed viewport in output pixels.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  // The viewport comes in logical units; adding 0.5 rounds, so 333 at scale 1.5 gives 500.
  width = static_cast<int>(static_cast<float>(viewport.w) * sx + 0.5f);
  height = static_cast<int>(static_cast<float>(viewport.h) * sy + 0.5f);
  rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  // On failure the size is already set and the buffer holds zeros.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
    spdlog::error("reading back the frame failed: {}", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
