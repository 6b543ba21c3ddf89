/*
 * Holds plain pointers it does not own; each drawable stores its slot, so removing one needs no
 * search.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

namespace engine {

RenderRegistry::~RenderRegistry() {
  // A drawable destroyed after the registry then finds no link and skips Remove.
  for (Renderable* r : renderables_) r->registry_ = nullptr;
}

void RenderRegistry::Add(Renderable& r) {
  if (r.registry_) return;
  r.registry_ = this;
  r.registryIndex_ = renderables_.size();
  renderables_.push_back(&r);
}

void RenderRegistry::Remove(Renderable& r) {
  if (r.registry_ != this) return;
  size_t i = r.registryIndex_;
  // The last entry fills the freed slot and learns its new index; if r is last, it just replaces
  // itself.
  renderables_[i] = renderables_.back();
  renderables_[i]->registryIndex_ = i;
  renderables_.pop_back();
  r.registry_ = nullptr;
}

void RenderRegistry::AddCamera(Camera& c) {
  if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}

void RenderRegistry::RemoveCamera(Camera& c) { std::erase(cameras_, &c); }

Camera* RenderRegistry::mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

}  // namespace engine
