#pragma once
// A store purchase service: products are registered at start-up, a purchase asks the player and
// then calls the listener back. Every callback arrives on the main thread, from the call that
// caused it or from a button of the store's own confirmation.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ProductType { Consumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// The products to register, built before initialisation.
struct StoreConfiguration {
  std::vector<ProductDefinition> products;
  void AddProduct(std::string id, ProductType type) { products.push_back({std::move(id), type}); }
};

struct StoreProduct {
  ProductDefinition definition;
  std::string storeSpecificId;
  bool availableToPurchase = false;
};

enum class InitializationFailureReason { PurchasingUnavailable };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  Unknown
};
/// The listener's answer to a delivered purchase: Pending asks for it again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view ReasonName(InitializationFailureReason reason);
std::string_view ReasonName(PurchaseFailureReason reason);

/// The registered products and the purchase operation, handed over on initialisation.
class StoreController {
 public:
  virtual ~StoreController() = default;
  /// Null when no product of that id was registered.
  virtual const StoreProduct* WithId(std::string_view id) const = 0;
  virtual void InitiatePurchase(const StoreProduct& product) = 0;
};

/// What a store offers besides purchases.
class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  /// True for a store that charges no money.
  virtual bool IsTestStore() const = 0;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  /// Called once per confirmed purchase; one not answered Complete comes again at the next initialisation.
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class StorePlatform {
 public:
  virtual ~StorePlatform() = default;
  /// Registers the products and answers through `listener`, which stays until detached.
  virtual void Initialize(StoreConfiguration configuration, StoreListener& listener) = 0;
  /// Stops calling `listener` (it is going away).
  virtual void Detach(StoreListener& listener) = 0;
};

/// The process-wide store; the program installs one at start-up.
class Store {
 public:
  static void Install(std::unique_ptr<StorePlatform> platform);
  /// Null when none is installed.
  static StorePlatform* Installed();
};

}  // namespace engine
