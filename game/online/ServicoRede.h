#pragma once
// The multiplayer service as the program set it up: the relay's address, the reachability probe's
// address, and the hook that gets a relay ready before the first use (the program may start one
// inside itself).
#include <cstdint>
#include <functional>
#include <string>

namespace engine::net {
class NetworkClient;
class NetworkSession;
}  // namespace engine::net

namespace swarmfire {

class ServicoRede {
 public:
  static void Configurar(std::string host, std::uint16_t port, std::string enderecoTeste,
                         std::function<void()> prepararServidor);
  /// Runs the program's hook once, before the first probe or connection.
  static void PrepararServidor();
  /// True once the game has reached for the network (headless runs then keep to real time).
  static bool EmUso() { return emUso_; }
  static bool Conectar();
  /// Silent; never fails.
  static void Desconectar();
  static const std::string& EnderecoTeste() { return enderecoTeste_; }

  /// The session of the running game, or null (a test world without one).
  static engine::net::NetworkSession* Sessao();
  static engine::net::NetworkClient* Cliente();
  /// The room's "GameMode" ("Wave" or "Arena"); empty outside a room or before it is set.
  static std::string ModoDeJogo();

 private:
  static inline std::string host_ = "127.0.0.1";
  static inline std::uint16_t port_ = 7350;
  static inline std::string enderecoTeste_;
  static inline std::function<void()> preparar_;
  static inline bool emUso_ = false;
};

}  // namespace swarmfire
