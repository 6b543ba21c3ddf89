// Raw datagrams before ENet: the filter reads only what is there.
#include <cstdint>
#include <vector>

#include "engine/net/DatagramFilter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A heap copy of the exact size, so the address sanitizer sees any read past the end.
  const std::vector<std::uint8_t> copy(data, data + size);
  if (engine::net::DatagramFilter::Accept(copy.data(), copy.size(), [](std::uint16_t slot) { return slot % 3 == 0; }))
    engine::net::DatagramFilter::CarriesOversizedPacket(copy.data(), copy.size(), 64 * 1024);
  return 0;
}
