/*
 * Turns client requests and server events into msgpack bytes and back. A message travels as one
 * array holding its kind number, which is the index of its type in the variant, and then its
 * fields. Encoding visits the variant, writes the array header from kFieldCount and lets the
 * matching EncodeFields overload write the fields through Writer. Decoding goes through Guard,
 * which unpacks the bytes, runs the decode case for the kind and turns exceptions into an error
 * string. A field added or removed must change in EncodeFields, kFieldCount and the decode case
 * together.
 */
#include "engine/net/Codec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include <msgpack.hpp>

#include "engine/net/Limits.h"
#include "engine/net/Utf8.h"

namespace engine::net {
namespace {

// The output stream for msgpack::packer, which asks no more of it than this write(data, size)
// member.
struct Buffer {
  std::vector<std::uint8_t> bytes;
  void write(const char* data, std::size_t size) { bytes.insert(bytes.end(), data, data + size); }
};

// Appends values to a growing buffer. Nothing here counts elements, so a caller must write exactly
// as many as its last Array header announced, or the bytes after it are read as the wrong fields.
class Writer {
 public:
  Writer() : packer_(buffer_) {}
  // Moves the bytes out, so this is the last call to make on a Writer.
  std::vector<std::uint8_t> Take() { return std::move(buffer_.bytes); }

  void Array(std::size_t size) { packer_.pack_array(static_cast<std::uint32_t>(size)); }
  void Bool(bool v) { v ? packer_.pack_true() : packer_.pack_false(); }
  // The packer picks the shortest form for the value, and non-negative numbers come out as
  // positive integers. That is why the reading side accepts both integer types for a signed field.
  void Int(std::int64_t v) { packer_.pack_int64(v); }
  void UInt(std::uint64_t v) { packer_.pack_uint64(v); }
  // Always float32 on the wire: msgpack-cxx would pack a whole-valued float as an integer,
  // and a "timer" of 0.0 must reach the other peers as a float.
  void Float(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    // 0xCA is msgpack's float32 tag, followed by the bits with the highest byte first. 1.0f has
    // the bits 0x3F800000 and is sent as CA 3F 80 00 00.
    const char bytes[5] = {static_cast<char>(0xCA), static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                           static_cast<char>(bits >> 8), static_cast<char>(bits)};
    buffer_.write(bytes, sizeof bytes);
  }
  void String(const std::string& v) {
    packer_.pack_str(static_cast<std::uint32_t>(v.size()));
    packer_.pack_str_body(v.data(), static_cast<std::uint32_t>(v.size()));
  }
  // The msgpack type alone tells the reader which alternative was sent. A player reference would
  // look like a plain int32, so it is wrapped in an array of one: actor 3 becomes 91 03, while the
  // number 3 is just 03.
  void Val(const Value& value) {
    std::visit(
        [this](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) Bool(v);
          else if constexpr (std::is_same_v<T, std::int32_t>) Int(v);
          else if constexpr (std::is_same_v<T, float>) Float(v);
          else if constexpr (std::is_same_v<T, std::string>) String(v);
          else { Array(1); Int(v.actor); }
        },
        value);
  }
  void Table(const PropertyTable& table) {
    // The map header counts pairs, not single items, so each entry below must write one key and
    // one value.
    packer_.pack_map(static_cast<std::uint32_t>(table.size()));
    for (const auto& [key, value] : table) {
      String(key);
      Val(value);
    }
  }
  void Keys(const std::vector<std::string>& keys) {
    Array(keys.size());
    for (const std::string& k : keys) String(k);
  }
  void Args(const Arguments& args) {
    Array(args.size());
    for (const Value& v : args) Val(v);
  }
  void State(const TransformState& s) { Float(s.x); Float(s.y); Float(s.rotation); }
  void Entries(const std::vector<TransformEntry>& entries) {
    Array(entries.size());
    // The four elements are the view and the three floats that State writes without a header of
    // their own. An entry takes at most 1 + 9 + 3 * 5 = 25 bytes.
    for (const TransformEntry& e : entries) { Array(4); UInt(e.view); State(e.state); }
  }
  void Player(const PlayerInfo& p) { Array(3); Int(p.actor); String(p.nickname); Table(p.properties); }

 private:
  // Must stay declared before packer_, which is constructed with a reference to it.
  Buffer buffer_;
  msgpack::packer<Buffer> packer_;
};

// Raised for input that breaks a rule. It derives from std::exception through runtime_error, so
// the one catch in Guard handles it together with msgpack's own errors.
struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the fields of one msgpack array in order.
class Reader {
 public:
  // The count must match exactly, so both missing and extra fields are refused. The reader only
  // borrows the array's items, and the unpacked object has to outlive it.
  explicit Reader(const msgpack::object& array, std::size_t expected) {
    if (array.type != msgpack::type::ARRAY) throw DecodeError("expected an array");
    if (array.via.array.size != expected) throw DecodeError("wrong field count");
    items_ = array.via.array.ptr;
  }

  // Does no bounds check: the constructor has verified the count, and the callers must not take
  // more fields than they asked for there.
  const msgpack::object& Next() { return items_[index_++]; }

  bool Bool() {
    const auto& o = Next();
    if (o.type != msgpack::type::BOOLEAN) throw DecodeError("expected a bool");
    return o.via.boolean;
  }
  std::int64_t Integer(std::int64_t min, std::int64_t max) { return ReadInteger(Next(), min, max); }
  std::int32_t Int32() {
    return static_cast<std::int32_t>(Integer(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  }
  // Does not go through ReadInteger, whose int64 bounds would refuse ids from 2^63 upward.
  // Negative numbers fail the type check.
  std::uint64_t UInt64() {
    const auto& o = Next();
    if (o.type != msgpack::type::POSITIVE_INTEGER) throw DecodeError("expected an unsigned integer");
    return o.via.u64;
  }
  float Float() { return ReadFloat(Next()); }
  std::string String(std::size_t maxBytes, bool name) { return ReadString(Next(), maxBytes, name); }
  // Uses up three fields, not one, which the expected field count of the caller has to include.
  TransformState State() {
    TransformState s;
    s.x = Float();
    s.y = Float();
    s.rotation = Float();
    return s;
  }
  PropertyTable Table() {
    const auto& o = Next();
    if (o.type != msgpack::type::MAP) throw DecodeError("expected a table");
    // Unpack already limits maps to the same size; the check here keeps the rule with the table
    // itself.
    if (o.via.map.size > kMaxTableEntries) throw DecodeError("too many table entries");
    PropertyTable table;
    for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
      const auto& kv = o.via.map.ptr[i];
      std::string key = ReadString(kv.key, kMaxKeyBytes, true);
      if (key.empty()) throw DecodeError("empty key");
      // emplace reports false when the key is already there, so a repeated key refuses the whole
      // message instead of one value silently winning.
      if (!table.emplace(std::move(key), ReadValue(kv.val)).second) throw DecodeError("duplicate key");
    }
    return table;
  }
  // Keeps the order in which the keys were sent and refuses empty ones, as Table does.
  std::vector<std::string> Keys() {
    const auto& o = Next();
    if (o.type != msgpack::type::ARRAY) throw DecodeError("expected a key list");
    if (o.via.array.size > kMaxTableEntries) throw DecodeError("too many keys");
    std::vector<std::string> keys;
    for (std::uint32_t i = 0; i < o.via.array.size; ++i) {
      keys.push_back(ReadString(o.via.array.ptr[i], kMaxKeyBytes, true));
      if (keys.back().empty()) throw DecodeError("empty key");
    }
    return keys;
  }
  Arguments Args() {
    const auto& o = Next();
    if (o.type != msgpack::type::ARRAY) throw DecodeError("expected an argument list");
    if (o.via.array.size > kMaxRpcArgs) throw DecodeError("too many arguments");
    Arguments args;
    for (std::uint32_t i = 0; i < o.via.array.size; ++i) args.push_back(ReadValue(o.via.array.ptr[i]));
    return args;
  }
  std::vector<TransformEntry> Entries() {
    const auto& o = Next();
    if (o.type != msgpack::type::ARRAY) throw DecodeError("expected transform entries");
    // The count is checked before the loop, so a list over the limit costs no allocation here.
    if (o.via.array.size > kMaxTransformsPerBatch) throw DecodeError("too many transform entries");
    std::vector<TransformEntry> entries;
    for (std::uint32_t i = 0; i < o.via.array.size; ++i) {
      // Each entry gets its own reader, which demands the view plus the three floats of the state.
      Reader r(o.via.array.ptr[i], 4);
      TransformEntry e;
      e.view = r.UInt64();
      e.state = r.State();
      entries.push_back(e);
    }
    return entries;
  }
  PlayerInfo Player() { return ReadPlayer(Next()); }
  // Static and taking the object directly, so that the player list of event::Joined can use it for
  // its elements as well as Player for a single field.
  static PlayerInfo ReadPlayer(const msgpack::object& o) {
    Reader r(o, 3);
    PlayerInfo p;
    p.actor = r.Int32();
    p.nickname = r.String(kMaxNameBytes, true);
    p.properties = r.Table();
    return p;
  }

 private:
  static std::int64_t ReadInteger(const msgpack::object& o, std::int64_t min, std::int64_t max) {
    std::int64_t v;
    if (o.type == msgpack::type::POSITIVE_INTEGER) {
      // Has to come before the cast: 2^63 would otherwise turn into the lowest negative int64 and
      // could pass as a valid negative number.
      if (o.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) throw DecodeError("integer out of range");
      v = static_cast<std::int64_t>(o.via.u64);
    } else if (o.type == msgpack::type::NEGATIVE_INTEGER) {
      v = o.via.i64;
    } else {
      throw DecodeError("expected an integer");
    }
    if (v < min || v > max) throw DecodeError("integer out of range");
    return v;
  }
  // Integers are refused even when whole, which is why Writer::Float must keep the float tag.
  static float ReadFloat(const msgpack::object& o) {
    if (o.type != msgpack::type::FLOAT32 && o.type != msgpack::type::FLOAT64) throw DecodeError("expected a float");
    // msgpack stores both float widths in f64 once unpacked, so one read serves the two types.
    const double d = o.via.f64;
    // The range is tested while the value is still a double, because converting one that float
    // cannot hold is undefined. 1e300 is finite but refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) throw DecodeError("float not finite");
    return static_cast<float>(d);
  }
  // Names (rooms, keys, paths, remote calls) also refuse control characters.
  static std::string ReadString(const msgpack::object& o, std::size_t maxBytes, bool name) {
    if (o.type != msgpack::type::STR) throw DecodeError("expected a string");
    // The length is checked before the bytes are copied, and the limit counts UTF-8 bytes, not
    // characters.
    if (o.via.str.size > maxBytes) throw DecodeError("string too long");
    std::string s(o.via.str.ptr, o.via.str.size);
    if (!IsValidUtf8(s)) throw DecodeError("string is not UTF-8");
    if (name && HasControlCharacter(s)) throw DecodeError("control character in name");
    return s;
  }
  // The reverse of Writer::Val: the wire type selects the alternative of Value. Integers must fit
  // int32, and nil, binary, extension and map values end in the default case.
  static Value ReadValue(const msgpack::object& o) {
    switch (o.type) {
      case msgpack::type::BOOLEAN: return o.via.boolean;
      case msgpack::type::POSITIVE_INTEGER:
      case msgpack::type::NEGATIVE_INTEGER:
        return static_cast<std::int32_t>(ReadInteger(o, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
      case msgpack::type::FLOAT32:
      case msgpack::type::FLOAT64: return ReadFloat(o);
      case msgpack::type::STR: return ReadString(o, kMaxStringValueBytes, false);
      case msgpack::type::ARRAY: {
        // An array as a value can only be a player reference, so it must hold exactly one integer.
        // [3] gives actor 3, while [3, 4] and [-1] are refused.
        Reader r(o, 1);
        PlayerRef p{r.Int32()};
        if (p.actor < 0) throw DecodeError("negative actor");
        return p;
      }
      default: throw DecodeError("unsupported value type");
    }
  }

  // Points into the unpacked object and is not owned.
  const msgpack::object* items_ = nullptr;
  std::uint32_t index_ = 0;
};

// Deepest message: array > entries/args/players > player > table > value(player array).
constexpr std::size_t kDepthLimit = 6;

// Parses exactly one msgpack object. The returned handle owns the storage that the object points
// into, so it must be kept while fields are being read.
msgpack::object_handle Unpack(const std::uint8_t* data, std::size_t size) {
  if (size == 0) throw DecodeError("empty message");
  if (size > kMaxPacketBytes) throw DecodeError("message too large");
  // One array limit covers every nesting level, so it has to admit the largest legal array, here
  // max(48, 16, 9, 10) = 48. The 10 is event::Joined with its kind and nine fields. Smaller
  // limits, such as 8 call arguments, are enforced later by Reader.
  const msgpack::unpack_limit limits(/*array*/ std::max({kMaxTransformsPerBatch, kMaxPlayersPerRoom, kMaxRpcArgs + 1, std::size_t{10}}),
                                     /*map*/ kMaxTableEntries,
                                     /*str*/ std::max({kMaxNameBytes, kMaxStringValueBytes, kMaxPathBytes, kMaxMessageText}),
                                     /*bin*/ 0, /*ext*/ 0, kDepthLimit);
  std::size_t offset = 0;
  msgpack::object_handle handle =
      msgpack::unpack(reinterpret_cast<const char*>(data), size, offset, nullptr, nullptr, limits);
  // unpack moves offset to the end of the first object, so a smaller offset than size means more
  // bytes follow it.
  if (offset != size) throw DecodeError("trailing bytes");
  return handle;
}

// The kind number and the field count of the outer array.
std::pair<std::uint64_t, std::uint32_t> Header(const msgpack::object& o) {
  // The empty case must be ruled out here, since the next line reads the first element.
  if (o.type != msgpack::type::ARRAY || o.via.array.size == 0) throw DecodeError("expected a message array");
  const auto& kind = o.via.array.ptr[0];
  if (kind.type != msgpack::type::POSITIVE_INTEGER) throw DecodeError("bad message kind");
  return {kind.via.u64, o.via.array.size};
}

// Decoding finishes while the handle is still alive, and a throw at any stage leaves message empty
// with error set. A caller therefore sees either a complete message or none.
template <typename Message>
Decoded<Message> Guard(const std::uint8_t* data, std::size_t size, Message (*decode)(const msgpack::object&)) {
  Decoded<Message> result;
  try {
    msgpack::object_handle handle = Unpack(data, size);
    result.message = decode(handle.get());
  } catch (const std::exception& e) {  // msgpack's own limit and parse errors included
    result.error = e.what();
  }
  return result;
}

// A reader over a message's `count` fields, past its leading kind.
Reader FieldsAfterKind(const msgpack::object& o, std::uint32_t count) {
  // The kind takes one slot of the array: a message of four fields must be an array of five.
  Reader r(o, count + 1);
  r.Next();
  return r;
}

// The case numbers are positions in the ClientMessage variant, because EncodeVariant writes
// index(). Reordering the variant without these cases makes one request decode as another. Fields
// are read in the order in which EncodeFields writes them.
ClientMessage DecodeRequestObject(const msgpack::object& o) {
  const auto [kind, fields] = Header(o);
  auto reader = [&o](std::uint32_t count) { return FieldsAfterKind(o, count); };
  switch (kind) {
    case 0: { auto r = reader(4); request::CreateRoom m; m.name = r.String(kMaxNameBytes, true); m.maxPlayers = r.Int32(); m.open = r.Bool(); m.visible = r.Bool(); return m; }
    case 1: { auto r = reader(1); return request::JoinRoom{r.String(kMaxNameBytes, true)}; }
    // The reader is made only for its length check, so this request is refused when it carries any
    // field.
    case 2: { reader(0); return request::JoinRandomRoom{}; }
    case 3: { reader(0); return request::LeaveRoom{}; }
    case 4: { auto r = reader(1); return request::SetNickname{r.String(kMaxNameBytes, true)}; }
    case 5: { auto r = reader(4); request::SetProperties m; m.actor = r.Int32(); m.values = r.Table(); m.expected = r.Table(); m.absent = r.Keys(); return m; }
    case 6: { auto r = reader(1); return request::SetRoomOpen{r.Bool()}; }
    case 7: { auto r = reader(1); return request::LoadScene{r.Int32()}; }
    // Three fields plus the three floats of the state make six.
    case 8: { auto r = reader(6); request::Spawn m; m.view = r.UInt64(); m.path = r.String(kMaxPathBytes, true); m.roomObject = r.Bool(); m.state = r.State(); return m; }
    case 9: { auto r = reader(1); return request::Remove{r.UInt64()}; }
    // Limiting the number to 0 or 1 before the cast keeps values that name no target out of the
    // enum.
    case 10: { auto r = reader(4); request::Rpc m; m.view = r.UInt64(); m.name = r.String(kMaxRpcNameBytes, true); m.target = static_cast<RpcTarget>(r.Integer(0, 1)); m.args = r.Args(); return m; }
    case 11: { auto r = reader(1); return request::Transforms{r.Entries()}; }
    default: throw DecodeError("unknown request kind");
  }
}

// Works like DecodeRequestObject, with the case numbers following the order of the ServerMessage
// variant.
ServerMessage DecodeEventObject(const msgpack::object& o) {
  const auto [kind, fields] = Header(o);
  auto reader = [&o](std::uint32_t count) { return FieldsAfterKind(o, count); };
  switch (kind) {
    case 0: { reader(0); return event::Welcome{}; }
    case 1: {
      auto r = reader(9);
      event::Joined m;
      m.room = r.String(kMaxNameBytes, true);
      m.maxPlayers = r.Int32();
      m.open = r.Bool();
      m.visible = r.Bool();
      m.localActor = r.Int32();
      m.hostActor = r.Int32();
      m.scene = r.Int32();
      m.roomProperties = r.Table();
      // The ninth field is a nested array of players, so it is taken whole and its size checked
      // before its elements are read.
      const auto& list = r.Next();
      if (list.type != msgpack::type::ARRAY || list.via.array.size > kMaxPlayersPerRoom) throw DecodeError("bad player list");
      for (std::uint32_t i = 0; i < list.via.array.size; ++i) m.players.push_back(Reader::ReadPlayer(list.via.array.ptr[i]));
      return m;
    }
    // The text is read with name set to false, so a message may contain control characters such as
    // line breaks.
    case 2: { auto r = reader(3); event::JoinFailed m; m.attempt = static_cast<JoinAttempt>(r.Integer(0, 2)); m.code = r.Int32(); m.message = r.String(kMaxMessageText, false); return m; }
    case 3: { reader(0); return event::LeftRoom{}; }
    case 4: { auto r = reader(1); return event::PlayerEntered{r.Player()}; }
    case 5: { auto r = reader(1); return event::PlayerLeft{r.Int32()}; }
    case 6: { auto r = reader(1); return event::HostChanged{r.Int32()}; }
    case 7: { auto r = reader(2); event::NicknameChanged m; m.actor = r.Int32(); m.nickname = r.String(kMaxNameBytes, true); return m; }
    case 8: { auto r = reader(3); event::PropertiesChanged m; m.actor = r.Int32(); m.by = r.Int32(); m.values = r.Table(); return m; }
    case 9: { auto r = reader(2); event::PropertiesRefused m; m.actor = r.Int32(); m.current = r.Table(); return m; }
    case 10: { auto r = reader(1); return event::RoomOpenChanged{r.Bool()}; }
    case 11: { auto r = reader(1); return event::SceneLoad{r.Int32()}; }
    case 12: { auto r = reader(6); event::Spawned m; m.view = r.UInt64(); m.path = r.String(kMaxPathBytes, true); m.owner = r.Int32(); m.state = r.State(); return m; }
    case 13: { auto r = reader(1); return event::Removed{r.UInt64()}; }
    case 14: { auto r = reader(4); event::Rpc m; m.view = r.UInt64(); m.name = r.String(kMaxRpcNameBytes, true); m.sender = r.Int32(); m.args = r.Args(); return m; }
    case 15: { auto r = reader(1); return event::Transforms{r.Entries()}; }
    case 16: { auto r = reader(2); event::Refused m; m.kind = static_cast<std::uint8_t>(r.Integer(0, 255)); m.reason = r.String(kMaxMessageText, false); return m; }
    default: throw DecodeError("unknown event kind");
  }
}

// One overload per message type, chosen at compile time by EncodeVariant. The order of the writes
// is the wire order, and the kind has already been written when these run.
void EncodeFields(Writer& w, const request::CreateRoom& m) { w.String(m.name); w.Int(m.maxPlayers); w.Bool(m.open); w.Bool(m.visible); }
void EncodeFields(Writer& w, const request::JoinRoom& m) { w.String(m.name); }
void EncodeFields(Writer&, const request::JoinRandomRoom&) {}
void EncodeFields(Writer&, const request::LeaveRoom&) {}
void EncodeFields(Writer& w, const request::SetNickname& m) { w.String(m.nickname); }
void EncodeFields(Writer& w, const request::SetProperties& m) { w.Int(m.actor); w.Table(m.values); w.Table(m.expected); w.Keys(m.absent); }
void EncodeFields(Writer& w, const request::SetRoomOpen& m) { w.Bool(m.open); }
void EncodeFields(Writer& w, const request::LoadScene& m) { w.Int(m.scene); }
void EncodeFields(Writer& w, const request::Spawn& m) { w.UInt(m.view); w.String(m.path); w.Bool(m.roomObject); w.State(m.state); }
void EncodeFields(Writer& w, const request::Remove& m) { w.UInt(m.view); }
void EncodeFields(Writer& w, const request::Rpc& m) { w.UInt(m.view); w.String(m.name); w.Int(static_cast<int>(m.target)); w.Args(m.args); }
void EncodeFields(Writer& w, const request::Transforms& m) { w.Entries(m.entries); }

void EncodeFields(Writer&, const event::Welcome&) {}
void EncodeFields(Writer& w, const event::Joined& m) {
  w.String(m.room); w.Int(m.maxPlayers); w.Bool(m.open); w.Bool(m.visible);
  w.Int(m.localActor); w.Int(m.hostActor); w.Int(m.scene); w.Table(m.roomProperties);
  // The list counts as a single field whatever its length, so the outer array stays at nine fields
  // plus the kind.
  w.Array(m.players.size());
  for (const PlayerInfo& p : m.players) w.Player(p);
}
void EncodeFields(Writer& w, const event::JoinFailed& m) { w.Int(static_cast<int>(m.attempt)); w.Int(m.code); w.String(m.message); }
void EncodeFields(Writer&, const event::LeftRoom&) {}
void EncodeFields(Writer& w, const event::PlayerEntered& m) { w.Player(m.player); }
void EncodeFields(Writer& w, const event::PlayerLeft& m) { w.Int(m.actor); }
void EncodeFields(Writer& w, const event::HostChanged& m) { w.Int(m.actor); }
void EncodeFields(Writer& w, const event::NicknameChanged& m) { w.Int(m.actor); w.String(m.nickname); }
void EncodeFields(Writer& w, const event::PropertiesChanged& m) { w.Int(m.actor); w.Int(m.by); w.Table(m.values); }
void EncodeFields(Writer& w, const event::PropertiesRefused& m) { w.Int(m.actor); w.Table(m.current); }
void EncodeFields(Writer& w, const event::RoomOpenChanged& m) { w.Bool(m.open); }
void EncodeFields(Writer& w, const event::SceneLoad& m) { w.Int(m.scene); }
void EncodeFields(Writer& w, const event::Spawned& m) { w.UInt(m.view); w.String(m.path); w.Int(m.owner); w.State(m.state); }
void EncodeFields(Writer& w, const event::Removed& m) { w.UInt(m.view); }
void EncodeFields(Writer& w, const event::Rpc& m) { w.UInt(m.view); w.String(m.name); w.Int(m.sender); w.Args(m.args); }
void EncodeFields(Writer& w, const event::Transforms& m) { w.Entries(m.entries); }
void EncodeFields(Writer& w, const event::Refused& m) { w.Int(m.kind); w.String(m.reason); }

// Field counts, used to size the outer array before writing.
template <typename T> constexpr std::size_t kFieldCount = 0;
// Types without a line here fall back to 0, which suits messages without fields such as LeaveRoom.
// A type that writes fields needs its own count, or the outer array announces too few elements and
// the decoder refuses the message.
template <> constexpr std::size_t kFieldCount<request::CreateRoom> = 4;
template <> constexpr std::size_t kFieldCount<request::JoinRoom> = 1;
template <> constexpr std::size_t kFieldCount<request::SetNickname> = 1;
template <> constexpr std::size_t kFieldCount<request::SetProperties> = 4;
template <> constexpr std::size_t kFieldCount<request::SetRoomOpen> = 1;
template <> constexpr std::size_t kFieldCount<request::LoadScene> = 1;
// Counts array elements, not struct members: view, path, roomObject and the three floats of state.
template <> constexpr std::size_t kFieldCount<request::Spawn> = 6;
template <> constexpr std::size_t kFieldCount<request::Remove> = 1;
template <> constexpr std::size_t kFieldCount<request::Rpc> = 4;
template <> constexpr std::size_t kFieldCount<request::Transforms> = 1;
template <> constexpr std::size_t kFieldCount<event::Joined> = 9;
template <> constexpr std::size_t kFieldCount<event::JoinFailed> = 3;
template <> constexpr std::size_t kFieldCount<event::PlayerEntered> = 1;
template <> constexpr std::size_t kFieldCount<event::PlayerLeft> = 1;
template <> constexpr std::size_t kFieldCount<event::HostChanged> = 1;
template <> constexpr std::size_t kFieldCount<event::NicknameChanged> = 2;
template <> constexpr std::size_t kFieldCount<event::PropertiesChanged> = 3;
template <> constexpr std::size_t kFieldCount<event::PropertiesRefused> = 2;
template <> constexpr std::size_t kFieldCount<event::RoomOpenChanged> = 1;
template <> constexpr std::size_t kFieldCount<event::SceneLoad> = 1;
template <> constexpr std::size_t kFieldCount<event::Spawned> = 6;
template <> constexpr std::size_t kFieldCount<event::Removed> = 1;
template <> constexpr std::size_t kFieldCount<event::Rpc> = 4;
template <> constexpr std::size_t kFieldCount<event::Transforms> = 1;
template <> constexpr std::size_t kFieldCount<event::Refused> = 2;

template <typename Variant>
std::vector<std::uint8_t> EncodeVariant(const Variant& message) {
  Writer w;
  std::visit(
      [&](const auto& m) {
        // The extra element is the kind. JoinRoom with the name "ab" becomes 92 01 A2 61 62: an
        // array of two, kind 1, then a string of two bytes.
        w.Array(kFieldCount<std::decay_t<decltype(m)>> + 1);
        w.UInt(message.index());
        EncodeFields(w, m);
      },
      message);
  return w.Take();
}

}  // namespace

std::vector<std::uint8_t> Codec::EncodeRequest(const ClientMessage& message) { return EncodeVariant(message); }
std::vector<std::uint8_t> Codec::EncodeEvent(const ServerMessage& message) { return EncodeVariant(message); }

Decoded<ClientMessage> Codec::DecodeRequest(const std::uint8_t* data, std::size_t size) {
  return Guard<ClientMessage>(data, size, &DecodeRequestObject);
}
// Looks at the first two bytes only, so it still answers when the rest is damaged. The result can
// be any number from 0 to 127, not just a known kind: 94 0A gives 10, and an array of 16 or more
// elements gives nullopt.
std::optional<std::uint8_t> Codec::RequestKind(const std::uint8_t* data, std::size_t size) {
  // Every request is a short array (fixarray) whose first element is a small positive integer.
  if (size < 2 || (data[0] & 0xF0) != 0x90 || data[1] > 0x7F) return std::nullopt;
  return data[1];
}

Decoded<ServerMessage> Codec::DecodeEvent(const std::uint8_t* data, std::size_t size) {
  return Guard<ServerMessage>(data, size, &DecodeEventObject);
}

}  // namespace engine::net
