// The local test store: a confirmation, then exactly one delivery per confirmed purchase; a
// purchase the game never answered comes back at the next start, also after the game was killed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/services/LocalTestStore.h"
#include "engine/services/StoreConfirmOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

// Leaves out "coins3000", which Config registers, so that one product is known to the game but
// cannot be bought.
std::vector<TestListing> Listings() { return {{"coins500", "500 coins", "free"}, {"coins1000", "1000 coins", "free"}}; }

// Stands in for the game: it writes each callback as a line of text, so a test can compare the
// whole sequence at once and notice extra or missing calls as well as wrong ones.
struct Recorder : StoreListener {
  StoreController* controller = nullptr;
  std::vector<std::string> events;
  // What ProcessPurchase returns. A test sets Pending before the purchase is confirmed to act as a
  // game that has not credited it yet.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

  void OnInitialized(StoreController& c, StoreExtensions& e) override {
    controller = &c;
    events.push_back(e.IsTestStore() ? "initialised test store" : "initialised");
  }
  void OnInitializeFailed(InitializationFailureReason r) override {
    events.push_back("init failed " + std::string(ReasonName(r)));
  }
  PurchaseProcessingResult ProcessPurchase(const StoreProduct& p) override {
    events.push_back("process " + p.definition.id);
    return answer;
  }
  void OnPurchaseFailed(const StoreProduct& p, PurchaseFailureReason r) override {
    events.push_back("failed " + p.definition.id + " " + std::string(ReasonName(r)));
  }
  // Needs a finished initialisation and a registered id, since both the controller and the product
  // that is looked up are dereferenced.
  void Buy(const std::string& id) { controller->InitiatePurchase(*controller->WithId(id)); }
};

StoreConfiguration Config() {
  StoreConfiguration config;
  for (const char* id : {"coins500", "coins1000", "coins3000"}) config.AddProduct(id, ProductType::Consumable);
  return config;
}

TEST(LocalTestStoreTest, ConfirmDeliversOnceCancelAndUnavailableProductsFail) {
  auto store = LocalTestStore::InMemory(Listings());
  Recorder r;
  store->Initialize(Config(), r);
  ASSERT_NE(r.controller, nullptr);
  EXPECT_FALSE(r.controller->WithId("coins3000")->availableToPurchase);  // registered, not listed
  EXPECT_EQ(r.controller->WithId("coins9"), nullptr);

  r.Buy("coins500");
  r.Buy("coins1000");  // the first confirmation is still on show
  // Delivers "coins500": the refused second purchase neither replaced nor cancelled the first one.
  store->Confirm();
  store->Confirm();  // nothing is awaiting any more
  // Accepted this time, because the confirmation closed the earlier purchase; the later failure
  // comes from Cancel.
  r.Buy("coins1000");
  store->Cancel();
  r.Buy("coins3000");
  EXPECT_EQ(r.events, (std::vector<std::string>{"initialised test store", "failed coins1000 ExistingPurchasePending",
                                                "process coins500", "failed coins1000 UserCancelled",
                                                "failed coins3000 ProductUnavailable"}));
}

TEST(LocalTestStoreTest, OfflineStoreFailsInitialisation) {
  auto store = LocalTestStore::Unavailable();
  Recorder r;
  store->Initialize(Config(), r);
  EXPECT_EQ(r.events, std::vector<std::string>{"init failed PurchasingUnavailable"});
}

// The first launch finds no data folder yet: the store makes it rather than keep the purchase
// in memory only.
TEST(LocalTestStoreTest, UnansweredPurchaseIsDeliveredAgainUntilComplete) {
  test::TempDirectory parent;
  const std::filesystem::path dir = parent.Path() / "data";
  {
    auto store = LocalTestStore::Open(dir, Listings());
    Recorder r;
    // The purchase is delivered but stays unanswered, so the store has to remember it past the end
    // of this block.
    r.answer = PurchaseProcessingResult::Pending;
    store->Initialize(Config(), r);
    r.Buy("coins1000");
    store->Confirm();
  }
  // Two further launches. In the first the purchase comes back and the recorder's default answer,
  // Complete, settles it; the empty string stands for the second, where only the initialisation
  // may be recorded.
  for (const char* expected : {"process coins1000", ""}) {
    auto store = LocalTestStore::Open(dir, Listings());
    Recorder r;
    store->Initialize(Config(), r);
    const std::vector<std::string> want = *expected ? std::vector<std::string>{"initialised test store", expected}
                                                    : std::vector<std::string>{"initialised test store"};
    EXPECT_EQ(r.events, want);
  }
}

TEST(LocalTestStoreTest, PurchaseOfAGameKilledBeforeCreditingComesBackOnce) {
  test::TempDirectory dir;
  // The block runs in a child process, so all that reaches the parent is the exit code and the
  // files in dir.
  EXPECT_EXIT(
      {
        auto store = LocalTestStore::Open(dir.Path(), Listings());
        struct Dies : Recorder {
          // Ends the process at once without running destructors, so the store gets no chance to
          // save on closing. The purchase must already be on disk when the game is asked to
          // process it.
          PurchaseProcessingResult ProcessPurchase(const StoreProduct&) override { std::_Exit(7); }
        } r;
        store->Initialize(Config(), r);
        r.Buy("coins500");
        store->Confirm();
      },
      ::testing::ExitedWithCode(7), "");
  int deliveries = 0;
  // The first start delivers the purchase again and completes it, the second must not. The total
  // over both tells a lost purchase (0) from one delivered twice (2).
  for (int start = 0; start < 2; ++start) {
    auto store = LocalTestStore::Open(dir.Path(), Listings());
    Recorder r;
    store->Initialize(Config(), r);
    deliveries += static_cast<int>(std::count(r.events.begin(), r.events.end(), "process coins500"));
  }
  EXPECT_EQ(deliveries, 1);
}

// The store's own texts follow the device: Portuguese on a Portuguese one, English on any other.
TEST(LocalTestStoreTest, TheConfirmationSpeaksTheDevicesLanguage) {
  // Spanish stands for the languages without texts of their own, which fall back to English.
  for (const char* lingua : {"Portuguese", "Spanish"}) {
    const bool pt = std::string(lingua) == "Portuguese";
    System::OverrideLanguage(lingua);
    World world;
    StoreConfirmOverlay::Open(world, "500 coins", "free", [] {}, [] {});
    // Searching the children as well lets one lookup serve both the header, which carries its own
    // label, and the buttons.
    auto text = [&](const char* name) { return world.FindByName(name)->GetComponentInChildren<Label>()->text(); };
    EXPECT_EQ(text("TestStore.Header"), pt ? "LOJA DE TESTE LOCAL" : "LOCAL TEST STORE") << lingua;
    EXPECT_EQ(text(StoreConfirmOverlay::kCancelButton), pt ? "Cancelar" : "Cancel");
    EXPECT_EQ(text(StoreConfirmOverlay::kBuyButton), pt ? "Comprar (teste)" : "Buy (test)");
  }
  // The override is static and would outlive this test's world, so it is not left at the loop's
  // last language.
  System::OverrideLanguage("");
}

TEST(LocalTestStoreTest, ConfirmationIsMarkedAsTestStoreAndItsButtonsAnswer) {
  World world;
  // The store is never handed the world, yet its confirmation appears there. Declared after the
  // world, it is also destroyed before it.
  auto store = LocalTestStore::InMemory(Listings());
  Recorder r;
  store->Initialize(Config(), r);
  r.Buy("coins500");
  // A frame runs between the purchase and the lookup of the confirmation's objects.
  world.Frame(1.0 / 60);
  GameObject* header = world.FindByName("TestStore.Header");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetComponent<Label>()->text(), "LOCAL TEST STORE");
  EXPECT_EQ(world.FindByName("TestStore.Title")->GetComponent<Label>()->text(), "500 coins");
  // Clicking goes through the real buttons and not through Confirm and Cancel, so this covers the
  // wiring between overlay and store.
  world.FindByName(StoreConfirmOverlay::kBuyButton)->GetComponent<Button>()->Click();
  world.Frame(1.0 / 60);
  EXPECT_EQ(world.FindByName(StoreConfirmOverlay::kName, true), nullptr);
  // A second purchase needs a new confirmation, the first having gone with the Buy click.
  r.Buy("coins1000");
  world.Frame(1.0 / 60);
  world.FindByName(StoreConfirmOverlay::kCancelButton)->GetComponent<Button>()->Click();
  EXPECT_EQ(r.events,
            (std::vector<std::string>{"initialised test store", "process coins500", "failed coins1000 UserCancelled"}));
}

}  // namespace
}  // namespace engine
