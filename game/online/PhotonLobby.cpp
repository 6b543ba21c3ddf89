/*
 * Turns the menu's buttons into requests to the multiplayer service and reacts to its callbacks.
 * Start drops any old connection and opens a new one, and the buttons are enabled once
 * OnConnectedToMaster arrives. Quick match tries a random room and creates one if that fails,
 * while the form creates one directly. Both store the match scene in MultiplayerSettings before
 * creating the room, because OnJoinedRoom reads it there to publish "GameMode".
 */
#include "game/online/PhotonLobby.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/net/NetworkClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/online/MenuPrincipal.h"
#include "game/online/MultiplayerSettings.h"
#include "game/online/ServicoRede.h"
#include "game/shared/Chaves.h"
#include "game/shared/NomesCheat.h"

namespace swarmfire {

namespace {
constexpr int kCenaOnda = 7, kCenaArena = 8;

// Creating and joining both build the name here, so a player types only the code: 42 leads to room
// SERVER_42.
std::string NomeDaSala(const std::string& sufixo) { return "SERVER_" + sufixo; }
}  // namespace

std::string PhotonLobby::Apelido() { return Chaves::name.Existe() ? Chaves::name.Ler() : "DadereVeruz"; }

void PhotonLobby::OnEnable() {
  if (auto* client = ServicoRede::Cliente()) client->AddListener(this);
}

void PhotonLobby::OnDisable() {
  if (auto* client = ServicoRede::Cliente()) client->RemoveListener(this);
}

void PhotonLobby::OnDestroy() {
  if (lobby == this) lobby = nullptr;
}

void PhotonLobby::Start() {
  ServicoRede::Desconectar();
  if (!ServicoRede::Conectar()) spdlog::warn("online: the multiplayer service cannot be reached");
}

void PhotonLobby::OnConnectedToMaster() {
  // Scene loads of the room host are followed by the network session itself.
  HabilitarBotoes();
}

void PhotonLobby::HabilitarBotoes() {
  for (auto* botao : {&botaoQuickMatch, &botaoEntrarPartida, &botaoCriarPartida})
    if (*botao) (*botao)->interactable = true;
}

void PhotonLobby::BotaoQuickMatchPress() {
  if (auto* client = ServicoRede::Cliente()) client->JoinRandomRoom();
}

// Finding no random room is an expected outcome of quick match, so it leads to a new room and not
// to an error panel.
void PhotonLobby::OnJoinRandomFailed(std::int32_t, const std::string&) { CriarRandom(); }

void PhotonLobby::CriarRandom() {
  if (MultiplayerSettings* settings = MultiplayerSettings::multiplayerSettings)
    settings->multiPlayerScene = engine::Random::Range(0, 2) == 1 ? kCenaArena : kCenaOnda;
  CriarSala(true);
}

void PhotonLobby::CriarCustom() {
  // Without a dropdown, or with its value at 0, the wave match is chosen; other values give the
  // arena.
  if (MultiplayerSettings* settings = MultiplayerSettings::multiplayerSettings)
    settings->multiPlayerScene = drpModoJogo && drpModoJogo->value() != 0 ? kCenaArena : kCenaOnda;
  // The room is visible unless the private toggle exists and is on.
  CriarSala(!(partidaPrivada && partidaPrivada->isOn()));
}

void PhotonLobby::CriarSala(bool visivel) {
  engine::net::NetworkClient* client = ServicoRede::Cliente();
  if (!client) return;
  engine::net::RoomOptions options;
  options.maxPlayers = MultiplayerSettings::multiplayerSettings ? MultiplayerSettings::multiplayerSettings->maxPlayers : 4;
  options.open = true;
  options.visible = visivel;
  client->CreateRoom(NomeDaSala(std::to_string(engine::Random::Range(0, 10000))), options);
  client->SetNickname(Apelido());
}

void PhotonLobby::EntrarNaSala() {
  engine::net::NetworkClient* client = ServicoRede::Cliente();
  if (!client) return;
  client->JoinRoom(NomeDaSala(NomesCheat::EmMaiusculas(txtServerParaEntrar ? txtServerParaEntrar->text() : "")));
}

void PhotonLobby::SairDaSala() {
  if (auto* client = ServicoRede::Cliente()) client->LeaveRoom();
}

void PhotonLobby::VoltarParaMenuOffline() {
  ServicoRede::Desconectar();
  CarregarMenuPrincipal();
}

void PhotonLobby::OnJoinedRoom() {
  engine::net::NetworkClient* client = ServicoRede::Cliente();
  // Only the host publishes the mode, derived from its own settings: scene 7 gives "Wave". Other
  // peers must read it from the room, since their own settings may hold a different choice.
  if (client && client->IsHost()) {
    const MultiplayerSettings* settings = MultiplayerSettings::multiplayerSettings;
    const bool onda = settings && settings->multiPlayerScene == kCenaOnda;
    client->SetRoomProperties({{"GameMode", std::string(onda ? "Wave" : "Arena")}});
  }
  spdlog::info("Entrou em uma sala! {}", client ? client->RoomName() : std::string());
  if (telaEntrarsSala) telaEntrarsSala->SetActive(false);
  if (crdVoltarTelas) crdVoltarTelas->SetActive(false);
}

// Serves both failure callbacks. It also brings back crdVoltarTelas, which OnJoinedRoom hides.
void PhotonLobby::MostrarFalha(engine::Ref<engine::GameObject>& tela) {
  if (tela) tela->SetActive(true);
  if (crdVoltarTelas) crdVoltarTelas->SetActive(true);
}

void PhotonLobby::OnCreateRoomFailed(std::int32_t, const std::string&) { MostrarFalha(telaFalhaDeCriarSala); }

void PhotonLobby::OnJoinRoomFailed(std::int32_t, const std::string&) { MostrarFalha(telaFalhaAoJoin); }

}  // namespace swarmfire
