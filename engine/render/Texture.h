#pragma once
// A picture the renderer can draw: RGBA bytes (R, G, B, A in memory, straight alpha) kept on the
// CPU; a window backend uploads it on first use. Headless runs never upload. A deferred texture
// knows its size at once and has its pixels made when they are first read, so pictures that are
// never drawn (all of them, headless) are never made.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Deferred.h"

namespace engine {

class Image;

class Texture {
 public:
  /// `rgba` holds width × height × 4 bytes, row by row; a short buffer is padded transparent.
  Texture(int width, int height, std::vector<uint8_t> rgba);
  Texture(int width, int height, std::shared_ptr<Deferred<std::vector<uint8_t>>> pixels);
  static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> rgba);
  /// A copy of a CPU picture (the procedural art).
  static std::shared_ptr<Texture> FromImage(const Image& image);
  using DeferredPixels = Deferred<std::vector<uint8_t>>;
  /// A width × height texture whose pixels (width × height × 4 bytes) `pixels` makes on first read.
  static std::shared_ptr<Texture> Create(int width, int height, std::shared_ptr<DeferredPixels> pixels);
  /// A width × height texture of one colour.
  static std::shared_ptr<Texture> Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
  /// The shared 1 × 1 white texture untextured shapes are drawn with.
  static const std::shared_ptr<Texture>& White();

  int width() const { return width_; }
  int height() const { return height_; }
  /// Makes the pixels first for a deferred texture (waiting if another thread is making them).
  const uint8_t* pixels() const { return deferred_ ? deferred_->Get().data() : pixels_.data(); }
  /// Unique for the process, so backends can cache uploads safely across reused addresses.
  uint64_t id() const { return id_; }
  /// Sharp pixels (nearest) or smooth scaling.
  bool smooth = true;

 private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
  std::shared_ptr<DeferredPixels> deferred_;
  uint64_t id_;
};

}  // namespace engine
