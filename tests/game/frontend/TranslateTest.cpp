// The components that lay out texts and images in both languages, and the version label: each
// picks Portuguese on a Portuguese device and English on any other, once, at first activation.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Label.h"
#include "game/frontend/GameVersionText.h"
#include "game/frontend/TranslateText.h"
#include "game/frontend/TranslateTextMesh.h"
#include "game/frontend/Translater.h"

namespace swarmfire {
namespace {

struct Device {
  const char* lingua;
  bool portugues;
};
constexpr Device kDevices[] = {{"Portuguese", true}, {"Spanish", false}, {"French", false}, {"English", false}};

class TranslateTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::System::OverrideLanguage(""); }

  // An inactive object with `Component` set up by `configure`, first activated on a device of
  // language `lingua`.
  template <class Component, class Configure>
  engine::GameObject& Activate(const std::string& lingua, Configure configure) {
    world.BeginConstruction();
    engine::GameObject& o = world.CreateObject("Text");
    o.AddComponent<engine::Label>("editor text");
    o.AddComponent<engine::TextMesh>().text = "editor text";
    configure(o.AddComponent<Component>());
    o.SetActive(false);
    world.EndConstruction();
    engine::System::OverrideLanguage(lingua);
    o.SetActive(true);
    return o;
  }
  static const std::string& LabelOf(engine::GameObject& o) { return o.GetComponent<engine::Label>()->text(); }

  engine::World world;
};

TEST_F(TranslateTest, EachComponentShowsPortugueseOnlyOnAPortugueseDevice) {
  for (const Device& d : kDevices) {
    SCOPED_TRACE(d.lingua);
    engine::GameObject& label = Activate<TranslateText>(d.lingua, [](TranslateText& t) {
      t.PalavraPortugues = "JOGAR";
      t.PalavraIngles = "PLAY";
    });
    EXPECT_EQ(LabelOf(label), d.portugues ? "JOGAR" : "PLAY");
    EXPECT_EQ(label.GetComponent<TranslateText>()->lingua, d.lingua);

    engine::GameObject& mesh = Activate<TranslateTextMesh>(d.lingua, [](TranslateTextMesh& t) {
      t.textPort = "Mensagem secreta";
      t.textIngles = "Secret message";
    });
    EXPECT_EQ(mesh.GetComponent<engine::TextMesh>()->text, d.portugues ? "Mensagem secreta" : "Secret message");
    EXPECT_EQ(mesh.GetComponent<TranslateTextMesh>()->Lingua, d.lingua);

    engine::GameObject& version = Activate<GameVersionText>(d.lingua, [](GameVersionText&) {});
    // The version the build was configured with.
    EXPECT_EQ(LabelOf(version), std::string(d.portugues ? "Versão " : "Version ") + SWARMFIRE_VERSION);

    engine::GameObject& port = world.CreateObject("Port");
    engine::GameObject& ingles = world.CreateObject("Ingles");
    Activate<Translater>(d.lingua, [&](Translater& t) {
      t.txtPort = &port;
      t.txtIngles = &ingles;
    });
    EXPECT_EQ(port.activeSelf(), d.portugues);
    EXPECT_EQ(ingles.activeSelf(), !d.portugues);
  }
}

TEST_F(TranslateTest, TheLanguageIsReadAtFirstActivationAndKeptForTheComponentsLife) {
  engine::GameObject& label = Activate<TranslateText>("Portuguese", [](TranslateText& t) {
    t.PalavraPortugues = "SAIR";
    t.PalavraIngles = "EXIT";
  });
  // Until its first activation the label keeps the text it was laid out with.
  world.BeginConstruction();
  engine::GameObject& later = world.CreateObject("Later");
  later.AddComponent<engine::Label>("laid out");
  later.AddComponent<TranslateText>().PalavraIngles = "EXIT";
  later.SetActive(false);
  world.EndConstruction();
  EXPECT_EQ(LabelOf(later), "laid out");

  engine::System::OverrideLanguage("English");
  label.SetActive(false);
  label.SetActive(true);
  EXPECT_EQ(LabelOf(label), "SAIR");
  later.SetActive(true);
  EXPECT_EQ(LabelOf(later), "EXIT");
}

}  // namespace
}  // namespace swarmfire
