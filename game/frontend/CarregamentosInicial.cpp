/*
 * Waits, starts the background load and then repaints the bar and label once per frame until it is
 * done. Both displays use the same rescaled fraction, so they agree.
 */
#include "game/frontend/CarregamentosInicial.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace swarmfire {

namespace {
float Fraction(float p) { return engine::Clamp(p / 0.9f, 0, 1); }
}  // namespace

std::string CarregamentosInicial::TextoProgresso(float p, char decimalSeparator) {
  std::string text = fmt::format("{:.2f}% ", Fraction(p) * 100);
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

void CarregamentosInicial::MostrarProgresso(float p, engine::UiImage* sl, engine::Label* txt) {
  if (txt) txt->SetText(TextoProgresso(p, engine::System::DecimalSeparator()));
  if (sl) sl->SetFillAmount(Fraction(p));
}

void CarregamentosInicial::Start() { StartRoutine(Carregar()); }

engine::Routine CarregamentosInicial::Carregar() {
  co_await engine::Wait(1.5f);
  auto load = gameObject().world().LoadSceneAsync("Main");
  // A load that could not be started ends the routine.
  while (load && !load->isDone()) {
    MostrarProgresso(load->progress(), sl, txt);
    co_await engine::NextFrame();
  }
}

}  // namespace swarmfire
