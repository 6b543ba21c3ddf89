// A line-driven client for the multi-process tests: commands on stdin, one event per line on
// stdout. Values are written t:v with t one of b, i, f, s, p (bool, int, float, string, player).
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/net/Limits.h"
#include "engine/net/NetworkClient.h"

using namespace engine::net;

namespace {

// The branches are chosen at compile time by exact type, so a bool is not printed as an int; what
// is left over is a player, shown by actor number.
std::string Show(const Value& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        // A float goes through a stream for its short form: 0.25 prints as f:0.25, where to_string
        // would give 0.250000.
        if constexpr (std::is_same_v<T, bool>) return std::string("b:") + (x ? "1" : "0");
        else if constexpr (std::is_same_v<T, std::int32_t>) return "i:" + std::to_string(x);
        else if constexpr (std::is_same_v<T, float>) { std::ostringstream o; o << "f:" << x; return o.str(); }
        else if constexpr (std::is_same_v<T, std::string>) return "s:" + x;
        else return "p:" + std::to_string(x.actor);
      },
      v);
}

std::string Show(const PropertyTable& t) {
  std::string out;
  for (const auto& [k, v] : t) {
    if (!out.empty()) out += ',';
    out.append(k).append("=").append(Show(v));
  }
  // A dash keeps the field in the line when the table is empty.
  return out.empty() ? "-" : out;
}

// Reverses Show: "i:4" has the type letter i and the body 4. stol and stof throw when the body
// holds no number, so commands must be well formed.
Value Parse(const std::string& text) {
  // substr(2) would throw on a one-character text; with the test, "s:" and shorter texts give an
  // empty body.
  const std::string body = text.size() > 2 ? text.substr(2) : "";
  switch (text.empty() ? 's' : text[0]) {
    case 'b': return body == "1";
    case 'i': return static_cast<std::int32_t>(std::stol(body));
    case 'f': return std::stof(body);
    case 'p': return PlayerRef{static_cast<std::int32_t>(std::stol(body))};
    default: return body;
  }
}

// key=t:v,key=t:v
PropertyTable ParseTable(const std::string& text) {
  PropertyTable table;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    const auto eq = item.find('=');
    // Cut at the first =, so a value may hold more of them. An item without = is dropped, and a
    // repeated key keeps its last value. Commas end items, so a string value cannot contain one.
    if (eq != std::string::npos) table[item.substr(0, eq)] = Parse(item.substr(eq + 1));
  }
  return table;
}

void Emit(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  // On a pipe stdout is buffered in blocks, so without the flush a waiting test would not see the
  // line.
  std::fflush(stdout);
}

// Turns network callbacks into printed lines. The first word tells the event apart and the fields
// follow after spaces, so a test can wait for a prefix such as "props 2 ".
class Printer : public NetworkListener {
 public:
  explicit Printer(NetworkClient& c) : c_(c) {}
  void OnConnectedToMaster() override { Emit("connected"); }
  void OnDisconnected() override { Emit("disconnected"); }
  void OnJoinedRoom() override {
    std::string players;
    for (const NetPlayer& p : c_.Players()) {
      if (!players.empty()) players += ',';
      players += std::to_string(p.actor);
    }
    Emit("joined " + c_.RoomName() + " actor=" + std::to_string(c_.LocalPlayer()->actor) + " host=" + (c_.IsHost() ? "1" : "0") +
         " players=" + players + " scene=" + std::to_string(c_.CurrentScene()));
  }
  void OnCreateRoomFailed(std::int32_t code, const std::string&) override { Emit("create-failed " + std::to_string(code)); }
  void OnJoinRoomFailed(std::int32_t code, const std::string&) override { Emit("join-failed " + std::to_string(code)); }
  void OnJoinRandomFailed(std::int32_t code, const std::string&) override { Emit("random-failed " + std::to_string(code)); }
  void OnLeftRoom() override { Emit("left"); }
  void OnPlayerEnteredRoom(const NetPlayer& p) override { Emit("entered " + std::to_string(p.actor) + " " + p.nickname); }
  void OnPlayerLeftRoom(const NetPlayer& p) override { Emit("player-left " + std::to_string(p.actor)); }
  void OnHostSwitched(const NetPlayer& p) override {
    Emit("host " + std::to_string(p.actor) + (p.isLocal ? " me" : ""));
  }
  void OnPlayerPropertiesChanged(const NetPlayer& p, const PropertyTable& changed) override {
    Emit("props " + std::to_string(p.actor) + " " + Show(changed));
  }
  void OnRoomPropertiesChanged(const PropertyTable& changed) override { Emit("roomprops " + Show(changed)); }
  void OnRoomOpenChanged(bool open) override { Emit(std::string("open ") + (open ? "1" : "0")); }
  void OnSceneLoadRequested(std::int32_t scene) override { Emit("scene " + std::to_string(scene)); }
  void OnObjectSpawned(const NetObject& o) override {
    Emit("spawned " + std::to_string(o.view) + " " + o.path + " " + std::to_string(o.owner) + " " + std::to_string(o.state.x) +
         " " + std::to_string(o.state.y));
  }
  void OnObjectRemoved(ViewId view) override { Emit("removed " + std::to_string(view)); }
  void OnRpc(ViewId view, const std::string& name, const Arguments& args, std::int32_t sender) override {
    std::string line = "rpc ";
    line.append(std::to_string(view)).append(" ").append(name).append(" ").append(std::to_string(sender));
    for (const Value& a : args) line.append(" ").append(Show(a));
    Emit(line);
  }
  // to_string widens the 8-bit kind to int, so it prints as a number and not as a character.
  void OnRefused(std::uint8_t kind, const std::string& reason) override { Emit("refused " + std::to_string(kind) + " " + reason); }

 private:
  NetworkClient& c_;
};

// Empty text gives no keys, which cas relies on when its last word is left out.
std::vector<std::string> ParseKeys(const std::string& text) {
  std::vector<std::string> keys;
  std::stringstream in(text);
  std::string key;
  while (std::getline(in, key, ',')) keys.push_back(key);
  return keys;
}

// Requests sent raw, past the client's checks, so the tests reach the relay's own rules;
// delivery, when given, overrides the channel and reliability.
bool RunRaw(NetworkClient& c, std::istringstream& in, std::optional<NetworkClient::Delivery> delivery = std::nullopt) {
  std::string op;
  in >> op;
  auto send = [&](const ClientMessage& m) { return c.SendRaw(m, delivery); };
  if (op == "spawn") {
    ViewId view; std::string path; int room;
    in >> view >> path >> room;
    // The view id comes from the command and not from the client, so a test can ask for an id of
    // its choosing; the position stays zero.
    return send(request::Spawn{view, path, room != 0, {}});
  }
  if (op == "remove") { ViewId view; in >> view; return send(request::Remove{view}); }
  if (op == "setp") { int actor; std::string t; in >> actor >> t; return send(request::SetProperties{actor, ParseTable(t), {}, {}}); }
  if (op == "cas") {  // cas ACTOR VALUES EXPECTED|- [ABSENT-KEYS]
    int actor; std::string values, expected, absent;
    in >> actor >> values >> expected >> absent;
    // For "cas 2 kills=i:5 kills=i:4" the request sets kills to 5 and expects 4. A dash means
    // nothing is expected, and a missing fourth word leaves the absent list empty.
    return send(request::SetProperties{actor, ParseTable(values), expected == "-" ? PropertyTable{} : ParseTable(expected), ParseKeys(absent)});
  }
  if (op == "nick") { std::string n; in >> n; return send(request::SetNickname{n}); }
  if (op == "create") { std::string n; in >> n; return send(request::CreateRoom{n, 4, true, true}); }
  if (op == "join") { std::string n; in >> n; return send(request::JoinRoom{n}); }
  if (op == "open") { int open; in >> open; return send(request::SetRoomOpen{open != 0}); }
  if (op == "load") { int scene; in >> scene; return send(request::LoadScene{scene}); }
  if (op == "transform") {
    ViewId view; float x, y;
    in >> view >> x >> y;
    return send(request::Transforms{{TransformEntry{view, {x, y, 0}}}});
  }
  if (op == "rpc") {
    ViewId view; std::string name, target, arg;
    in >> view >> name >> target;
    Arguments args;
    while (in >> arg) args.push_back(Parse(arg));
    return send(request::Rpc{view, name, target == "host" ? RpcTarget::Host : RpcTarget::All, args});
  }
  if (op == "bytes") {  // bytes N: N bytes of junk as one reliable message
    std::size_t n; in >> n;
    // 0xC1 is unused in msgpack, so these bytes cannot decode as a message. They go out on the
    // reliable channel unless rawvia chose another delivery.
    return c.SendRawBytes(std::vector<std::uint8_t>(n, 0xC1), delivery.value_or(NetworkClient::Delivery{kReliableChannel, true}));
  }
  return false;
}

// Runs one command line. False means an unknown command or a call the client turned down, and main
// then prints an error line with the command. Calls whose result is not used here return true.
bool Run(NetworkClient& c, const std::string& line) {
  std::istringstream in(line);
  std::string cmd;
  in >> cmd;
  if (cmd == "connect") { std::string host; int port; in >> host >> port; return c.Connect(host, static_cast<std::uint16_t>(port)); }
  if (cmd == "nick") { std::string n; in >> n; return c.SetNickname(n); }
  if (cmd == "create") {
    std::string name; int max, open, visible;
    in >> name >> max >> open >> visible;
    // True says just that the call was made; the outcome comes later as a joined or create-failed
    // line.
    c.CreateRoom(name, RoomOptions{max, open != 0, visible != 0});
    return true;
  }
  if (cmd == "join") { std::string name; in >> name; c.JoinRoom(name); return true; }
  if (cmd == "random") { c.JoinRandomRoom(); return true; }
  if (cmd == "leave") { c.LeaveRoom(); return true; }
  if (cmd == "setp") { int actor; std::string t; in >> actor >> t; return c.SetPlayerProperties(actor, ParseTable(t)); }
  if (cmd == "setroom") { std::string t; in >> t; return c.SetRoomProperties(ParseTable(t)); }
  if (cmd == "raise") {
    int actor, times; std::string key;
    in >> actor >> key >> times;
    bool ok = true;
    // The call stands before && so that one refused raise does not skip the rest; ok ends false if
    // one of them failed.
    for (int i = 0; i < times; ++i) ok = c.RaisePlayerProperty(actor, key) && ok;
    return ok;
  }
  if (cmd == "open") { int open; in >> open; return c.SetRoomOpen(open != 0); }
  if (cmd == "load") { int scene; in >> scene; return c.LoadScene(scene); }
  if (cmd == "spawn") {
    std::string path; int room; float x, y;
    in >> path >> room >> x >> y;
    const ViewId view = c.Spawn(path, {x, y, 0}, room != 0);
    // Later commands need this id. A failed spawn prints view 0, and main adds the error line.
    Emit("view " + std::to_string(view));
    return view != 0;
  }
  if (cmd == "remove") { ViewId view; in >> view; return c.Remove(view); }
  if (cmd == "transform") { ViewId view; float x, y; in >> view >> x >> y; c.SetTransform(view, {x, y, 0}); return true; }
  if (cmd == "rpc") {
    ViewId view; std::string name, target, arg;
    in >> view >> name >> target;
    Arguments args;
    while (in >> arg) args.push_back(Parse(arg));
    return c.SendRpc(view, name, target == "host" ? RpcTarget::Host : RpcTarget::All, args);
  }
  if (cmd == "props") {
    int actor; in >> actor;
    const NetPlayer* p = c.FindPlayer(actor);
    // Actor 0 stands for the room. An unknown actor prints none, which differs from the dash for a
    // known player with an empty table.
    Emit("table " + std::to_string(actor) + " " + (actor == 0 ? Show(c.RoomProperties()) : p ? Show(p->Properties()) : "none"));
    return true;
  }
  if (cmd == "state") {
    std::string players;
    for (const NetPlayer& p : c.Players()) {
      if (!players.empty()) players += ',';
      players.append(std::to_string(p.actor)).append(":").append(p.nickname);
    }
    Emit("state room=" + c.RoomName() + " host=" + (c.IsHost() ? "1" : "0") + " players=" + players +
         " objects=" + std::to_string(c.Objects().size()) + " open=" + (c.RoomOpen() ? "1" : "0") +
         " scene=" + std::to_string(c.CurrentScene()));
    return true;
  }
  if (cmd == "sample") {
    ViewId view; in >> view;
    const TransformState s = c.SampleTransform(view);
    Emit("sample " + std::to_string(s.x) + " " + std::to_string(s.y));
    return true;
  }
  if (cmd == "raw") return RunRaw(c, in);
  if (cmd == "rawvia") {  // rawvia CHANNEL RELIABLE(0/1) OP ...
    // Read as int, since >> into an 8-bit type would take a single character. The stream is then
    // at OP, so "rawvia 1 0 transform 5 2 3" sends on channel 1 unreliably.
    int channel, reliable;
    in >> channel >> reliable;
    return RunRaw(c, in, NetworkClient::Delivery{static_cast<std::uint8_t>(channel), reliable != 0});
  }
  if (cmd == "flood") {  // flood N COMMAND ...: the same command N times
    int n; in >> n;
    std::string rest;
    std::getline(in, rest);
    bool ok = true;
    // The repeats run back to back, with no Service call from main in between, so they form one
    // burst. rest starts with a space, which >> skips in the nested Run.
    for (int i = 0; i < n; ++i) ok = Run(c, rest) && ok;
    return ok;
  }
  if (cmd == "freeze") {  // stop servicing the connection (nothing is acknowledged) for MS
    int ms; in >> ms;
    // main services the connection on this same thread, so sleeping here is what stops it.
    // Milliseconds become microseconds: 250 turns into 250000.
    usleep(static_cast<useconds_t>(ms) * 1000);
    return true;
  }
  // rest keeps its leading space, so "echo done" prints "echo done". As commands run in order, the
  // line tells a test that the earlier ones have been carried out.
  if (cmd == "echo") { std::string rest; std::getline(in, rest); Emit("echo" + rest); return true; }
  return false;
}

}  // namespace

// One thread serves both stdin and the network: a turn runs the commands that have arrived and
// then calls Service.
int main() {
  NetworkClient client;
  Printer printer(client);
  client.AddListener(&printer);
  std::string pending;
  for (;;) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    // Waits about 1 ms at most, so that a quiet stdin does not hold up Service.
    if (poll(&fd, 1, 1) > 0) {
      char buffer[4096];
      const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
      // The test closing its end of the pipe ends the client too.
      if (n <= 0) break;
      pending.append(buffer, static_cast<std::size_t>(n));
      std::size_t eol;
      // One read may bring several commands or part of one; an unfinished line waits in pending
      // for the next read.
      while ((eol = pending.find('\n')) != std::string::npos) {
        const std::string line = pending.substr(0, eol);
        pending.erase(0, eol + 1);
        if (line == "quit") return 0;
        if (!line.empty() && !Run(client, line)) Emit("error " + line);
      }
    }
    client.Service();
  }
  return 0;
}
