#pragma once
// SDL's allocations of a few megabytes (the software renderer's window surface above all) are
// mapped on huge pages where the system offers them: SDL zeroes the surface as it makes the
// renderer, and faulting that in 4 KiB at a time is most of what making the renderer costs.
namespace engine::LargeBlocks {

/// Routes SDL's large allocations through huge-page mappings from now on; call before SDL starts.
void Install();

}  // namespace engine::LargeBlocks
