/*
 * Builds the purchase confirmation: a dimmed backdrop and a centred box with the test-store
 * warning, the product's title and price, and two buttons. Each button only runs the callback it
 * was given, so recording the answer and calling Close are up to the owner.
 */
#include "engine/services/StoreConfirmOverlay.h"

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

constexpr int kSortingOrder = 1000;  // above every game canvas
const Color kWarning = Color::Hex(0xffb020);

}  // namespace

GameObject& StoreConfirmOverlay::Open(World& world, const std::string& title, const std::string& price,
                                      std::function<void()> onBuy, std::function<void()> onCancel) {
  // Only the store's own wording is translated; title and price are shown as the caller passes
  // them.
  const bool pt = System::Language() == "Portuguese";  // the platform's own texts follow the device
  world.BeginConstruction();
  GameObject& root = UiFactory::MakeCanvas(world, kName, kSortingOrder);
  world.KeepAcrossLoads(root);
  Transform& t = root.transform();
  UiFactory::MakePanel(t, "TestStore.Backdrop", Color::Hex(0x000000, 0.7f));
  // The parent of everything below, so the places that follow are relative to the box, not to the
  // screen.
  Transform& box =
      UiFactory::MakeImage(t, "TestStore.Box", {{0.5f, 0.5f}, {0, 0}, {720, 420}}, Color::Hex(0xf2f2f2)).transform();
  UiFactory::MakeImage(box, "TestStore.Band", {{0.5f, 1}, {0, 0}, {720, 70}}, kWarning);
  UiFactory::MakeLabel(box, "TestStore.Header", pt ? "LOJA DE TESTE LOCAL" : "LOCAL TEST STORE", {{0.5f, 1}, {0, -8}, {680, 54}}, 38,
                       Color::Hex(0x1a1a1a))
      .bold = true;
  UiFactory::MakeLabel(box, "TestStore.Notice", pt ? "Nenhum dinheiro real é cobrado. Nada sai deste computador."
                          : "No real money is charged. Nothing leaves this computer.",
                       {{0.5f, 1}, {0, -86}, {680, 34}}, 24, Color::Hex(0x7a4a00));
  UiFactory::MakeLabel(box, "TestStore.Title", title, {{0.5f, 0.5f}, {0, 40}, {680, 60}}, 44, Color::Hex(0x1a1a1a))
      .bold = true;
  UiFactory::MakeLabel(box, "TestStore.Price", price, {{0.5f, 0.5f}, {0, -20}, {680, 40}}, 28, Color::Hex(0x555555));
  // The buttons sit at -150 and 150, so their centres are 300 apart; at 240 wide each, that leaves
  // a gap of 60 between Cancel and Buy.
  Button& cancel =
      UiFactory::MakeButton(box, kCancelButton, pt ? "Cancelar" : "Cancel", {{0.5f, 0}, {-150, 40}, {240, 76}}, Color::Hex(0x8a8f99));
  // The callback is moved into the button's listener, so whatever it captures must outlive the
  // overlay, which stays across scene loads.
  cancel.onClick.AddListener([onCancel = std::move(onCancel)] { onCancel(); });
  Button& buy =
      UiFactory::MakeButton(box, kBuyButton, pt ? "Comprar (teste)" : "Buy (test)", {{0.5f, 0}, {150, 40}, {240, 76}}, Color::Hex(0x2a9d4a));
  buy.onClick.AddListener([onBuy = std::move(onBuy)] { onBuy(); });
  world.EndConstruction();
  return root;
}

void StoreConfirmOverlay::Close(World& world) {
  // Repeats the search until no confirmation is left, so more than one open at once is handled. It
  // ends only if Destroy hides an object from FindByName straight away.
  for (GameObject* overlay = world.FindByName(kName, true); overlay; overlay = world.FindByName(kName, true))
    world.Destroy(*overlay);
}

}  // namespace engine
