/*
 * Takes a match from the joined room to the spawned players. Join and leave callbacks refresh the
 * player list and count and apply the start rule, which either starts at once or sets the flags
 * that Update turns into a countdown. StartGame has the host load the match scene. With a delayed
 * start, each peer then reports to the host by RPC, and once there are enough reports the host
 * tells all peers to create their player objects.
 */
#include "game/online/PhotonRoom.h"

#include <spdlog/spdlog.h>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkView.h"
#include "engine/ui/Label.h"
#include "game/online/MultiplayerSettings.h"
#include "game/online/PhotonLobby.h"
#include "game/online/ServicoRede.h"

namespace swarmfire {

namespace {
constexpr float kContagemSalaCheia = 6;

bool AtrasarInicio() {
  return !MultiplayerSettings::multiplayerSettings || MultiplayerSettings::multiplayerSettings->delayStart;
}

int MaximoDeJogadores() {
  return MultiplayerSettings::multiplayerSettings ? MultiplayerSettings::multiplayerSettings->maxPlayers : 4;
}
}  // namespace

void PhotonRoom::Awake() {
  engine::World& world = gameObject().world();
  if (world.sceneName() == "Main") {
    world.Destroy(gameObject());
    room = nullptr;
    return;
  }
  // The newest room wins, unlike MultiplayerSettings, where the first does. OnDestroy compares the
  // pointer with itself, so the old room cannot clear this assignment if it is destroyed
  // afterwards.
  if (room && room != this) world.Destroy(room->gameObject());
  room = this;
  world.KeepAcrossLoads(gameObject());
  RegisterRpc("RPC_LoadedGameScene", &PhotonRoom::RPC_LoadedGameScene);
  RegisterRpc("RPC_CreatePlayer", &PhotonRoom::RPC_CreatePlayer);
}

void PhotonRoom::OnEnable() {
  if (auto* client = ServicoRede::Cliente()) client->AddListener(this);
  // The callback captures this, so OnDisable has to unsubscribe it; otherwise a scene load could
  // call into an object that is gone.
  sceneSubscription_ = gameObject().world().OnSceneLoaded(
      [this](const std::string& scene, int index) { OnSceneFinishedLoading(scene, index); });
}

void PhotonRoom::OnDisable() {
  if (auto* client = ServicoRede::Cliente()) client->RemoveListener(this);
  gameObject().world().UnsubscribeSceneLoaded(sceneSubscription_);
}

void PhotonRoom::OnDestroy() {
  if (room == this) room = nullptr;
}

void PhotonRoom::Start() {
  lingua = engine::System::Language();
  PV = GetComponent<engine::net::NetworkView>();
  readyToCount = readyToStart = false;
  atMaxPlayer = kContagemSalaCheia;
  lessThanMaxPlayers = timeToStart = startingTime;
}

void PhotonRoom::RestartTimer() {
  atMaxPlayer = kContagemSalaCheia;
  readyToCount = readyToStart = false;
  lessThanMaxPlayers = timeToStart = startingTime;
}

void PhotonRoom::GuardarJogadores() {
  const engine::net::NetworkClient* client = ServicoRede::Cliente();
  photonPlayers = client ? client->Players() : std::vector<engine::net::NetPlayer>{};
}

void PhotonRoom::OnJoinedRoom() {
  if (telaLobby) telaLobby->SetActive(true);
  const engine::net::NetworkClient& client = *ServicoRede::Cliente();
  if (txtModoDeJogo) txtModoDeJogo->SetText(ServicoRede::ModoDeJogo());
  if (txtNomeServer) txtNomeServer->SetText(client.RoomName());
  GuardarJogadores();
  // The count starts from the list's size and then moves by one per arrival or departure.
  // myNumberInRoom keeps the size seen on joining, so a list of three gives 3 for good.
  playersInRoom = myNumberInRoom = static_cast<int>(photonPlayers.size());
  AplicarRegraDeInicio();
  StartRoutine(CarregarDadosLobby());
}

void PhotonRoom::OnPlayerEnteredRoom(const engine::net::NetPlayer&) {
  GuardarJogadores();
  ++playersInRoom;
  AplicarRegraDeInicio();
  StartRoutine(CarregarDadosLobby());
}

void PhotonRoom::OnPlayerLeftRoom(const engine::net::NetPlayer&) {
  GuardarJogadores();
  --playersInRoom;
  AplicarRegraDeInicio();
  StartRoutine(CarregarDadosLobby());
  ConferirRelatos();
}

void PhotonRoom::OnLeftRoom() { RestartTimer(); }

// Called after each change in the count. With a delayed start and a maximum of 4, two or three
// players set only readyToCount, and the fourth also sets readyToStart and has the host close the
// room. The flags are not lowered here; RestartTimer does that.
void PhotonRoom::AplicarRegraDeInicio() {
  if (!AtrasarInicio()) {
    StartGame();
    return;
  }
  if (playersInRoom > 1) readyToCount = true;
  if (playersInRoom == MaximoDeJogadores()) {
    readyToStart = true;
    if (auto* client = ServicoRede::Cliente(); client && client->IsHost()) client->SetRoomOpen(false);
  }
}

void PhotonRoom::FixedUpdate() { StartRoutine(CarregarDadosLobby()); }

engine::Routine PhotonRoom::CarregarDadosLobby() {
  // The client is fetched after the wait because it may change or disappear meanwhile, and so the
  // labels show the list as it is then. Labels beyond the last player are emptied and hidden.
  co_await engine::Wait(0.5f);
  engine::net::NetworkClient* client = ServicoRede::Cliente();
  if (!client) co_return;
  client->SetNickname(PhotonLobby::Apelido());
  const auto& jogadores = client->Players();
  for (size_t i = 0; i < txtNomePlayers.size(); ++i) {
    engine::Ref<engine::Label>& rotulo = txtNomePlayers[i];
    if (!rotulo) continue;
    rotulo->gameObject().SetActive(false);
    if (i >= jogadores.size()) {
      rotulo->SetText("");
      continue;
    }
    rotulo->SetText(jogadores[i].nickname);
    rotulo->gameObject().SetActive(true);
  }
}

void PhotonRoom::Update() {
  if (!AtrasarInicio()) return;
  // A player left alone loses any countdown under way: both flags fall and the timers return to
  // their starting values.
  if (playersInRoom == 1) RestartTimer();
  if (isGameLoaded) return;
  const float dt = engine::Time::deltaTime();
  // A full room takes precedence over the longer countdown: with 14 s left, the time drops to
  // about 6 s at once.
  if (readyToStart) {
    atMaxPlayer -= dt;
    lessThanMaxPlayers = timeToStart = atMaxPlayer;
  } else if (readyToCount) {
    lessThanMaxPlayers -= dt;
    timeToStart = lessThanMaxPlayers;
  }
  if (txtTimer) {
    const auto n = engine::RoundHalfEven(timeToStart);
    // A timer that still rounds to startingTime shows the waiting text. With 20, a value of 19.8
    // still reads as waiting, and 19.4 shows "19 s".
    if (static_cast<float>(n) != startingTime) txtTimer->SetText(std::to_string(n) + " s");
    else txtTimer->SetText(lingua == "Portuguese" ? "Aguardando jogadores..." : "Waiting for Players...");
  }
  if (timeToStart <= 0) StartGame();
}

void PhotonRoom::StartGame() {
  // Set on every peer before the host test, so that Update stops counting and does not call this
  // again on each frame.
  isGameLoaded = true;
  engine::net::NetworkClient* client = ServicoRede::Cliente();
  if (!client || !client->IsHost()) return;
  // Closing the room before the load keeps newcomers out of a match under way. Without a delayed
  // start it stays open, as each join starts the match.
  if (AtrasarInicio()) client->SetRoomOpen(false);
  const int cena = MultiplayerSettings::multiplayerSettings ? MultiplayerSettings::multiplayerSettings->multiPlayerScene : 7;
  if (auto* session = ServicoRede::Sessao()) session->LoadScene(cena);
}

void PhotonRoom::OnSceneFinishedLoading(const std::string&, int index) {
  currentScene = index;
  // Only scenes 7 and 8 are matches; other loads just update currentScene. For a match,
  // criouJogadores_ is cleared so that the handshake can send its message again.
  if (index != 7 && index != 8) return;
  isGameLoaded = true;
  criouJogadores_ = false;
  if (AtrasarInicio()) {
    if (PV) PV->RPC("RPC_LoadedGameScene", engine::net::RpcTarget::Host);
  } else {
    RPC_CreatePlayer();
  }
}

void PhotonRoom::RPC_LoadedGameScene() {
  ++playerInGame;
  ConferirRelatos();
}

// Also run when a player leaves, so that one who leaves before reporting does not leave the
// room waiting for a report that never comes.
void PhotonRoom::ConferirRelatos() {
  engine::net::NetworkClient* client = ServicoRede::Cliente();
  // The flag limits the message to one per match. Zero reports end the check because players
  // leaving before the match also lead here. With three players, two reports are not enough, but
  // if the third leaves, the same two suffice.
  if (!client || !client->IsHost() || criouJogadores_ || playerInGame == 0) return;
  if (playerInGame < static_cast<int>(client->Players().size())) return;
  criouJogadores_ = true;
  if (PV) PV->RPC("RPC_CreatePlayer", engine::net::RpcTarget::All);
}

void PhotonRoom::RPC_CreatePlayer() {
  spdlog::info("Spawnando SpawnerPlayers");
  engine::net::NetworkSession* session = ServicoRede::Sessao();
  engine::net::NetworkClient* client = ServicoRede::Cliente();
  if (!session || !client) return;
  const engine::Vec3 aqui = transform().position();
  session->Instantiate("PhotonPrefabs/PhotonNetworkPlayer", aqui, 0);
  // Each peer creates its own network player above, but the spawners belong to the whole room, so
  // only the host makes them; otherwise there would be one set per peer.
  if (!client->IsHost()) return;
  const std::string modo = ServicoRede::ModoDeJogo();
  if (modo == "Wave") {
    session->InstantiateRoomObject("Spawners/PhotonSpawnerBonus", aqui, 0);
    session->InstantiateRoomObject("Spawners/PortalHolder", aqui, 0);
  } else if (modo == "Arena") {
    session->InstantiateRoomObject("Spawners/SpawnerArena", aqui, 0);
  }
}

}  // namespace swarmfire
