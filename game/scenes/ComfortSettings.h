#pragma once
// The settings' screen column: white flashes and camera shake at full, reduced or off, the
// colour-blind palette and fullscreen, each saved (keys reduzirFlash, reduzirTremor,
// paletaDaltonica, telaCheia).
namespace engine {
class Transform;
}

namespace swarmfire {

/// Object names, for scripts and dumps.
inline constexpr const char* kFlashButton = "Conforto.reduzirFlash";
inline constexpr const char* kShakeButton = "Conforto.reduzirTremor";
inline constexpr const char* kPaletteToggle = "Conforto.paletaDaltonica";
inline constexpr const char* kFullscreenToggle = "Conforto.telaCheia";

void BuildComfortSettings(engine::Transform& panel);

}  // namespace swarmfire
