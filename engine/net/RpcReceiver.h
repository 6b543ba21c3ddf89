#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/net/NetworkClient.h"

namespace engine::net {

// Mixed into a component that handles remote calls. It registers each handler under the
// call's name (RegisterRpc("RPC_AtivarMuzzle", &Ship::RPC_AtivarMuzzle) in Awake); the
// object's NetworkView runs every handler of that name on its components. Parameters may be
// bool, int, float, std::string and const NetPlayer* (the receiving peer's own record of
// that player, null if it has left); a call whose arguments do not fit is skipped and logged.
class RpcReceiver {
 public:
  virtual ~RpcReceiver() = default;

  // Runs the handler for name, if this component has one; false when it has none.
  bool InvokeRpc(const std::string& name, const Arguments& args, const NetworkClient& client);

 protected:
  template <class C, class... A>
  void RegisterRpc(const std::string& name, void (C::*handler)(A...)) {
    C* self = static_cast<C*>(this);
    handlers_[name] = [self, handler, name](const Arguments& args, const NetworkClient& client) {
      if (args.size() != sizeof...(A)) {
        spdlog::warn("net: {} wants {} arguments, got {}", name, sizeof...(A), args.size());
        return;
      }
      Call<std::decay_t<A>...>(self, handler, args, client, name, std::index_sequence_for<A...>{});
    };
  }

 private:
  template <class T>
  static std::optional<T> As(const Value& value, const NetworkClient& client) {
    if constexpr (std::is_same_v<T, const NetPlayer*>) {
      const auto* ref = std::get_if<PlayerRef>(&value);
      if (!ref) return std::nullopt;
      return client.FindPlayer(ref->actor);
    } else if constexpr (std::is_same_v<T, int>) {
      const auto* v = std::get_if<std::int32_t>(&value);
      return v ? std::optional<T>(*v) : std::nullopt;
    } else {
      const auto* v = std::get_if<T>(&value);
      return v ? std::optional<T>(*v) : std::nullopt;
    }
  }

  template <class... T, class C, class H, std::size_t... I>
  static void Call(C* self, H handler, const Arguments& args, const NetworkClient& client, const std::string& name,
                   std::index_sequence<I...>) {
    std::tuple<std::optional<T>...> values{As<T>(args[I], client)...};
    if (!(std::get<I>(values).has_value() && ...)) {
      spdlog::warn("net: {}: argument types do not match", name);
      return;
    }
    (self->*handler)(*std::get<I>(values)...);
  }

  std::map<std::string, std::function<void(const Arguments&, const NetworkClient&)>> handlers_;
};

}  // namespace engine::net
