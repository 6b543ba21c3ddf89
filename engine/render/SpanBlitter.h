#pragma once
// Copies whole-pixel, unscaled sprites straight into a 32-bit XRGB surface, for the software
// renderer. Each texture is prepared once as premultiplied pixels with per-row runs (transparent
// runs are skipped, opaque runs are copied, only edge pixels are blended), which is several
// times cheaper than SDL blending every pixel of every sprite.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawVertex.h"
#include "engine/render/Texture.h"

namespace engine {

class WorkerPool;

class SpanBlitter {
 public:
  struct Target {
    uint32_t* pixels;
    int pitch;  // in pixels
    int width, height;
  };
  /// Draws the `w` × `h` region at (sx, sy) of `texture` with its top-left corner at (dx, dy).
  void Blit(const Texture& texture, int sx, int sy, int w, int h, int dx, int dy, BlendMode blend, Color tint,
            const Target& target);
  /// Draws the `sw` × `sh` region at (sx, sy) resized to `dw` × `dh`. The resized copy is made
  /// once (averaging the source under each pixel) and kept while it is drawn.
  void BlitScaled(const Texture& texture, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh,
                  BlendMode blend, Color tint, const Target& target);
  /// Draws a turned quad (screen corners a, b, c, d clockwise from the sprite's top-left, with
  /// their texture coordinates) from a copy turned to the nearest of kAngleSteps angles.
  /// False, drawing nothing, when the corners do not form a rectangle.
  bool BlitRotated(const Texture& texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                   const DrawVertex& d, BlendMode blend, Color tint, const Target& target);
  static constexpr int kAngleSteps = 128;
  /// Forgets textures not drawn for a while.
  void EndFrame();

  /// While rehearsing, the blits draw nothing: they note what they would first have to make
  /// (prepared pictures, resized and turned copies), for MakeNoted to make side by side.
  void SetRehearsing(bool on);
  /// Makes what was noted on `helpers` and waits for all of it.
  void MakeNoted(WorkerPool& helpers);

 private:
  struct Run {
    uint16_t x, length;
    bool opaque;
    uint32_t first;  // index of its first pixel in premultiplied and alpha
  };
  struct Prepared {
    int width = 0, height = 0;
    std::vector<uint32_t> premultiplied;  // XRGB with colour × alpha, the pixels of the runs in order
    std::vector<uint8_t> alpha;
    std::vector<Run> runs;
    std::vector<uint32_t> rowRuns;  // first run of each row, plus one past the end
    uint64_t lastFrame = 0;
    // The same pixels with a see-through tint applied, made when drawn twice in a row at it.
    std::unique_ptr<Prepared> faded;
    int fadedAlpha = -1;
    bool noted = false;  // waiting for MakeNoted
  };
  struct ScaledKey {
    uint64_t texture;
    int sx, sy, sw, sh, dw, dh;
    int ux = 0, uy = 0, angle = -1;  // turned copies: texel steps along the height, angle step
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledHash {
    size_t operator()(const ScaledKey& k) const;
  };
  struct Noted {
    enum class Kind { Whole, Resized, Turned };
    Prepared* prepared;
    const Texture* texture;
    Kind kind;
    ScaledKey key;
  };
  Prepared& Prepare(const Texture& texture);
  Prepared& Copy(const Texture& texture, const ScaledKey& key, Noted::Kind kind);
  void Note(Prepared& p, const Texture& texture, Noted::Kind kind, const ScaledKey& key);
  static void Make(const Noted& n);
  static void MakeResized(Prepared& p, const Texture& texture, const ScaledKey& key);
  static void MakeTurned(Prepared& p, const Texture& texture, const ScaledKey& key);
  static size_t Bytes(const Prepared& p) { return static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 5; }
  static void BuildRuns(Prepared& p, const uint8_t* rgba, int pitchBytes);
  /// p at tint alpha `ta` (below 255), or nullptr the first time it is drawn at that alpha.
  static const Prepared* Faded(Prepared& p, uint32_t ta);
  void Draw(Prepared& p, int sx, int sy, int w, int h, int dx, int dy, BlendMode blend, Color tint,
            const Target& target);
  /// A w × h rectangle of one RGBA colour, drawn as Draw would draw a copy of that size.
  static void Fill(const uint8_t* rgba, int dx, int dy, int w, int h, BlendMode blend, Color tint,
                   const Target& target);

  std::unordered_map<uint64_t, Prepared> cache_;
  std::unordered_map<ScaledKey, Prepared, ScaledHash> scaled_;
  size_t scaledBytes_ = 0;
  uint64_t frame_ = 0;
  bool rehearsing_ = false;
  std::vector<Noted> noted_;
};

}  // namespace engine
