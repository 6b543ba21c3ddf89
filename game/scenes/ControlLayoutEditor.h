#pragma once
// The settings' layout editor: a copy of every in-run control where the runs put it, to drag
// into place, a size slider for each, and buttons to save, to go back to the designed layout
// (kept only once saved) and to leave (what was not saved is dropped).
namespace engine {
class GameObject;
class World;
}  // namespace engine

#include <functional>


namespace swarmfire {

/// Object names, for scripts and dumps.
inline constexpr const char* kLayoutEditor = "ConfiguracaoPosicaoBotoes.tela";
inline constexpr const char* kLayoutSave = "ConfiguracaoPosicaoBotoes.SalvarConfig";
inline constexpr const char* kLayoutReset = "ConfiguracaoPosicaoBotoes.ResetarPosicao";
inline constexpr const char* kLayoutLeave = "ConfiguracaoPosicaoBotoes.Sair";
/// A copy is "ConfiguracaoPosicaoBotoes." + the control's name, its slider that + ".slTamanho".
inline constexpr const char* kLayoutCopyPrefix = "ConfiguracaoPosicaoBotoes.";

struct LayoutEditor {
  engine::GameObject& view;
  /// Shows the joystick's copy as a run will: the fixed stick's picture or the movable base.
  std::function<void(bool fixo)> showJoystickMode;
};

/// The editor, a canvas of its own over the whole screen, inactive.
LayoutEditor BuildControlLayoutEditor(engine::World& world);

}  // namespace swarmfire
