#pragma once

namespace engine::net {

// ENet's global set-up, counted so the relay and clients in one process share it.
class EnetLibrary {
 public:
  static void Acquire();
  static void Release();
};

}  // namespace engine::net
