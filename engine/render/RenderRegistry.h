#pragma once
// The world's drawables and cameras, so a frame never searches the object list.
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Camera;
class Renderable;

class RenderRegistry final : public WorldSystem {
 public:
  explicit RenderRegistry(World&) {}
  ~RenderRegistry() override;

  void Add(Renderable& r);
  void Remove(Renderable& r);
  const std::vector<Renderable*>& renderables() const { return renderables_; }

  void AddCamera(Camera& c);
  void RemoveCamera(Camera& c);
  /// The first enabled camera on an active object, or nullptr.
  Camera* mainCamera() const;

 private:
  std::vector<Renderable*> renderables_;
  std::vector<Camera*> cameras_;
};

}  // namespace engine
