#pragma once
// Pieces the menu scenes share: the dark sky camera, the decorative viruses, a button wired to a callback, a panel
// with a title, and a loading bar with its percentage.
#include <functional>
#include <string>

#include "engine/render/Color.h"
#include "engine/ui/UiFactory.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Label;
class Transform;
class UiImage;
class World;
}  // namespace engine

namespace swarmfire {

inline const engine::Color kMenuSky = engine::Color::Hex(0x04050d);
inline const engine::Color kMenuCyan = engine::Color::Hex(0x2ef2ff);
inline const engine::Color kMenuButton = engine::Color::Hex(0x1a2140, 0.92f);

/// The text for the device's language: Portuguese or, for any other language, English.
std::string Texto(const char* portugues, const char* ingles);
/// Lays out a caption in both languages: the label (or the button's) shows the device's text now
/// and a TranslateText keeps the pair for its first activation.
engine::Label& Traduzir(engine::Label& label, const char* portugues, const char* ingles);
engine::Button& Traduzir(engine::Button& button, const char* portugues, const char* ingles);  // text fitted
engine::Camera& MakeMenuCamera(engine::World& world);
/// Keeps `count` decorative viruses drifting over the view, each bursting when its time is up.
void BuildMenuViruses(engine::World& world, int count);
/// Shrinks the button's text until it fits its width.
void FitText(engine::Button& button);
engine::Button& MakeMenuButton(engine::Transform& parent, const std::string& name, const std::string& text,
                               engine::UiPlace place, engine::Color color, std::function<void()> onClick);  // text fitted
struct Dialog {
  engine::GameObject& panel;  // full-screen and dimmed, so taps do not reach the menu beneath
  engine::Transform& box;     // the framed box, where the content goes
};
/// An inactive dialog with a framed box of `boxSize` and its title.
Dialog MakeDialog(engine::Transform& parent, const std::string& name, const std::string& title, engine::Vec2 boxSize);
struct LoadingBar {
  engine::UiImage* fill;
  engine::Label* percent;
};
/// A progress bar with the percentage under it, centred at `offset` from the parent's centre,
/// named after the fields of `owner` they fill ("owner.sl", "owner.txt").
LoadingBar MakeLoadingBar(engine::Transform& parent, const std::string& owner, engine::Vec2 offset, float width);

}  // namespace swarmfire
