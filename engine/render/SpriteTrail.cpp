/*
 * Keeps a list of sprite snapshots that age, shrink or grow and change colour until they expire.
 * Update ages and drops old ghosts, then adds a new one from the sibling SpriteRenderer when the
 * interval has passed; Draw renders them with whichever preset is current.
 */
#include "engine/render/SpriteTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteTrail::SetPreset(int index) {
  if (index >= 0 && index < static_cast<int>(presets.size())) preset_ = index;
}

void SpriteTrail::SetPreset(const std::string& name) {
  // The search runs to the end, so the last of several presets with the same name wins.
  for (size_t i = 0; i < presets.size(); ++i)
    if (presets[i].name == name) preset_ = static_cast<int>(i);
}

const SpriteTrailPreset* SpriteTrail::preset() const {
  return preset_ < static_cast<int>(presets.size()) ? &presets[static_cast<size_t>(preset_)] : nullptr;
}

void SpriteTrail::Update() {
  const SpriteTrailPreset* p = preset();
  float dt = Time::deltaTime();
  // Without a preset the lifetime is 0, which clears every ghost.
  float life = p ? p->lifetime : 0;
  for (auto& g : ghosts_) g.age += dt;
  std::erase_if(ghosts_, [life](const Ghost& g) { return g.age >= life; });
  // Checked after ageing, so ghosts already left still expire while the trail is off.
  if (!on_ || !p) return;
  sinceLast_ += dt;
  if (sinceLast_ < p->interval) return;
  // Restarts from zero, so an update adds at most one ghost: at interval 0.03 and steps of 0.02,
  // one appears every 0.04 seconds.
  sinceLast_ = 0;
  auto* source = GetComponent<SpriteRenderer>();
  if (!source || !source->sprite.valid()) return;
  Vec3 s = transform().lossyScale();
  ghosts_.push_back({source->sprite, transform().position().xy(), {s.x, s.y}, transform().rotation(), 0,
                     source->flipX, source->flipY});
}

void SpriteTrail::Draw(DrawList& list, const View& view) {
  const SpriteTrailPreset* p = preset();
  if (!p || p->lifetime <= 0) return;
  // Behind the ship, oldest first.
  int saved = list.order();
  auto* source = GetComponent<SpriteRenderer>();
  list.SetOrder((source ? source->sortingOrder : sortingOrder) - 1);
  for (const auto& g : ghosts_) {
    // Age 0.15 of lifetime 0.3 gives k = 0.5, so a scale going from 1 to 0.6 is 0.8 here.
    float k = g.age / p->lifetime;
    float scale = engine::Lerp(p->startScale, p->endScale, k);
    SpriteRenderer::DrawSprite(list, view, g.sprite, g.position, g.rotation, g.scale * scale,
                               Color::Lerp(p->startColor, p->endColor, k), g.flipX, g.flipY, p->additive);
  }
  list.SetOrder(saved);
}

}  // namespace engine
