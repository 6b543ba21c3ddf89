/*
 * Draws a frame by passing each active renderable to a draw list, then submitting the list to the
 * renderer. World items use the camera's view, overlay items the pixel-sized screen view.
 */
#include "engine/render/FrameDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderable.h"

namespace engine {

int FrameDrawer::Draw(World& world, Renderer& renderer, float width, float height) {
  Camera* camera = world.System<RenderRegistry>().mainCamera();
  View view;
  view.width = width;
  view.height = height;
  if (camera) view = camera->MakeView(width, height);
  View screen;  // identity: one unit per pixel, origin top-left
  screen.width = width;
  screen.height = height;
  screen.pixelsPerUnit = 1;
  screen.center = {width * 0.5f, height * 0.5f};

  // Without a main camera the frame is still drawn, on black with the default view.
  renderer.Clear(camera ? camera->backgroundColor : Color::Black());
  list_.Clear();
  for (Renderable* r : world.System<RenderRegistry>().renderables()) {
    if (!r->isActiveAndEnabled()) continue;
    bool overlay = r->screenSpace();
    // Layer and order are set before Draw, since they are state on the list.
    list_.SetLayer(overlay ? DrawList::Layer::Overlay : DrawList::Layer::World);
    list_.SetOrder(r->sortingOrder);
    r->Draw(list_, overlay ? screen : view);
  }
  lastCommands_ = list_.commandCount();
  return list_.Submit(renderer);
}

}  // namespace engine
