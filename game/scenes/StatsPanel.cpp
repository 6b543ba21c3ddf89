/*
 * Builds the statistics panel under a canvas and wires it to two components on the panel itself:
 * LoadStatsMenu, which is given the labels, and GoogleRewardScript, which is given the reward
 * button, its sound and the two objects of the award view. The labels handed over are made empty,
 * and no saved value is read here. Buttons act through listeners that hold engine::Ref handles and
 * test them at each click. The award view and then the whole panel are switched off before the
 * panel is returned.
 */
#include "game/scenes/StatsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/GoogleRewardScript.h"
#include "game/frontend/LoadStatsMenu.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"

namespace swarmfire {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::Transform;
using engine::UiFactory;

const Color kTitle = Color::Hex(0x2ef2ff);
const Color kButton = Color::Hex(0x2ef2ff, 0.8f);
const Color kGold = Color::Hex(0xffd23f);

// The returned pointer refers to a label that belongs to the object just made under `parent`;
// callers pass it on and do not delete it.
Label* Row(Transform& parent, const std::string& name, float x, float y) {
  Label& label = UiFactory::MakeLabel(parent, name, "", {{0.5f, 0.5f}, {x, y}, {560, 44}}, 30);
  label.alignment = engine::TextAlign::Left;
  return &label;
}

engine::Button& CloseButton(Transform& parent, const std::string& name, const std::string& text, engine::UiPlace place,
                    GameObject& closes) {
  engine::Button& button = UiFactory::MakeButton(parent, name, text, place, kButton);
  // A handle is captured rather than the reference itself, and a null result makes the click do
  // nothing.
  button.onClick.AddListener([ref = engine::Ref<GameObject>(closes)] {
    if (GameObject* o = ref.get()) o->SetActive(false);
  });
  return button;
}

}  // namespace

GameObject& BuildStatsPanel(Transform& canvas) {
  engine::UiImage& backdrop = UiFactory::MakePanel(canvas, kStatsPanel, Color::Hex(0x04050d, 0.9f));
  GameObject& panel = backdrop.gameObject();
  Transform& t = panel.transform();
  engine::UiImage& frame = UiFactory::MakeImage(t, "Stats frame", {{0.5f, 0.5f}, {0, 45}, {1240, 610}}, Color::White());
  frame.sprite = GameArt::Get().sprite("ui_panel");
  Traduzir(UiFactory::MakeLabel(t, "Stats title", "", {{0.5f, 0.5f}, {0, 295}, {800, 70}}, 56, kTitle), "ESTATÍSTICAS",
           "STATISTICS")
      .bold = true;

  auto& stats = panel.AddComponent<LoadStatsMenu>();
  // Two columns 600 apart for rows 560 wide leave 40 between them; rows 44 high at steps of 54
  // leave 10. The fifth row on the left lands at 215 - 4 * 54 = -1, still above the coin line at
  // -90.
  constexpr float kLeft = -300, kRight = 300, kTop = 215, kStep = 54;
  stats.txtRecorde = Row(t, "LoadStatsMenu.txtRecorde", kLeft, kTop);
  stats.txtRecExtreme = Row(t, "LoadStatsMenu.txtRecExtreme", kLeft, kTop - kStep);
  stats.txtCombo = Row(t, "LoadStatsMenu.txtCombo", kLeft, kTop - 2 * kStep);
  stats.txtKills = Row(t, "LoadStatsMenu.txtKills", kLeft, kTop - 3 * kStep);
  stats.txtBosses = Row(t, "LoadStatsMenu.txtBosses", kLeft, kTop - 4 * kStep);
  stats.txtHorda = Row(t, "LoadStatsMenu.txtHorda", kRight, kTop);
  stats.txtTotalArenaKills = Row(t, "LoadStatsMenu.txtTotalArenaKills", kRight, kTop - kStep);
  stats.txtTempoBoss = Row(t, "LoadStatsMenu.txtTempoBoss", kRight, kTop - 2 * kStep);
  stats.txtOnlineWave = Row(t, "LoadStatsMenu.txtOnlineWave", kRight, kTop - 3 * kStep);
  stats.txtOnlineWave->fontSize = 24;

  engine::UiImage& coin = UiFactory::MakeImage(t, "Coin icon", {{0.5f, 0.5f}, {-330, -90}, {48, 48}}, Color::White());
  coin.sprite = GameArt::Get().sprite("ui_coin");
  stats.txtMoedas = &UiFactory::MakeLabel(t, "LoadStatsMenu.txtMoedas", "", {{0.5f, 0.5f}, {-120, -90}, {360, 50}}, 38, kGold);
  stats.txtMoedas->alignment = engine::TextAlign::Left;

  // The reward: an advertisement for 10 coins, then a panel over everything saying so.
  auto& reward = panel.AddComponent<GoogleRewardScript>();
  engine::Button& watch =
      Traduzir(UiFactory::MakeButton(t, kRewardButton, "", {{0.5f, 0.5f}, {250, -90}, {440, 80}}, kGold), "VER ANÚNCIO +10",
               "WATCH AD +10");
  watch.onClick.AddListener([ref = engine::Ref<GoogleRewardScript>(reward)] {
    if (GoogleRewardScript* r = ref.get()) r->ShowAd();
  });
  reward.btnAd = &watch.gameObject();
  reward.gotCoinsAudio = GameArt::Get().sound("coin");
  GameObject& block = UiFactory::MakePanel(t, "GoogleRewardScript.imgBlock", Color::Hex(0x04050d, 0.7f)).gameObject();
  // The award is a sibling of the block, not its child, so each has to be shown and hidden on its
  // own.
  engine::UiImage& award = UiFactory::MakeImage(t, kRewardPanel, {{0.5f, 0.5f}, {0, 45}, {620, 320}}, Color::White());
  award.sprite = GameArt::Get().sprite("ui_panel");
  Transform& a = award.transform();
  Traduzir(UiFactory::MakeLabel(a, "Award text", "", {{0.5f, 0.5f}, {0, 90}, {560, 50}}, 40), "Você ganhou", "You got");
  engine::UiImage& awardCoin = UiFactory::MakeImage(a, "Award coin", {{0.5f, 0.5f}, {-150, 20}, {64, 64}}, Color::White());
  awardCoin.sprite = GameArt::Get().sprite("ui_coin");
  UiFactory::MakeLabel(a, "Award amount", "10 ZOvuri", {{0.5f, 0.5f}, {40, 20}, {240, 64}}, 48, kGold).bold = true;
  engine::Button& ok = CloseButton(a, kRewardPanelOk, "OK", {{0.5f, 0.5f}, {0, -90}, {200, 70}}, award.gameObject());
  // OK now has two listeners: the one from CloseButton hides the award, this one hides the block.
  ok.onClick.AddListener([ref = engine::Ref<GameObject>(block)] {
    if (GameObject* o = ref.get()) o->SetActive(false);
  });
  reward.imgBlock = &block;
  reward.telaAward = &award.gameObject();
  block.SetActive(false);
  award.gameObject().SetActive(false);

  Traduzir(CloseButton(t, kStatsClose, "", {{0.5f, 0.5f}, {0, -190}, {300, 70}}, panel), "VOLTAR", "BACK");
  // Hidden last, with every label, button and pointer already in place; the caller shows the panel
  // by activating the returned object.
  panel.SetActive(false);
  return panel;
}

}  // namespace swarmfire
