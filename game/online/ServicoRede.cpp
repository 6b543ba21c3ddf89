/*
 * Static front to the multiplayer session. Configurar stores the address and the hook, Conectar
 * runs the hook before it connects, and the client is looked up afresh on each call, so a missing
 * session turns into false, null or an empty string.
 */
#include "game/online/ServicoRede.h"

#include "engine/net/NetworkSession.h"

namespace swarmfire {

void ServicoRede::Configurar(std::string host, std::uint16_t port, std::string enderecoTeste,
                             std::function<void()> prepararServidor) {
  host_ = std::move(host);
  port_ = port;
  enderecoTeste_ = std::move(enderecoTeste);
  preparar_ = std::move(prepararServidor);
  // Clearing the flag lets the newly given hook run on the next use.
  emUso_ = false;
}

void ServicoRede::PrepararServidor() {
  if (emUso_) return;
  // Set before the hook runs, so a hook that calls back in here returns at once.
  emUso_ = true;
  if (preparar_) preparar_();
}

bool ServicoRede::Conectar() {
  PrepararServidor();
  engine::net::NetworkClient* client = Cliente();
  return client && client->Connect(host_, port_);
}

void ServicoRede::Desconectar() {
  if (engine::net::NetworkClient* client = Cliente()) client->Disconnect();
}

engine::net::NetworkSession* ServicoRede::Sessao() { return engine::net::NetworkSession::Current(); }

engine::net::NetworkClient* ServicoRede::Cliente() {
  engine::net::NetworkSession* session = Sessao();
  return session ? &session->client() : nullptr;
}

std::string ServicoRede::ModoDeJogo() {
  const engine::net::NetworkClient* client = Cliente();
  if (!client) return {};
  const auto& propriedades = client->RoomProperties();
  auto it = propriedades.find("GameMode");
  // A missing key and a value that is not a string both end as empty.
  const auto* modo = it == propriedades.end() ? nullptr : std::get_if<std::string>(&it->second);
  return modo ? *modo : std::string();
}

}  // namespace swarmfire
