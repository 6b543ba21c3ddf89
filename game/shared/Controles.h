#pragma once
// The in-run controls the player can move and resize in the settings. Each name is set on the
// control in the game scenes and on its copy in the layout editor, and names its saved layout
// keys ("tam" + name, name + "X", name + "Y").
#include <array>
#include <string_view>

namespace swarmfire::controles {

inline constexpr std::string_view kJoystick = "joystick";
inline constexpr std::string_view kTiro = "botaoTiro";
inline constexpr std::string_view kGranada = "botaoGranada";
inline constexpr std::string_view kDina = "botaoDina";
/// The energy, fire-boost and shield bars, moved together.
inline constexpr std::string_view kBarras = "barras";

inline constexpr std::array<std::string_view, 5> kTodos{kJoystick, kTiro, kGranada, kDina, kBarras};

}  // namespace swarmfire::controles
