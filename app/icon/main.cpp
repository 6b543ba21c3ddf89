// swarmfire-icon FILE SIZE: writes the program's icon, drawn by the art code, as a PNG (the
// installed icon is made at build time, so no picture is kept in the sources).
#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>

#include "game/art/IconArt.h"

int main(int argc, char** argv) {
  int size = argc == 3 ? std::atoi(argv[2]) : 0;
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "usage: swarmfire-icon FILE SIZE (16 to 1024)\n");
    return 2;
  }
  engine::Image icon = art::DrawIcon(size);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.Data()), icon.Width(),
                                                            icon.Height(), 32, icon.Pitch(), SDL_PIXELFORMAT_RGBA32);
  bool ok = surface && IMG_SavePNG(surface, argv[1]) == 0;
  if (!ok) std::fprintf(stderr, "swarmfire-icon: cannot write %s: %s\n", argv[1], SDL_GetError());
  SDL_FreeSurface(surface);
  return ok ? 0 : 1;
}
