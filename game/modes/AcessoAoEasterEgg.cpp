/*
 * Counts logo taps; testing for exactly 5 keeps further taps from loading again.
 */
#include "game/modes/AcessoAoEasterEgg.h"

#include "engine/core/World.h"

namespace swarmfire {

void AcessoAoEasterEgg::OnEnable() { vezesClick = 0; }

void AcessoAoEasterEgg::CliqueLogo() {
  if (++vezesClick == 5) gameObject().world().LoadScene("EasterEgg");
}

}  // namespace swarmfire
