#pragma once
// Turns UTF-8 text into white textures with DejaVu Sans (SDL2_ttf; the files found through
// fontconfig, else in the usual Debian folder), cached by content, so labels are tinted by their
// colour and the same text is never rasterised twice in a row. SDL2_ttf and fontconfig are
// opened on a helper thread, not at launch, and the files found are recorded for the next one
// (a first launch uses the usual files meanwhile).
// Text is drawn at the design size but rasterised at the output's pixel size, so it is as sharp
// in a 4K window as at 720p.
#include <array>
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontRecord.h"
#include "engine/render/TextAlign.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextStyle {
  int pixelSize = 24;
  bool bold = false;
  TextAlign align = TextAlign::Center;
  Color color = Color::White();
  /// Drawn under the text when outlinePixels > 0.
  Color outlineColor = Color::Black();
  int outlinePixels = 0;
};

class TextRasterizer {
 public:
  static TextRasterizer& Shared();
  ~TextRasterizer();

  /// The text in white, lines split at '\n'; nullptr for empty text or when no font is available.
  std::shared_ptr<Texture> Render(const std::string& utf8, int pixelSize, bool bold, int outline, TextAlign align);
  /// Size in design pixels of the rendered text.
  Vec2 Measure(const std::string& utf8, int pixelSize, bool bold);
  /// Output pixels per design pixel; text is rasterised that much larger and drawn back down.
  void SetOutputScale(float scale) { outputScale_ = scale > 0 ? scale : 1; }
  float outputScale() const { return outputScale_; }
  /// Draws text with its block aligned horizontally to `anchor` (x) and centred vertically on it.
  void Draw(DrawList& list, const std::string& utf8, Vec2 anchor, const TextStyle& style);
  bool available();
  /// Texts rasterised from now on are read from and kept in `cache` (none: nothing on disk). The
  /// display keeps those of the launch's first frame only, so the folder does not grow with play.
  void SetDiskCache(std::optional<TextCache> cache);
  /// Starts opening SDL2_ttf and finding the font files on a helper thread, so the first text
  /// drawn need not wait for them: from the record in `cacheFolder` when it is current, else
  /// through fontconfig (which reads its whole configuration first), recording what it finds.
  void FindFontsAhead(const std::filesystem::path& cacheFolder = {});
  /// When the files came from the record, looks them up again on a helper thread and records
  /// any change for the next launch.
  void RefreshFontsBehind();

 private:
  TextRasterizer() = default;
  struct FontSetup {
    FontFiles files;
    // Looked up now; or read from the record, or the usual files of a first launch: those two
    // are looked up again behind, once the first frame is on screen, and recorded.
    enum class Source { LookedUp, Record, Usual } source = Source::LookedUp;
    std::string error;      // why SDL2_ttf cannot be used; empty when it can
  };
  static FontSetup SetUpFonts(const FontRecord& record);
  const FontSetup& Setup();
  TTF_Font* Font(int pixelSize, bool bold);
  const std::string& FontFile(bool bold);
  /// What, besides the text and its style, the pixels of that weight depend on.
  const std::string& FontIdentity(bool bold);
  std::optional<TextBitmap> Rasterise(const std::string& utf8, int pixelSize, bool bold, int outline, TextAlign align);
  /// Keeps `texture` under `key` in memory, making room by dropping the least recently used.
  std::shared_ptr<Texture> Keep(std::string key, std::shared_ptr<Texture> texture);

  struct Entry {
    std::shared_ptr<Texture> texture;
    uint64_t lastUse;
  };
  bool initialised_ = false, failed_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  FontRecord record_;
  std::future<FontSetup> lookup_;
  std::optional<FontSetup> setup_;
  std::future<void> refresh_;
  FontFiles identities_;
  std::optional<TextCache> disk_;
  float outputScale_ = 1;
  std::map<std::string, Entry> cache_;
  uint64_t uses_ = 0;
};

}  // namespace engine
