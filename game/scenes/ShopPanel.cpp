/*
 * Builds the shop panel from small tables: each tab row names the function that fills its page,
 * and rows of prices, upgrades, perks or coin packs become cards. The cards are layout only;
 * clicks go through listeners made by Call to components, which receive their labels, images and
 * colours as fields. BuildShopPanel creates the tabs and pages first, then wires each tab to its
 * colours and page, and at the end leaves the first page selected and the panel hidden. Pages are
 * built once; changing tabs only switches which one is active.
 */
#include "game/scenes/ShopPanel.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "game/art/ShipArt.h"
#include "game/frontend/BuySkinScript.h"
#include "game/frontend/BuyTrailScript.h"
#include "game/frontend/CarregarMoedasLoja.h"
#include "game/frontend/ComprarMoedasLoja.h"
#include "game/frontend/IAPManager.h"
#include "game/frontend/MudancaCorBotoesAba.h"
#include "game/frontend/PerkBuyer.h"
#include "game/frontend/UparItemLoja.h"
#include "game/frontend/VerificarDisponibilidade.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"

namespace swarmfire {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::Ref;
using engine::Transform;
using engine::UiFactory;
using engine::UiImage;
using engine::UiPlace;

const Color kBackdrop = Color::Hex(0x04050d, 0.9f);
const Color kBox = Color::Hex(0x0d1330);
const Color kGold = Color::Hex(0xffd23c);
// Marks prices as the no-money colour and also fills the hint badge on the upgrade tab.
const Color kShort = Color::Hex(0xff4a4a);
const Color kCard = Color::Hex(0x1a2140, 0.95f);
const Color kCardInUse = Color::Hex(0x1f6f78, 0.95f);
const Color kTabOn = Color::Hex(0x2ef2ff, 0.85f);
const Color kTabOff = Color::Hex(0x1a2140, 0.95f);
const Color kSegment = Color::Hex(0x2a3258);

// Prices in coins, by id; id 0 is the free default.
constexpr std::array<int, art::kShipSkinCount> kSkinPrices = {0, 300, 500, 800, 1200, 1500, 2000, 3000};
// Indexed by trail id. One price too many fails to compile, but a missing one silently becomes 0,
// so raising kTrailCount calls for a new price here.
constexpr std::array<int, art::kTrailCount> kTrailPrices = {0, 250, 400, 600, 900, 1500};

// A picture that lets taps through to the card under it.
UiImage& Picture(Transform& parent, const std::string& name, UiPlace place, const std::string& sprite) {
  UiImage& image = UiFactory::MakeImage(parent, name, place, Color::White());
  image.sprite = GameArt::Get().sprite(sprite);
  image.raycastTarget = false;
  return image;
}

// Turns a component and one of its member functions into a click handler that does nothing once
// the component is gone. T must match both arguments, so a caller with a derived item names the
// base class, as in Call<ItemCosmeticoLoja>.
template <class T>
std::function<void()> Call(T& component, void (T::*operation)()) {
  return [ref = Ref<T>(&component), operation] {
    if (ref) (ref.get()->*operation)();
  };
}

// A card of the skin or trail grid: the button's own image is the card's background.
template <class Item>
Item& MakeCosmeticCard(Transform& page, const std::string& name, UiPlace place, int id, int price) {
  Button& card = UiFactory::MakeButton(page, name, "", place, kCard);
  Item& item = card.gameObject().template AddComponent<Item>(id, price);
  item.imgFundo = card.template GetComponent<UiImage>();
  item.txtValor = &UiFactory::MakeLabel(card.transform(), name + ".txtValor", "",
                                        {{0.5f, 0}, {0, 14}, {place.size.x, 34}}, 26, kGold);
  item.txtValor->bold = true;
  item.corComDinheiro = kGold;
  item.corSemDinheiro = kShort;
  item.corUsando = kCardInUse;
  item.corNaoUsando = kCard;
  card.onClick.AddListener(Call<ItemCosmeticoLoja>(item, &ItemCosmeticoLoja::CliqueBotao));
  return item;
}

// Fills rows from left to right, 20 units apart and centred on the parent's top edge. With 4
// columns of 220 by 190 and top -20, index 5 is row 1, column 1: x = (1 - 1.5) * 240 = -120 and y
// = -20 - 210 = -230. The column count must not be zero, and a short last row is not centred
// again.
UiPlace GridCell(int index, int columns, engine::Vec2 cell, float top) {
  const int row = index / columns, column = index % columns;
  const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * (cell.x + 20);
  return {{0.5f, 1}, {x, top - static_cast<float>(row) * (cell.y + 20)}, cell};
}

void BuildSkins(Transform& page) {
  for (int id = 0; id < art::kShipSkinCount; ++id) {
    const std::string name = "Skin" + std::to_string(id);
    // The id is grid position, price index and sprite number at once, so the three orders must
    // agree. Two rows end 420 below the page's top, within its height of 450; a third would end at
    // 630.
    auto& item = MakeCosmeticCard<BuySkinScript>(page, name, GridCell(id, 4, {220, 190}, -20), id,
                                                 kSkinPrices[static_cast<std::size_t>(id)]);
    Picture(item.transform(), name + ".Preview", {{0.5f, 1}, {0, -14}, {120, 120}}, "ship_skin_" + std::to_string(id));
  }
}

void BuildTrails(Transform& page) {
  for (int id = 0; id < art::kTrailCount; ++id) {
    const std::string name = "Trail" + std::to_string(id);
    auto& item = MakeCosmeticCard<BuyTrailScript>(page, name, GridCell(id, 3, {300, 190}, -20), id,
                                                  kTrailPrices[static_cast<std::size_t>(id)]);
    // The streak starts at the ship and fades away from it.
    Picture(item.transform(), name + ".Preview", {{0.5f, 1}, {30, -60}, {200, 40}}, "trail_" + std::to_string(id))
        .additive = true;
    // Each trail is shown with the same ship, skin 0, so the cards differ only in streak and
    // price.
    Picture(item.transform(), name + ".Ship", {{0.5f, 1}, {-95, -40}, {80, 80}}, "ship_skin_0");
  }
}

// The key names the row's objects and is also handed to UparItemLoja as itemParaUpar, so renaming
// it changes more than the layout.
struct UpgradeRow {
  const char* key;
  const char* pt;
  const char* en;
  const char* descPt;
  const char* descEn;
};

void BuildUpgrades(Transform& page) {
  const UpgradeRow rows[] = {
      {"speed", "VELOCIDADE", "SPEED", "A nave voa mais rápido", "The ship flies faster"},
      {"ammo", "ENERGIA", "ENERGY", "Mais tiros antes de recarregar", "More shots before recharging"},
      {"carregamento", "RECARGA", "RECHARGE", "A energia volta mais rápido", "Energy comes back faster"},
      {"shot", "TIRO", "SHOT", "Balas mais fortes", "Stronger bullets"},
      {"combo", "COMBO", "COMBO", "Mais tempo para manter o combo", "More time to keep the combo"},
  };
  // Rows are 74 high and 88 apart, leaving gaps of 14. The fifth starts at -6 - 4 * 88 = -358 and
  // ends at -432, inside the page's 450; a sixth would end at -520.
  float y = -6;
  for (const UpgradeRow& r : rows) {
    const std::string name = std::string("Upgrade.") + r.key;
    GameObject& row = UiFactory::MakeImage(page, name, {{0.5f, 1}, {0, y}, {1000, 74}}, kCard).gameObject();
    Transform& t = row.transform();
    Label& title = Traduzir(UiFactory::MakeLabel(t, name + ".Title", "", {{0, 0.5f}, {24, 12}, {300, 36}}, 30, kMenuCyan), r.pt, r.en);
    title.alignment = engine::TextAlign::Left;
    title.bold = true;
    Label& desc = Traduzir(
        UiFactory::MakeLabel(t, name + ".Desc", "", {{0, 0.5f}, {24, -20}, {360, 26}}, 20, Color(1, 1, 1, 0.7f)), r.descPt,
        r.descEn);
    desc.alignment = engine::TextAlign::Left;
    UparItemLoja& item = row.AddComponent<UparItemLoja>();
    // One segment per level, in level order: index 0 is Level1. Centres are at -40, 16, 72 and so
    // on, and a width of 48 leaves 8 between them.
    for (int i = 0; i < UparItemLoja::kNivelMaximo; ++i)
      item.imgsLevel[static_cast<std::size_t>(i)] =
          &UiFactory::MakeImage(t, name + ".Level" + std::to_string(i + 1),
                                {{0.5f, 0.5f}, {static_cast<float>(i) * 56 - 40, 0}, {48, 26}}, kSegment);
    item.itemParaUpar = r.key;
    item.corTemDinheiro = kGold;
    item.corNaoTemDinheiro = kShort;
    item.corFillBarra = kMenuCyan;
    item.ConfirmSound = GameArt::Get().sound("pickup");
    Button& buy =
        UiFactory::MakeButton(t, name + ".Comprar", "", {{1, 0.5f}, {-20, 0}, {220, 56}}, Color::Hex(0x2a3a7a));
    // Shifted 16 to the right of centre to leave room for the coin at the button's left end.
    item.txtPreco =
        &UiFactory::MakeLabel(buy.transform(), name + ".txtPreco", "", {{0.5f, 0.5f}, {16, 0}, {180, 40}}, 30, kGold);
    item.txtPreco->bold = true;
    Picture(buy.transform(), name + ".Coin", {{0, 0.5f}, {16, 0}, {34, 34}}, "ui_coin");
    buy.onClick.AddListener(Call(item, &UparItemLoja::CliqueBotao));
    y -= 88;
  }
}

// The amount in the title is only text. PerkBuyer receives just nome and preco, so a different
// pack size can't be made by editing this row alone.
struct PerkCard {
  const char* nome;
  const char* icon;
  const char* pt;
  const char* en;
  int preco;
};

void BuildPerks(Transform& page) {
  const PerkCard cards[] = {{"Granada", "pickup_Granada", "5 GRANADAS", "5 GRENADES", 1500},
                            {"Dina", "pickup_Dina", "5 DINAMITES", "5 DYNAMITE", 2000},
                            {"Life", "pickup_life", "ESCUDO DE VIDA", "LIFE SHIELD", 2500}};
  int index = 0;
  for (const PerkCard& c : cards) {
    const std::string name = std::string("Perk.") + c.nome;
    Button& card = UiFactory::MakeButton(page, name, "", GridCell(index++, 3, {300, 330}, -20), kCard);
    Transform& t = card.transform();
    Picture(t, name + ".Icon", {{0.5f, 1}, {0, -20}, {120, 120}}, c.icon);
    Traduzir(UiFactory::MakeLabel(t, name + ".Title", "", {{0.5f, 1}, {0, -150}, {280, 36}}, 28, kMenuCyan), c.pt, c.en).bold =
        true;
    Traduzir(UiFactory::MakeLabel(t, name + ".Hint", "", {{0.5f, 1}, {0, -186}, {280, 26}}, 20, Color(1, 1, 1, 0.6f)),
             "para a próxima partida", "for your next run");
    PerkBuyer& perk = card.gameObject().AddComponent<PerkBuyer>();
    perk.nomePerk = c.nome;
    perk.PrecoPerk = c.preco;
    perk.corTemDinheiro = kGold;
    perk.corNaoTemDinheiro = kShort;
    perk.txtQtdPerk = &UiFactory::MakeLabel(t, name + ".txtQtdPerk", "", {{0.5f, 0}, {0, 70}, {280, 30}}, 24);
    perk.txtPreco = &UiFactory::MakeLabel(t, name + ".txtPreco", "", {{0.5f, 0}, {0, 22}, {280, 38}}, 30);
    perk.txtPreco->bold = true;
    card.onClick.AddListener(Call(perk, &PerkBuyer::CliqueComprar));
  }
}

void BuildCoinPacks(Transform& page) {
  ComprarMoedasLoja& buyer = page.gameObject().AddComponent<ComprarMoedasLoja>();
  // The row alone ties the amount shown to the purchase made: coins is text, and click chooses the
  // member function that the single buyer on the page runs.
  struct Pack {
    const char* coins;
    void (ComprarMoedasLoja::*click)();
    int stack;  // coins drawn on the card
  };
  const Pack packs[] = {{"500", &ComprarMoedasLoja::Clique500, 1},
                        {"1.000", &ComprarMoedasLoja::Clique1000, 2},
                        {"3.000", &ComprarMoedasLoja::Clique3000, 3}};
  int index = 0;
  for (const Pack& p : packs) {
    const std::string name = std::string("Pack.") + p.coins;
    Button& card = UiFactory::MakeButton(page, name, "", GridCell(index++, 3, {300, 300}, -20), kCard);
    Transform& t = card.transform();
    for (int i = 0; i < p.stack; ++i) {
      // Coins sit 50 apart about the card's middle: a stack of 3 gives x = -50, 0 and 50, a stack
      // of 2 gives -25 and 25. Each odd one hangs 14 lower, which staggers the pile.
      const float x = (static_cast<float>(i) - static_cast<float>(p.stack - 1) / 2) * 50;
      Picture(t, name + ".Coin" + std::to_string(i), {{0.5f, 1}, {x, -30 - static_cast<float>(i % 2) * 14}, {90, 90}},
              "ui_coin");
    }
    UiFactory::MakeLabel(t, name + ".Amount", p.coins, {{0.5f, 1}, {0, -150}, {280, 54}}, 48, kGold).bold = true;
    UiFactory::MakeLabel(t, name + ".Unit", "ZOvuri", {{0.5f, 1}, {0, -200}, {280, 30}}, 24, Color(1, 1, 1, 0.7f));
    Traduzir(UiFactory::MakeLabel(t, name + ".Buy", "", {{0.5f, 0}, {0, 20}, {280, 40}}, 30, kMenuCyan), "COMPRAR", "BUY")
        .bold = true;
    card.onClick.AddListener(Call(buyer, p.click));
  }
  Traduzir(UiFactory::MakeLabel(page, "Pack.Notice", "", {{0.5f, 0}, {0, 20}, {900, 30}}, 22, Color(1, 1, 1, 0.6f)),
           "Loja de teste local: nenhum dinheiro real é cobrado.", "Local test store: no real money is charged.");
}

struct Tab {
  const char* name;
  const char* pt;
  const char* en;
  void (*build)(Transform&);
};

}  // namespace

GameObject& BuildShopPanel(Transform& canvas) {
  GameObject& panel = UiFactory::MakePanel(canvas, "Loja", kBackdrop).gameObject();
  Transform& root = panel.transform();
  // Clear of the menu's banner along the bottom edge.
  Transform& box = UiFactory::MakeImage(root, "Loja.Box", {{0.5f, 1}, {0, -20}, {1200, 620}}, kBox).transform();
  Label& title = Traduzir(UiFactory::MakeLabel(box, "Loja.Title", "", {{0, 1}, {30, -18}, {300, 60}}, 52, kMenuCyan), "LOJA", "SHOP");
  title.bold = true;
  title.alignment = engine::TextAlign::Left;
  Picture(box, "Loja.Coin", {{1, 1}, {-370, -26}, {44, 44}}, "ui_coin");
  auto& balance = box.gameObject().AddComponent<CarregarMoedasLoja>();
  balance.txtMoedas =
      &UiFactory::MakeLabel(box, "CarregarMoedasLoja.txtMoedas", "", {{1, 1}, {-110, -24}, {250, 48}}, 40, kGold);
  balance.txtMoedas->alignment = engine::TextAlign::Left;
  balance.txtMoedas->bold = true;
  Ref<GameObject> self(&panel);
  UiFactory::MakeButton(box, "Loja.Fechar", "X", {{1, 1}, {-20, -20}, {64, 56}}, Color::Hex(0x3a4a8a))
      .onClick.AddListener([self] {
        if (self) self->SetActive(false);
      });

  // The order carries meaning: it sets the tabs' positions, the first is the one selected at the
  // start, and index 2 receives the upgrade badge below.
  const Tab tabs[] = {{"Skins", "NAVES", "SKINS", BuildSkins},
                      {"Trails", "RASTROS", "TRAILS", BuildTrails},
                      {"Upgrades", "MELHORIAS", "UPGRADES", BuildUpgrades},
                      {"Perks", "BÔNUS", "PERKS", BuildPerks},
                      {"Moedas", "MOEDAS", "COINS", BuildCoinPacks}};
  // These raw pointers serve only while building; the click listeners are given Refs instead.
  std::vector<UiImage*> tabImages;
  std::vector<GameObject*> pages;
  std::vector<Button*> tabButtons;
  for (std::size_t i = 0; i < std::size(tabs); ++i) {
    const std::string name = std::string("Loja.Aba.") + tabs[i].name;
    // The 2 is the middle index of five tabs, giving x = -452, -226, 0, 226 and 452, with 14
    // between tabs 212 wide. Another number of tabs needs another middle.
    Button& tab = Traduzir(
        UiFactory::MakeButton(box, name, "", {{0.5f, 1}, {(static_cast<float>(i) - 2) * 226, -86}, {212, 58}}, kTabOff),
        tabs[i].pt, tabs[i].en);
    tabButtons.push_back(&tab);
    tabImages.push_back(tab.GetComponent<UiImage>());
    GameObject& page =
        UiFactory::MakeObject(box, std::string("Loja.Pagina.") + tabs[i].name, {{0.5f, 0}, {0, 10}, {1160, 450}});
    tabs[i].build(page.transform());
    pages.push_back(&page);
  }
  // A second loop, because each tab needs the images of all the others and the full list of pages,
  // complete only when the first loop is done.
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    auto& colours = tabButtons[i]->gameObject().AddComponent<MudancaCorBotoesAba>();
    colours.EsteBotao = tabImages[i];
    for (UiImage* other : tabImages)
      if (other != tabImages[i]) colours.OutrosBotoes.push_back(other);
    colours.corSelecionado = kTabOn;
    colours.corNaoSelecionado = kTabOff;
    tabButtons[i]->onClick.AddListener(Call(colours, &MudancaCorBotoesAba::CliqueBotao));
    std::vector<Ref<GameObject>> refs;
    for (GameObject* p : pages) refs.emplace_back(p);
    // Goes over all the pages, turning on page i and the rest off, so it need not know which was
    // shown before. The listener owns its copy of refs and i, which must outlive this function.
    tabButtons[i]->onClick.AddListener([refs, i] {
      for (std::size_t j = 0; j < refs.size(); ++j)
        if (refs[j]) refs[j]->SetActive(j == i);
    });
  }
  // The hint badge on the upgrade tab, checked whenever the shop opens.
  UiImage& badge = UiFactory::MakeImage(tabButtons[2]->transform(), "VerificarDisponibilidade.notificacao",
                                        {{1, 1}, {10, 10}, {30, 30}}, kShort);
  UiFactory::MakeLabel(badge.transform(), "Badge.Text", "!", {{0.5f, 0.5f}, {0, 0}, {30, 30}}, 24).bold = true;
  // The badge overlaps the tab's corner, so its image must let taps through.
  badge.raycastTarget = false;
  panel.AddComponent<VerificarDisponibilidade>().notificacao = &badge.gameObject();

  // The purchase manager lives for the launch; a reload's copy removes itself.
  IAPManager& iap = panel.world().CreateObject("IAPManager").AddComponent<IAPManager>();
  // The manager stands in the world and not under the panel, so hiding the shop doesn't deactivate
  // it.
  iap.somCoins = GameArt::Get().sound("pickup_life");

  // Sets by hand the state a click on the first tab would give. The other buttons already have
  // kTabOff from their creation, so only this colour changes, and the page loop starts at 1.
  tabImages[0]->color = kTabOn;
  for (std::size_t j = 1; j < pages.size(); ++j) pages[j]->SetActive(false);
  panel.SetActive(false);
  return panel;
}

}  // namespace swarmfire
