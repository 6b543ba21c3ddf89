#pragma once
// The online menu's lobby: connects to the multiplayer service and, once connected, offers
// quick match, a room made from the form, and joining a room by its code.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/NetworkListener.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class TextField;
class Toggle;
}  // namespace engine

namespace swarmfire {

class PhotonLobby : public engine::Component, public engine::net::NetworkListener {
 public:
  static inline PhotonLobby* lobby = nullptr;
  /// The nickname a player goes by: the stored name, or "DadereVeruz" without one.
  static std::string Apelido();

  engine::Ref<engine::GameObject> crdVoltarTelas, telaFalhaConexao, telaFalhaDeCriarSala, telaFalhaAoJoin,
      telaEntrarsSala;
  engine::Ref<engine::TextField> txtServerParaEntrar;
  engine::Ref<engine::Button> botaoQuickMatch, botaoCriarPartida, botaoEntrarPartida;
  engine::Ref<engine::Toggle> partidaPrivada;
  engine::Ref<engine::Dropdown> drpModoJogo;

  void BotaoQuickMatchPress();
  void CriarCustom();
  void EntrarNaSala();
  void SairDaSala();
  void VoltarParaMenuOffline();

  void Awake() override { lobby = this; }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

  void OnConnectedToMaster() override;
  void OnJoinedRoom() override;
  void OnCreateRoomFailed(std::int32_t code, const std::string& message) override;
  void OnJoinRoomFailed(std::int32_t code, const std::string& message) override;
  void OnJoinRandomFailed(std::int32_t code, const std::string& message) override;

 private:
  void CriarRandom();
  void CriarSala(bool visivel);
  void HabilitarBotoes();
  void MostrarFalha(engine::Ref<engine::GameObject>& tela);
};

}  // namespace swarmfire
