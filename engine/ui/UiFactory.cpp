/*
 * Assembles controls from a few building blocks: an object with a RectTransform, an image, and a
 * label that is either placed or stretched. The composite makers put the control's component on
 * the outer object and hang its pictures and texts below it, so a press on a part climbs to the
 * control. They then hand the control pointers to the parts it drives. Inner sizes and fonts are
 * mostly fractions of the height in `place`, so a control scales with it. Callers get a reference
 * to a component that stays with its game object.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/World.h"
#include "engine/render/SoftDot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace engine {

namespace {
const Color kText = Color::White();
const Color kDim = Color(1, 1, 1, 0.45f);
}  // namespace

GameObject& UiFactory::MakeCanvas(World& world, const std::string& name, int sortingOrder) {
  GameObject& o = world.CreateObject(name);
  o.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return o;
}

GameObject& UiFactory::MakeObject(Transform& parent, const std::string& name, UiPlace place) {
  GameObject& o = parent.gameObject().world().CreateObject(name, &parent);
  o.AddComponent<RectTransform>().Place(place.anchor, place.offset, place.size);
  return o;
}

UiImage& UiFactory::MakeImage(Transform& parent, const std::string& name, UiPlace place, Color color) {
  return MakeObject(parent, name, place).AddComponent<UiImage>(color);
}

// Takes no UiPlace: the rectangle comes from the parent through Stretch.
UiImage& UiFactory::MakePanel(Transform& parent, const std::string& name, Color color) {
  GameObject& o = parent.gameObject().world().CreateObject(name, &parent);
  o.AddComponent<RectTransform>().Stretch();
  return o.AddComponent<UiImage>(color);
}

Label& UiFactory::MakeLabel(Transform& parent, const std::string& name, const std::string& text, UiPlace place,
                            float fontSize, Color color) {
  Label& l = MakeObject(parent, name, place).AddComponent<Label>(text, fontSize);
  l.color = color;
  return l;
}

namespace {
// Like MakeLabel, but the text area is the parent's whole rectangle, so a caption needs no place
// of its own.
Label& StretchedLabel(Transform& parent, const std::string& name, const std::string& text, float fontSize,
                      Color color) {
  GameObject& o = parent.gameObject().world().CreateObject(name, &parent);
  o.AddComponent<RectTransform>().Stretch();
  Label& l = o.AddComponent<Label>(text, fontSize);
  l.color = color;
  return l;
}
}  // namespace

Button& UiFactory::MakeButton(Transform& parent, const std::string& name, const std::string& text, UiPlace place,
                              Color color) {
  UiImage& bg = MakeImage(parent, name, place, color);
  Button& b = bg.gameObject().AddComponent<Button>();
  // The font follows the button's height: 60 units high gives size 27.
  Label& l = StretchedLabel(bg.transform(), "Text", text, place.size.y * 0.45f, kText);
  l.bold = true;
  l.gameObject().AddComponent<Outline>();
  return b;
}

Toggle& UiFactory::MakeToggle(Transform& parent, const std::string& name, const std::string& text, UiPlace place,
                              Color color) {
  GameObject& root = MakeObject(parent, name, place);
  // The box is a square as tall as the row, so `place.size.x` has to exceed 1.3 times the height
  // or no width is left for the label.
  float box = place.size.y;
  UiImage& frame = MakeImage(root.transform(), "Background", {{0, 0.5f}, {0, 0}, {box, box}},
                             Color(0.1f, 0.12f, 0.22f));
  UiImage& check = MakeImage(frame.transform(), "Checkmark", {{0.5f, 0.5f}, {}, {box * 0.6f, box * 0.6f}}, color);
  Toggle& t = root.AddComponent<Toggle>();
  t.targetGraphic = &frame;
  t.checkmark = &check.gameObject();
  // For a 200 by 60 row the box is 60 wide, the label starts at 78 and gets the remaining 122,
  // with font size 33.
  Label& l = MakeLabel(root.transform(), "Label", text, {{0, 0.5f}, {box * 1.3f, 0}, {place.size.x - box * 1.3f, place.size.y}},
                       place.size.y * 0.55f, kText);
  l.alignment = TextAlign::Left;
  // The label's own rect is left-anchored; make the whole row clickable through the root.
  root.AddComponent<UiImage>(Color::Clear());
  return t;
}

Slider& UiFactory::MakeSlider(Transform& parent, const std::string& name, UiPlace place, Color fill) {
  UiImage& track = MakeImage(parent, name, place, Color(0.1f, 0.12f, 0.22f));
  // The slider sits on the track, so presses on the fill or the handle climb to it.
  Slider& s = track.gameObject().AddComponent<Slider>();
  UiImage& f = MakePanel(track.transform(), "Fill", fill);
  GameObject& handle = MakeObject(track.transform(), "Handle", {{0, 0.5f}, {}, {place.size.y * 1.4f, 0}});
  // Place made the left-middle anchor the pivot too; recentring it puts the handle's middle, not
  // its left edge, on the anchor point. A 60 unit high track then gives a sizeDelta of {84, 24}.
  handle.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  handle.GetComponent<RectTransform>()->sizeDelta = {place.size.y * 1.4f, place.size.y * 0.4f};
  handle.AddComponent<UiImage>(SoftDot(), Color::White());
  s.fillRect = f.GetComponent<RectTransform>();
  s.handleRect = handle.GetComponent<RectTransform>();
  s.targetGraphic = &f;
  return s;
}

Dropdown& UiFactory::MakeDropdown(Transform& parent, const std::string& name, std::vector<std::string> options,
                                  UiPlace place, Color color) {
  UiImage& bg = MakeImage(parent, name, place, color);
  Dropdown& d = bg.gameObject().AddComponent<Dropdown>();
  d.options = std::move(options);
  // A 60 unit high control gets list rows of 54 and font size 27, the same size as its caption.
  d.itemHeight = place.size.y * 0.9f;
  d.fontSize = place.size.y * 0.45f;
  d.captionText = &StretchedLabel(bg.transform(), "Label", "", place.size.y * 0.45f, kText);
  // Anchor and pivot are the right-middle point, so at height 60 the arrow's 60 unit box ends 30
  // units inside the right edge and its centre lies 60 units in.
  MakeLabel(bg.transform(), "Arrow", "▼", {{1, 0.5f}, {-place.size.y * 0.5f, 0}, {place.size.y, place.size.y}},
            place.size.y * 0.35f, kText);
  return d;
}

TextField& UiFactory::MakeTextField(Transform& parent, const std::string& name, const std::string& placeholder,
                                    UiPlace place, Color color) {
  UiImage& bg = MakeImage(parent, name, place, color);
  TextField& f = bg.gameObject().AddComponent<TextField>();
  f.textComponent = &StretchedLabel(bg.transform(), "Text", "", place.size.y * 0.45f, kText);
  // Shares the text's rectangle and font size, so the hint stands where the typed text will; only
  // the dimmer colour sets it apart.
  Label& p = StretchedLabel(bg.transform(), "Placeholder", placeholder, place.size.y * 0.45f, kDim);
  f.placeholder = &p;
  return f;
}

Joystick& UiFactory::MakeJoystick(Transform& parent, const std::string& name, Vec2 areaMin, Vec2 areaMax,
                                  float diameter, Joystick::Mode mode, Color color) {
  GameObject& area = parent.gameObject().world().CreateObject(name, &parent);
  auto& r = area.AddComponent<RectTransform>();
  r.anchorMin = areaMin;
  r.anchorMax = areaMax;
  // With no extra size the touch area is exactly the rectangle between the two anchors and grows
  // with the parent.
  r.sizeDelta = {0, 0};
  Joystick& j = area.AddComponent<Joystick>();
  j.mode = mode;
  // The area's own graphic is hidden; only the two pictures below it show.
  j.color = Color::Clear();
  UiImage& bg = MakeImage(area.transform(), "Background", {{0.5f, 0.5f}, {}, {diameter, diameter}},
                          color.WithAlpha(0.35f));
  bg.sprite = SoftDot();
  // Raycast doesn't clip children to their parent, so a background wider than the area would
  // otherwise catch presses outside it. The knob is switched off for the same reason.
  bg.raycastTarget = false;
  UiImage& knob = MakeImage(bg.transform(), "Handle", {{0.5f, 0.5f}, {}, {diameter * 0.45f, diameter * 0.45f}}, color);
  knob.sprite = SoftDot();
  knob.raycastTarget = false;
  j.background = bg.GetComponent<RectTransform>();
  j.handle = knob.GetComponent<RectTransform>();
  return j;
}

}  // namespace engine
