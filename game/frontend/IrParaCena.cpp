#include "game/frontend/IrParaCena.h"

#include "engine/core/World.h"

namespace swarmfire {

void IrParaCena::CarregarCena() { gameObject().world().LoadScene(nomeCena); }

}  // namespace swarmfire
