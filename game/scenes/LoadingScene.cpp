#include "game/scenes/LoadingScene.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "game/frontend/CarregamentosInicial.h"
#include "game/frontend/FPSBooster.h"
#include "game/scenes/Drifter.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"

namespace swarmfire {

using engine::Color;
using engine::UiFactory;

void BuildLoadingScene() {
  engine::World& world = *engine::World::Current();
  MakeMenuCamera(world);
  world.CreateObject("FPSBooster").AddComponent<FPSBooster>();
  const std::array<const char*, 3> colours = {"green", "blue", "purple"};
  for (int i = 0; i < 9; ++i) {
    engine::GameObject& mote = world.CreateObject("Mote " + std::to_string(i));
    mote.AddComponent<Drifter>();
    mote.AddComponent<engine::SpriteRenderer>(
        GameArt::Get().spriteWide(std::string("virus_") + colours[static_cast<size_t>(i) % colours.size()], 0.9f),
        Color(1, 1, 1, 0.35f), -10);
  }
  engine::GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
  engine::Transform& root = canvas.transform();
  UiFactory::MakeLabel(root, "Title", "SWARMFIRE", {{0.5f, 0.5f}, {0, 110}, {900, 120}}, 110, kMenuCyan).bold = true;
  UiFactory::MakeLabel(root, "Loading caption", Texto("CARREGANDO", "LOADING"), {{0.5f, 0.5f}, {0, -10}, {600, 40}}, 30,
                       kMenuCyan.WithAlpha(0.7f));
  LoadingBar bar = MakeLoadingBar(root, "CarregamentosInicial", {0, -60}, 520);
  auto& loader = canvas.AddComponent<CarregamentosInicial>();
  loader.sl = bar.fill;
  loader.txt = bar.percent;
}

}  // namespace swarmfire
