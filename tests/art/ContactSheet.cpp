// Writes every registered sprite, labelled, onto one PNG so the art can be looked at.
// Usage: art_contact_sheet OUT.png [--zoom N] [NAME_PREFIX ...]
// With prefixes only sprites whose names start with one of them are drawn; --zoom enlarges
// each sprite N times (nearest pixel) for a close look.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "game/art/Palette.h"
#include "game/art/SpriteRegistry.h"

namespace {

// The width is fixed; the height follows from the number of rows.
constexpr int kSheetWidth = 1600;
constexpr int kPad = 12;
// Height of the strip kept free under each row for the names.
constexpr int kLabel = 16;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A sprite's top left corner on the sheet. The image is borrowed from the `chosen` list, which
// must outlive this and stay unchanged.
struct Placed {
  std::string name;
  const engine::Image* image;
  int x;
  int y;
};

// Integer division makes each source pixel a zoom × zoom block: at zoom 3, output columns 3 to 5
// all read source column 1.
engine::Image Zoomed(const engine::Image& image, int zoom) {
  engine::Image out(image.Width() * zoom, image.Height() * zoom);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) out.Set(x, y, image.At(x / zoom, y / zoom));
  }
  return out;
}

}  // namespace

// Picks the sprites, lays them out, copies them onto the sheet, draws the names on top and saves.
// Exits with 2 when the arguments are missing or select nothing, 1 when an SDL library fails, and
// 0 once the PNG is written.
int main(int argc, char** argv) {
  if (argc < 2) {
    spdlog::error("usage: {} OUT.png [--zoom N] [NAME_PREFIX ...]", argv[0]);
    return 2;
  }
  int zoom = 1;
  std::vector<std::string> prefixes;
  for (int i = 2; i < argc; ++i) {
    // A final --zoom with no value after it is taken as a name prefix. Text that is not a number
    // reads as 0 and is clamped to 1.
    if (std::string(argv[i]) == "--zoom" && i + 1 < argc) {
      zoom = std::clamp(std::atoi(argv[++i]), 1, 8);
    } else {
      prefixes.emplace_back(argv[i]);
    }
  }
  const art::SpriteRegistry all = art::SpriteRegistry::Build(8);
  std::vector<std::pair<std::string, engine::Image>> chosen;
  for (const std::string& name : all.Names()) {
    const bool wanted = prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(),
                                                        [&](const std::string& p) { return name.rfind(p, 0) == 0; });
    if (wanted) chosen.emplace_back(name, zoom == 1 ? all.Get(name) : Zoomed(all.Get(name), zoom));
  }

  if (chosen.empty()) {
    spdlog::error("no sprite name starts with any of the prefixes given");
    return 2;
  }

  // Shelf layout: left to right, a new row when the next sprite does not fit.
  std::vector<Placed> placed;
  int x = kPad, y = kPad, rowHeight = 0;
  for (const auto& [name, image] : chosen) {
    // Narrow sprites still get 96 pixels, to leave room for the name. Such cells advance by 108
    // from x = 12, so 14 fit in a row: the next would start at 1524 and need 1632.
    const int w = std::max(image.Width(), 96);
    if (x + w + kPad > kSheetWidth) {
      x = kPad;
      // The row is as tall as its tallest sprite, so y can move on only once the row is complete.
      y += rowHeight + kLabel + kPad;
      rowHeight = 0;
    }
    // The pointer stays valid because `chosen` no longer grows.
    placed.push_back({name, &image, x, y});
    x += w + kPad;
    rowHeight = std::max(rowHeight, image.Height());
  }
  engine::Image sheet(kSheetWidth, y + rowHeight + kLabel + kPad);
  sheet.Fill(art::palette::kArena);
  for (const Placed& p : placed) sheet.Blit(*p.image, p.x, p.y);

  if (TTF_Init() != 0) {
    spdlog::error("TTF_Init: {}", TTF_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(kFont, 11);
  // The surface borrows the sheet's pixels instead of copying them, so labels drawn on it land in
  // the sheet. It is declared after the sheet and therefore released before it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(sheet.Data()), sheet.Width(), sheet.Height(), 32,
                                         sheet.Pitch(), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) {
    spdlog::error("surface: {}", SDL_GetError());
    return 1;
  }
  if (font) {
    for (const Placed& p : placed) {
      SDL_Surface* text = TTF_RenderUTF8_Blended(font, p.name.c_str(), SDL_Color{200, 210, 230, 255});
      // A name that cannot be rendered costs only its own label.
      if (!text) continue;
      SDL_Rect at{p.x, p.y + p.image->Height() + 2, text->w, text->h};
      SDL_BlitSurface(text, nullptr, surface.get(), &at);
      SDL_FreeSurface(text);
    }
    TTF_CloseFont(font);
  } else {
    // A missing font is no failure: the sprites are already on the sheet.
    spdlog::warn("no font ({}); writing the sheet without labels", TTF_GetError());
  }
  TTF_Quit();
  if (IMG_SavePNG(surface.get(), argv[1]) != 0) {
    spdlog::error("IMG_SavePNG: {}", IMG_GetError());
    return 1;
  }
  spdlog::info("{} sprites written to {}", placed.size(), argv[1]);
  return 0;
}
