/*
 * Turns confirmed store purchases into saved coins. The first instance to wake claims the static
 * pointer, and its start asks the installed store to initialise with the three coin packs. The
 * store answers through the listener callbacks, and success there sets the two static handles. A
 * buy request goes on only while both handles are set, and coins are credited in the later
 * purchase callback, not at the tap.
 */
#include "game/frontend/IAPManager.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/frontend/BuySkinScript.h"
#include "game/frontend/BuyTrailScript.h"
#include "game/frontend/MuteSwitch.h"
#include "game/frontend/UparItemLoja.h"
#include "game/shared/Chaves.h"

namespace swarmfire {
namespace {

// One item failing to refresh must not keep the others stale.
template <class Item, class Base>
void RefreshAll(engine::World& world, void (Base::*refresh)()) {
  // Base is deduced apart from Item because the address of an inherited method carries the type of
  // the class that declares it.
  for (Item* item : world.FindObjectsOfType<Item>()) {
    try {
      (item->*refresh)();
    } catch (const std::exception& e) {
      spdlog::debug("price refresh failed: {}", e.what());
    }
  }
}

}  // namespace

IAPManager* IAPManager::Instance = nullptr;
engine::StoreController* IAPManager::m_StoreController = nullptr;
engine::StoreExtensions* IAPManager::m_StoreExtensionProvider = nullptr;

// Zero doubles as the unknown-product mark that ProcessPurchase tests, so a new pack needs a line
// here as well as a place in the registration list of InitializePurchasing.
int IAPManager::MoedasDoProduto(std::string_view productId) {
  if (productId == PRODUCT_coins500) return 500;
  if (productId == PRODUCT_coins1000) return 1000;
  if (productId == PRODUCT_coins3000) return 3000;
  return 0;
}

void IAPManager::Awake() {
  if (Instance) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void IAPManager::Start() {
  if (Instance == this && !m_StoreController) InitializePurchasing();
}

// A duplicate destroyed by Awake also ends here; the first check keeps it from detaching the store
// or clearing the handles of the live manager.
void IAPManager::OnDestroy() {
  if (Instance != this) return;
  if (engine::StorePlatform* store = engine::Store::Installed()) store->Detach(*this);
  Instance = nullptr;
  m_StoreController = nullptr;
  m_StoreExtensionProvider = nullptr;
}

void IAPManager::InitializePurchasing() {
  if (IsInitialized()) return;
  engine::StorePlatform* store = engine::Store::Installed();
  if (!store) {
    // A missing store takes the same path as a failed start: the handles stay null, so later buy
    // requests stop at the IsInitialized check.
    OnInitializeFailed(engine::InitializationFailureReason::PurchasingUnavailable);
    return;
  }
  engine::StoreConfiguration builder;
  for (const std::string* id : {&PRODUCT_coins500, &PRODUCT_coins1000, &PRODUCT_coins3000})
    builder.AddProduct(*id, engine::ProductType::Consumable);
  store->Initialize(std::move(builder), *this);
}

void IAPManager::OnInitialized(engine::StoreController& controller, engine::StoreExtensions& extensions) {
  spdlog::debug("OnInitialized: PASS");
  m_StoreController = &controller;
  m_StoreExtensionProvider = &extensions;
}

void IAPManager::OnInitializeFailed(engine::InitializationFailureReason reason) {
  spdlog::debug("OnInitializeFailed InitializationFailureReason:{}", engine::ReasonName(reason));
}

void IAPManager::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    spdlog::debug("BuyProductID FAIL. Not initialized.");
    return;
  }
  const engine::StoreProduct* product = m_StoreController->WithId(productId);
  if (!product || !product->availableToPurchase) {
    spdlog::debug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  spdlog::debug("Purchasing product asychronously: '{}'", product->definition.id);
  m_StoreController->InitiatePurchase(*product);
}

engine::PurchaseProcessingResult IAPManager::ProcessPurchase(const engine::StoreProduct& product) {
  const int moedas = MoedasDoProduto(product.definition.id);
  if (moedas == 0) {
    spdlog::debug("ProcessPurchase: FAIL. Unrecognized product: '{}'", product.definition.id);
    return engine::PurchaseProcessingResult::Complete;
  }
  // The new balance is saved before the refresh, because the cosmetic labels compare their price
  // with the stored coins: 120 coins plus coins500 gives 620, and an item priced at 600 turns
  // affordable.
  Chaves::Moedas.Gravar(Chaves::Moedas.Ler() + moedas);
  // Despite its name, isMuted is true while effect sounds are on.
  if (MuteSwitch::isMuted && somCoins) engine::AudioSource::PlayClipAtPoint(somCoins, {0, 0, 0});
  AtualizarPrecos();
  return engine::PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const engine::StoreProduct& product, engine::PurchaseFailureReason reason) {
  spdlog::debug("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId,
                engine::ReasonName(reason));
}

void IAPManager::AtualizarPrecos() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  RefreshAll<UparItemLoja>(*world, &UparItemLoja::CarregarPreco);
  RefreshAll<BuySkinScript>(*world, &BuySkinScript::CarregarCorPreco);
  RefreshAll<BuyTrailScript>(*world, &BuyTrailScript::CarregarCorPreco);
}

}  // namespace swarmfire
