/*
 * Finds objects by name and calls their widgets directly instead of sending pointer events.
 */
#include "engine/ui/UiAutomation.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace engine {

bool UiAutomation::Click(World& world, const std::string& name) {
  GameObject* o = world.FindByName(name);
  if (!o) return false;
  // A Button takes precedence: with both on one object, the Toggle is not flipped, even if the
  // Button's Click returns false.
  if (auto* b = o->GetComponent<Button>()) return b->Click();
  if (auto* t = o->GetComponent<Toggle>()) return t->Click();
  return false;
}

bool UiAutomation::SetText(World& world, const std::string& name, const std::string& text) {
  GameObject* o = world.FindByName(name);
  auto* field = o ? o->GetComponent<TextField>() : nullptr;
  if (!field) return false;
  field->SetText(text);
  // Invoked even when SetText found nothing to change. It passes the stored text, which may be
  // shorter than the argument after filtering and the limit.
  field->onEndEdit.Invoke(field->text());
  return true;
}

std::optional<std::string> UiAutomation::LabelText(const World& world, const std::string& name) {
  GameObject* o = world.FindByName(name, true);
  auto* label = o ? o->GetComponentInChildren<Label>(true) : nullptr;
  if (!label) return std::nullopt;
  return label->text();
}

}  // namespace engine
