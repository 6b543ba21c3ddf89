#include "game/scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "game/arcade/ArcadeStatics.h"
#include "game/modes/BossStatics.h"
#include "game/modes/HordaStatics.h"
#include "game/scenes/BossScene.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/HordaScene.h"
#include "game/scenes/StartupScene.h"
#include "game/scenes/TrainingScene.h"

namespace swarmfire {

void RegisterScenes() {
  RegisterArcadeStatics();
  RegisterBossStatics();
  RegisterHordaStatics();
  // List positions matter only for the two online match scenes, loaded by position (7 and 8).
  engine::SceneRegistry::Register("Startup", 0, BuildStartupScene);
  engine::SceneRegistry::Register("Game", 2, BuildGameScene);
  engine::SceneRegistry::Register("Training", 4, BuildTrainingScene);
  engine::SceneRegistry::Register("GameBoss", 5, BuildBossScene);
  engine::SceneRegistry::Register("GameHorda", 6, BuildHordaScene);
  RegisterGalleryScene();
}

}  // namespace swarmfire
