/*
 * Builds the start-up screen in the current world: camera, FPSBooster, nine background viruses,
 * title, caption and loading bar. Loading itself is left to CarregamentosInicial on the canvas.
 */
#include "game/scenes/LoadingScene.h"


#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/frontend/CarregamentosInicial.h"
#include "game/frontend/FPSBooster.h"
#include "game/scenes/MenuWidgets.h"

namespace swarmfire {

using engine::Color;
using engine::UiFactory;

void BuildLoadingScene() {
  engine::World& world = *engine::World::Current();
  MakeMenuCamera(world);
  world.CreateObject("FPSBooster").AddComponent<FPSBooster>();
  BuildMenuViruses(world, 9);
  engine::GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
  engine::Transform& root = canvas.transform();
  UiFactory::MakeLabel(root, "Title", "SWARMFIRE", {{0.5f, 0.5f}, {0, 110}, {900, 120}}, 110, kMenuCyan).bold = true;
  // Made with empty text because Traduzir sets the caption at once.
  Traduzir(UiFactory::MakeLabel(root, "Loading caption", "", {{0.5f, 0.5f}, {0, -10}, {600, 40}}, 30, kMenuCyan.WithAlpha(0.7f)),
           "CARREGANDO", "LOADING");
  LoadingBar bar = MakeLoadingBar(root, "CarregamentosInicial", {0, -60}, 520);
  auto& loader = canvas.AddComponent<CarregamentosInicial>();
  // The loader gets the bar's two widgets, not the LoadingBar, which is a local.
  loader.sl = bar.fill;
  loader.txt = bar.percent;
}

}  // namespace swarmfire
