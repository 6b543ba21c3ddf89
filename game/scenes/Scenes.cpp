#include "game/scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/StartupScene.h"

namespace swarmfire {

void RegisterScenes() {
  engine::SceneRegistry::Register("Startup", 0, BuildStartupScene);
  scenes::RegisterGalleryScene();
}

}  // namespace swarmfire
