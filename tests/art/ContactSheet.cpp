// Writes every registered sprite, labelled, onto one PNG so the art can be looked at.
// Usage: art_contact_sheet OUT.png
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/render/Image.h"
#include "game/art/Palette.h"
#include "game/art/SpriteRegistry.h"

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kPad = 12;
constexpr int kLabel = 16;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Placed {
  std::string name;
  int x;
  int y;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  const art::SpriteRegistry sprites = art::SpriteRegistry::Build(8);

  // Shelf layout: left to right, a new row when the next sprite does not fit.
  std::vector<Placed> placed;
  int x = kPad, y = kPad, rowHeight = 0;
  for (const std::string& name : sprites.Names()) {
    const engine::Image& image = sprites.Get(name);
    const int w = std::max(image.Width(), 96);
    if (x + w + kPad > kSheetWidth) {
      x = kPad;
      y += rowHeight + kLabel + kPad;
      rowHeight = 0;
    }
    placed.push_back({name, x, y});
    x += w + kPad;
    rowHeight = std::max(rowHeight, image.Height());
  }
  engine::Image sheet(kSheetWidth, y + rowHeight + kLabel + kPad);
  sheet.Fill(art::palette::kArena);
  for (const Placed& p : placed) sheet.Blit(sprites.Get(p.name), p.x, p.y);

  if (TTF_Init() != 0) {
    std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(kFont, 11);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(sheet.Data()), sheet.Width(), sheet.Height(), 32,
                                         sheet.Pitch(), SDL_PIXELFORMAT_ABGR8888),
      SDL_FreeSurface);
  if (!surface) {
    std::fprintf(stderr, "surface: %s\n", SDL_GetError());
    return 1;
  }
  if (font) {
    for (const Placed& p : placed) {
      SDL_Surface* text = TTF_RenderUTF8_Blended(font, p.name.c_str(), SDL_Color{200, 210, 230, 255});
      if (!text) continue;
      SDL_Rect at{p.x, p.y + sprites.Get(p.name).Height() + 2, text->w, text->h};
      SDL_BlitSurface(text, nullptr, surface.get(), &at);
      SDL_FreeSurface(text);
    }
    TTF_CloseFont(font);
  } else {
    std::fprintf(stderr, "no font (%s); writing the sheet without labels\n", TTF_GetError());
  }
  TTF_Quit();
  if (IMG_SavePNG(surface.get(), argv[1]) != 0) {
    std::fprintf(stderr, "IMG_SavePNG: %s\n", IMG_GetError());
    return 1;
  }
  std::printf("%zu sprites written to %s\n", placed.size(), argv[1]);
  return 0;
}
