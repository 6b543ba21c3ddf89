#pragma once

#include "engine/render/Image.h"

// The arena: walls and floor. Wall and floor images tile seamlessly along their length.
namespace art {

// A horizontal wall segment, `length` × `thickness`, tiling left to right.
engine::Image DrawWallHorizontal(int length, int thickness);
// A vertical wall segment, `thickness` × `length`, tiling top to bottom.
engine::Image DrawWallVertical(int length, int thickness);
// The joint where two walls meet.
engine::Image DrawWallCorner(int size);
// A mini-game obstacle pillar, `thickness` × `length`, with a cap at its top end: the
// obstacle's two walls are this and its mirror image.
engine::Image DrawPillar(int length, int thickness);
// One opaque tile of the dark floor with its faint grid; tiles in both directions.
engine::Image DrawArenaFloor(int size);

}  // namespace art
