#pragma once
// The settings' controls column: the layout editor's button, the fixed-joystick switch and the
// list of keys and pad buttons.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace swarmfire {

/// Object names, for scripts and dumps.
inline constexpr const char* kEditLayoutButton = "ConfiguracaoPosicaoBotoes.Abrir";
inline constexpr const char* kStaticJoystickToggle = "ConfigStaticJoyStick.tglJoy";
inline constexpr const char* kKeysButton = "TabelaTeclas.Abrir";
inline constexpr const char* kKeysPanel = "TabelaTeclas.tela";

struct ControlSettings {
  engine::GameObject& editor;  // the layout editor, over the whole panel
  engine::GameObject& keys;    // the list of keys
};

/// The column in `panel`; the editor and the list sit over everything built before them.
ControlSettings BuildControlSettings(engine::Transform& panel);

}  // namespace swarmfire
