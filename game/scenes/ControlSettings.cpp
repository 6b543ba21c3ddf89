/*
 * Builds the controls column of the settings: a button for the layout editor, a toggle for the
 * fixed joystick and a button for the table of keys. The editor and the table are built along with
 * the column, and the buttons merely switch them on through callbacks from Show. A change of the
 * toggle goes to ConfigStaticJoyStick and then to the editor, so its joystick copy looks right the
 * next time it opens. Both views are returned to the caller.
 */
#include "game/scenes/ControlSettings.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/ConfigStaticJoyStick.h"
#include "game/frontend/TabelaTeclas.h"
#include "game/scenes/ControlLayoutEditor.h"
#include "game/scenes/MenuWidgets.h"

namespace swarmfire {
namespace {

using engine::Color;
using engine::UiFactory;

const Color kText = Color::Hex(0xe8f4ff);

// Makes a callback that sets an object active or inactive, and does nothing once the object is
// gone.
std::function<void()> Show(engine::GameObject& o, bool shown) {
  engine::Ref<engine::GameObject> ref(&o);
  return [ref, shown] {
    if (ref) ref->SetActive(shown);
  };
}

// Long cells break at a space into two lines.
std::string Quebrar(const std::string& text, size_t largura) {
  // Counts letters, not bytes: in UTF-8 the bytes of the form 10xxxxxx continue a letter and are
  // skipped. "AÇÃO" has 6 bytes but 4 letters.
  size_t letters = 0;
  for (unsigned char c : text) letters += (c & 0xC0) != 0x80;
  // This also covers empty text, so the division below never has zero letters.
  if (letters <= largura) return text;
  // Converts the limit from letters to bytes by proportion, then searches backwards for a space.
  // With 60 bytes, 50 letters and a limit of 24, the search starts at byte 28.
  const size_t at = text.rfind(' ', text.size() * largura / letters);
  // The newline replaces the space. There is one break at most, and text without a space before
  // that point stays whole.
  return at == std::string::npos ? text : text.substr(0, at) + "\n" + text.substr(at + 1);
}

engine::GameObject& BuildKeysPanel(engine::Transform& panel) {
  const bool pt = engine::System::Language() == "Portuguese";
  // Clear of the menu's banner at the bottom.
  Dialog d = MakeDialog(panel, kKeysPanel, Texto("TECLAS E CONTROLE", "KEYS AND GAMEPAD"), {1120, 584});
  struct Column {
    float x, width;
    size_t letters;  // past this many a cell breaks into two smaller lines
  };
  // X is a column's left edge measured from the middle of the box: -530 to -30, -10 to 260 and 280
  // to 540. The gaps are 20, and all of it lies within the box's half width of 560.
  const Column action{-530, 500, 48}, keys{-10, 270, 24}, pad{280, 260, 22};
  auto cell = [&d](const std::string& name, const std::string& text, Column c, float y, Color colour) {
    const std::string lines = Quebrar(text, c.letters);
    // Labels are placed by their middle, hence the half width added to X. Broken text drops from
    // size 19 to 15, so two lines take about 30 of the cell's 34.
    engine::Label& l = UiFactory::MakeLabel(d.box, name, lines, {{0.5f, 1}, {c.x + c.width / 2, y}, {c.width, 34}},
                                            lines.find('\n') == std::string::npos ? 19 : 15, colour);
    l.alignment = engine::TextAlign::Left;
    return &l;
  };
  float y = -95;
  cell("Keys header action", Texto("AÇÃO", "ACTION"), action, y, kMenuCyan)->bold = true;
  cell("Keys header keyboard", Texto("TECLADO", "KEYBOARD"), keys, y, kMenuCyan)->bold = true;
  cell("Keys header pad", Texto("CONTROLE", "GAMEPAD"), pad, y, kMenuCyan)->bold = true;
  int row = 0;
  for (const LinhaTeclas& r : TabelaTeclas(pt)) {
    // Rows follow the header at -129, -163 and so on. The box height is fixed, so a longer table
    // comes closer to the Close button.
    y -= 34;
    const std::string name = "TabelaTeclas " + std::to_string(row++);
    cell(name, r.acao, action, y, kText);
    cell(name + " keyboard", r.teclado, keys, y, kText);
    // A dash marks an action with no gamepad control, so the cell does not look forgotten.
    cell(name + " pad", r.controle.empty() ? "—" : r.controle, pad, y, kText);
  }
  MakeMenuButton(d.box, "TabelaTeclas.Fechar", Texto("FECHAR", "CLOSE"), {{0.5f, 0}, {0, 30}, {220, 50}}, kMenuButton,
                 Show(d.panel, false));
  return d.panel;
}

}  // namespace

ControlSettings BuildControlSettings(engine::Transform& panel) {
  engine::GameObject& column = UiFactory::MakeObject(panel, "Control settings", {{0, 0.5f}, {50, 40}, {370, 320}});
  engine::Transform& t = column.transform();
  UiFactory::MakeLabel(t, "Controls caption", Texto("CONTROLES", "CONTROLS"), {{0.5f, 1}, {0, 0}, {370, 50}}, 36, kMenuCyan)
      .bold = true;
  // The editor is a canvas in the world rather than a child of this panel, so hiding the panel
  // does not hide it.
  const LayoutEditor editor = BuildControlLayoutEditor(panel.gameObject().world());
  MakeMenuButton(t, kEditLayoutButton, Texto("POSIÇÃO DOS CONTROLES", "CONTROL LAYOUT"), {{0.5f, 1}, {0, -80}, {350, 58}},
                 kMenuButton, Show(editor.view, true));
  engine::Toggle& fixed = UiFactory::MakeToggle(t, kStaticJoystickToggle, Texto("Joystick fixo", "Fixed joystick"),
                                                {{0.5f, 1}, {0, -150}, {350, 40}}, kMenuCyan);
  auto& config = fixed.gameObject().AddComponent<ConfigStaticJoyStick>();
  engine::Ref<ConfigStaticJoyStick> ref(&config);
  // The display function is copied into the listener, since the local editor struct ends with this
  // call.
  fixed.onValueChanged.AddListener([ref, show = editor.showJoystickMode](bool on) {
    if (ref) ref->TrocarOpcao();
    show(on);
  });
  // Attached to the whole panel, not to the 370-unit column, because the table's box is 1120 wide.
  engine::GameObject& keys = BuildKeysPanel(panel);
  MakeMenuButton(t, kKeysButton, Texto("TECLAS E CONTROLE", "KEYS AND GAMEPAD"), {{0.5f, 1}, {0, -220}, {350, 58}}, kMenuButton,
                 Show(keys, true));
  // The struct refers to objects owned by the world, so it is of use only while they exist.
  return {editor.view, keys};
}

}  // namespace swarmfire
