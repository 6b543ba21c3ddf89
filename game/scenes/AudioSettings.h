#pragma once
// The audio row of the settings panel: the effect-sound and music buttons and the music volume
// slider (tagged "Slider"), none of them saved.
namespace engine {
class Transform;
}

namespace swarmfire {

/// Object names, for scripts and dumps.
inline constexpr const char* kEffectsButton = "MuteSwitch.Mute";
inline constexpr const char* kMusicButton = "MuteSwitch.MuteMusic";
inline constexpr const char* kVolumeSlider = "SoundtrackManager.AlterarVolume";

void BuildAudioSettings(engine::Transform& panel);

}  // namespace swarmfire
