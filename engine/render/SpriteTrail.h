#pragma once
// Fading copies of the object's sprite left behind it at intervals (the ship's trail). Presets
// bundle the look; the game switches them with SetPreset and turns the trail on and off.
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpriteTrailPreset {
  std::string name;
  float interval = 0.03f;  // seconds between copies
  float lifetime = 0.3f;   // seconds a copy lasts
  Color startColor = Color::White().WithAlpha(0.6f), endColor = Color::White().WithAlpha(0);
  float startScale = 1, endScale = 0.6f;
  bool additive = true;
};

class SpriteTrail : public Renderable {
 public:
  std::vector<SpriteTrailPreset> presets;

  /// Chooses the preset by position or by name; unknown choices keep the current one.
  void SetPreset(int index);
  void SetPreset(const std::string& name);
  int presetIndex() const { return preset_; }
  const SpriteTrailPreset* preset() const;
  /// Stops or resumes leaving copies; those already left fade out.
  void EnableTrail(bool on) { on_ = on; }
  bool trailEnabled() const { return on_; }
  int ghostCount() const { return static_cast<int>(ghosts_.size()); }

  void Update() override;
  void Draw(DrawList& list, const View& view) override;

 private:
  struct Ghost {
    Sprite sprite;
    Vec2 position, scale;
    float rotation, age;
    bool flipX, flipY;
  };
  std::vector<Ghost> ghosts_;
  int preset_ = 0;
  bool on_ = true;
  float sinceLast_ = 0;
};

}  // namespace engine
