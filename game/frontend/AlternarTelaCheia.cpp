/*
 * Keeps a toggle and the window in step: Update copies the window's state to the toggle each
 * frame, and TrocarOpcao copies the toggle's to the window and the saved setting.
 */
#include "game/frontend/AlternarTelaCheia.h"

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/ui/Toggle.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void AlternarTelaCheia::Start() {
  tgl = GetComponent<engine::Toggle>();
  Update();
}

void AlternarTelaCheia::Update() {
  if (tgl) tgl->SetIsOn(engine::System::Fullscreen(), false);
}

void AlternarTelaCheia::TrocarOpcao() {
  if (!tgl) return;
  engine::System::SetFullscreen(tgl->isOn());
  Chaves::telaCheia.Gravar(tgl->isOn() ? 1 : 0);
}

}  // namespace swarmfire
