/*
 * Turns a text and its style into tinted quads, looking first among the textures in memory, then
 * among the bitmaps on disk, and last asking SDL_ttf for new pixels. Draw and Measure both go
 * through Render, which makes those attempts in order and puts each new texture in memory through
 * Keep. Font setup is lazy: the first call to available waits for the lookup FindFontsAhead
 * started, or starts it itself. The members have no lock, so calls belong on one thread; the
 * helper tasks work on copies of the record and file names.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <SDL.h>
#include <fmt/format.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>

#include "engine/core/SharedLibrary.h"

#ifndef SWARMFIRE_FONT_DIR
#define SWARMFIRE_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine {

namespace {
// Counts textures, not bytes: Keep drops one before adding a 513th.
constexpr size_t kMaxCached = 512;
// Large enough for the biggest title at 4K and beyond.
constexpr int kMinPixels = 4, kMaxPixels = 1024;

// SDL2_ttf and fontconfig bring FreeType, HarfBuzz, GLib and more with them: they are opened
// by the thread that finds the fonts, while the window opens, instead of being mapped at launch.
struct TtfFunctions {
  decltype(&TTF_Init) Init = nullptr;
  decltype(&TTF_Quit) Quit = nullptr;
  decltype(&TTF_OpenFont) OpenFont = nullptr;
  decltype(&TTF_CloseFont) CloseFont = nullptr;
  decltype(&TTF_SetFontHinting) SetFontHinting = nullptr;
  decltype(&TTF_SetFontOutline) SetFontOutline = nullptr;
  decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
  decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderWrapped = nullptr;
  decltype(&TTF_Linked_Version) LinkedVersion = nullptr;
};
// Bound once by the font thread, read by the main thread after it has waited for that thread.
TtfFunctions ttf;

// Empty when every function is bound, else why SDL2_ttf cannot be used.
std::string OpenTtf() {
  // Static, because the pointers bound into ttf are used long after this call returns.
  static SharedLibrary library(SWARMFIRE_TTF_LIBRARY);
  // The chain stops at the first function that fails to bind and leaves the later pointers null,
  // so nothing in ttf may be called until available has seen an empty error.
  const bool bound = library.Bind(ttf.Init, "TTF_Init") && library.Bind(ttf.Quit, "TTF_Quit") &&
                     library.Bind(ttf.OpenFont, "TTF_OpenFont") && library.Bind(ttf.CloseFont, "TTF_CloseFont") &&
                     library.Bind(ttf.SetFontHinting, "TTF_SetFontHinting") &&
                     library.Bind(ttf.SetFontOutline, "TTF_SetFontOutline") &&
                     library.Bind(ttf.SetFontWrappedAlign, "TTF_SetFontWrappedAlign") &&
                     library.Bind(ttf.RenderWrapped, "TTF_RenderUTF8_Blended_Wrapped") &&
                     library.Bind(ttf.LinkedVersion, "TTF_Linked_Version");
  return bound ? "" : library.error();
}

// The files fontconfig picks for the family, regular and bold ("" when it has none). A
// configuration of its own, dropped after the lookup: it keeps nothing behind.
FontFiles FindWithFontconfig() {
  static SharedLibrary library(SWARMFIRE_FONTCONFIG_LIBRARY);
  decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts;
  decltype(&FcNameParse) nameParse;
  decltype(&FcConfigSubstitute) configSubstitute;
  decltype(&FcDefaultSubstitute) defaultSubstitute;
  decltype(&FcFontMatch) fontMatch;
  decltype(&FcPatternGetString) patternGetString;
  decltype(&FcPatternDestroy) patternDestroy;
  decltype(&FcConfigDestroy) configDestroy;
  FontFiles files;
  // The pointers above start uninitialised; none is called unless the whole chain has bound.
  if (!(library.Bind(initLoadConfigAndFonts, "FcInitLoadConfigAndFonts") && library.Bind(nameParse, "FcNameParse") &&
        library.Bind(configSubstitute, "FcConfigSubstitute") && library.Bind(defaultSubstitute, "FcDefaultSubstitute") &&
        library.Bind(fontMatch, "FcFontMatch") && library.Bind(patternGetString, "FcPatternGetString") &&
        library.Bind(patternDestroy, "FcPatternDestroy") && library.Bind(configDestroy, "FcConfigDestroy"))) {
    spdlog::debug("no fontconfig: {}", library.error());
    return files;
  }
  FcConfig* config = initLoadConfigAndFonts();
  if (!config) return files;
  // `bold` is also the index: files[0] is the regular face and files[1] the bold one, the order
  // UsualFonts fills too.
  for (bool bold : {false, true}) {
    FcPattern* pattern = nameParse(reinterpret_cast<const FcChar8*>(bold ? "DejaVu Sans:bold" : "DejaVu Sans"));
    if (!pattern) continue;
    // Both substitutions must come before the match: they apply the configuration's rules and fill
    // in the values the pattern leaves open.
    configSubstitute(config, pattern, FcMatchPattern);
    defaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = fontMatch(config, pattern, &result)) {
      FcChar8* path = nullptr;
      // The path belongs to `match`, so it is copied into the string before the pattern is
      // destroyed.
      if (patternGetString(match, FC_FILE, 0, &path) == FcResultMatch) files[bold] = reinterpret_cast<char*>(path);
      patternDestroy(match);
    }
    patternDestroy(pattern);
  }
  configDestroy(config);
  return files;
}
}  // namespace

TextRasterizer& TextRasterizer::Shared() {
  static TextRasterizer instance;
  return instance;
}

TextRasterizer::~TextRasterizer() {
  // Fonts are closed before Quit, since SDL_ttf cannot close them once it has shut down.
  if (!initialised_) return;
  for (auto& [key, font] : fonts_) ttf.CloseFont(font);
  cache_.clear();
  ttf.Quit();
}

bool TextRasterizer::available() {
  // With both flags false nothing has been tried yet. A failure is final: it is logged once, and
  // later calls return false without another attempt.
  if (!initialised_ && !failed_) {
    if (const std::string& error = Setup().error; !error.empty()) {
      spdlog::error("text disabled: {}", error);
      failed_ = true;
    } else if (ttf.Init() != 0) {
      // TTF_GetError is a macro for SDL_GetError, so it needs no entry in the ttf table.
      spdlog::error("text disabled: SDL_ttf failed to start: {}", TTF_GetError());
      failed_ = true;
    } else {
      initialised_ = true;
    }
  }
  return initialised_;
}

TTF_Font* TextRasterizer::Font(int pixelSize, bool bold) {
  if (!available()) return nullptr;
  // Clamped before the key is built, so sizes 1 to 4 share one open font. Open fonts stay in
  // fonts_ until the destructor; there is no eviction here.
  pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& path = FontFile(bold);
  TTF_Font* font = ttf.OpenFont(path.c_str(), pixelSize);
  if (!font) {
    spdlog::error("font {} failed to open: {}", path, TTF_GetError());
    // One font that fails to open turns off all text, not just this size: Render checks available
    // first, so even textures already in memory are no longer returned.
    failed_ = true;
    initialised_ = false;
    return nullptr;
  }
  // The hinting changes the pixels and is spelled out as "light" in FontIdentity; change both
  // together, or bitmaps on disk from the old setting would still match.
  ttf.SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_.emplace(key, font);
  return font;
}

void TextRasterizer::SetDiskCache(std::optional<TextCache> cache) {
  // The outgoing cache is pruned here because its record of what was read and written is complete
  // at this point. Textures in memory are unaffected by the switch.
  if (disk_) disk_->Prune();
  disk_ = std::move(cache);
}

namespace {
// The files in the usual Debian folder, when both are there.
std::optional<FontFiles> UsualFonts() {
  const FontFiles files{std::string(SWARMFIRE_FONT_DIR) + "/DejaVuSans.ttf",
                        std::string(SWARMFIRE_FONT_DIR) + "/DejaVuSans-Bold.ttf"};
  // With an error code, a missing or unreadable folder counts as absent instead of throwing.
  std::error_code ec;
  for (const std::string& file : files)
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return files;
}
}  // namespace

TextRasterizer::FontSetup TextRasterizer::SetUpFonts(const FontRecord& record) {
  FontSetup setup;
  // The font files are looked for even when opening the library fails; the error travels in the
  // result and available reports it.
  setup.error = OpenTtf();
  if (auto recorded = record.Load()) {
    setup.files = std::move(*recorded);
    setup.source = FontSetup::Source::Record;
  } else if (auto usual = UsualFonts()) {
    // A first launch need not wait for fontconfig's whole configuration: the usual files serve
    // it, and the lookup runs behind for the record.
    setup.files = std::move(*usual);
    setup.source = FontSetup::Source::Usual;
  } else {
    // Source keeps its default, LookedUp, so RefreshFontsBehind has nothing to repeat after this
    // branch.
    setup.files = FindWithFontconfig();
    record.Store(setup.files);
  }
  return setup;
}

void TextRasterizer::FindFontsAhead(const std::filesystem::path& cacheFolder) {
  // The first call decides the folder. Later ones do nothing, whether the lookup is still running
  // or already collected, which lets Setup call this unconditionally.
  if (lookup_.valid() || setup_) return;
  record_ = FontRecord(cacheFolder);
  lookup_ = std::async(std::launch::async, SetUpFonts, record_);
}

void TextRasterizer::RefreshFontsBehind() {
  // Does nothing before Setup has collected the first lookup. The future is not consumed, so it
  // stays valid and the refresh runs at most once.
  if (!setup_ || setup_->source == FontSetup::Source::LookedUp || refresh_.valid()) return;
  const bool recorded = setup_->source == FontSetup::Source::Record;
  refresh_ = std::async(std::launch::async, [record = record_, files = setup_->files, recorded] {
    // After a start on the usual files there is no record yet, so the result is stored even when
    // it equals them; a recorded pair is rewritten only when it differs.
    if (FontFiles found = FindWithFontconfig(); found != files || !recorded) record.Store(found);
  });
}

const TextRasterizer::FontSetup& TextRasterizer::Setup() {
  if (!setup_) {
    FindFontsAhead();
    // Blocks until the helper thread is done. get() also empties the future, so the result is kept
    // in setup_ and this block runs once.
    setup_ = lookup_.get();
    for (bool b : {false, true}) {
      std::string& file = setup_->files[b];
      // A recorded path may have gone since it was written. The replacement is not checked here:
      // Font reports it if it cannot be opened.
      if (file.empty() || !std::filesystem::is_regular_file(file)) {
        file = std::string(SWARMFIRE_FONT_DIR) + (b ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
        spdlog::debug("fontconfig found no DejaVu Sans{}: using {}", b ? " Bold" : "", file);
      }
    }
  }
  return *setup_;
}

const std::string& TextRasterizer::FontFile(bool bold) { return Setup().files[bold]; }

const std::string& TextRasterizer::FontIdentity(bool bold) {
  std::string& identity = identities_[bold];
  // Built once per weight; the separators alone make it non-empty, so empty means not built yet.
  if (identity.empty()) {
    // The pixels depend on the file (as it is now) and on the library drawing it.
    const std::string& file = FontFile(bold);
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    const auto changed = std::filesystem::last_write_time(file, ec).time_since_epoch().count();
    // Needs the bound table, which Render ensures by checking available before it asks for an
    // identity.
    const SDL_version* version = ttf.LinkedVersion();
    identity = fmt::format("{}|{}|{}|ttf {}.{}.{}|light", file, size, changed, version->major, version->minor,
                           version->patch);
  }
  return identity;
}

std::optional<TextBitmap> TextRasterizer::Rasterise(const std::string& utf8, int pixelSize, bool bold, int outline,
                                                   TextAlign align) {
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return std::nullopt;
  // Outline and alignment are state of the font object, shared by all texts of this size and
  // weight. Both are set before each rendering, and the outline returns to 0 afterwards.
  ttf.SetFontOutline(font, outline);
  ttf.SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
  // A wrap width of 0 breaks lines only at newlines.
  SDL_Surface* rendered = ttf.RenderWrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  ttf.SetFontOutline(font, 0);
  if (!rendered) {
    spdlog::warn("text could not be drawn: {}", TTF_GetError());
    return std::nullopt;
  }
  // RGBA32 means R, G, B, A in memory whatever the machine's byte order, which is the layout
  // Texture expects.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return std::nullopt;
  TextBitmap bitmap{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4)};
  // Copied row by row because SDL may pad rows: 5 pixels need 20 bytes, while the pitch may be 24.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(bitmap.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return bitmap;
}

std::shared_ptr<Texture> TextRasterizer::Render(const std::string& utf8, int pixelSize, bool bold, int outline,
                                                TextAlign align) {
  // Without SDL2_ttf there is no text, and no name for the pixels kept on disk either.
  if (utf8.empty() || !available()) return nullptr;
  // The text comes last because it may itself contain '|'; the fields before it cannot, so two
  // different requests never share a key. A bold 48-pixel text without outline starts
  // "48|true|0|".
  std::string key = fmt::format("{}|{}|{}|{}|{}", pixelSize, bold, outline, static_cast<int>(align), utf8);
  if (auto it = cache_.find(key); it != cache_.end()) {
    // uses_ is a counter serving as a clock: the smallest lastUse marks the entry Keep drops
    // first.
    it->second.lastUse = ++uses_;
    return it->second.texture;
  }
  std::string diskKey;
  if (disk_) {
    // Files on disk outlast the process, so their key also names the font file and library. The
    // memory key does not need them, as both are fixed once set up.
    diskKey = FontIdentity(bold) + "|" + key;
    if (auto found = disk_->Find(diskKey)) {
      // Read when first drawn, side by side with the frame's other new pictures. A file gone
      // in between leaves the text clear rather than stopping the frame.
      auto pixels = std::make_shared<Texture::DeferredPixels>([found = *found] {
        auto rgba = TextCache::Read(found);
        // The substitute must have the full size: a deferred texture does not pad its buffer.
        return rgba ? std::move(*rgba) : std::vector<uint8_t>(static_cast<size_t>(found.width) * found.height * 4);
      });
      return Keep(std::move(key), Texture::Create(found->width, found->height, std::move(pixels)));
    }
  }
  std::optional<TextBitmap> bitmap = Rasterise(utf8, pixelSize, bold, outline, align);
  if (!bitmap) return nullptr;
  // Stored before the next line moves the pixels out of the bitmap.
  if (disk_) disk_->Store(diskKey, *bitmap);
  return Keep(std::move(key), Texture::Create(bitmap->width, bitmap->height, std::move(bitmap->rgba)));
}

std::shared_ptr<Texture> TextRasterizer::Keep(std::string key, std::shared_ptr<Texture> texture) {
  if (cache_.size() >= kMaxCached) {
    // A linear scan, paid only when a new text arrives with the cache full.
    auto oldest = std::min_element(cache_.begin(), cache_.end(),
                                   [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
    // Releases the cache's reference only; a texture still held elsewhere lives on.
    cache_.erase(oldest);
  }
  // emplace would not replace an existing entry; Render calls this only after a miss.
  cache_.emplace(std::move(key), Entry{texture, ++uses_});
  return texture;
}

Vec2 TextRasterizer::Measure(const std::string& utf8, int pixelSize, bool bold) {
  // Leaves outputScale_ out, so the size is in design pixels. At a scale other than 1 this makes a
  // different cache entry from the one Draw uses for the same style.
  auto t = Render(utf8, pixelSize, bold, 0, TextAlign::Left);
  return t ? Vec2{static_cast<float>(t->width()), static_cast<float>(t->height())} : Vec2{};
}

void TextRasterizer::Draw(DrawList& list, const std::string& utf8, Vec2 anchor, const TextStyle& style) {
  // Rasterises at k times the design size and divides back: at k = 1.5 a 24-pixel style is
  // rendered at 36, and a texture 180 wide covers 120 design pixels.
  const float k = outputScale_;
  auto body = Render(utf8, static_cast<int>(std::lround(static_cast<float>(style.pixelSize) * k)), style.bold, 0, style.align);
  if (!body) return;
  float w = static_cast<float>(body->width()) / k, h = static_cast<float>(body->height()) / k;
  float x = style.align == TextAlign::Left ? anchor.x : style.align == TextAlign::Right ? anchor.x - w : anchor.x - w * 0.5f;
  float y = anchor.y - h * 0.5f;
  // On whole output pixels, so each texel lands on one pixel.
  x = std::round(x * k) / k;
  // At k = 2, a y of 10.3 becomes 20.6, rounds to 21 and gives 10.5.
  y = std::round(y * k) / k;
  if (style.outlinePixels > 0) {
    // The outlined rendering is larger by the outline on every side.
    int outline = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.outlinePixels) * k)));
    // If the outlined rendering fails, the text is still drawn without it.
    if (auto ring = Render(utf8, static_cast<int>(std::lround(static_cast<float>(style.pixelSize) * k)), style.bold,
                           outline, style.align)) {
      // An outline of 3 output pixels at k = 1.5 moves the ring 2 design pixels left and up, which
      // lines its glyphs up with the body's.
      float o = static_cast<float>(outline) / k;
      // Rect receives a raw pointer, and a later Keep may evict this texture, so the list is given
      // the shared pointer as well.
      list.Hold(ring);
      list.Rect(ring.get(), BlendMode::Alpha, x - o, y - o, static_cast<float>(ring->width()) / k,
                static_cast<float>(ring->height()) / k, 0, 0, 1, 1, style.outlineColor);
    }
  }
  // Added after the ring so that the text lies on top of it.
  list.Hold(body);
  list.Rect(body.get(), BlendMode::Alpha, x, y, w, h, 0, 0, 1, 1, style.color);
}

}  // namespace engine
