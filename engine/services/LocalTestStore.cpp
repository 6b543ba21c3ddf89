/*
 * Plays the part of a store for testing: products come from a fixed list and the player confirms
 * each purchase in an overlay. Initialize must come first, as it sets the listener and the
 * products that InitiatePurchase checks. A confirmed purchase is recorded, handed to the listener
 * and removed only when the listener answers Complete. Whatever is still recorded is delivered
 * again at the next Initialize.
 */
#include "engine/services/LocalTestStore.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/services/StoreConfirmOverlay.h"

namespace engine {

std::unique_ptr<LocalTestStore> LocalTestStore::Open(const std::filesystem::path& dataDir,
                                                     std::vector<TestListing> listings) {
  return std::unique_ptr<LocalTestStore>(new LocalTestStore(std::move(listings), PendingPurchases::Open(dataDir)));
}

std::unique_ptr<LocalTestStore> LocalTestStore::InMemory(std::vector<TestListing> listings) {
  return std::unique_ptr<LocalTestStore>(new LocalTestStore(std::move(listings), PendingPurchases::InMemory()));
}

std::unique_ptr<LocalTestStore> LocalTestStore::Unavailable() {
  // The null pending store is what makes Initialize report PurchasingUnavailable.
  return std::unique_ptr<LocalTestStore>(new LocalTestStore({}, nullptr));
}

LocalTestStore::LocalTestStore(std::vector<TestListing> listings, std::unique_ptr<PendingPurchases> pending)
    : listings_(std::move(listings)), pending_(std::move(pending)) {}

LocalTestStore::~LocalTestStore() { CloseConfirmation(); }

void LocalTestStore::Initialize(StoreConfiguration configuration, StoreListener& listener) {
  if (!pending_) {
    listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    return;
  }
  listener_ = &listener;
  products_.clear();
  for (ProductDefinition& d : configuration.products) {
    const bool listed =
        std::any_of(listings_.begin(), listings_.end(), [&](const TestListing& l) { return l.id == d.id; });
    // A configured product without a listing is still added, marked as not available, so
    // InitiatePurchase can refuse it.
    products_.push_back({d, "test." + d.id, listed});
  }
  // The products are filled in before this call, since the listener receives the store itself and
  // may use it at once.
  listener.OnInitialized(*this, *this);
  // Purchases confirmed before an earlier session ended without an answer.
  for (const PendingPurchases::Purchase& p : pending_->All())
    if (const StoreProduct* product = WithId(p.productId); product && listener_) Deliver(*product, p.transaction);
}

void LocalTestStore::Detach(StoreListener& listener) {
  // Only the current listener can detach itself; a late call from an earlier one changes nothing.
  if (listener_ == &listener) listener_ = nullptr;
}

const StoreProduct* LocalTestStore::WithId(std::string_view id) const {
  auto it =
      std::find_if(products_.begin(), products_.end(), [id](const StoreProduct& p) { return p.definition.id == id; });
  return it == products_.end() ? nullptr : &*it;
}

void LocalTestStore::InitiatePurchase(const StoreProduct& product) {
  if (!listener_) return;
  // Looks the product up again by id, so availability comes from the store's own entry and not
  // from the caller's object.
  const StoreProduct* known = WithId(product.definition.id);
  if (!known || !known->availableToPurchase) {
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  if (awaiting_) {
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  awaiting_ = *known;
  // Always found: `availableToPurchase` was set from this same list, so the result is used without
  // a check.
  const auto listing = std::find_if(listings_.begin(), listings_.end(),
                                    [&](const TestListing& l) { return l.id == known->definition.id; });
  // Without a current world no overlay opens, but the purchase stays awaited until Confirm or
  // Cancel.
  if (World* world = World::Current())
    StoreConfirmOverlay::Open(
        *world, listing->title, listing->price, [this] { Confirm(); }, [this] { Cancel(); });
}

void LocalTestStore::Confirm() {
  if (!awaiting_) return;
  // Copied because CloseConfirmation resets `awaiting_`. With it cleared before the callback, the
  // listener can start another purchase from there.
  const StoreProduct product = *awaiting_;
  CloseConfirmation();
  // Recorded before delivery, so a game that dies (or lets go of the store) before answering
  // gets it again at its next start.
  const std::optional<std::int64_t> transaction = pending_->Add(product.definition.id);
  // Tested only after the record is written, so a purchase confirmed with no listener waits for
  // the next Initialize.
  if (!listener_) return;
  if (!transaction) {
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
    return;
  }
  Deliver(product, *transaction);
}

void LocalTestStore::Cancel() {
  if (!awaiting_) return;
  const StoreProduct product = *awaiting_;
  CloseConfirmation();
  if (listener_) listener_->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
}

// Needs a listener; both callers check for one first.
void LocalTestStore::Deliver(const StoreProduct& product, std::int64_t transaction) {
  if (listener_->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
    pending_->Remove(transaction);
  else
    spdlog::debug("test store: purchase {} of {} left pending", transaction, product.definition.id);
}

void LocalTestStore::CloseConfirmation() {
  // The overlay is closed only while a purchase is awaited, so calling this at any other time does
  // nothing.
  if (awaiting_ && World::Current()) StoreConfirmOverlay::Close(*World::Current());
  awaiting_.reset();
}

}  // namespace engine
