#pragma once

#include "engine/render/Image.h"

// The program's icon: the ship on a dark rounded tile with a virus closing in.
namespace art {

engine::Image DrawIcon(int size);

}  // namespace art
