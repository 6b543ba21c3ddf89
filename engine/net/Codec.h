#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Messages.h"

namespace engine::net {

template <typename Message>
struct Decoded {
  std::optional<Message> message;  // empty when the bytes were refused
  std::string error;               // why, for the log
};

// msgpack encoding of the wire messages. Decoding never trusts the input: msgpack's unpack
// limits bound every container, and each field is checked for type, size, UTF-8 and
// finiteness, so whatever comes out satisfies the bounds of Limits.h.
class Codec {
 public:
  static std::vector<std::uint8_t> EncodeRequest(const ClientMessage& message);
  static std::vector<std::uint8_t> EncodeEvent(const ServerMessage& message);
  static Decoded<ClientMessage> DecodeRequest(const std::uint8_t* data, std::size_t size);
  static Decoded<ServerMessage> DecodeEvent(const std::uint8_t* data, std::size_t size);
  // The kind number of a request that may not decode, so its refusal can name it.
  static std::optional<std::uint8_t> RequestKind(const std::uint8_t* data, std::size_t size);
};

}  // namespace engine::net
