// Starts as the game does (log, window, audio, scene) and runs the Gallery until interrupted.
#include <csignal>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/GalleryScene.h"

int main() {
  swarmfire::GameArt::Prefetch();  // drawing overlaps opening the window
  std::signal(SIGINT, [](int) { engine::System::Quit(); });
  engine::Log::Init("warn");
  engine::Display display;
  engine::Audio audio;
  engine::World world;
  swarmfire::RegisterGalleryScene();
  world.LoadScene("Gallery");
  world.Frame(0);  // builds the scene, so the first frame shown is the Gallery itself
  display.OnFocusChanged([&](bool focused) { audio.SetPaused(!focused); });
  while (display.PollEvents()) {
    world.Frame(display.NextFrameSeconds());
    display.Render(world);
  }
  swarmfire::GameArt::Finish();
  return 0;
}
