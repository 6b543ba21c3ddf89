#pragma once
// Work put off so that no frame pays for a crowd at once (freeing destroyed objects, removing
// their bodies) is worked off a share at a time.
#include <algorithm>
#include <cstddef>

namespace engine {

/// How many of `waiting` put-off removals to carry out now: 32, or an eighth of them if that is
/// more, so the backlog stays bounded however many come each frame; never more than wait.
constexpr size_t BacklogShare(size_t waiting) { return std::min(waiting, std::max<size_t>(32, waiting / 8)); }

}  // namespace engine
