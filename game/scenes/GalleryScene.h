#pragma once
// "Gallery": every procedural sprite in rows on the dark arena, animated effects, the widgets
// and the on-screen stick, with a camera that shakes now and then.
namespace swarmfire {

/// Registers the scene under "Gallery" at list position 100.
void RegisterGalleryScene();
/// Builds the scene's objects in the current world.
void BuildGalleryScene();

}  // namespace swarmfire
