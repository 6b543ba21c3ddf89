/*
 * Builds the screen pieces that announce and accompany a boss, and a spawner already wired to
 * them. The warning and the life bar are each finished first and then deactivated, so whoever
 * holds the returned object can show the whole piece with one SetActive. AddBossSpawner makes both
 * on a canvas of its own and gives them to a BossSpawnerClassic, together with the boss template,
 * the area it may use and two sounds.
 */
#include "game/scenes/BossPieces.h"

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "game/modes/BossSpawnerClassic.h"
#include "game/modes/SliderVidaBoss.h"
#include "game/scenes/ArenaScene.h"
#include "game/scenes/ArenaTemplates.h"
#include "game/scenes/BossTemplates.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;

namespace {
const Color kAlarmRed = Color::Hex(0xff1f3d);
const Color kAlarmYellow = Color::Hex(0xffe03a);
}  // namespace

GameObject& MakeAvisoBoss(engine::Transform& canvas, const std::string& name) {
  // The language is read once, here, so the warning keeps the words it was built with.
  const bool pt = engine::System::Language() == "Portuguese";
  engine::UiImage& wash = UiFactory::MakePanel(canvas, name, kAlarmRed.WithAlpha(0.22f));
  // The wash covers the whole screen, so it has to let touches through to the controls under it;
  // the bands below do the same.
  wash.raycastTarget = false;
  GameObject& aviso = wash.gameObject();
  // At 4000 units wide the bands run well past both screen edges. Their inner edges lie at 142 and
  // -142, and the two lines of text fit between them: the word spans -25 to 105, the line under it
  // -100 to -40.
  for (float y : {150.0f, -150.0f})
    UiFactory::MakeImage(aviso.transform(), "Warning band", {{0.5f, 0.5f}, {0, y}, {4000, 16}}, kAlarmYellow.WithAlpha(0.8f))
        .raycastTarget = false;
  engine::Label& word = UiFactory::MakeLabel(aviso.transform(), "Warning word", pt ? "⚠ ALERTA ⚠" : "⚠ WARNING ⚠",
                                             {{0.5f, 0.5f}, {0, 40}, {1200, 130}}, 120, kAlarmYellow);
  word.bold = true;
  UiFactory::MakeLabel(aviso.transform(), "Warning line", pt ? "UM CHEFÃO ESTÁ CHEGANDO" : "A BOSS IS COMING",
                       {{0.5f, 0.5f}, {0, -70}, {1200, 60}}, 48, Color::White())
      .bold = true;
  aviso.SetActive(false);
  return aviso;
}

GameObject& MakeVidaBoss(engine::Transform& parent, const std::string& name) {
  engine::Slider& bar = MakeBar(parent, name, {{0.5f, 1}, {0, -180}, {720, 24}}, kAlarmRed);
  bar.SetValue(1);
  GameObject& holder = bar.gameObject();
  Traduzir(UiFactory::MakeLabel(holder.transform(), "Boss caption", "", {{0.5f, 0.5f}, {0, 30}, {300, 34}}, 28, kAlarmRed),
           "CHEFÃO", "BOSS")
      .bold = true;
  // The component sits on the bar's own object, so the Slider it points to is destroyed together
  // with it.
  holder.AddComponent<SliderVidaBoss>().sl = &bar;
  holder.SetActive(false);
  return holder;
}

BossSpawnerClassic& AddBossSpawner(engine::World& world, GameObject& spawnerInimigosNormais, bool isExtreme) {
  GameObject& canvas = UiFactory::MakeCanvas(world, "Boss canvas", 9);
  auto& spawner = world.CreateObject("BossSpawnerClassic").AddComponent<BossSpawnerClassic>();
  spawner.isExtreme = isExtreme;
  // The template belongs to a process-wide static, so this pointer stays valid from one scene to
  // the next.
  spawner.virusBoss = &BossTemplates::Get().boss;
  spawner.spawnerInimigosNormais = &spawnerInimigosNormais;
  spawner.AvisoBoss = &MakeAvisoBoss(canvas.transform(), "BossSpawnerClassic.AvisoBoss");
  spawner.vidaBoss = &MakeVidaBoss(canvas.transform(), "BossSpawnerClassic.vidaBoss");
  // Keeps the boss 2.5 units inside the walls: X from -9.5 to 9.5 and Y from -4.1 to 4.1. Half of
  // its 3.4-unit picture is 1.7, which leaves 0.8 between picture and wall at the limits.
  spawner.MinX = -kArenaHalfWidth + 2.5f;
  spawner.MaxX = kArenaHalfWidth - 2.5f;
  spawner.MinY = -kArenaHalfHeight + 2.5f;
  spawner.MaxY = kArenaHalfHeight - 2.5f;
  spawner.alarmSound = GameArt::Get().sound("alarm");
  spawner.spawnSound = GameArt::Get().sound("boss_arrival");
  return spawner;
}

}  // namespace swarmfire
