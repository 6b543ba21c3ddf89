#pragma once
// The menu's statistics panel. When it first starts it re-reports what saved data keeps (records,
// totals and the achievements they earn), so progress made offline or signed out reaches the
// platform later; each time it is shown it refreshes its texts.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace swarmfire {

class LoadStatsMenu : public engine::Component {
 public:
  engine::Label* txtRecorde = nullptr;
  engine::Label* txtRecExtreme = nullptr;
  engine::Label* txtMoedas = nullptr;
  engine::Label* txtKills = nullptr;
  engine::Label* txtCombo = nullptr;
  engine::Label* txtBosses = nullptr;
  engine::Label* txtTempoBoss = nullptr;
  engine::Label* txtHorda = nullptr;
  engine::Label* txtOnlineWave = nullptr;
  engine::Label* txtTotalArenaKills = nullptr;
  std::string lingua;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

  /// "{0:0} m {1:00} s": 125.7 reads "2 m 05 s".
  static std::string DarUmTempoBonito(float timer);

 private:
  void ReenviarRecordes();
  void CarregarTextos();
};

}  // namespace swarmfire
