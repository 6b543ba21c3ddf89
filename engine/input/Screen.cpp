/*
 * Keeps the logical size in two file-wide integers; SetSize changes both together or, unless both
 * are positive, neither.
 */
#include "engine/input/Screen.h"

namespace engine {

namespace {
int gWidth = 1280;
int gHeight = 720;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
void Screen::SetSize(int width, int height) {
  if (width > 0 && height > 0) {
    gWidth = width;
    gHeight = height;
  }
}

}  // namespace engine
