#pragma once

#include <vector>

#include "engine/net/Messages.h"
#include "engine/net/PeerId.h"

namespace engine::net {

// Where the relay's rules put what they send. The transport encodes a message once for
// all its recipients.
class RelayOutbox {
 public:
  virtual ~RelayOutbox() = default;
  virtual void Send(const std::vector<PeerId>& to, const ServerMessage& message, bool reliable) = 0;
};

}  // namespace engine::net
