/*
 * Fills the current world with the opening menu: the services object and the camera come first,
 * then a backdrop of drifting virus sprites, then a canvas whose buttons lead on from here. The
 * code runs once from top to bottom and keeps nothing for itself. Button texts are chosen once,
 * from the system language at build time.
 */
#include "game/scenes/StartupScene.h"

#include <array>
#include <string>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/scenes/Drifter.h"
#include "game/online/CarregarTelaOnline.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/OnlineWidgets.h"
#include "game/scenes/SceneButton.h"
#include "game/scenes/ServicesObject.h"

namespace swarmfire {

using engine::Color;
using engine::UiFactory;

void BuildStartupScene() {
  // A world has to be current already: the pointer is dereferenced at once.
  engine::World& world = *engine::World::Current();
  BuildServicesObject();
  engine::GameObject& cam = world.CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographicSize = 9;
  camera.backgroundColor = Color::Hex(0x04050d);

  // Viruses drifting behind the title.
  const std::array<const char*, 6> colours = {"green", "red", "blue", "yellow", "purple", "cyan"};
  // The index wraps around the six colours, so 24 motes give four of each; mote 7, for example,
  // takes 7 % 6 = 1, red.
  for (int i = 0; i < 24; ++i) {
    engine::GameObject& mote = world.CreateObject("Mote " + std::to_string(i));
    mote.AddComponent<Drifter>();
    mote.AddComponent<engine::SpriteRenderer>(
        GameArt::Get().spriteWide(std::string("virus_") + colours[static_cast<size_t>(i) % colours.size()], 1.0f),
        Color(1, 1, 1, 0.5f), -10);
  }

  engine::GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
  engine::Transform& root = canvas.transform();
  engine::Label& title = UiFactory::MakeLabel(root, "Title", "SWARMFIRE", {{0.5f, 0.5f}, {0, 170}, {900, 120}}, 110,
                                              Color::Hex(0x2ef2ff));
  title.bold = true;
  bool pt = engine::System::Language() == "Portuguese";
  struct Entry {
    const char* scene;
    const char* text;
    float y;
  };
  for (Entry e : {Entry{"Game", pt ? "JOGAR" : "PLAY", -10}, Entry{"Gallery", pt ? "GALERIA" : "GALLERY", -120},
                  Entry{"Training", pt ? "TREINO" : "TRAINING", -230}})
    MakeSceneButton(root, e.scene, e.text, {{0.5f, 0.5f}, {0, e.y}, {360, 90}}, Color::Hex(0x2ef2ff, 0.8f));
  // Shares the row of GALLERY at y -120; 400 units to the side with buttons 360 wide leaves a gap
  // of 40.
  MakeSceneButton(root, "GameHorda", pt ? "HORDA" : "HORDE", {{0.5f, 0.5f}, {400, -120}, {360, 90}}, Color::Hex(0x2ef2ff, 0.8f));
  MakeSceneButton(root, "GameBoss", "BOSS", {{0.5f, 0.5f}, {-400, -120}, {360, 90}}, Color::Hex(0x2ef2ff, 0.8f));
  // The handler is a member of the component added to the canvas in this call, so the click runs
  // on that one instance.
  MakeCallButton(root, "CarregarTelaOnline.CliqueJogarOnline", "ONLINE", {{0, 0}, {24, 24}, {240, 80}},
                 canvas.AddComponent<CarregarTelaOnline>(), &CarregarTelaOnline::CliqueJogarOnline);
  UiFactory::MakeLabel(root, "Version", std::string("v").append(engine::System::Version()), {{1, 0}, {-80, 24}, {160, 30}}, 20,
                       Color(1, 1, 1, 0.5f));
}

}  // namespace swarmfire
