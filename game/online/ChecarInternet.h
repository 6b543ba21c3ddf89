#pragma once
// Reachability probe: one blocking web request when the online menu opens; the error panel
// shows when it fails.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace swarmfire {

class ChecarInternet : public engine::Component {
 public:
  engine::Ref<engine::GameObject> TelaErroConexao;

  void Start() override;
  /// 80 characters of the body (zero characters where it is shorter) for a status from 200 to
  /// 298; the empty string for anything else or any failure.
  static std::string GetHtmlFromUri(const std::string& resource);
};

}  // namespace swarmfire
