/*
 * Hides a menu badge by making its image transparent, on a counted tap or once the saved count
 * reaches the limit.
 */
#include "game/frontend/ScriptNotificacao.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

void ScriptNotificacao::Start() {
  img = GetComponent<engine::UiImage>();
  if (Chaves::Notifica(idNotifica).Ler() >= valorNotifica) Esconder();
}

void ScriptNotificacao::CliqueNotifica() {
  const auto chave = Chaves::Notifica(idNotifica);
  const int vezes = chave.Ler();
  if (vezes >= valorNotifica) return;
  chave.Gravar(vezes + 1);
  // Hidden for now only: with a limit of 3 and 1 stored, the next Start leaves it visible.
  Esconder();
}

void ScriptNotificacao::Esconder() {
  if (img) img->color = engine::Color(1, 1, 1, 0);
}

}  // namespace swarmfire
