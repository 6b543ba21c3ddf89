#pragma once
// The menu's sharing panel: share the boast of the lifetime eliminations, or open the game's
// store page or its website. It is built hidden.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace swarmfire {

/// Object names, for scripts and dumps.
inline constexpr const char* kSharePanel = "SharePanel";
inline constexpr const char* kShareOpen = "SharePanel.Abrir";
inline constexpr const char* kShareClose = "SharePanel.Fechar";

engine::GameObject& BuildSharePanel(engine::Transform& canvas);

}  // namespace swarmfire
