#pragma once
// The menu's shop: tabs for skins, trails, upgrades, perks and coin packs over one dimmed panel.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace swarmfire {

/// Builds the shop, inactive, full-screen in `canvas`, with its own close button ("Loja.Fechar").
/// Objects are named after the fields they fill ("Skin3", "Upgrade.speed", "Loja.Aba.Perks", ...).
engine::GameObject& BuildShopPanel(engine::Transform& canvas);

}  // namespace swarmfire
