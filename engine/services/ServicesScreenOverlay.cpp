/*
 * Builds the platform's list screen as a canvas of labels and one close button, and removes it by
 * name. Open reads the canvas's reference resolution, derives columns, row height and font size
 * from it and the row count, then places each row. The button only runs the caller's callback;
 * taking the screen down is left to Close.
 */
#include "engine/services/ServicesScreenOverlay.h"

#include <algorithm>
#include <string>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

constexpr int kSortingOrder = 1000;  // above every game canvas
// Long lists go in two columns; rows shrink to fit the height but never grow past kMaxRowHeight.
constexpr int kOneColumnRows = 18;
// In canvas units: kTop leaves room for the title and summary above the rows, kMargin is kept on
// the left and right.
constexpr float kTop = 110, kBottom = 16, kMaxRowHeight = 40, kMargin = 40;

const Color kBackdrop = Color::Hex(0x0b1020, 0.96f);
const Color kReached = Color::Hex(0x7cf29c);
const Color kNotReached = Color(1, 1, 1, 0.45f);

std::string Summary(const ServicesScreen& screen) {
  const auto reached = std::count_if(screen.rows.begin(), screen.rows.end(), [](const auto& r) { return r.reached; });
  const bool pt = System::Language() == "Portuguese";  // the platform's own texts follow the device
  const std::string of = std::to_string(reached) + (pt ? " de " : " of ") + std::to_string(screen.rows.size());
  if (screen.kind == ServicesScreen::Kind::Achievements) return of + (pt ? " desbloqueadas" : " unlocked");
  return of + (pt ? " com pontuação" : " with a score");
}

}  // namespace

GameObject& ServicesScreenOverlay::Open(World& world, const ServicesScreen& screen, std::function<void()> onClose) {
  world.BeginConstruction();
  GameObject& root = UiFactory::MakeCanvas(world, kName, kSortingOrder);
  world.KeepAcrossLoads(root);
  const float width = root.GetComponent<Canvas>()->referenceResolution.x;
  Transform& t = root.transform();
  UiFactory::MakePanel(t, "GameServicesScreen.Backdrop", kBackdrop);
  UiFactory::MakeLabel(t, "GameServicesScreen.Title", screen.title, {{0.5f, 1}, {0, -20}, {800, 50}}, 44).bold = true;
  UiFactory::MakeLabel(t, "GameServicesScreen.Summary", Summary(screen), {{0.5f, 1}, {0, -68}, {800, 30}}, 24,
                       kNotReached);

  const int count = static_cast<int>(screen.rows.size());
  const int columns = count > kOneColumnRows ? 2 : 1;
  // Rounds up, so 19 rows in two columns give 10 per column and the second holds 9. At least 1,
  // because an empty list would otherwise divide by zero below.
  const int perColumn = std::max(1, (count + columns - 1) / columns);
  const float height = root.GetComponent<Canvas>()->referenceResolution.y;
  // On a canvas 720 high, 18 rows get (720 - 110 - 16) / 18 = 33 each with a font of 24.75, while
  // 10 rows would get 59.4 and are held at 40.
  const float rowHeight = std::min(kMaxRowHeight, (height - kTop - kBottom) / static_cast<float>(perColumn));
  const float fontSize = rowHeight * 0.75f;
  const float columnWidth = (width - 2 * kMargin) / static_cast<float>(columns);
  for (int i = 0; i < count; ++i) {
    const ServicesScreenRow& row = screen.rows[static_cast<size_t>(i)];
    // Fills column by column, using whole-number division before the cast. With 10 per column and
    // rows 40 high, index 12 lands in column 1, row 2, at y = -(110 + 2 * 40) = -190.
    const UiPlace place{{0, 1},
                        {kMargin + static_cast<float>(i / perColumn) * columnWidth + 8,
                         -(kTop + static_cast<float>(i % perColumn) * rowHeight)},
                        {columnWidth - 32, rowHeight}};
    const std::string name = "GameServicesScreen.Row" + std::to_string(i);
    const Color color = row.reached ? kReached : kNotReached;
    Label& title = UiFactory::MakeLabel(t, name, row.title, place, fontSize, color);
    title.alignment = TextAlign::Left;
    // A child of the title label, so it is placed relative to its row rather than to the canvas.
    Label& value = UiFactory::MakeLabel(title.transform(), name + ".Value", row.value,
                                        {{1, 0.5f}, {0, 0}, {columnWidth * 0.3f, rowHeight}}, fontSize, color);
    value.alignment = TextAlign::Right;
  }

  Button& close =
      UiFactory::MakeButton(t, kCloseButton, System::Language() == "Portuguese" ? "Fechar" : "Close", {{1, 1}, {-20, -20}, {140, 50}}, Color::Hex(0x3a4a8a));
  close.onClick.AddListener([onClose = std::move(onClose)] { onClose(); });
  world.EndConstruction();
  return root;
}

void ServicesScreenOverlay::Close(World& world) {
  // Searches afresh after each Destroy, which relies on a destroyed object no longer being found
  // by name, even though its removal waits for the end of the frame.
  for (GameObject* overlay = world.FindByName(kName, true); overlay; overlay = world.FindByName(kName, true))
    world.Destroy(*overlay);
}

}  // namespace engine
