/*
 * Finds a handler by exact name; true means one was found, even if its wrapper then rejected the
 * arguments.
 */
#include "engine/net/RpcReceiver.h"

namespace engine::net {

bool RpcReceiver::InvokeRpc(const std::string& name, const Arguments& args, const NetworkClient& client) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return false;
  it->second(args, client);
  return true;
}

}  // namespace engine::net
