/*
 * Picks the store link at click time, so links changed after construction take effect.
 */
#include "game/frontend/AbridorLinkCrossPlataform.h"

#include "engine/core/System.h"

namespace swarmfire {

void AbridorLinkCrossPlataform::CliqueBotao() {
  engine::System::OpenURL(engine::System::Platform() == engine::PlatformKind::IPhone ? LinkIOS : LinkAndroid);
}

}  // namespace swarmfire
