/*
 * Builds the audio block of a settings panel: two icon buttons with captions and a slider for the
 * music volume. Both buttons act through one MuteSwitch added to the row, which is given the
 * icons, sprites and colours it works with. The slider reaches the SoundtrackManager on the object
 * tagged music instead, then has the MuteSwitch bring its icons up to date. The listeners run long
 * after the build has returned, so they hold a Ref to the MuteSwitch and test it before each call.
 */
#include "game/scenes/AudioSettings.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/MuteSwitch.h"
#include "game/frontend/SoundtrackManager.h"
#include "game/scenes/GameArt.h"
#include "game/scenes/MenuWidgets.h"
#include "game/shared/Tags.h"

namespace swarmfire {
namespace {

using engine::Color;
using engine::UiFactory;

const Color kButton = Color::Hex(0x1a2140, 0.92f);
const Color kText = Color::Hex(0xe8f4ff);

// A square button showing only an icon; the icon is the returned image.
engine::UiImage& IconButton(engine::Transform& parent, const std::string& name, engine::Vec2 offset,
                            engine::Button*& button) {
  // The button is handed back through the reference parameter because the return value is the
  // icon. The icon lies on top of the button and ignores raycasts, so a press on the 72-unit
  // picture reaches the 96-unit button below it.
  button = &UiFactory::MakeButton(parent, name, "", {{0.5f, 0.5f}, offset, {96, 96}}, kButton);
  engine::UiImage& icon = UiFactory::MakeImage(button->transform(), name + ".icon", {{0.5f, 0.5f}, {}, {72, 72}}, Color::White());
  icon.raycastTarget = false;
  return icon;
}

}  // namespace

void BuildAudioSettings(engine::Transform& panel) {
  GameArt& art = GameArt::Get();
  engine::GameObject& row = UiFactory::MakeObject(panel, "Audio settings", {{1, 0.5f}, {-60, 40}, {420, 320}});
  engine::Transform& t = row.transform();
  UiFactory::MakeLabel(t, "Audio caption", Texto("SOM", "SOUND"), {{0.5f, 1}, {0, 0}, {420, 50}}, 36, kMenuCyan).bold = true;

  auto& mute = row.AddComponent<MuteSwitch>();
  mute.btnSound = art.sprite("ui_sound_on");
  mute.btnMute = art.sprite("ui_sound_off");
  mute.corPlay = Color::Hex(0x2ef2ff);
  mute.corPause = Color(1, 1, 1, 0.35f);
  engine::Button* effects = nullptr;
  engine::Button* music = nullptr;
  mute.imgFXSound = &IconButton(t, kEffectsButton, {-70, 60}, effects);
  mute.imgMusic = &IconButton(t, kMusicButton, {70, 60}, music);
  // IconButton gives its image no sprite. The music icon gets its own here, while the two sound
  // sprites above are handed to the MuteSwitch.
  mute.imgMusic->sprite = art.sprite("ui_music");
  engine::Ref<MuteSwitch> ref(&mute);
  effects->onClick.AddListener([ref] {
    if (ref) ref->Mute();
  });
  music->onClick.AddListener([ref] {
    if (ref) ref->MuteMusic();
  });
  UiFactory::MakeLabel(t, "Effects caption", Texto("EFEITOS", "EFFECTS"), {{0.5f, 0.5f}, {-70, -5}, {160, 30}}, 22, kText);
  UiFactory::MakeLabel(t, "Music caption", Texto("MÚSICA", "MUSIC"), {{0.5f, 0.5f}, {70, -5}, {160, 30}}, 22, kText);

  UiFactory::MakeLabel(t, "Volume caption", Texto("VOLUME DA MÚSICA", "MUSIC VOLUME"), {{0.5f, 0.5f}, {0, -60}, {400, 30}}, 22, kText);
  engine::Slider& volume = UiFactory::MakeSlider(t, kVolumeSlider, {{0.5f, 0.5f}, {0, -100}, {340, 24}}, kMenuCyan);
  // The tag lets other code find the slider without a pointer to it.
  volume.gameObject().SetTag(std::string(Tags::Slider));
  engine::World& world = *engine::World::Current();
  engine::GameObject* player = world.FindWithTag(Tags::music);
  engine::AudioSource* source = player ? player->GetComponent<engine::AudioSource>() : nullptr;
  // Set silently, because showing the present volume is not a change made by the player. With no
  // music object, or one without an AudioSource, the slider starts at 1.
  volume.SetValueWithoutNotify(source ? source->volume() : 1);
  // The listener ignores the new value, as AlterarVolume takes no argument.
  volume.onValueChanged.AddListener([ref](float) {
    // Looked up again on each change rather than captured, so a music object created or replaced
    // after the panel was built is still found. If there is none, the volume step is skipped and
    // the icons are refreshed all the same.
    engine::GameObject* o = engine::World::Current()->FindWithTag(Tags::music);
    if (auto* soundtrack = o ? o->GetComponent<SoundtrackManager>() : nullptr) soundtrack->AlterarVolume();
    if (ref) ref->MostrarIcones();  // the music icon follows the volume
  });
}

}  // namespace swarmfire
