// The shop's rules: item labels, buying with exactly the price or one coin short, the upgrade
// ladder and its bar, the achievements, perks, the hint badge and the coin packs.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/services/LocalTestStore.h"
#include "engine/services/ServiceReports.h"
#include "engine/store/SavedData.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/BuySkinScript.h"
#include "game/frontend/BuyTrailScript.h"
#include "game/frontend/CarregarMoedasLoja.h"
#include "game/frontend/CarregarSkinGameplay.h"
#include "game/frontend/GPGSIds.h"
#include "game/frontend/IAPManager.h"
#include "game/frontend/PerkBuyer.h"
#include "game/frontend/UparItemLoja.h"
#include "game/frontend/VerificarDisponibilidade.h"
#include "game/shared/Chaves.h"
#include "tests/store/LogCapture.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire {
namespace {

using engine::Color;

// Six different colours, so a colour check can pass for one state only.
const Color kTem = Color::Hex(0x00ff00), kSem = Color::Hex(0xff0000), kUsando = Color::Hex(0x0000ff),
            kNaoUsando = Color::Hex(0x111111), kFill = Color::Hex(0xffff00), kVazio = Color::Hex(0x222222);

// Each test has its own world and starts with an empty in-memory save and no service reports, in
// English. The helpers build shop items the way a laid-out page would: wired first, activated
// afterwards.
class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SavedData::OpenInMemory();
    engine::ServiceReports::Clear();
    engine::System::OverrideLanguage("English");
    // The spdlog level is global to the process, so TearDown sets it back to info.
    spdlog::set_level(spdlog::level::debug);
  }
  void TearDown() override {
    spdlog::set_level(spdlog::level::info);
    // Takes out whatever store a coin pack test installed, before the members of the fixture, such
    // as its temporary directory, are destroyed.
    engine::Store::Install(nullptr);
  }

  engine::Label& NewLabel(const std::string& name) { return world.CreateObject(name).AddComponent<engine::Label>(""); }
  // Builds a skin or trail item; both classes have the same field names, so one template serves
  // them.
  template <class Item>
  Item& Cosmetic(int id, int price) {
    engine::GameObject& o = world.CreateObject("item");
    // The object stays inactive until its label, image and colours are set. Activating it then
    // fills them in, and the tests read the label straight away without running a frame.
    o.SetActive(false);
    Item& item = o.AddComponent<Item>(id, price);
    item.txtValor = &NewLabel("label");
    item.imgFundo = &o.AddComponent<engine::UiImage>(Color::White());
    item.corComDinheiro = kTem;
    item.corSemDinheiro = kSem;
    item.corUsando = kUsando;
    item.corNaoUsando = kNaoUsando;
    o.SetActive(true);
    return item;
  }
  // Builds an upgrade item whose key names both the object and the saved level it raises, for
  // example "shot" for Chaves::shot. As in Cosmetic, it is activated only once all its fields are
  // set.
  UparItemLoja& Upgrade(const std::string& key) {
    engine::GameObject& o = world.CreateObject(key);
    o.SetActive(false);
    UparItemLoja& item = o.AddComponent<UparItemLoja>();
    item.itemParaUpar = key;
    item.txtPreco = &NewLabel(key + " price");
    item.corTemDinheiro = kTem;
    item.corNaoTemDinheiro = kSem;
    item.corFillBarra = kFill;
    // Every level segment starts in the empty colour, so Filled counts just those the item has
    // painted.
    for (auto*& segment : item.imgsLevel)
      segment = &world.CreateObject("segment").AddComponent<engine::UiImage>(kVazio);
    o.SetActive(true);
    return item;
  }
  // Counts the reports carrying this id, so an achievement asked for twice counts as 2.
  int Unlocks(std::string_view id) const {
    const auto& all = engine::ServiceReports::All();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [id](const auto& r) { return r.id == id; }));
  }
  static int Filled(const UparItemLoja& item) {
    return static_cast<int>(std::count_if(item.imgsLevel.begin(), item.imgsLevel.end(),
                                          [](const engine::UiImage* s) { return s->color == kFill; }));
  }

  engine::World world;
};

TEST_F(ShopTest, FreshInstallLabelsInBothLanguages) {
  for (const char* language : {"English", "Portuguese"}) {
    // A new save for each language, so neither pass sees what the other stored.
    engine::SavedData::OpenInMemory();
    engine::System::OverrideLanguage(language);
    const bool pt = std::string(language) == "Portuguese";
    // The arguments are id and price. Id 0 is the selected skin, and likewise the selected trail,
    // when nothing has been stored.
    auto& standard = Cosmetic<BuySkinScript>(0, 0);
    auto& free = Cosmetic<BuySkinScript>(1, 0);
    auto& priced = Cosmetic<BuyTrailScript>(2, 300);
    auto& classic = Cosmetic<BuyTrailScript>(0, 0);
    EXPECT_EQ(standard.txtValor->text(), pt ? "Usando" : "Using");
    EXPECT_EQ(standard.imgFundo->color, kUsando);
    EXPECT_EQ(classic.txtValor->text(), pt ? "Usando" : "Using");
    // An item with price 0 offers "Use" although it was never bought; no price is shown for it.
    EXPECT_EQ(free.txtValor->text(), pt ? "Usar" : "Use");
    EXPECT_EQ(free.imgFundo->color, kNaoUsando);
    EXPECT_EQ(priced.txtValor->text(), "300 ZOvuri");
    EXPECT_EQ(priced.txtValor->color, kSem);
  }
  // The loop ended on Portuguese, so the checks from here on run in that language, with no coins
  // stored.
  UparItemLoja& speed = Upgrade("speed");
  EXPECT_EQ(speed.txtPreco->text(), "50");
  EXPECT_EQ(speed.txtPreco->color, kSem);
  EXPECT_EQ(Filled(speed), 0);
  PerkBuyer& perk = world.CreateObject("perk").AddComponent<PerkBuyer>();
  // These labels are set after the component was added to an active object; the next frame fills
  // them.
  perk.txtQtdPerk = &NewLabel("qtd");
  perk.txtPreco = &NewLabel("preco");
  CarregarMoedasLoja& balance = world.CreateObject("balance").AddComponent<CarregarMoedasLoja>();
  balance.txtMoedas = &NewLabel("moedas");
  world.Frame(1.0 / 60);
  EXPECT_EQ(perk.txtQtdPerk->text(), "Qtd: 0");
  EXPECT_EQ(perk.txtPreco->text(), "1500 ZOvuri");
  EXPECT_EQ(perk.txtPreco->color, perk.corNaoTemDinheiro);
  EXPECT_EQ(balance.txtMoedas->text(), ": 0");
  // Only the saved balance changes here. The next frame alone must bring the new text and, as
  // 12500 covers the price of 1500, the other price colour.
  Chaves::Moedas.Gravar(12500);
  world.Frame(1.0 / 60);
  EXPECT_EQ(balance.txtMoedas->text(), ": 12.500");
  EXPECT_EQ(perk.txtPreco->color, perk.corTemDinheiro);
}

TEST_F(ShopTest, BuyingNeedsTheWholePriceAndSelectsAtOnce) {
  struct Case {
    int balance;
    bool bought;
  };
  // The price is 300: 299 is one coin short and must change nothing, while 300 must be accepted
  // and leave exactly 0.
  for (Case c : {Case{299, false}, Case{300, true}}) {
    engine::SavedData::OpenInMemory();
    engine::ServiceReports::Clear();
    Chaves::Moedas.Gravar(c.balance);
    auto& skin = Cosmetic<BuySkinScript>(2, 300);
    auto& other = Cosmetic<BuySkinScript>(3, 200);
    auto& trail = Cosmetic<BuyTrailScript>(4, 300);
    // This item costs 200, so it is affordable at both balances. It turns to the other colour only
    // when the purchase next to it empties the balance.
    EXPECT_EQ(other.txtValor->color, kTem);
    skin.CliqueBotao();
    EXPECT_EQ(Chaves::Moedas.Ler(), c.bought ? 0 : c.balance);
    EXPECT_EQ(Chaves::Own(2).Ler(), c.bought ? 1 : 0);
    EXPECT_EQ(Chaves::skinAtual.Ler(), c.bought ? 2 : 0);
    EXPECT_EQ(skin.txtValor->text(), c.bought ? "Using" : "300 ZOvuri");
    EXPECT_EQ(other.txtValor->color, c.bought ? kSem : kTem);  // every skin item recomputed
    EXPECT_EQ(Unlocks(GPGSIds::achievement_buy_a_skin), c.bought ? 1 : 0);

    // The skin may have used up the coins, so the balance is restored before the trail is tried.
    // Trails have their own ownership and selection keys.
    Chaves::Moedas.Gravar(c.balance);
    trail.CliqueBotao();
    EXPECT_EQ(Chaves::Moedas.Ler(), c.bought ? 0 : c.balance);
    EXPECT_EQ(Chaves::OwnT(4).Ler(), c.bought ? 1 : 0);
    EXPECT_EQ(Chaves::trailAtual.Ler(), c.bought ? 4 : 0);
    EXPECT_EQ(Unlocks(GPGSIds::achievement_buy_a_skin), c.bought ? 1 : 0);  // trails unlock nothing
  }
}

TEST_F(ShopTest, SkinAchievementForAnySkinButTheDefault) {
  auto& standard = Cosmetic<BuySkinScript>(0, 0);
  auto& free = Cosmetic<BuySkinScript>(5, 0);
  // Choosing id 0 asks for no achievement, whereas id 5 does even though it is free: the id
  // decides, not the price.
  standard.CliqueBotao();
  EXPECT_EQ(Unlocks(GPGSIds::achievement_buy_a_skin), 0);
  free.CliqueBotao();
  free.CliqueBotao();  // already in use: asked again, harmless
  EXPECT_EQ(Unlocks(GPGSIds::achievement_buy_a_skin), 2);
  EXPECT_EQ(Chaves::skinAtual.Ler(), 5);
  // Selecting skin 5 also refreshes the item that was in use before, which now offers itself
  // again.
  EXPECT_EQ(standard.txtValor->text(), "Use");
  Chaves::Own(6).Gravar(2);  // only 1 counts as owned
  auto& notOwned = Cosmetic<BuySkinScript>(6, 100);
  EXPECT_EQ(notOwned.txtValor->text(), "100 ZOvuri");
}

TEST_F(ShopTest, UpgradeLadderToMaxAndTheBarOnlyFills) {
  engine::test::LogCapture log;
  // The five steps cost 50 + 150 + 250 + 350 + 450 = 1250, so 600 coins are left over at the end.
  Chaves::Moedas.Gravar(1250 + 600);
  UparItemLoja& shot = Upgrade("shot");
  UparItemLoja& combo = Upgrade("combo");
  // The price is 50 plus 100 for each level already owned: level 0 costs 50, level 4 costs 450.
  // The label must show the price of the next step before each click.
  for (int price : {50, 150, 250, 350, 450}) {
    const int before = Chaves::Moedas.Ler();
    EXPECT_EQ(shot.txtPreco->text(), std::to_string(price));
    shot.CliqueBotao();
    EXPECT_EQ(Chaves::Moedas.Ler(), before - price);
  }
  EXPECT_EQ(Chaves::shot.Ler(), 5);
  EXPECT_EQ(shot.txtPreco->text(), "Max");
  EXPECT_EQ(shot.txtPreco->color, kTem);
  EXPECT_EQ(Filled(shot), 5);
  EXPECT_EQ(combo.txtPreco->color, kTem);  // 600 left: still affordable
  shot.CliqueBotao();                      // maxed, with at least 550 coins
  // Continuing the same ladder, a sixth step would cost 550. The remaining 600 would cover it, so
  // the refusal comes from the level limit and not from the balance.
  EXPECT_EQ(Chaves::Moedas.Ler(), 600);
  EXPECT_NE(log.Text().find("Esta no maximo"), std::string::npos);

  Chaves::Moedas.Gravar(49);
  // The balance was written directly to the save, so the item has to be told to recompute its
  // price colour. At 49 coins it is one short of the first step.
  combo.CarregarPreco();
  combo.CliqueBotao();
  EXPECT_EQ(Chaves::combo.Ler(), 0);
  EXPECT_EQ(combo.txtPreco->color, kSem);
  Chaves::shot.Gravar(2);  // levels never fall in play; even so the bar keeps its segments
  shot.CarregarPreco();
  EXPECT_EQ(Filled(shot), 5);
}

TEST_F(ShopTest, UpgradeAchievements) {
  Chaves::carregamento.Gravar(3);
  // Showing an item that is already at level 3 is not enough; the achievement is first asked for
  // around a purchase.
  Upgrade("carregamento");
  EXPECT_EQ(Unlocks(GPGSIds::achievement_upgrades_rocks), 0);
  Chaves::Moedas.Gravar(50);
  // Exactly the price of the first step. The check accepts one or more requests, since only the
  // fact that it was asked for matters.
  Upgrade("ammo").CliqueBotao();
  EXPECT_GE(Unlocks(GPGSIds::achievement_upgrades_rocks), 1);
  EXPECT_EQ(Unlocks(GPGSIds::achievement_buy_em_all), 0);
  for (const Chaves::Int* k : {&Chaves::speed, &Chaves::ammo, &Chaves::carregamento, &Chaves::shot, &Chaves::combo})
    k->Gravar(5);
  // With all five levels at 5 in the save, merely activating an upgrade item asks for the second
  // achievement, without a purchase.
  UparItemLoja& page = Upgrade("speed");
  EXPECT_EQ(Unlocks(GPGSIds::achievement_buy_em_all), 1);
  page.gameObject().SetActive(false);
  page.gameObject().SetActive(true);  // opening the page again asks again
  EXPECT_EQ(Unlocks(GPGSIds::achievement_buy_em_all), 2);
}

TEST_F(ShopTest, PerkChargeCostsItsPriceWithoutLimit) {
  PerkBuyer& perk = world.CreateObject("perk").AddComponent<PerkBuyer>();
  perk.nomePerk = "Dina";
  perk.PrecoPerk = 1000;
  perk.txtQtdPerk = &NewLabel("qtd");
  // 1999 pays for one charge and leaves 999, one coin short of a second. Setting the balance to
  // 1000 afterwards tests the exact price, which must leave 0.
  Chaves::Moedas.Gravar(1999);
  perk.CliqueComprar();
  perk.CliqueComprar();  // 999 left: ignored
  EXPECT_EQ(Chaves::Perk("Dina").Ler(), 1);
  EXPECT_EQ(Chaves::Moedas.Ler(), 999);
  Chaves::Moedas.Gravar(1000);
  perk.CliqueComprar();
  EXPECT_EQ(Chaves::Moedas.Ler(), 0);
  // The quantity label follows the saved count on the next frame: one charge from the first
  // purchase and one from the last.
  world.Frame(1.0 / 60);
  EXPECT_EQ(perk.txtQtdPerk->text(), "Qtd: 2");
}

TEST_F(ShopTest, HintBadgeWhileNothingIsUpgradedAndFiftyCoinsAreThere) {
  struct Case {
    int coins, shot;
    bool shown;
  };
  // 50 coins is the price of a first upgrade step, so 49 hides the badge. 5000 coins hide it too
  // once shot has a level, because an upgrade was already bought.
  for (Case c : {Case{49, 0, false}, Case{50, 0, true}, Case{5000, 1, false}}) {
    Chaves::Moedas.Gravar(c.coins);
    Chaves::shot.Gravar(c.shot);
    engine::GameObject& badge = world.CreateObject("badge");
    engine::GameObject& tab = world.CreateObject("tab");
    // The badge is assigned while the tab is inactive, because the check runs when the tab is
    // activated.
    tab.SetActive(false);
    tab.AddComponent<VerificarDisponibilidade>().notificacao = &badge;
    tab.SetActive(true);
    EXPECT_EQ(badge.activeSelf(), c.shown) << c.coins << " coins, shot " << c.shot;
  }
}

TEST_F(ShopTest, ShipWearsTheSelectedSkinAndTrailAndFallsBackOnUnknownIds) {
  struct Case {
    int skin, trail;
    int shownSkin, preset;  // preset −1: the classic ribbon
  };
  // A skin id indexes skins directly. A trail id is one above its preset, so trail 2 shows preset
  // 1, and 0 means the classic ribbon. With three skins and two presets, 9, 7, -1 and -3 are out
  // of range and fall back to skin 0 and the classic ribbon.
  for (Case c : {Case{0, 0, 0, -1}, Case{2, 1, 2, 0}, Case{1, 2, 1, 1}, Case{9, 7, 0, -1}, Case{-1, -3, 0, -1}}) {
    Chaves::skinAtual.Gravar(c.skin);
    Chaves::trailAtual.Gravar(c.trail);
    engine::GameObject& ship = world.CreateObject("ship");
    auto& look = ship.AddComponent<CarregarSkinGameplay>();
    look.spr = &ship.AddComponent<engine::SpriteRenderer>();
    look.trailClassica = &ship.AddComponent<engine::TrailRenderer>();
    look.trailNova = &ship.AddComponent<engine::SpriteTrail>();
    for (int id = 0; id < 3; ++id) {
      engine::Sprite skin;
      skin.x = id;  // tells the skins apart
      look.skins.push_back(skin);
    }
    look.customTrails = {{"one"}, {"two"}};
    world.Frame(1.0 / 60);
    EXPECT_EQ(look.spr->sprite.x, c.shownSkin) << c.skin;
    // Exactly one of the two trails may be enabled.
    EXPECT_EQ(look.trailClassica->enabled(), c.preset < 0) << c.trail;
    EXPECT_EQ(look.trailNova->enabled(), c.preset >= 0) << c.trail;
    // The preset index is checked only when the new trail is the one shown.
    if (c.preset >= 0) {
      EXPECT_EQ(look.trailNova->presetIndex(), c.preset);
    }
    world.Destroy(ship);
  }
}

// The coin packs go through the real local store; its confirmation is answered as the player would.
class CoinPackTest : public ShopTest {
 protected:
  // Opens a store with three packs on the given directory and installs it. Install takes over
  // ownership, so the reference for confirming and cancelling is taken before the move.
  engine::LocalTestStore& InstallStore(const std::filesystem::path& dir) {
    auto store = engine::LocalTestStore::Open(
        dir, {{"coins500", "500", "free"}, {"coins1000", "1000", "free"}, {"coins3000", "3000", "free"}});
    engine::LocalTestStore& ref = *store;
    engine::Store::Install(std::move(store));
    return ref;
  }
  // Runs one frame so that the manager has started before the test uses it. When a manager already
  // exists, the new one is removed, and the returned reference must not be used.
  IAPManager& Manager() {
    IAPManager& m = world.CreateObject("IAPManager").AddComponent<IAPManager>();
    world.Frame(1.0 / 60);
    return m;
  }
  // Opening the store twice on this directory within one test plays the part of restarting the
  // game.
  engine::test::TempDirectory dir;
};

TEST_F(CoinPackTest, EachPackCreditsItsCoinsOnceAndRecoloursPrices) {
  engine::LocalTestStore& store = InstallStore(dir.Path());
  IAPManager& iap = Manager();
  ASSERT_TRUE(iap.IsInitialized());
  auto& skin = Cosmetic<BuySkinScript>(1, 400);
  UparItemLoja& speed = Upgrade("speed");
  EXPECT_EQ(skin.txtValor->color, kSem);
  EXPECT_EQ(speed.txtPreco->color, kSem);
  int expected = 0;
  // The entries are pointers to member functions, so each button method is called on the same
  // manager. The expected balance goes 500, 1500, 4500.
  for (auto [buy, coins] : {std::pair{&IAPManager::Buy500Coins, 500}, std::pair{&IAPManager::Buy1000Coins, 1000},
                            std::pair{&IAPManager::Buy3000Coins, 3000}}) {
    (iap.*buy)();
    EXPECT_EQ(Chaves::Moedas.Ler(), expected);  // nothing before the player confirms
    store.Confirm();
    // A second confirmation has no purchase left to answer and must not credit the pack again.
    store.Confirm();
    expected += coins;
    EXPECT_EQ(Chaves::Moedas.Ler(), expected);
  }
  // The credit itself recolours the prices: no frame runs between the confirmation and this check.
  EXPECT_EQ(skin.txtValor->color, kTem);
  EXPECT_EQ(speed.txtPreco->color, kTem);
  iap.Buy500Coins();
  store.Cancel();
  EXPECT_EQ(Chaves::Moedas.Ler(), expected);
  // A product id outside the three packs is still reported as Complete, but adds no coins.
  engine::StoreProduct unknown;
  unknown.definition.id = "coins9000";
  EXPECT_EQ(iap.ProcessPurchase(unknown), engine::PurchaseProcessingResult::Complete);
  EXPECT_EQ(Chaves::Moedas.Ler(), expected);
}

TEST_F(CoinPackTest, WithoutAStoreTheButtonsOnlyLog) {
  engine::Store::Install(engine::LocalTestStore::Unavailable());
  // The capture starts before the manager does, so it also catches the message about the failed
  // initialisation.
  engine::test::LogCapture log;
  IAPManager& iap = Manager();
  iap.Buy3000Coins();
  EXPECT_FALSE(iap.IsInitialized());
  EXPECT_NE(log.Text().find("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"), std::string::npos);
  EXPECT_NE(log.Text().find("BuyProductID FAIL. Not initialized."), std::string::npos);
  EXPECT_EQ(Chaves::Moedas.Ler(), 0);
}

TEST_F(CoinPackTest, SecondManagerGoesAndTheFirstKeepsItsStore) {
  InstallStore(dir.Path());
  IAPManager& first = Manager();
  // The result is ignored because this second manager removes itself; Instance must still point to
  // the first.
  Manager();
  EXPECT_EQ(IAPManager::Instance, &first);
  EXPECT_EQ(world.FindObjectsOfType<IAPManager>().size(), 1u);
  EXPECT_TRUE(first.IsInitialized());
}

TEST_F(CoinPackTest, PurchaseConfirmedBeforeTheGameDiedIsCreditedOnceAtTheNextStart) {
  // Puts a confirmed but uncredited purchase on disk before the store opens, as if the game had
  // ended between the two steps.
  engine::PendingPurchases::Open(dir.Path())->Add("coins1000");
  InstallStore(dir.Path());
  Manager();
  EXPECT_EQ(Chaves::Moedas.Ler(), 1000);
  // The first manager has to be gone before the next one is made, or the new one would remove
  // itself as a duplicate. The frame after this lets the removal take effect.
  world.Destroy(*world.FindByName("IAPManager"));
  world.Frame(1.0 / 60);
  InstallStore(dir.Path());
  Manager();
  // The save was kept across both starts, so a record that had not been cleared would show up here
  // as 2000.
  EXPECT_EQ(Chaves::Moedas.Ler(), 1000);
}

}  // namespace
}  // namespace swarmfire
