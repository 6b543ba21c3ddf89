/*
 * Feeds hand-built datagrams to DatagramFilter::Accept and checks which ones pass, with slot 3 as
 * the one slot the sender holds.
 */
#include "engine/net/DatagramFilter.h"

#include <vector>

#include <gtest/gtest.h>

using engine::net::DatagramFilter;

namespace {

// Header (peer id with flags, sent time) followed by a command header.
std::vector<std::uint8_t> Datagram(std::uint16_t peerField, std::uint8_t command, std::size_t totalBytes) {
  std::vector<std::uint8_t> d(totalBytes, 0);
  // High byte first: 0x8003 becomes 0x80, 0x03. The sent time in bytes 2 and 3 stays 0.
  d[0] = static_cast<std::uint8_t>(peerField >> 8);
  d[1] = static_cast<std::uint8_t>(peerField & 0xFF);
  // A four-byte datagram ends with the header and has no place for a command.
  if (totalBytes > 4) d[4] = command;
  return d;
}

TEST(DatagramFilterTest, AcceptsOnlyEnetShapedDatagrams) {
  // The low bits of the field hold the slot, with 0x0FFF for a sender that has none yet.
  constexpr std::uint16_t kSentTime = 0x8000, kCompressed = 0x4000, kNoPeer = 0x0FFF;
  struct Case { const char* what; std::vector<std::uint8_t> bytes; bool accepted; };
  const Case cases[] = {
      {"connect from an unassigned slot", Datagram(kSentTime | kNoPeer, 0x82, 4 + 48), true},
      {"ping to a slot", Datagram(kSentTime | 3, 0x85, 8), true},
      {"session bits are ignored", Datagram(kSentTime | 0x3000 | 3, 0x85, 8), true},
      {"empty", {}, false},
      {"one byte", {0x80}, false},
      {"header only", Datagram(kSentTime | 3, 0, 4), false},
      {"compressed", Datagram(kSentTime | kCompressed | 3, 0x85, 8), false},
      {"command none", Datagram(kSentTime | 3, 0x80, 8), false},
      {"command beyond the last", Datagram(kSentTime | 3, 0x8D, 8), false},
      {"slot the sender does not hold", Datagram(kSentTime | 4, 0x85, 8), false},
      {"non-connect from an unassigned slot", Datagram(kSentTime | kNoPeer, 0x86, 60), false},
      {"short connect", Datagram(kSentTime | kNoPeer, 0x82, 20), false},
      {"text", {'G', 'E', 'T', ' ', '/', ' ', 'H', 'T'}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The slot is looked up after the flag and session bits are masked off: 0xB003 must ask for
    // slot 3.
    EXPECT_EQ(DatagramFilter::Accept(k.bytes.data(), k.bytes.size(), [](std::uint16_t slot) { return slot == 3; }), k.accepted);
  }
}

}  // namespace
