/*
 * Counts menu visits in one saved number and shows the rating prompt on each multiple of ten; the
 * same number set to -1 ends both counting and prompting.
 */
#include "game/frontend/RateUsScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/services/LinkOpener.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void RateUsScreen::Start() {
  const int visitas = Chaves::RateUs.Ler();
  // Tested before the increment, which would turn -1 into 0 and start the count again.
  if (visitas == -1) return;
  Chaves::RateUs.Gravar(visitas + 1);
  // With 9 stored, this visit is the tenth and shows the prompt.
  if ((visitas + 1) % 10 == 0 && TelaDarRate) TelaDarRate->SetActive(true);
}

void RateUsScreen::CliqueRatearDps() { Esconder(); }

void RateUsScreen::NaoMostrarNovamente() {
  Esconder();
  Chaves::RateUs.Gravar(-1);
}

void RateUsScreen::RatearAgora() {
  Chaves::RateUs.Gravar(-1);
  Esconder();
  switch (engine::System::Platform()) {
    case engine::PlatformKind::Android: engine::LinkOpener::Open("market://details?id=" + LinkParaDarRate); break;
    case engine::PlatformKind::IPhone: engine::LinkOpener::Open(linkIPHONE); break;
    case engine::PlatformKind::Other: break;
  }
}

void RateUsScreen::Esconder() {
  if (TelaDarRate) TelaDarRate->SetActive(false);
}

}  // namespace swarmfire
