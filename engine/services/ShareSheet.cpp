/*
 * Stands in for a share sheet by copying the request's text to the clipboard and showing the
 * result in a timed notice. Share records the request first, so one whose copy fails is still
 * listed by Shared. Of the request, only the text is copied and shown; the other fields are just
 * kept.
 */
#include "engine/services/ShareSheet.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

constexpr size_t kKept = 100;
constexpr float kNoticeSeconds = 3;
constexpr int kSortingOrder = 1000;  // above every game canvas

std::vector<ShareRequest>& Requests() {
  static std::vector<ShareRequest> requests;
  return requests;
}

// A box at the top of the screen that taps go through, gone after a few seconds; a newer one replaces it.
void ShowNotice(World& world, const std::string& headline, const std::string& text) {
  // Must come before the new canvas is made: it bears the same name, and this loop would remove it
  // too.
  for (GameObject* old = world.FindByName(ShareSheet::kNoticeName, true); old; old = world.FindByName(ShareSheet::kNoticeName, true))
    world.Destroy(*old);
  world.BeginConstruction();
  GameObject& root = UiFactory::MakeCanvas(world, ShareSheet::kNoticeName, kSortingOrder);
  world.KeepAcrossLoads(root);
  UiImage& box = UiFactory::MakeImage(root.transform(), "ShareSheet.Box", {{0.5f, 1}, {0, -16}, {1160, 118}},
                                      Color::Hex(0x10162e, 0.95f));
  box.raycastTarget = false;
  Label& head = UiFactory::MakeLabel(box.transform(), "ShareSheet.Headline", headline, {{0.5f, 1}, {0, -10}, {1120, 40}}, 30,
                                     Color::Hex(0xb8ff5a));
  head.bold = true;
  UiFactory::MakeLabel(box.transform(), "ShareSheet.Text", text, {{0.5f, 0}, {0, 14}, {1120, 52}}, 20, Color::Hex(0xe8f4ff));
  world.EndConstruction();
  // The delayed removal is set on the root, so the box and its labels go with it.
  world.Destroy(root, kNoticeSeconds);
}

}  // namespace

void ShareSheet::Share(World& world, const ShareRequest& request) {
  auto& requests = Requests();
  // Drops the oldest at the limit. Testing for equality is enough, since requests are added only
  // here, one at a time.
  if (requests.size() == kKept) requests.erase(requests.begin());
  requests.push_back(request);
  spdlog::info("share: {}", request.text);
  const bool pt = System::Language() == "Portuguese";
  // SDL returns 0 on success. On failure the notice still shows the text, under a headline saying
  // it was not copied.
  if (SDL_SetClipboardText(request.text.c_str()) != 0) {
    spdlog::warn("cannot copy to the clipboard: {}", SDL_GetError());
    ShowNotice(world, pt ? "Não foi possível copiar o texto" : "Could not copy the text", request.text);
    return;
  }
  ShowNotice(world, pt ? "Texto copiado para a área de transferência" : "Text copied to the clipboard", request.text);
}

const std::vector<ShareRequest>& ShareSheet::Shared() { return Requests(); }

void ShareSheet::Clear() { Requests().clear(); }

}  // namespace engine
