/*
 * Builds the main menu's object tree in the current world and wires its buttons; after that,
 * control runs through click callbacks. The helpers each make one part of the menu, and the Panels
 * struct carries the pieces that the play buttons' loaders need from the helpers that make them to
 * BuildModes. Order matters: the extreme warning, the loading card and the coming-soon label must
 * exist before BuildModes runs, and panels added later to the canvas are drawn over earlier ones.
 * Callbacks hold Ref handles and test them before use, so a click can outlive its target.
 */
#include "game/scenes/MainScene.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/AndroidButtonManager.h"
#include "game/frontend/AvisoEmBreve.h"
#include "game/frontend/FPSBooster.h"
#include "game/frontend/GameModesScript.h"
#include "game/frontend/GameVersionText.h"
#include "game/frontend/IrTelaConfig.h"
#include "game/frontend/LoteriaScript.h"
#include "game/frontend/RateUsScreen.h"
#include "game/frontend/ScreenLoader.h"
#include "game/frontend/ScriptNotificacao.h"
#include "game/frontend/ShowPlayStuff.h"
#include "game/frontend/TutoConfig.h"
#include "game/modes/AcessoAoEasterEgg.h"
#include "game/scenes/AudioSettings.h"
#include "game/scenes/ComfortSettings.h"
#include "game/scenes/ControlSettings.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/SharePanel.h"
#include "game/scenes/ShopPanel.h"
#include "game/scenes/SceneButton.h"
#include "game/scenes/ServicesObject.h"
#include "game/scenes/StatsPanel.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::UiFactory;
using engine::World;

namespace {

const Color kMenuPink = Color::Hex(0xff4fd8);
const Color kMenuGold = Color::Hex(0xffd23a);
const Color kMenuText = Color::Hex(0xe8f4ff);

// Calls `operation` on `target` if it still exists.
template <class T>
std::function<void()> Call(T& target, void (T::*operation)()) {
  // The handle is taken while the target is known to exist and is copied into the callback. The
  // click tests it first, so a target destroyed after the wiring turns the click into a no-op.
  Ref<T> ref(&target);
  return [ref, operation] {
    if (ref) (ref.get()->*operation)();
  };
}

// Returns a callback that sets the panel's active state to the fixed value `shown`. It does not
// toggle, so a repeated click changes nothing. The menu uses it with true to open stats, shop and
// share, and with false to close dialogs.
std::function<void()> Show(GameObject& panel, bool shown) {
  Ref<GameObject> ref(&panel);
  return [ref, shown] {
    if (ref) ref->SetActive(shown);
  };
}

// The camera's "Config" state, which the settings switch sets and clears.
engine::Animator& AddCameraAnimator(engine::Camera& camera) {
  // State and parameter share the name "Config": the transition to that state fires when the
  // parameter is true, and the one back to "Menu" when it is false. Neither state has frames, so
  // the animator swaps no sprites on the camera.
  auto& animator = camera.gameObject().AddComponent<engine::Animator>();
  animator.AddState({"Menu", 1, true, {}, ""});
  animator.AddState({"Config", 1, true, {}, ""});
  animator.AddTransition("Menu", "Config", "Config", true);
  animator.AddTransition("Config", "Menu", "Config", false);
  return animator;
}

// One game mode: the scene its play button loads, its Portuguese and English names, the colour
// shared by its selector tab and play button, and whether its loader is the extreme one.
struct Mode {
  const char* scene;
  const char* nome;
  const char* name;
  Color color;
  bool extreme;
};

// The index is the mode's id: it goes to CliqueBotaoModo and is compared with the stored mode. It
// must also match the order of `plays` in BuildModes, and BuildExtremeWarning takes its button
// colour from entry 1. The tab positions are centred on index 2, so adding a mode means changing
// the array sizes and that offset as well.
const std::array<Mode, 5> kModes = {{
    {"Game", "CLÁSSICO", "CLASSIC", Color::Hex(0x2ef2ff), false},
    {"GameExtreme", "EXTREMO", "EXTREME", Color::Hex(0xff4f6a), true},
    {"GameBoss", "CHEFÃO", "BOSS", Color::Hex(0xffa23a), false},
    {"GameHorda", "HORDAS", "HORDE", Color::Hex(0xb8ff5a), false},
    {"OnlineMenu", "ONLINE", "ONLINE", Color::Hex(0xb48cff), false},
}};

// Filled in stages: BuildExtremeWarning sets the two warning pointers and `goAnyway`,
// BuildMainScene the rest. `bar` points to a local of BuildMainScene, so it must not be kept;
// BuildModes copies the fill and percent pointers out of it instead.
struct Panels {
  GameObject* loadingCard;
  LoadingBar* bar;
  GameObject* extremeWarning;
  GameObject* leaveWarning;
  Button* goAnyway;  // the extreme warning's play button, wired to the extreme play button's loader
  AvisoEmBreve* comingSoon;
};

// The one play button the stored mode shows and, under it, the selector row.
void BuildModes(Transform& menu, const Panels& panels) {
  GameObject& modes = menu.gameObject().world().CreateObject("GameModesScript");
  auto& selector = modes.AddComponent<GameModesScript>();
  // Entry i is the selector's field for kModes[i]; the loop below stores that mode's play button
  // through it.
  std::array<Ref<GameObject>*, 5> plays = {&selector.btnPlayClassic, &selector.btnPlayExtreme, &selector.btnPlayBossMode,
                                           &selector.btnPlayHorda, &selector.btnOnline};
  UiFactory::MakeLabel(menu, "Mode caption", Texto("MODO DE JOGO", "GAME MODE"), {{0.5f, 0.5f}, {0, -55}, {600, 34}}, 26,
                       kMenuText.WithAlpha(0.7f));
  // The chosen mode's selector button lights up.
  auto tabs = std::make_shared<std::array<Ref<engine::UiImage>, 5>>();
  // Recolours the whole row, giving the chosen tab 0.9 opacity and the others 0.3. An index
  // outside 0 to 4 matches no tab and leaves the row dim.
  auto light = [tabs](int chosen) {
    for (size_t i = 0; i < tabs->size(); ++i)
      if ((*tabs)[i]) (*tabs)[i]->color = kModes[i].color.WithAlpha(static_cast<int>(i) == chosen ? 0.9f : 0.3f);
  };
  for (size_t i = 0; i < kModes.size(); ++i) {
    const Mode& m = kModes[i];
    // Tabs stand 196 apart around index 2, so x runs -392, -196, 0, 196, 392. With buttons 184
    // wide, that leaves gaps of 12.
    const float x = (static_cast<float>(i) - 2) * 196;
    Ref<GameModesScript> ref(&selector);
    const int id = static_cast<int>(i);
    Button& tab = MakeMenuButton(menu, "GameModesScript.CliqueBotaoModo(" + std::to_string(id) + ")", Texto(m.nome, m.name),
                                 {{0.5f, 0.5f}, {x, -100}, {184, 62}}, m.color, [ref, id, light] {
                                   // The selector is told first, then the row is recoloured. The
                                   // recolouring depends on the tabs' own handles, so it still
                                   // works if the selector is gone.
                                   if (ref) ref->CliqueBotaoModo(id);
                                   light(id);
                                 });
    (*tabs)[i] = tab.GetComponent<engine::UiImage>();
    // The five play buttons are stacked on the same spot with the same size, which is why only one
    // of them should be active at a time.
    Button& play = UiFactory::MakeButton(menu, std::string("ScreenLoader.IrParaJogo(") + m.scene + ")",
                                         Texto("JOGAR ", "PLAY ") + Texto(m.nome, m.name), {{0.5f, 0.5f}, {0, 40}, {460, 110}},
                                         m.color.WithAlpha(0.85f));
    // Each play button has a loader of its own for its scene, but they all share one loading card,
    // one bar, one warning and one coming-soon notice.
    auto& loader = play.gameObject().AddComponent<ScreenLoader>();
    loader.cena = m.scene;
    loader.isExtreme = m.extreme;
    loader.crdLoader = panels.loadingCard;
    loader.sl = panels.bar->fill;
    loader.txt = panels.bar->percent;
    loader.telaAvisoExtreme = panels.extremeWarning;
    loader.btnSair = panels.leaveWarning;
    loader.avisoEmBreve = panels.comingSoon;
    play.onClick.AddListener(Call(loader, &ScreenLoader::IrParaJogo));
    // True for one row only, so the warning's button gets a single listener. `goAnyway` must
    // already be set here, which is why the warning is built before the modes.
    if (m.extreme) panels.goAnyway->onClick.AddListener(Call(loader, &ScreenLoader::IrMesmoAssimAviso));
    FitText(play);
    *plays[i] = &play.gameObject();
    // Classic alone starts active. Deactivated buttons stay reachable through the selector's
    // fields, which were set just above.
    if (i != 0) play.gameObject().SetActive(false);
  }
  // No tab has been clicked yet, so the first highlight comes from the stored mode.
  light(Chaves::gameMode.Ler());
}

// The extreme warning: go anyway (through the extreme play button's loader) or leave.
void BuildExtremeWarning(Transform& canvas, Panels& panels) {
  // Leaves the dialog hidden and writes its panel and both its buttons into `panels`, so it has to
  // run before anything that reads them.
  Dialog d = MakeDialog(canvas, "ScreenLoader.telaAvisoExtreme", Texto("MODO EXTREMO", "EXTREME MODE"), {760, 400});
  UiFactory::MakeLabel(d.box, "Extreme warning text",
                       Texto("Vírus mais rápidos, em maior número, sem piedade.", "Faster viruses, more of them, no mercy."),
                       {{0.5f, 0.5f}, {0, 50}, {700, 40}}, 30, kMenuText);
  UiFactory::MakeLabel(d.box, "Extreme warning text 2",
                       Texto("Este aviso aparece só uma vez.", "This warning shows only once."),
                       {{0.5f, 0.5f}, {0, 5}, {700, 34}}, 26, kMenuText.WithAlpha(0.7f));
  // The button hides the dialog by itself; its object is also passed on as btnSair to the loaders.
  Button& leave = MakeMenuButton(d.box, "ScreenLoader.btnSair", Texto("SAIR", "LEAVE"), {{0.5f, 0}, {-150, 70}, {250, 76}},
                                 kMenuButton, Show(d.panel, false));
  panels.extremeWarning = &d.panel;
  panels.leaveWarning = &leave.gameObject();
  // Made without a listener, because the loader it has to call sits on a play button that
  // BuildModes creates later. MakeMenuButton would need the callback now.
  panels.goAnyway = &UiFactory::MakeButton(d.box, "ScreenLoader.IrMesmoAssimAviso", Texto("JOGAR", "PLAY"),
                                            {{0.5f, 0}, {150, 70}, {250, 76}}, kModes[1].color.WithAlpha(0.85f));
}

// Returns the hidden card and fills `bar` with pointers to its widgets, so the caller may read
// `bar` only after this call. The fill and percentage are children of the card and are shown and
// hidden with it.
GameObject& BuildLoadingCard(Transform& canvas, LoadingBar& bar) {
  GameObject& card = UiFactory::MakePanel(canvas, "ScreenLoader.crdLoader", kMenuSky.WithAlpha(0.94f)).gameObject();
  UiFactory::MakeLabel(card.transform(), "Loading caption", Texto("CARREGANDO", "LOADING"), {{0.5f, 0.5f}, {0, 40}, {600, 60}},
                       46, kMenuCyan)
      .bold = true;
  bar = MakeLoadingBar(card.transform(), "ScreenLoader", {0, -20}, 520);
  card.SetActive(false);
  return card;
}

// Links the dialog and the back-key component in both directions: the quit button calls into
// `back`, and `back` receives the panel and the quit button. Staying only hides the panel.
GameObject& BuildQuitQuestion(Transform& canvas, AndroidButtonManager& back) {
  Dialog d = MakeDialog(canvas, "AndroidButtonManager.TelaDesejaSair", Texto("SAIR DO JOGO?", "QUIT THE GAME?"), {640, 300});
  Button& quit = MakeMenuButton(d.box, "AndroidButtonManager.QuitApp", Texto("SAIR", "QUIT"), {{0.5f, 0}, {-140, 70}, {240, 76}},
                                kMenuPink.WithAlpha(0.85f), Call(back, &AndroidButtonManager::QuitApp));
  MakeMenuButton(d.box, "TelaDesejaSair.Fechar", Texto("FICAR", "STAY"), {{0.5f, 0}, {140, 70}, {240, 76}}, kMenuButton,
                 Show(d.panel, false));
  back.TelaDesejaSair = &d.panel;
  back.botaoSairJogo = &quit.gameObject();
  return d.panel;
}

GameObject& BuildRatePrompt(Transform& canvas, World& world) {
  Dialog d = MakeDialog(canvas, "RateUsScreen.TelaDarRate", Texto("GOSTANDO?", "ENJOYING IT?"), {760, 330});
  // The component lives on an object of its own, not on the dialog, so hiding the dialog does not
  // deactivate the component's object.
  auto& rate = world.CreateObject("RateUsScreen").AddComponent<RateUsScreen>();
  rate.LinkParaDarRate = RateUsScreen::lojaAndroid;
  rate.linkIPHONE = RateUsScreen::lojaIPhone;
  rate.TelaDarRate = &d.panel;
  UiFactory::MakeLabel(d.box, "Rate text", Texto("Dê uma nota ao jogo na loja!", "Give the game a rating in the store!"),
                       {{0.5f, 0.5f}, {0, 25}, {700, 40}}, 30, kMenuText);
  struct Choice {
    const char* name;
    std::string text;
    float x;
    void (RateUsScreen::*operation)();
  };
  // One table row per answer, 235 apart. The colour follows from the position: only the button
  // right of centre, at x = 235, is gold, so moving a button can change its colour too. The
  // listener added here does nothing but call the row's operation.
  for (const Choice& c : {Choice{"RateUsScreen.NaoMostrarNovamente", Texto("NUNCA", "NEVER"), -235, &RateUsScreen::NaoMostrarNovamente},
                          Choice{"RateUsScreen.CliqueRatearDps", Texto("DEPOIS", "LATER"), 0, &RateUsScreen::CliqueRatearDps},
                          Choice{"RateUsScreen.RatearAgora", Texto("AVALIAR", "RATE NOW"), 235, &RateUsScreen::RatearAgora}})
    MakeMenuButton(d.box, c.name, c.text, {{0.5f, 0}, {c.x, 70}, {220, 76}}, c.x > 0 ? kMenuGold.WithAlpha(0.85f) : kMenuButton,
                   Call(rate, c.operation));
  return d.panel;
}

// As with the rating prompt, the component is on a separate object and gets a pointer to the
// hidden dialog.
GameObject& BuildLottery(Transform& canvas, World& world) {
  Dialog d = MakeDialog(canvas, "LoteriaScript.telaLoteria", Texto("VOCÊ GANHOU!", "YOU WON!"), {700, 360});
  auto& lottery = world.CreateObject("LoteriaScript").AddComponent<LoteriaScript>();
  lottery.telaLoteria = &d.panel;
  lottery.soundWin = GameArt::Get().sound("combo");
  engine::UiImage& coin = UiFactory::MakeImage(d.box, "Lottery coin", {{0.5f, 0.5f}, {-150, 20}, {72, 72}}, Color::White());
  coin.sprite = GameArt::Get().sprite("ui_coin");
  // The amount is fixed text and is not read from LoteriaScript, so a change to the prize needs a
  // change to this string too.
  engine::Label& prize = UiFactory::MakeLabel(d.box, "Lottery prize", "500 ZOvuri", {{0.5f, 0.5f}, {40, 20}, {320, 60}}, 48, kMenuGold);
  prize.bold = true;
  Ref<LoteriaScript> ref(&lottery);
  Ref<GameObject> panel(&d.panel);
  // A click first grants the prize and then hides the dialog. Each step tests its own handle, so a
  // missing one does not stop the other.
  MakeMenuButton(d.box, "LoteriaScript.DarPremio", Texto("PEGAR", "COLLECT"), {{0.5f, 0}, {0, 70}, {280, 80}},
                 kMenuGold.WithAlpha(0.85f), [ref, panel] {
                   if (ref) ref->DarPremio();
                   if (panel) panel->SetActive(false);
                 });
  return d.panel;
}

// A red dot in the corner of a button until it has been tapped once.
void AddBadge(Button& button, int id) {
  // Anchored to the button's top-right corner as its child, so the dot moves and hides with the
  // button.
  engine::UiImage& dot = UiFactory::MakeImage(button.transform(), "ScriptNotificacao " + std::to_string(id),
                                              {{1, 1}, {8, 8}, {30, 30}}, kMenuPink);
  dot.sprite = GameArt::Get().sprite("particle");
  // The dot overlaps the button's corner; if it took raycasts, taps there would hit the dot and
  // miss the button.
  dot.raycastTarget = false;
  auto& badge = dot.gameObject().AddComponent<ScriptNotificacao>();
  badge.idNotifica = id;
  badge.valorNotifica = 1;
  // Added beside the button's own listeners, so one tap both runs the button's action and reports
  // to the badge.
  button.onClick.AddListener(Call(badge, &ScriptNotificacao::CliqueNotifica));
}

// The settings panel; `overlays` gets the views the back key closes with it.
GameObject& BuildSettings(Transform& canvas, IrTelaConfig& config, std::vector<Ref<GameObject>>& overlays) {
  // A bare object stretched over the canvas. Unlike the dialogs it has no dimming image, so the
  // drifting viruses stay visible behind the settings.
  GameObject& panel = UiFactory::MakeObject(canvas, "IrTelaConfig.TelaConfig", {});
  panel.GetComponent<engine::RectTransform>()->Stretch();
  Transform& t = panel.transform();
  UiFactory::MakeLabel(t, "Settings title", Texto("CONFIGURAÇÕES", "SETTINGS"), {{0.5f, 1}, {0, -70}, {800, 80}}, 64, kMenuCyan)
      .bold = true;
  MakeMenuButton(t, "IrTelaConfig.VoltarParaMenu", Texto("VOLTAR", "BACK"), {{0, 1}, {40, -60}, {200, 70}}, kMenuButton,
                 Call(config, &IrTelaConfig::VoltarParaMenu));
  BuildAudioSettings(t);
  BuildComfortSettings(t);
  const ControlSettings controls = BuildControlSettings(t);
  // These two views enter the list before the settings panel that contains them, because
  // BuildMainScene appends the panel only after this function returns.
  overlays.emplace_back(&controls.editor);
  overlays.emplace_back(&controls.keys);
  // The control-layout help, once per install.
  GameObject& help = UiFactory::MakeImage(t, "TutoConfig.telaTuto", {{0.5f, 0.5f}, {0, -20}, {760, 260}}, Color::Hex(0x0b1024, 0.95f))
                         .gameObject();
  UiFactory::MakeLabel(help.transform(), "Help text",
                       Texto("Aqui você vai ajustar os controles e o som.", "This is where the controls and sound are set up."),
                       {{0.5f, 0.5f}, {0, 50}, {700, 40}}, 28, kMenuText);
  // The component is on the settings panel while the help box is a child of it. The box is made
  // after the settings controls, so it is drawn over them.
  auto& tuto = panel.AddComponent<TutoConfig>();
  tuto.telaTuto = &help;
  Ref<TutoConfig> ref(&tuto);
  Ref<GameObject> helpRef(&help);
  // Reports the tap to TutoConfig, then hides the box through a separate handle.
  MakeMenuButton(help.transform(), "TutoConfig.ApertouOk", "OK", {{0.5f, 0}, {0, 60}, {200, 70}}, kMenuCyan.WithAlpha(0.8f),
                 [ref, helpRef] {
                   if (ref) ref->ApertouOk();
                   if (helpRef) helpRef->SetActive(false);
                 });
  panel.SetActive(false);
  return panel;
}

// The hidden entrance: an invisible button over the logo, out of the keys' way.
void AddLogoEntrance(Transform& menu) {
  // Uses the same anchor, offset and size as the title label in BuildMainScene, so moving or
  // resizing the title means doing the same here. Zero alpha hides the button's image, and the
  // caption is empty.
  Button& b = UiFactory::MakeButton(menu, "AcessoAoEasterEgg.CliqueLogo", "", {{0.5f, 1}, {0, -110}, {900, 120}}, Color(1, 1, 1, 0));
  b.navigable = false;
  b.onClick.AddListener(Call(b.gameObject().AddComponent<AcessoAoEasterEgg>(), &AcessoAoEasterEgg::CliqueLogo));
}

}  // namespace

// Needs a current world, since the pointer is dereferenced at once. Title, tabs and menu buttons
// hang under one stretched menu object, so hiding it hides them together; the panels are its
// siblings on the canvas and are not affected.
void BuildMainScene() {
  World& world = *World::Current();
  BuildServicesObject();
  world.CreateObject("FPSBooster").AddComponent<FPSBooster>();
  engine::Camera& camera = MakeMenuCamera(world);
  BuildMenuViruses(world, 14);

  GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
  Transform& root = canvas.transform();
  GameObject& menu = UiFactory::MakeObject(root, "IrTelaConfig.TelaMenu", {});
  menu.GetComponent<engine::RectTransform>()->Stretch();
  Transform& m = menu.transform();
  engine::Label& title = UiFactory::MakeLabel(m, "Title", "SWARMFIRE", {{0.5f, 1}, {0, -110}, {900, 120}}, 104, kMenuCyan);
  title.bold = true;
  // Comes after the title so that the invisible button lies on top of it.
  AddLogoEntrance(m);
  engine::Label& version = UiFactory::MakeLabel(m, "GameVersionText", "", {{0, 1}, {18, -14}, {320, 30}}, 22, kMenuText.WithAlpha(0.6f));
  version.alignment = engine::TextAlign::Left;
  version.gameObject().AddComponent<GameVersionText>().txt = &version;

  auto& config = world.CreateObject("IrTelaConfig").AddComponent<IrTelaConfig>();
  config.animacaoCamera = &AddCameraAnimator(camera);
  config.TelaMenu = &menu;
  auto& back = world.CreateObject("AndroidButtonManager").AddComponent<AndroidButtonManager>();
  back.telaParaIr = "Menu";
  back.telaMain = &menu;

  // The panels over the menu, in drawing order (the loading card over everything).
  config.TelaConfig = &BuildSettings(root, config, back.TelasQuePodemEstarPorCima);
  GameObject& stats = BuildStatsPanel(root);
  // Value-initialised, so pointers not set yet are null until the steps below fill them;
  // BuildModes dereferences `bar` and `goAnyway` without a test.
  Panels panels{};
  BuildExtremeWarning(root, panels);
  GameObject& rate = BuildRatePrompt(root, world);
  GameObject& lottery = BuildLottery(root, world);
  GameObject& quit = BuildQuitQuestion(root, back);
  GameObject& shop = BuildShopPanel(root);
  GameObject& share = BuildSharePanel(root);
  LoadingBar bar{};
  panels.bar = &bar;
  // The last panel put on the canvas. One added after this line would be drawn over the loading
  // card.
  panels.loadingCard = &BuildLoadingCard(root, bar);
  // A new panel that the back key should close belongs in this list. The loading card is
  // deliberately absent, and the control editor and keys views were already added by
  // BuildSettings.
  for (GameObject* overlay : {&quit, panels.extremeWarning, &rate, &lottery, config.TelaConfig.get(), &stats, &shop, &share})
    back.TelasQuePodemEstarPorCima.emplace_back(overlay);

  // A child of the menu, so the panels cover it. Centred at -160 and 44 high, its top is at -138,
  // just below the tabs, whose lower edge is at -131.
  engine::Label& soon = UiFactory::MakeLabel(m, "AvisoEmBreve", Texto("Em breve!", "Coming soon!"), {{0.5f, 0.5f}, {0, -160}, {600, 44}},
                                             34, kMenuGold);
  soon.bold = true;
  panels.comingSoon = &soon.gameObject().AddComponent<AvisoEmBreve>();
  soon.gameObject().SetActive(false);
  BuildModes(m, panels);

  ShowPlayStuff& play = menu.AddComponent<ShowPlayStuff>();
  // First of a bottom row of five, at x = -480, -240, 0, 240 and 480. Each is 220 wide, which
  // leaves gaps of 20; the calls below are not in left-to-right order.
  Button& training = MakeSceneButton(m, "Training", Texto("TREINO", "TRAINING"), {{0.5f, 0}, {-480, 80}, {220, 72}}, kMenuButton);
  // MakeMenuButton fits its text itself; this button comes from MakeSceneButton, so the fitting is
  // asked for here.
  FitText(training);
  AddBadge(training, 1);
  Button& settings = MakeMenuButton(m, "IrTelaConfig.IrParaConfig", Texto("AJUSTES", "SETTINGS"), {{0.5f, 0}, {-240, 80}, {220, 72}},
                                    kMenuButton, Call(config, &IrTelaConfig::IrParaConfig));
  AddBadge(settings, 2);
  MakeMenuButton(m, "ShowPlayStuff.MostrarConquistas", Texto("CONQUISTAS", "ACHIEVEMENTS"), {{0.5f, 0}, {240, 80}, {220, 72}},
                 kMenuButton, Call(play, &ShowPlayStuff::MostrarConquistas));
  MakeMenuButton(m, "ShowPlayStuff.MostrarLeaderBoards", Texto("PLACARES", "LEADERBOARDS"), {{0.5f, 0}, {480, 80}, {220, 72}},
                 kMenuButton, Call(play, &ShowPlayStuff::MostrarLeaderBoards));
  MakeMenuButton(m, "LoadStatsMenu.Open", Texto("ESTATÍSTICAS", "STATS"), {{0.5f, 0}, {0, 80}, {220, 72}}, kMenuButton,
                 Show(stats, true));
  BuildBannerObject(true);
  // Beside the play button and lower than its top, so the keys' first focus stays on playing.
  MakeMenuButton(m, "Loja.Abrir", Texto("LOJA", "SHOP"), {{0.5f, 0.5f}, {410, 40}, {220, 72}}, kMenuGold.WithAlpha(0.85f),
                 Show(shop, true));
  // Its mirror on the left, a hair lower than the play button's centre so the keys still start there.
  MakeMenuButton(m, kShareOpen, Texto("COMPARTILHAR", "SHARE"), {{0.5f, 0.5f}, {-410, 38}, {220, 72}}, kMenuPink.WithAlpha(0.8f),
                 Show(share, true));
}

}  // namespace swarmfire
