// Whatever a relay sends: decoding never crashes, and what decodes re-encodes to the same message.
#include <cstdint>
#include <cstdlib>

#include "engine/net/Codec.h"

using engine::net::Codec;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto decoded = Codec::DecodeEvent(data, size);
  if (!decoded.message) return 0;
  const auto bytes = Codec::EncodeEvent(*decoded.message);
  const auto again = Codec::DecodeEvent(bytes.data(), bytes.size());
  if (!again.message || !(*again.message == *decoded.message)) std::abort();
  return 0;
}
