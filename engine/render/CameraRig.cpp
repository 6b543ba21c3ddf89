/*
 * Once per LateUpdate, copies the live virtual camera's shot and noise offset onto this object's
 * transform and Camera; with no live camera, both stay as they were.
 */
#include "engine/render/CameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

VirtualCamera* CameraRig::liveCamera() const {
  VirtualCamera* best = nullptr;
  for (const auto& ref : cameras) {
    VirtualCamera* v = ref.get();
    // The strict comparison keeps the earlier entry on a tie: priorities 5, 10, 10 pick the
    // second.
    if (v && v->isActiveAndEnabled() && (!best || v->priority > best->priority)) best = v;
  }
  return best;
}

void CameraRig::LateUpdate() {
  VirtualCamera* live = liveCamera();
  if (!live) return;
  float dt = Time::deltaTime();
  live->Advance(dt);
  Vec2 center = live->shotCenter();
  if (auto* noise = live->GetComponent<CameraNoise>(); noise && noise->isActiveAndEnabled())
    center += noise->Advance(dt);
  Vec3 p = transform().position();
  // The shot supplies only x and y, so the transform keeps its depth.
  transform().SetPosition({center.x, center.y, p.z});
  if (auto* camera = GetComponent<Camera>()) camera->orthographicSize = live->orthographicSize;
}

}  // namespace engine
