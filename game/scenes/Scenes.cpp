#include "game/scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "game/arcade/ArcadeStatics.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/OnlineMatchScene.h"
#include "game/scenes/OnlineMenuScene.h"
#include "game/scenes/OnlineTemplates.h"
#include "game/scenes/StartupScene.h"
#include "game/scenes/TrainingScene.h"

namespace swarmfire {

void RegisterScenes() {
  RegisterArcadeStatics();
  // List positions matter only for the two online match scenes, loaded by position (7 and 8).
  engine::SceneRegistry::Register("Startup", 0, BuildStartupScene);
  engine::SceneRegistry::Register("Game", 2, BuildGameScene);
  engine::SceneRegistry::Register("Training", 4, BuildTrainingScene);
  RegisterGalleryScene();
  engine::SceneRegistry::Register("OnlineMenu", 10, BuildOnlineMenuScene);
  engine::SceneRegistry::Register("OnlineHorda", 7, BuildOnlineHordaScene);
  engine::SceneRegistry::Register("OnlineArena", 8, BuildOnlineArenaScene);
  RegisterOnlineTemplates();
}

}  // namespace swarmfire
