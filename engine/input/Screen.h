#pragma once
// Size of the drawing area in logical pixels (the design size when a window letterboxes it).
namespace engine {

struct Screen {
  static int width();
  static int height();
  /// Set by the display when it opens; headless runs keep the design size.
  static void SetSize(int width, int height);
};

}  // namespace engine
