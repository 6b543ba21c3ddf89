/*
 * Holds the process's one store platform in a function-local static, made on first use, and gives
 * names to the failure reasons.
 */
#include "engine/services/StorePlatform.h"

namespace engine {
namespace {

std::unique_ptr<StorePlatform>& Slot() {
  static std::unique_ptr<StorePlatform> platform;
  return platform;
}

}  // namespace

// Takes ownership and destroys the platform installed before, so pointers got earlier from
// Installed must not be used afterwards. Passing null leaves no store installed.
void Store::Install(std::unique_ptr<StorePlatform> platform) { Slot() = std::move(platform); }

StorePlatform* Store::Installed() { return Slot().get(); }

std::string_view ReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
  }
  return "Unknown";
}

std::string_view ReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  // Reached only by a value outside the enumerators; it reads the same as the Unknown reason.
  return "Unknown";
}

}  // namespace engine
