#pragma once
#include "engine/render/Sprite.h"

namespace engine {

/// A white disc fading to transparent at its rim: the default particle and glow.
const Sprite& SoftDot();

}  // namespace engine
