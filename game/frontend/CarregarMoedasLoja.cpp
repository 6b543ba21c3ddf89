/*
 * Rereads the saved balance each frame and writes it with grouped digits after a colon, so a
 * purchase shows without any notification.
 */
#include "game/frontend/CarregarMoedasLoja.h"

#include "engine/core/Format.h"
#include "engine/core/System.h"
#include "engine/ui/Label.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void CarregarMoedasLoja::Start() { lingua = engine::System::Language(); }

void CarregarMoedasLoja::Update() {
  if (txtMoedas) txtMoedas->SetText(": " + engine::FormatGrouped(static_cast<std::int64_t>(Chaves::Moedas.Ler())));
}

}  // namespace swarmfire
