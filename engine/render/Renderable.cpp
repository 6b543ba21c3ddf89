/*
 * Joins the world's registry on waking and leaves on destruction, unless the registry went first
 * and cleared the link.
 */
#include "engine/render/Renderable.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void Renderable::Awake() { gameObject().world().System<RenderRegistry>().Add(*this); }

void Renderable::OnDestroy() {
  if (registry_) registry_->Remove(*this);
}

}  // namespace engine
