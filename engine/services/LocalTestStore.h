#pragma once
// The store of this machine: a test store that charges nothing. A purchase shows a confirmation,
// clearly marked as a local test store, over the current world; Buy records the purchase and
// delivers it, Cancel reports a cancellation. A purchase not yet answered Complete is delivered
// again when the store is next initialised. Built unavailable, it stands for a phone without a
// store: initialisation fails.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/PendingPurchases.h"
#include "engine/services/StorePlatform.h"

namespace engine {

/// How the store lists a product on its confirmation.
struct TestListing {
  std::string id, title, price;
};

class LocalTestStore : public StorePlatform, public StoreController, public StoreExtensions {
 public:
  /// Keeps unanswered purchases in PendingPurchases::kFileName inside `dataDir`.
  static std::unique_ptr<LocalTestStore> Open(const std::filesystem::path& dataDir, std::vector<TestListing> listings);
  static std::unique_ptr<LocalTestStore> InMemory(std::vector<TestListing> listings);
  static std::unique_ptr<LocalTestStore> Unavailable();

  /// Removes a confirmation still on show.
  ~LocalTestStore() override;

  void Initialize(StoreConfiguration configuration, StoreListener& listener) override;
  void Detach(StoreListener& listener) override;
  const StoreProduct* WithId(std::string_view id) const override;
  void InitiatePurchase(const StoreProduct& product) override;
  bool IsTestStore() const override { return true; }

  /// The product whose confirmation is on show, if any.
  const std::optional<StoreProduct>& awaiting() const { return awaiting_; }
  /// The player's answers on the confirmation.
  void Confirm();
  void Cancel();

 private:
  LocalTestStore(std::vector<TestListing> listings, std::unique_ptr<PendingPurchases> pending);
  void Deliver(const StoreProduct& product, std::int64_t transaction);
  void CloseConfirmation();

  std::vector<TestListing> listings_;
  std::unique_ptr<PendingPurchases> pending_;  // null when unavailable
  std::vector<StoreProduct> products_;
  StoreListener* listener_ = nullptr;
  std::optional<StoreProduct> awaiting_;
};

}  // namespace engine
