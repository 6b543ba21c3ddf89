#pragma once
// The one persistent purchase manager: registers the three coin packs with the store, starts a
// purchase when a pack button is tapped and credits the coins when the store confirms it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/services/StorePlatform.h"

namespace engine {
class AudioClip;
}

namespace swarmfire {

class IAPManager : public engine::Component, public engine::StoreListener {
 public:
  static IAPManager* Instance;
  static engine::StoreController* m_StoreController;
  static engine::StoreExtensions* m_StoreExtensionProvider;
  static inline const std::string PRODUCT_coins500 = "coins500";
  static inline const std::string PRODUCT_coins1000 = "coins1000";
  static inline const std::string PRODUCT_coins3000 = "coins3000";

  std::shared_ptr<engine::AudioClip> somCoins;

  /// Coins a product credits; 0 for any other id.
  static int MoedasDoProduto(std::string_view productId);

  /// Only the first manager lives; later copies destroy themselves at once.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitializePurchasing();
  bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
  void Buy500Coins() { BuyProductID(PRODUCT_coins500); }
  void Buy1000Coins() { BuyProductID(PRODUCT_coins1000); }
  void Buy3000Coins() { BuyProductID(PRODUCT_coins3000); }

  void OnInitialized(engine::StoreController& controller, engine::StoreExtensions& extensions) override;
  void OnInitializeFailed(engine::InitializationFailureReason reason) override;
  engine::PurchaseProcessingResult ProcessPurchase(const engine::StoreProduct& product) override;
  void OnPurchaseFailed(const engine::StoreProduct& product, engine::PurchaseFailureReason reason) override;

 private:
  void BuyProductID(const std::string& productId);
  /// Recolours every visible price label after the balance changed.
  void AtualizarPrecos();
};

}  // namespace swarmfire
