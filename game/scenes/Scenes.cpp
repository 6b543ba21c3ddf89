#include "game/scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "game/arcade/ArcadeStatics.h"
#include "game/modes/BossStatics.h"
#include "game/modes/HordaStatics.h"
#include "game/modes/ScriptPlayerEasterEgg.h"
#include "game/scenes/BossScene.h"
#include "game/scenes/EasterEggScene.h"
#include "game/scenes/GalleryScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/HordaScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/OnlineMatchScene.h"
#include "game/scenes/OnlineMenuScene.h"
#include "game/scenes/OnlineTemplates.h"
#include "game/scenes/StartupScene.h"
#include "game/scenes/TrainingScene.h"

namespace swarmfire {

void RegisterScenes() {
  RegisterArcadeStatics();
  RegisterBossStatics();
  RegisterHordaStatics();
  ScriptPlayerEasterEgg::RegisterStatics();
  // The build's scene list: 0 Loading, 1 Main, 2 Game, 3 GameExtreme, 4 Training, 5 GameBoss,
  // 6 GameHorda, 7 OnlineHorda, 8 OnlineArena, 9 OnlineMenu, 10 EasterEgg. Only 7 and 8 are
  // loaded by position (the online match start); the rest go by name. 100 and up are developer
  // scenes, reached with --scene.
  engine::SceneRegistry::Register("Loading", 0, BuildLoadingScene);
  engine::SceneRegistry::Register("Main", 1, BuildMainScene);
  engine::SceneRegistry::Register("Game", 2, [] { BuildGameScene(false); });
  engine::SceneRegistry::Register("GameExtreme", 3, [] { BuildGameScene(true); });
  engine::SceneRegistry::Register("Training", 4, BuildTrainingScene);
  engine::SceneRegistry::Register("GameBoss", 5, BuildBossScene);
  engine::SceneRegistry::Register("GameHorda", 6, BuildHordaScene);
  RegisterGalleryScene();
  engine::SceneRegistry::Register("OnlineHorda", 7, BuildOnlineHordaScene);
  engine::SceneRegistry::Register("OnlineArena", 8, BuildOnlineArenaScene);
  engine::SceneRegistry::Register("OnlineMenu", 9, BuildOnlineMenuScene);
  engine::SceneRegistry::Register("EasterEgg", 10, BuildEasterEggScene);
  RegisterOnlineTemplates();
  // The first menu, kept for the developer buttons on it.
  engine::SceneRegistry::Register("Startup", 101, BuildStartupScene);
}

}  // namespace swarmfire
