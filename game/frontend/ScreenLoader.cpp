#include "game/frontend/ScreenLoader.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/frontend/AvisoEmBreve.h"
#include "game/frontend/CarregamentosInicial.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void ScreenLoader::IrParaJogo() {
  if (!isExtreme || Chaves::viuAviso.Ler() != 0) {
    Carregar();
    return;
  }
  if (telaAvisoExtreme) telaAvisoExtreme->SetActive(true);
  if (btnSair) btnSair->SetActive(true);
}

void ScreenLoader::IrMesmoAssimAviso() {
  Chaves::viuAviso.Gravar(1);
  Carregar();
}

void ScreenLoader::Carregar() {
  // Other modes join the build over time: the scene list is asked at the moment of the press.
  if (!engine::SceneRegistry::Find(cena)) {
    if (avisoEmBreve) avisoEmBreve->Mostrar();
    return;
  }
  if (carregando_) return;  // a second press while the card is up would queue a second load
  carregando_ = true;
  StartRoutine(CarregarModo());
}

engine::Routine ScreenLoader::CarregarModo() {
  if (crdLoader) crdLoader->SetActive(true);
  CarregamentosInicial::MostrarProgresso(0, sl, txt);
  co_await engine::Wait(1);
  auto load = gameObject().world().LoadSceneAsync(cena);
  while (load && !load->isDone()) {
    CarregamentosInicial::MostrarProgresso(load->progress(), sl, txt);
    co_await engine::NextFrame();
  }
}

}  // namespace swarmfire
