/*
 * Builds textures from one of two pixel sources: bytes held from the start, or a deferred maker
 * consulted when the pixels are read. FromImage, Solid and White all end in the first kind.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

#include "engine/render/Image.h"

namespace engine {

namespace {
// Atomic, so textures created on different threads still get distinct ids. 0 is not handed out at
// the start.
std::atomic<uint64_t> gNextId{1};
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::move(rgba)), id_(gNextId++) {
  // Makes the buffer exactly fit: 2 × 2 holds 16 bytes, and any excess is cut off.
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> rgba) {
  return std::make_shared<Texture>(width, height, std::move(rgba));
}

// The maker's buffer is not resized here, so it must supply the full width × height × 4 bytes
// itself.
Texture::Texture(int width, int height, std::shared_ptr<DeferredPixels> pixels)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), deferred_(std::move(pixels)), id_(gNextId++) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::shared_ptr<DeferredPixels> pixels) {
  return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
  // Image keeps the same byte order (R, G, B, A) and straight alpha.
  return Create(image.Width(), image.Height(), std::vector<uint8_t>(image.Data(), image.Data() + image.ByteSize()));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  std::vector<uint8_t> px(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = r;
    px[i + 1] = g;
    px[i + 2] = b;
    px[i + 3] = a;
  }
  return Create(width, height, std::move(px));
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = Solid(1, 1, 255, 255, 255);
  return white;
}

}  // namespace engine
