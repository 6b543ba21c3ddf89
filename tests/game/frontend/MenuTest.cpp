// The menu's rules, each on a bare world with saved data in memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/core/World.h"
#include "engine/services/LinkOpener.h"
#include "engine/store/SavedData.h"
#include "engine/ui/UiImage.h"
#include "game/arcade/VelocidadeInimigos.h"
#include "game/frontend/AndroidButtonManager.h"
#include "game/frontend/AvisoEmBreve.h"
#include "game/frontend/CarregamentosInicial.h"
#include "game/frontend/GameModesScript.h"
#include "game/frontend/IrTelaConfig.h"
#include "game/frontend/LoteriaScript.h"
#include "game/frontend/RateUsScreen.h"
#include "game/frontend/ScreenLoader.h"
#include "game/frontend/ScriptNotificacao.h"
#include "game/frontend/SpawnerVirusMenu.h"
#include "game/shared/Chaves.h"
#include "game/shared/Tags.h"

namespace swarmfire {
namespace {

using engine::GameObject;

// Saved data, the random state, opened links, the time scale and the platform are global, so they
// carry over from one test to the next unless reset here. Worlds are not shared: each test makes
// its own, often one per case, to stand for a new visit or launch.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SavedData::OpenInMemory();
    engine::Random::InitState(11);
    engine::LinkOpener::Clear();
    VelocidadeInimigos::GameOver = false;
  }
  void TearDown() override {
    // Tests here stop time and pretend to be a phone; without this, later tests would run with a
    // zero time scale or on the wrong platform.
    engine::Time::SetTimeScale(1);
    engine::System::OverridePlatform(engine::PlatformKind::Other);
  }
  // Inactive by default, so that a later active state proves that the code under test showed the
  // panel.
  GameObject& Panel(engine::World& world, const std::string& name, bool active = false) {
    GameObject& o = world.CreateObject(name);
    o.SetActive(active);
    return o;
  }
  void Frames(engine::World& world, int n = 1) {
    // One frame is 0.02 s, so 50 frames make a second; the waits in the tests below are counted
    // this way.
    for (int i = 0; i < n; ++i) world.Frame(0.02);
  }
};

TEST_F(MenuTest, LotteryDrawsOncePerInstallWhateverItsResult) {
  int shown = 0;
  for (uint32_t seed = 0; seed < 60; ++seed) {
    // Reopening the store stands for a new install. The two launches inside share it, which is how
    // the second one learns that the draw has been made.
    engine::SavedData::OpenInMemory();
    engine::Random::InitState(seed);
    bool first = false;
    for (int launch = 0; launch < 2; ++launch) {
      engine::World world;
      GameObject& prize = Panel(world, "telaLoteria");
      // The panel is assigned after the component is added but before the first frame, which is
      // when the draw happens.
      world.CreateObject("LoteriaScript").AddComponent<LoteriaScript>().telaLoteria = &prize;
      Frames(world);
      EXPECT_EQ(Chaves::loteria.Ler(), 1) << seed;
      // A win may show the prize on the first launch only. The second must stay hidden whether the
      // first won or lost.
      if (launch == 0) first = prize.activeSelf();
      else EXPECT_FALSE(prize.activeSelf()) << "drawn again on the second launch, seed " << seed;
    }
    // Adds 1 for a win and 0 for a loss. The seeds are fixed, so the count repeats from run to
    // run.
    shown += first;
  }
  // 16 chances in 99: about 10 wins in 60 installs, never none or all.
  EXPECT_GT(shown, 2);
  EXPECT_LT(shown, 25);

  engine::World world;
  auto& lottery = world.CreateObject("LoteriaScript").AddComponent<LoteriaScript>();
  Chaves::Moedas.Gravar(40);
  // Called directly, without a frame or a prize panel. The prize is 500 coins added to the
  // balance, so 40 becomes 540.
  lottery.DarPremio();
  EXPECT_EQ(Chaves::Moedas.Ler(), 540);
}

TEST_F(MenuTest, RatingPromptShowsOnEveryTenthVisitUntilAnswered) {
  struct Case {
    int stored, after;
    bool shown;
  };
  // The visit is counted first and the new count decides: a stored 9 becomes 10 and shows the
  // prompt, while a stored 10 becomes 11 and does not. A stored -1 means never ask again, so it is
  // neither counted nor shown.
  for (Case c : {Case{0, 1, false}, {8, 9, false}, {9, 10, true}, {10, 11, false}, {19, 20, true}, {29, 30, true},
                 {-1, -1, false}}) {
    engine::SavedData::OpenInMemory();
    Chaves::RateUs.Gravar(c.stored);
    engine::World world;
    GameObject& prompt = Panel(world, "TelaDarRate");
    world.CreateObject("RateUsScreen").AddComponent<RateUsScreen>().TelaDarRate = &prompt;
    Frames(world);
    EXPECT_EQ(Chaves::RateUs.Ler(), c.after) << c.stored;
    EXPECT_EQ(prompt.activeSelf(), c.shown) << c.stored;
  }
}

TEST_F(MenuTest, RatingAnswersHideThePromptAndOnlyRateNowOpensTheStoreOfThisDevice) {
  struct Case {
    // A pointer to the answer method, so that one loop can press each of the prompt's buttons.
    void (RateUsScreen::*answer)();
    engine::PlatformKind platform;
    int stored;
    std::vector<std::string> opened;
  };
  // Answering later leaves the count at 10, so the prompt returns at 20. The other two answers
  // store -1, which ends the prompts for good, even on a platform that has no store link to open.
  for (const Case& c : {Case{&RateUsScreen::CliqueRatearDps, engine::PlatformKind::Android, 10, {}},
                        Case{&RateUsScreen::NaoMostrarNovamente, engine::PlatformKind::Android, -1, {}},
                        Case{&RateUsScreen::RatearAgora, engine::PlatformKind::Android, -1, {"market://details?id=org.example.app"}},
                        Case{&RateUsScreen::RatearAgora, engine::PlatformKind::IPhone, -1, {"https://example.org/ios"}},
                        Case{&RateUsScreen::RatearAgora, engine::PlatformKind::Other, -1, {}}}) {
    engine::SavedData::OpenInMemory();
    engine::LinkOpener::Clear();
    engine::System::OverridePlatform(c.platform);
    // The frame below raises 9 to 10, which brings up the prompt that the answer has to hide.
    Chaves::RateUs.Gravar(9);
    engine::World world;
    GameObject& prompt = Panel(world, "TelaDarRate");
    auto& rate = world.CreateObject("RateUsScreen").AddComponent<RateUsScreen>();
    rate.TelaDarRate = &prompt;
    rate.LinkParaDarRate = "org.example.app";
    rate.linkIPHONE = "https://example.org/ios";
    Frames(world);
    ASSERT_TRUE(prompt.activeSelf());
    (rate.*c.answer)();
    EXPECT_FALSE(prompt.activeSelf());
    EXPECT_EQ(Chaves::RateUs.Ler(), c.stored);
    EXPECT_EQ(engine::LinkOpener::Opened(), c.opened);
  }
}

// A scene to load, so a test can see whether anything was loaded.
void RegisterTarget() {
  // Registration is global and each builder adds its marker to whichever world is current when the
  // scene loads.
  engine::SceneRegistry::Register("Main", 1, [] { engine::World::Current()->CreateObject("Main marker"); });
  engine::SceneRegistry::Register("GameExtreme", 3, [] { engine::World::Current()->CreateObject("Run marker"); });
}

TEST_F(MenuTest, ExtremeWarningComesBeforeTheFirstExtremeRunOnlyAndLoadsNothing) {
  RegisterTarget();
  for (bool seen : {false, true}) {
    engine::World world;
    // The first pass has already stored 1 through IrMesmoAssimAviso, and the store is not reopened
    // between passes; writing it here keeps the second pass independent of that.
    if (seen) Chaves::viuAviso.Gravar(1);
    GameObject& warning = Panel(world, "telaAvisoExtreme");
    GameObject& leave = Panel(world, "btnSair");
    GameObject& card = Panel(world, "crdLoader");
    auto& play = world.CreateObject("Play").AddComponent<ScreenLoader>();
    play.cena = "GameExtreme";
    play.isExtreme = true;
    play.telaAvisoExtreme = &warning;
    play.btnSair = &leave;
    play.crdLoader = &card;
    // An unseen warning appears together with its leave button and holds back the loader card.
    // Once seen, the same press goes straight to the card.
    play.IrParaJogo();
    EXPECT_EQ(warning.activeSelf(), !seen);
    EXPECT_EQ(leave.activeSelf(), !seen);
    EXPECT_EQ(card.activeSelf(), seen);
    if (!seen) {
      // 100 frames are 2 s, longer than the card's one second, so a load started by mistake would
      // have finished by now.
      Frames(world, 100);
      EXPECT_EQ(world.sceneName(), "") << "the warning alone loads nothing";
      // Accepting the warning both remembers it and starts the load that the first press held
      // back.
      play.IrMesmoAssimAviso();
      EXPECT_EQ(Chaves::viuAviso.Ler(), 1);
    }
    Frames(world, 60);  // the card's second, then the load
    EXPECT_EQ(world.sceneName(), "GameExtreme");
  }
}

TEST_F(MenuTest, PlayButtonOfAModeNotInTheBuildSaysSoAndLoadsNothing) {
  engine::World world;
  GameObject& soon = Panel(world, "AvisoEmBreve");
  auto& notice = soon.AddComponent<AvisoEmBreve>();
  GameObject& card = Panel(world, "crdLoader");
  auto& play = world.CreateObject("Play").AddComponent<ScreenLoader>();
  play.cena = "NoSuchMode";
  play.crdLoader = &card;
  play.avisoEmBreve = &notice;
  // No scene is registered under this name, so the press must take the notice path and leave the
  // loader card hidden.
  play.IrParaJogo();
  EXPECT_TRUE(soon.activeSelf());
  EXPECT_FALSE(card.activeSelf());
  Frames(world, 150);  // 3 s
  EXPECT_FALSE(soon.activeSelf()) << "the notice goes by itself";
  EXPECT_EQ(world.sceneName(), "");
}

TEST_F(MenuTest, StoredModeChoosesTheOnePlayButtonShown) {
  // 0 to 4 pick a button by its index; 7 and -1 stand for values outside that range.
  for (int stored : {0, 1, 2, 3, 4, 7, -1}) {
    Chaves::gameMode.Gravar(stored);
    engine::World world;
    auto& modes = world.CreateObject("GameModesScript").AddComponent<GameModesScript>();
    std::vector<GameObject*> buttons;
    for (auto* field : {&modes.btnPlayClassic, &modes.btnPlayExtreme, &modes.btnPlayBossMode, &modes.btnPlayHorda,
                        &modes.btnOnline}) {
      buttons.push_back(&Panel(world, "Play", true));
      *field = buttons.back();
    }
    // All five buttons start active. With 2 stored, just index 2 stays active; with 7 or -1 all
    // five remain, so a bad stored value never leaves the menu without a play button.
    modes.MostrarBotao();
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(buttons[static_cast<size_t>(i)]->activeSelf(), stored < 0 || stored > 4 || i == stored)
          << "stored " << stored << ", button " << i;
  }
  engine::World world;
  auto& modes = world.CreateObject("GameModesScript").AddComponent<GameModesScript>();
  GameObject& boss = Panel(world, "Boss", false);
  // One button field is assigned here, so the mode click has to cope with the others being unset.
  modes.btnPlayBossMode = &boss;
  // Choosing a mode saves it and refreshes the buttons at once: the boss button started hidden and
  // is now shown.
  modes.CliqueBotaoModo(2);
  EXPECT_EQ(Chaves::gameMode.Ler(), 2);
  EXPECT_TRUE(boss.activeSelf());
}

TEST_F(MenuTest, ProgressShowsTwoDecimalsOfTheLoadUpToItsReadyPoint) {
  struct Case {
    float p;
    char separator;
    const char* text;
  };
  // Progress is divided by 0.9, the point where a load is ready: 0.45 / 0.9 gives 50.00 and 0.3 /
  // 0.9 gives 33.33. Results are held between 0 and 100, so 1 still reads 100.00 and -0.2 reads
  // 0.00. The trailing space belongs to the text.
  for (Case c : {Case{0, '.', "0.00% "}, {0.45f, '.', "50.00% "}, {0.3f, '.', "33.33% "}, {0.9f, '.', "100.00% "},
                 {1, '.', "100.00% "}, {-0.2f, '.', "0.00% "}, {0.3f, ',', "33,33% "}})
    EXPECT_EQ(CarregamentosInicial::TextoProgresso(c.p, c.separator), c.text) << c.p;
}

class BackKeyTest : public MenuTest {
 protected:
  // The target name selects what Voltar does: the tests below use Menu, Pause and Main, and an
  // unknown or empty name does nothing.
  AndroidButtonManager& Manager(engine::World& world, const std::string& telaParaIr) {
    auto& back = world.CreateObject("AndroidButtonManager").AddComponent<AndroidButtonManager>();
    back.telaParaIr = telaParaIr;
    return back;
  }
};

TEST_F(BackKeyTest, OnTheMenuClosesOverlaysBeforeAskingToQuit) {
  engine::World world;
  auto& back = Manager(world, "Menu");
  GameObject& main = Panel(world, "telaMain", false);
  GameObject& quit = Panel(world, "TelaDesejaSair");
  GameObject& quitButton = Panel(world, "botaoSairJogo");
  GameObject& shop = Panel(world, "Shop", true);
  GameObject& stats = Panel(world, "Stats", true);
  back.telaMain = &main;
  back.TelaDesejaSair = &quit;
  back.botaoSairJogo = &quitButton;
  // The quit question is itself in the overlay list, so a press while it is open closes it instead
  // of asking again.
  back.TelasQuePodemEstarPorCima = {&shop, &stats, &quit};
  // One press closes both open overlays and brings the main panel back; the quit question waits
  // for the next press.
  back.Voltar();
  EXPECT_FALSE(shop.activeSelf());
  EXPECT_FALSE(stats.activeSelf());
  EXPECT_TRUE(main.activeSelf());
  EXPECT_FALSE(quit.activeSelf()) << "overlays close first";
  back.Voltar();
  EXPECT_TRUE(quit.activeSelf());
  EXPECT_TRUE(quitButton.activeSelf());
  back.Voltar();
  EXPECT_FALSE(quit.activeSelf()) << "the question is an overlay too";
  // The quit flag is global, so it is cleared before the check to prove that QuitApp set it, and
  // afterwards so that it does not leak into other tests.
  engine::System::ClearQuit();
  back.QuitApp();
  EXPECT_TRUE(engine::System::QuitRequested());
  engine::System::ClearQuit();
}

TEST_F(BackKeyTest, ClosingTheSettingsPanelBringsTheCameraBackToTheMenu) {
  engine::World world;
  auto& back = Manager(world, "Menu");
  GameObject& main = Panel(world, "telaMain");
  GameObject& settings = Panel(world, "TelaConfig");
  auto& config = world.CreateObject("IrTelaConfig").AddComponent<IrTelaConfig>();
  config.animacaoCamera = &world.CreateObject("Camera").AddComponent<engine::Animator>();
  config.TelaMenu = &main;
  config.TelaConfig = &settings;
  back.telaMain = &main;
  back.TelasQuePodemEstarPorCima = {&settings};
  config.IrParaConfig();
  Frames(world, 60);  // the panels swap after 1 s
  ASSERT_TRUE(settings.activeSelf());
  // The manager is given no reference to the settings component here, yet closing the panel must
  // also reset the camera's Config flag, or the menu would return with the camera still turned
  // away.
  back.Voltar();
  EXPECT_FALSE(settings.activeSelf());
  EXPECT_TRUE(main.activeSelf());
  EXPECT_FALSE(config.animacaoCamera->GetBool("Config")) << "the camera stays over the settings";
}

TEST_F(BackKeyTest, InARunPausesUnlessItIsOverAndOnlineNeverStopsTime) {
  struct Case {
    bool online, over;
    bool shown;
    float timeScale;
  };
  // Offline, a running game pauses and time stops, while a finished one ignores the key. Online,
  // the panel opens in both states and the time scale stays 1.
  for (Case c : {Case{false, false, true, 0}, {false, true, false, 1}, {true, false, true, 1}, {true, true, true, 1}}) {
    engine::World world;
    auto& back = Manager(world, "Pause");
    GameObject& pause = Panel(world, "telaPauseGame");
    back.telaPauseGame = &pause;
    back.isOnlineScreen = c.online;
    VelocidadeInimigos::GameOver = c.over;
    back.Voltar();
    EXPECT_EQ(pause.activeSelf(), c.shown) << c.online << c.over;
    EXPECT_EQ(engine::Time::timeScale(), c.timeScale) << c.online << c.over;
    // Also run for the case where nothing was paused, so continuing must be harmless then and
    // still leave time at 1.
    back.Continuar();
    EXPECT_FALSE(pause.activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
  }
}

TEST_F(BackKeyTest, MainGoesBackToTheMenuAndOtherTargetsDoNothing) {
  RegisterTarget();
  for (const char* target : {"Main", "Nowhere", ""}) {
    engine::World world;
    // Stands for leaving from a paused run. Going to Main must restore the time scale, or the menu
    // would load frozen; the other targets must leave it at 0.
    engine::Time::SetTimeScale(0);
    Manager(world, target).Voltar();
    Frames(world);
    EXPECT_EQ(world.sceneName(), std::string(target) == "Main" ? "Main" : "") << target;
    EXPECT_EQ(engine::Time::timeScale(), std::string(target) == "Main" ? 1 : 0) << target;
  }
}

TEST_F(MenuTest, BadgeHidesForGoodOnceTappedEnoughTimes) {
  // One tap is already stored under badge 3, one short of the threshold of 2 set below.
  Chaves::Notifica(3).Gravar(1);
  for (int launch = 0; launch < 3; ++launch) {
    engine::World world;
    auto& image = world.CreateObject("Badge").AddComponent<engine::UiImage>(engine::Color::Hex(0xff0000));
    auto& badge = image.gameObject().AddComponent<ScriptNotificacao>();
    badge.idNotifica = 3;
    badge.valorNotifica = 2;
    Frames(world);
    // The badge hides through its alpha, not by deactivation. Launch 0 finds 1 tap and shows it;
    // its tap stores 2, so launches 1 and 2 find it hidden from their first frame.
    EXPECT_EQ(image.color.a, launch < 1 ? 1 : 0) << launch;  // 1 tap of 2 so far: still visible
    badge.CliqueNotifica();
    EXPECT_EQ(image.color.a, 0);
    EXPECT_EQ(Chaves::Notifica(3).Ler(), 2) << "counts stop at the threshold";
  }
}

TEST_F(MenuTest, DecorativeVirusesAreKeptAtTheirCountOneStepAtATime) {
  engine::World world;
  engine::Prefab virus("Virus", [](GameObject& root) { root.SetTag(std::string(Tags::virusMenu)); });
  auto& spawner = world.CreateObject("SpawnerVirusMenu").AddComponent<SpawnerVirusMenu>();
  spawner.virus = &virus;
  spawner.qtdVirus = 3;
  spawner.MinX = -2;
  spawner.MaxX = 2;
  // Equal limits pin y to exactly 1, which lets the position check compare it without a tolerance.
  spawner.MinY = 1;
  spawner.MaxY = 1;
  for (size_t step = 1; step <= 6; ++step) {
    Frames(world);
    auto viruses = world.FindAllWithTag(Tags::virusMenu);
    // One virus is added per step until the target is met, so six steps give 1, 2, 3, 3, 3, 3.
    ASSERT_EQ(viruses.size(), std::min<size_t>(step, 3)) << step;
    const engine::Vec3 p = viruses.back()->transform().position();
    EXPECT_TRUE(p.x >= -2 && p.x <= 2 && p.y == 1) << p.x << " " << p.y;
  }
  // Removing one drops the count below the target, and two steps are allowed for the removal and
  // the replacement.
  world.Destroy(*world.FindAllWithTag(Tags::virusMenu).front());
  Frames(world, 2);
  EXPECT_EQ(world.FindAllWithTag(Tags::virusMenu).size(), 3u) << "a lost one is replaced";
}

}  // namespace
}  // namespace swarmfire
