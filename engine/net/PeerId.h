#pragma once

#include <cstdint>

namespace engine::net {

// The relay's name for one connection; never reused while the relay runs.
using PeerId = std::uint64_t;

}  // namespace engine::net
