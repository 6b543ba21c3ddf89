// The settings panel of "Main" as the program plays it (scripted drags, slider presses and taps,
// then a fresh launch): the control layout from the editor to the next run, the fixed joystick,
// the screen switches and the key list.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "app/swarmfire/Runner.h"
#include "app/swarmfire/Script.h"
#include "engine/core/System.h"
#include "engine/store/SavedData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/ConfiguracaoPosicaoBotoes.h"
#include "game/frontend/TabelaTeclas.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/Scenes.h"
#include "game/shared/Chaves.h"
#include "tests/support/TempDirectory.h"

namespace swarmfire {
namespace {

using engine::Vec2;

// One launch on the saved data in `data`, closed afterwards as the program closes it.
class Launch {
 public:
  Launch(const std::filesystem::path& data, const std::string& scene, const std::string& script, double seconds) {
    RegisterScenes();
    engine::System::OverrideLanguage("English");
    engine::SavedData::Open(data);
    // No first-visit pop-ups over the settings and no tutorial over the run.
    Chaves::loteria.Gravar(1);
    Chaves::ViuTutoConfig.Gravar(1);
    Chaves::tutorial.Gravar(1);
    Options options;
    options.headless = true;
    options.scene = scene;
    options.seconds = seconds;
    run_ = std::make_unique<Runner>(options, ParseScript(script).steps);
    while (!run_->finished()) run_->Frame();
  }
  ~Launch() {
    run_.reset();
    engine::SavedData::Close();
  }
  engine::RectTransform& Rect(const std::string& name) {
    engine::GameObject* o = run_->world().FindByName(name, true);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<engine::RectTransform>();
  }
  engine::World& world() { return run_->world(); }

 private:
  std::unique_ptr<Runner> run_;
};

// Into the editor: the settings open a second after their button.
const std::string kOpenEditor = "at 0.1 tap IrTelaConfig.IrParaConfig\nat 1.3 tap ConfiguracaoPosicaoBotoes.Abrir\n";

// Drags the fire button's copy from its designed centre, (1280 - 215, 215) in canvas units, to
// (700, 420), presses the right end of its size slider, and saves.
const std::string kMoveFireAndSave = kOpenEditor +
                                     "at 1.5 pointer down 1 1065 505\n"
                                     "at 1.6 pointer move 1 900 400\n"
                                     "at 1.7 pointer move 1 700 300\n"
                                     "at 1.8 pointer up 1 700 300\n"
                                     "at 1.9 pointer down 2 846 376\n"
                                     "at 2.0 pointer up 2 846 376\n"
                                     "at 2.1 tap ConfiguracaoPosicaoBotoes.SalvarConfig\n";

TEST(Settings, SavedInTheEditorAndFoundThereInTheNextRun) {
  engine::test::TempDirectory dir;
  float size = 0;
  {
    Launch menu(dir.Path(), "Main", kMoveFireAndSave, 2.3);
    size = menu.world().FindByName("ConfiguracaoPosicaoBotoes.botaoTiro.slTamanho")->GetComponent<engine::Slider>()->value();
    EXPECT_GT(size, 1.4f) << "the slider's right end is near its top";
    EXPECT_EQ(menu.Rect("ConfiguracaoPosicaoBotoes.botaoTiro").sizeDelta, (Vec2{170, 170} * size)) << "the copy resized";
    EXPECT_EQ(Chaves::PosicaoX("botaoTiro").Ler(), -580);
    EXPECT_EQ(Chaves::PosicaoY("botaoTiro").Ler(), 420);
    EXPECT_EQ(Chaves::Tam("botaoTiro").Ler(), size);
    // Saving stores every control, moved or not.
    EXPECT_EQ(Chaves::PosicaoX("joystick").Ler(), 220);
    EXPECT_EQ(Chaves::Tam("barras").Ler(), 1);
  }
  for (const char* scene : {"Game", "GameBoss", "GameHorda", "Training"}) {
    Launch run(dir.Path(), scene, "", 0.2);
    engine::RectTransform& fire = run.Rect("PlayerControl.ApertouAtirar");
    EXPECT_EQ(fire.anchoredPosition, (Vec2{-580, 420})) << scene;
    EXPECT_EQ(fire.sizeDelta, (Vec2{170, 170} * size)) << scene;
    EXPECT_EQ(fire.rect().center(), (Vec2{700, 420})) << scene;
    EXPECT_EQ(run.Rect("PlayerControl.ExplodirDina").sizeDelta, (Vec2{110, 110})) << scene;
  }
}

TEST(Settings, ResetWithoutSavingKeepsTheSavedLayout) {
  engine::test::TempDirectory dir;
  { Launch menu(dir.Path(), "Main", kMoveFireAndSave, 2.3); }
  // Reset, leave without saving, come back: the saved layout again, and nothing written.
  Launch menu(dir.Path(), "Main",
              kOpenEditor +
                  "at 1.5 tap ConfiguracaoPosicaoBotoes.ResetarPosicao\n"
                  "at 1.7 tap ConfiguracaoPosicaoBotoes.Sair\nat 1.9 tap ConfiguracaoPosicaoBotoes.Abrir\n",
              2.1);
  EXPECT_EQ(menu.Rect("ConfiguracaoPosicaoBotoes.botaoTiro").anchoredPosition, (Vec2{-580, 420}));
  EXPECT_GT(menu.Rect("ConfiguracaoPosicaoBotoes.botaoTiro").sizeDelta.x, 170 * 1.4f);
  EXPECT_EQ(Chaves::PosicaoX("botaoTiro").Ler(), -580);
}

TEST(Settings, ResetThenSaveGoesBackToTheDesign) {
  engine::test::TempDirectory dir;
  { Launch menu(dir.Path(), "Main", kMoveFireAndSave, 2.3); }
  {
    Launch menu(dir.Path(), "Main",
                kOpenEditor + "at 1.5 tap ConfiguracaoPosicaoBotoes.ResetarPosicao\nat 1.6 tap ConfiguracaoPosicaoBotoes.SalvarConfig\n",
                1.8);
    EXPECT_EQ(Chaves::PosicaoX("botaoTiro").Ler(), -215);
    EXPECT_EQ(Chaves::Tam("botaoTiro").Ler(), 1);
  }
  Launch run(dir.Path(), "Game", "", 0.2);
  EXPECT_EQ(run.Rect("PlayerControl.ApertouAtirar").sizeDelta, (Vec2{170, 170}));
}

// A damaged layout still leaves every control on the screen at a usable size, and is kept as
// stored; a stick laid out on the right is steered from the right half.
TEST(Settings, ADamagedLayoutIsBroughtBackOnScreen) {
  engine::test::TempDirectory dir;
  engine::SavedData::Open(dir.Path());
  Chaves::Tam("botaoTiro").Gravar(50);
  Chaves::PosicaoX("botaoTiro").Gravar(std::numeric_limits<float>::quiet_NaN());
  Chaves::PosicaoY("botaoTiro").Gravar(1e9f);
  Chaves::Tam("botaoDina").Gravar(-3);
  Chaves::PosicaoX("joystick").Gravar(1000);  // on the right: the touch area follows it there
  engine::SavedData::Close();
  Launch run(dir.Path(), "Game", "", 0.2);
  engine::RectTransform& fire = run.Rect("PlayerControl.ApertouAtirar");
  EXPECT_EQ(fire.sizeDelta, (Vec2{170, 170} * 1.6f));
  EXPECT_EQ(fire.anchoredPosition, (Vec2{-215, 720})) << "x as designed, y at the top edge";
  EXPECT_EQ(run.Rect("PlayerControl.ExplodirDina").sizeDelta, (Vec2{110, 110} * 0.6f));
  EXPECT_EQ(Chaves::Tam("botaoTiro").Ler(), 50) << "nothing rewritten";
  EXPECT_EQ(run.Rect("PlayerControl.joystick").rect().x, 640);
}

// With the keys or a pad: pick the copy up, move it with the arrows, put it down.
TEST(Settings, ACopyPickedUpWithTheKeysMovesWithTheArrows) {
  engine::test::TempDirectory dir;
  Launch menu(dir.Path(), "Main", kOpenEditor, 1.5);
  auto* copy = menu.world().FindByName("ConfiguracaoPosicaoBotoes.botaoGranada")->GetComponent<ConfiguracaoPosicaoBotoes>();
  EXPECT_FALSE(copy->OnNavigateKey({-1, 0})) << "not picked up: the focus moves on";
  copy->OnSubmit();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(copy->OnNavigateKey({-1, 0}));
  EXPECT_TRUE(copy->OnNavigateKey({0, 1}));
  copy->OnSubmit();
  EXPECT_FALSE(copy->OnNavigateKey({0, 1}));
  copy->SalvarConfig();
  EXPECT_EQ(Chaves::PosicaoX("botaoGranada").Ler(), -375 - 60);
  EXPECT_EQ(Chaves::PosicaoY("botaoGranada").Ler(), 150 + 20);
}

// The switch in the settings picks the next run's joystick: fixed shows only the static picture
// and stays put under the thumb; movable hides it again.
TEST(Settings, FixedJoystickShowsOnlyItsStaticPictureUntilSwitchedOff) {
  engine::test::TempDirectory dir;
  const std::string toggle = "at 0.1 tap IrTelaConfig.IrParaConfig\nat 1.3 tap ConfigStaticJoyStick.tglJoy\n";
  for (bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "fixed" : "movable");
    {
      Launch menu(dir.Path(), "Main", toggle, 1.5);
      EXPECT_EQ(Chaves::staticJoystick.Ler(), fixed ? 1 : 0);
      EXPECT_EQ(menu.world().FindByName("ConfiguracaoPosicaoBotoes.joystick.imgStatic", true)->activeSelf(), fixed)
          << "the editor's copy shows the same";
    }
    // A thumb lands away from the stick's place.
    Launch run(dir.Path(), "Game", "at 0.1 pointer down 1 400 300\n", 0.2);
    engine::GameObject* picture = run.world().FindByName("CarregarDadosConfig.imgStatic", true);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->activeInHierarchy(), fixed);
    auto& base = *run.world().FindByName("PlayerControl.joystick.Background")->GetComponent<engine::UiImage>();
    EXPECT_EQ(base.color.a, fixed ? 0 : 1);
    auto* stick = run.world().FindByName("PlayerControl.joystick")->GetComponent<engine::Joystick>();
    EXPECT_TRUE(stick->held());
    EXPECT_EQ(base.rect().center(), (fixed ? Vec2{220, 210} : Vec2{400, 420})) << "fixed stays, movable comes under the thumb";
  }
}

TEST(Settings, ScreenSwitchesAreSavedAndTakeEffect) {
  engine::test::TempDirectory dir;
  Launch menu(dir.Path(), "Main",
              "at 0.1 tap IrTelaConfig.IrParaConfig\n"
              "at 1.3 tap Conforto.reduzirFlash\nat 1.4 tap Conforto.reduzirFlash\n"  // full, reduced, off
              "at 1.5 tap Conforto.reduzirTremor\n"
              "at 1.6 tap Conforto.paletaDaltonica\nat 1.7 tap Conforto.telaCheia\n",
              1.9);
  EXPECT_EQ(Chaves::reduzirFlash.Ler(), 2);
  EXPECT_EQ(Chaves::reduzirTremor.Ler(), 1);
  EXPECT_EQ(*engine::UiAutomation::LabelText(menu.world(), "Conforto.reduzirFlash"), "FLASHES: OFF");
  EXPECT_EQ(*engine::UiAutomation::LabelText(menu.world(), "Conforto.reduzirTremor"), "SHAKE: REDUCED");
  EXPECT_EQ(Chaves::paletaDaltonica.Ler(), 1);
  EXPECT_EQ(GameArt::InPalette("virus_red"), "virus_red_cb");
  EXPECT_EQ(GameArt::InPalette("pickup_shield"), "pickup_shield_cb");
  EXPECT_EQ(GameArt::InPalette("ui_coin"), "ui_coin") << "only viruses and pickups have a second palette";
  EXPECT_EQ(Chaves::telaCheia.Ler(), 1);
  EXPECT_TRUE(engine::System::Fullscreen());
  engine::System::SetFullscreen(false);
}

// The list in the settings is the README's table, embedded by the build: the same rows, and in
// Portuguese every action translated.
TEST(Settings, KeyListIsTheReadmeTableInBothLanguages) {
  std::ifstream readme(SWARMFIRE_README);
  const std::string text((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
  const std::vector<LinhaTeclas> english = TabelaTeclas(false), portuguese = TabelaTeclas(true);
  const std::vector<LinhaTeclas> fromFile = LerTabelaTeclas(text.substr(text.find("\n## Keys\n")));
  ASSERT_GE(english.size(), 8u);
  ASSERT_EQ(english.size(), fromFile.size()) << "configure again: the README's key table changed";
  ASSERT_EQ(portuguese.size(), english.size());
  for (size_t i = 0; i < english.size(); ++i) {
    EXPECT_EQ(english[i].acao, fromFile[i].acao);
    EXPECT_EQ(english[i].teclado, fromFile[i].teclado);
    EXPECT_EQ(english[i].controle, fromFile[i].controle);
    EXPECT_TRUE(TeclaEmPortugues(english[i].acao)) << "no Portuguese for: " << english[i].acao;
    EXPECT_EQ(english[i].teclado.find('`'), std::string::npos);
  }
  const std::string fixture = "intro\n\n| action | keyboard | gamepad |\n|---|---|---|\n| steer | `arrow keys`, WASD | left stick |\n"
                              "| fullscreen on or off | F11 | |\n\n| other | table |\n";
  const std::vector<LinhaTeclas> rows = LerTabelaTeclas(fixture);
  ASSERT_EQ(rows.size(), 2u) << "header, rule and the next table left out";
  EXPECT_EQ(rows[0].teclado, "arrow keys, WASD");
  EXPECT_EQ(rows[1].controle, "");
}

}  // namespace
}  // namespace swarmfire
