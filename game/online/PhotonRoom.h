#pragma once
// The room: shows the room panel (code, mode, four names, countdown), decides when the match
// starts, has the room host load the match scene for everybody, and runs the start handshake
// after which every player spawns its own player object. One live instance, the newest, kept
// across scene loads so that it carries the room into the match.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/NetPlayer.h"
#include "engine/net/NetworkListener.h"
#include "engine/net/RpcReceiver.h"

namespace engine {
class GameObject;
class Label;
namespace net {
class NetworkView;
}
}  // namespace engine

namespace swarmfire {

class PhotonRoom : public engine::Component, public engine::net::NetworkListener, public engine::net::RpcReceiver {
 public:
  static inline PhotonRoom* room = nullptr;

  engine::net::NetworkView* PV = nullptr;
  std::string lingua;
  bool isGameLoaded = false;
  int currentScene = 0;
  engine::Ref<engine::Label> txtTimer, txtNomeServer, txtModoDeJogo;
  std::array<engine::Ref<engine::Label>, 4> txtNomePlayers;
  engine::Ref<engine::GameObject> telaLobby;
  std::vector<engine::net::NetPlayer> photonPlayers;
  int playersInRoom = 0, myNumberInRoom = 0, playerInGame = 0;
  bool readyToCount = false, readyToStart = false;
  float startingTime = 20, lessThanMaxPlayers = 0, atMaxPlayer = 6, timeToStart = 0;

  void StartGame();
  void RestartTimer();
  engine::Routine CarregarDadosLobby();
  void OnSceneFinishedLoading(const std::string& scene, int index);
  void RPC_LoadedGameScene();
  void RPC_CreatePlayer();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

  void OnJoinedRoom() override;
  void OnPlayerEnteredRoom(const engine::net::NetPlayer& player) override;
  void OnPlayerLeftRoom(const engine::net::NetPlayer& player) override;
  void OnLeftRoom() override;

 private:
  void GuardarJogadores();
  void AplicarRegraDeInicio();
  void ConferirRelatos();
  int sceneSubscription_ = 0;
  bool criouJogadores_ = false;  // the host sent "RPC_CreatePlayer" for this match
};

}  // namespace swarmfire
