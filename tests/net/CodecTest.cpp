/*
 * Checks the encoding of network messages, requests and events, by round trips, by malformed
 * input, by the size of the largest transform batch and by a folder of saved fuzzer inputs.
 * Decoding returns an optional message and an error text. The round trips need the message to
 * equal what was encoded, while the malformed cases need no message and a non-empty error. Raw
 * writes msgpack directly, for requests the encoder would not produce.
 */
#include "engine/net/Codec.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>
#include <enet/enet.h>
#include <msgpack.hpp>

#include "engine/net/Limits.h"

using namespace engine::net;

namespace {

// One value each of int, string, float and bool; a player reference is covered by the arguments of
// the Rpc request below.
const PropertyTable kTable = {{"idSkin", std::int32_t{3}}, {"nomePlayer", std::string("DadereVeruz")}, {"timer", 75.4f}, {"ok", true}};

TEST(CodecTest, EveryRequestRoundTrips) {
  const std::vector<ClientMessage> messages = {
      request::CreateRoom{"SERVER_417", 4, true, false},
      request::JoinRoom{"SERVER_1"},
      request::JoinRandomRoom{},
      request::LeaveRoom{},
      request::SetNickname{"Jogador ñ"},
      request::SetProperties{2, kTable, {{"kills", std::int32_t{4}}}, {"PlayerKills"}},
      request::SetRoomOpen{false},
      request::LoadScene{8},
      request::Spawn{MakeViewId(3, 7), "PhotonPrefabs/PhotonPlayer", true, {1.5f, -2.0f, 90.0f}},
      request::Remove{MakeViewId(1, 1)},
      request::Rpc{5, "RPC_MostrarKill", RpcTarget::Host, {true, std::int32_t{-7}, 0.25f, std::string("x"), PlayerRef{2}}},
      request::Transforms{{{MakeViewId(1, 2), {1, 2, 3}}, {MakeViewId(1, 3), {4, 5, 6}}}},
  };
  // Compares with the number of alternatives in the variant, so a new request kind fails here
  // until it gets a sample.
  ASSERT_EQ(messages.size(), std::variant_size_v<ClientMessage>);
  for (const ClientMessage& m : messages) {
    SCOPED_TRACE(m.index());
    const auto bytes = Codec::EncodeRequest(m);
    const auto decoded = Codec::DecodeRequest(bytes.data(), bytes.size());
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(decoded.message) << decoded.error;
    EXPECT_EQ(*decoded.message, m);
  }
}

TEST(CodecTest, EveryEventRoundTrips) {
  // Joined nests furthest: a table of its own and two players, the first with a table and the
  // second with an empty one.
  const std::vector<ServerMessage> messages = {
      event::Welcome{},
      event::Joined{"SERVER_1", 4, true, true, 2, 1, 7, kTable, {{1, "A", kTable}, {2, "B", {}}}},
      event::JoinFailed{JoinAttempt::JoinRandom, kNoMatchingRoom, "no open room"},
      event::LeftRoom{},
      event::PlayerEntered{{3, "C", {}}},
      event::PlayerLeft{3},
      event::HostChanged{2},
      event::NicknameChanged{2, "Z"},
      event::PropertiesChanged{0, 1, kTable},
      event::PropertiesRefused{2, {{"kills", std::int32_t{9}}}},
      event::RoomOpenChanged{false},
      event::SceneLoad{7},
      event::Spawned{MakeViewId(1, 1), "Spawners/PortalHolder", kRoomOwner, {0, 0, 0}},
      event::Removed{MakeViewId(1, 1)},
      event::Rpc{1, "RPC_AtualizarParticulas", 1, {std::int32_t{19}}},
      event::Transforms{{{MakeViewId(2, 1), {7, 8, 9}}}},
      event::Refused{5, "only the host writes room properties"},
  };
  ASSERT_EQ(messages.size(), std::variant_size_v<ServerMessage>);
  for (const ServerMessage& m : messages) {
    SCOPED_TRACE(m.index());
    const auto bytes = Codec::EncodeEvent(m);
    const auto decoded = Codec::DecodeEvent(bytes.data(), bytes.size());
    ASSERT_TRUE(decoded.message) << decoded.error;
    EXPECT_EQ(*decoded.message, m);
  }
}

// Builds raw msgpack so the decoder sees inputs our encoder would never make.
template <typename Fn>
std::vector<std::uint8_t> Raw(Fn&& fill) {
  // The packer appends to buffer as fill runs. Array and map headers are written as told, with no
  // check that the announced number of items follows, which is what allows the broken cases below.
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> p(buffer);
  fill(p);
  return {buffer.data(), buffer.data() + buffer.size()};
}

using Packer = msgpack::packer<msgpack::sbuffer>;

TEST(CodecTest, RefusesMalformedRequests) {
  struct Case { const char* what; std::vector<std::uint8_t> bytes; };
  // One byte over the limit, the shortest name that must be refused for its length.
  const std::string longName(kMaxNameBytes + 1, 'a');
  auto joinWith = [](std::string name) {
    // A request is an array whose first item is the kind number; here it is kind 1 with its one
    // string field.
    return Raw([&](Packer& p) { p.pack_array(2); p.pack(1); p.pack(name); });
  };
  auto setWith = [](auto value) {
    return Raw([&](Packer& p) {
      // Packs [5, 1, {"k": value}, {}], so the rows that use it differ in the value alone.
      p.pack_array(4); p.pack(5); p.pack(1);
      p.pack_map(1); p.pack(std::string("k")); p.pack(value);
      p.pack_map(0);
    });
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"not an array", Raw([](Packer& p) { p.pack(1); })},
      {"unknown kind", Raw([](Packer& p) { p.pack_array(1); p.pack(99); })},
      {"negative kind", Raw([](Packer& p) { p.pack_array(1); p.pack(-1); })},
      {"missing field", Raw([](Packer& p) { p.pack_array(1); p.pack(1); })},
      {"extra field", Raw([](Packer& p) { p.pack_array(3); p.pack(1); p.pack(std::string("a")); p.pack(1); })},
      {"wrong type", Raw([](Packer& p) { p.pack_array(2); p.pack(1); p.pack(5); })},
      {"name too long", joinWith(longName)},
      {"control character", joinWith("SERVER_\n1")},
      {"bad UTF-8", joinWith("SERVER_\xC0\xAF")},
      {"surrogate", joinWith("\xED\xA0\x80")},
      {"int beyond 32 bits", setWith(std::int64_t{1} << 40)},
      {"NaN value", setWith(std::numeric_limits<float>::quiet_NaN())},
      {"infinite value", setWith(std::numeric_limits<double>::infinity())},
      {"binary value", setWith(std::vector<char>{'a'})},
      {"nil value", setWith(msgpack::type::nil_t())},
      {"long string value", setWith(std::string(kMaxStringValueBytes + 1, 'x'))},
      {"negative player", setWith(std::vector<int>{-1})},
      {"too many entries", Raw([](Packer& p) {
         p.pack_array(4); p.pack(5); p.pack(1);
         p.pack_map(kMaxTableEntries + 1);
         // The <= fills all of the announced kMaxTableEntries + 1 entries. The keys k0, k1 and so
         // on differ, so the duplicate rule plays no part.
         for (std::size_t i = 0; i <= kMaxTableEntries; ++i) { p.pack(std::string("k").append(std::to_string(i))); p.pack(1); }
         p.pack_map(0);
       })},
      {"empty key", Raw([](Packer& p) { p.pack_array(4); p.pack(5); p.pack(1); p.pack_map(1); p.pack(std::string()); p.pack(1); p.pack_map(0); })},
      {"duplicate key", Raw([](Packer& p) { p.pack_array(4); p.pack(5); p.pack(1); p.pack_map(2); p.pack(std::string("k")); p.pack(1); p.pack(std::string("k")); p.pack(2); p.pack_map(0); })},
      {"too many args", Raw([](Packer& p) {
         p.pack_array(5); p.pack(10); p.pack(1); p.pack(std::string("RPC_X")); p.pack(0);
         // One argument over the limit; the loop below writes just as many, so the array is
         // complete.
         p.pack_array(kMaxRpcArgs + 1);
         for (std::size_t i = 0; i <= kMaxRpcArgs; ++i) p.pack(1);
       })},
      {"bad rpc target", Raw([](Packer& p) { p.pack_array(5); p.pack(10); p.pack(1); p.pack(std::string("RPC_X")); p.pack(2); p.pack_array(0); })},
      {"nested too deep", Raw([](Packer& p) { for (int i = 0; i < 40; ++i) p.pack_array(1); p.pack(1); })},
      {"huge array header", {0xDD, 0x7F, 0xFF, 0xFF, 0xFF}},
      {"truncated", {0x92, 0x01}},
      {"too many transforms", Raw([](Packer& p) {
         p.pack_array(2); p.pack(11); p.pack_array(kMaxTransformsPerBatch + 1);
         // Each entry is whole, a view id and three floats, so that the count is what stands out.
         for (std::size_t i = 0; i <= kMaxTransformsPerBatch; ++i) { p.pack_array(4); p.pack(1); p.pack(0.0f); p.pack(0.0f); p.pack(0.0f); }
       })},
  };
  auto trailing = Codec::EncodeRequest(request::LeaveRoom{});
  // 0xC0 is msgpack's nil, a valid item by itself, so the decoder has to notice that bytes remain
  // after the request.
  trailing.push_back(0xC0);
  cases.push_back({"trailing bytes", trailing});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto decoded = Codec::DecodeRequest(k.bytes.data(), k.bytes.size());
    // A refusal has two parts: no message to act on, and a text saying why.
    EXPECT_FALSE(decoded.message);
    EXPECT_FALSE(decoded.error.empty());
  }
}

// ENet sends an unreliable packet that does not fit one datagram as fragments, reliably: a
// full transform batch must fit, with the largest ids and the relay's batch event the larger.
TEST(CodecTest, FullTransformBatchFitsOneDatagram) {
  std::vector<TransformEntry> entries;
  // Large integers take more bytes in msgpack, so the ids start from the largest actor and index,
  // and the index counts down to give each entry its own.
  for (std::uint32_t i = 0; i < kMaxTransformsPerBatch; ++i)
    entries.push_back({MakeViewId(std::numeric_limits<std::int32_t>::max(), 0xFFFFFFFFu - i), {-1e30f, 1e30f, 359.5f}});
  // ENet splits a packet larger than the MTU less these two headers, so this is the room for one
  // message.
  const std::size_t unfragmented = ENET_HOST_DEFAULT_MTU - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
  EXPECT_LE(Codec::EncodeEvent(event::Transforms{entries}).size(), unfragmented);
  EXPECT_LE(Codec::EncodeRequest(request::Transforms{entries}).size(), unfragmented);
}

// Inputs the fuzzers once tripped over stay decodable (or refused) without a crash.
TEST(CodecTest, FuzzRegressionInputsDecodeSafely) {
  const std::filesystem::path root = SWARMFIRE_FUZZ_REGRESSIONS;
  // Without the folder the directory iterator would throw; this stops with the path instead.
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root << " holds the fuzzers' crashers";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each input goes through both decoders, whichever it was found with. The results are dropped,
    // since decoding and refusing are equally acceptable.
    Codec::DecodeRequest(bytes.data(), bytes.size());
    Codec::DecodeEvent(bytes.data(), bytes.size());
  }
}

}  // namespace
