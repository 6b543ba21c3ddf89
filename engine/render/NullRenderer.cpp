/*
 * Reports pixel read-back as a logged failure and leaves the output arguments untouched.
 */
#include <spdlog/spdlog.h>

#include "engine/render/NullRenderer.h"

namespace engine {

bool NullRenderer::ReadPixels(std::vector<uint8_t>&, int&, int&) {
  spdlog::error("no frame to read back: the display is headless");
  return false;
}

}  // namespace engine
