#pragma once
// The local test store's purchase confirmation drawn over the game. It belongs to the store, not
// to a scene, so it stays across loads.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class World;

class StoreConfirmOverlay {
 public:
  static constexpr const char* kName = "TestStore";
  static constexpr const char* kBuyButton = "TestStore.Buy";
  static constexpr const char* kCancelButton = "TestStore.Cancel";

  static GameObject& Open(World& world, const std::string& title, const std::string& price, std::function<void()> onBuy,
                          std::function<void()> onCancel);
  /// Removes every confirmation of `world` at the end of the frame.
  static void Close(World& world);
};

}  // namespace engine
