/*
 * Builds placeholder advertisements as canvases in the game's own world. Settings and pictures are
 * process-wide, so they must be set before the load or show that is to use them. Full-screen
 * advertisements take two steps: Load hands an Advert to its callback, and Show later draws it
 * with a close button and an AdCountdown component. Banners take one step and are afterwards found
 * only by their tag in the world, which is how they are counted and removed.
 */
#include "engine/services/AdNetwork.h"

#include <stdexcept>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/services/AdCountdown.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

constexpr int kSortingOrder = 900;  // above the game's canvases, below the platform's own screens
constexpr const char* kBannerTag = "AdBanner";
const Color kStrip = Color::Hex(0x0b1020, 0.95f);
const Color kMark = Color::Hex(0xffd23f);

// Built on the first call and shared by the whole process. Until Configure replaces it, callers
// see the defaults from AdSettings.
AdSettings& CurrentSettings() {
  static AdSettings settings;
  return settings;
}

AdCreatives& CurrentCreatives() {
  static AdCreatives creatives;
  return creatives;
}

// The platform's own texts follow the device's language.
bool Portuguese() { return System::Language() == "Portuguese"; }

// Every placeholder says what it is, so nobody takes it for a real offer.
void Mark(Transform& parent, const std::string& name, UiPlace place, float size) {
  Label& mark = UiFactory::MakeLabel(parent, name, Portuguese() ? "ANÚNCIO DE TESTE" : "PLACEHOLDER AD", place, size, kMark);
  mark.bold = true;
}

// The game's picture, or a plain plate when the game has handed none over yet.
void Picture(Transform& parent, const std::string& name, UiPlace place, const Sprite& sprite) {
  // White leaves the picture's own colours as they are; the dark colour gives a visible plate when
  // there is no texture.
  UiImage& image = UiFactory::MakeImage(parent, name, place, sprite.texture ? Color::White() : Color::Hex(0x2a1840));
  image.sprite = sprite;
  image.raycastTarget = false;
}

// Builds the whole overlay in one go. An interstitial can be closed at once and its `onReward` is
// dropped; only a rewarded advertisement passes it on to the countdown.
void AddFullScreen(World& world, AdFormat format, std::function<void()> onReward) {
  world.BeginConstruction();
  // One above the banner's order, so a full-screen advertisement also covers any banner on show.
  GameObject& root = UiFactory::MakeCanvas(world, AdCountdown::kName, kSortingOrder + 1);
  world.KeepAcrossLoads(root);  // the SDK's overlay, not the scene's: it outlives the scene it was shown from
  Transform& t = root.transform();
  UiFactory::MakePanel(t, "Advert.Backdrop", Color::Hex(0x04050d, 0.97f));
  Picture(t, "Advert.Picture", {{0.5f, 0.5f}, {0, 10}, {900, 520}}, CurrentCreatives().fullScreen);
  Mark(t, "Advert.Mark", {{0.5f, 1}, {0, -24}, {700, 50}}, 40);
  Label& status = UiFactory::MakeLabel(t, AdCountdown::kStatus, "", {{0.5f, 0}, {0, 40}, {800, 40}}, 30);
  Button& close = UiFactory::MakeButton(t, AdCountdown::kCloseButton, "X", {{1, 1}, {-20, -20}, {70, 70}},
                                        Color::Hex(0x3a4a8a));
  auto& countdown = root.AddComponent<AdCountdown>();
  // The countdown works on these two objects through raw pointers. Both are made under the same
  // root as the component.
  countdown.status = &status;
  countdown.close = &close.gameObject();
  if (format == AdFormat::Rewarded) {
    countdown.secondsLeft = CurrentSettings().rewardSeconds;
    countdown.onFinished = std::move(onReward);
    // A rewarded advertisement starts with its close button hidden, so the player cannot dismiss
    // it before the countdown has run.
    close.gameObject().SetActive(false);
  }
  // Holds a Ref rather than a plain pointer and checks it on each click, so a root that is already
  // gone is not destroyed twice.
  close.onClick.AddListener([&world, ref = Ref<GameObject>(root)] {
    if (GameObject* o = ref.get()) world.Destroy(*o);
  });
  world.EndConstruction();
}

}  // namespace

std::string Advert::ResponseInfo() const {
  return std::string(format_ == AdFormat::Rewarded ? "rewarded" : "interstitial") + " placeholder for " + unitId_;
}

// The flag is set before anything is built, so a second call draws nothing and its `onReward` is
// never called.
void Advert::Show(World& world, std::function<void()> onReward) {
  if (shown_) return;
  shown_ = true;
  AddFullScreen(world, format_, std::move(onReward));
}

void AdNetwork::Configure(AdSettings settings) { CurrentSettings() = std::move(settings); }
const AdSettings& AdNetwork::Settings() { return CurrentSettings(); }
void AdNetwork::SetCreatives(AdCreatives creatives) { CurrentCreatives() = std::move(creatives); }
const AdCreatives& AdNetwork::Creatives() { return CurrentCreatives(); }

std::string AdNetwork::ChooseUnitId(const std::string& android, const std::string& ios, const std::string& current) {
  const std::string& platform = CurrentSettings().platform;
  return platform == "Android" ? android : platform == "iOS" ? ios : current;
}

void AdNetwork::Load(AdFormat format, const std::string& unitId, const LoadCallback& done) {
  // The network setting is tested first: an empty id while loads fail reports "no network".
  // ShowBanner's warning names the empty id in that case. `done` runs before Load returns and must
  // not be empty.
  if (CurrentSettings().loadsFail) return done(nullptr, "no network");
  if (unitId.empty()) return done(nullptr, "no ad-unit id");
  done(std::make_shared<Advert>(format, unitId), "");
}

bool AdNetwork::ShowBanner(World& world, const std::string& unitId) {
  if (CurrentSettings().loadsFail || unitId.empty()) {
    spdlog::warn("Banner advertisement not loaded: {}", unitId.empty() ? "no ad-unit id" : "no network");
    return false;
  }
  world.BeginConstruction();
  GameObject& root = UiFactory::MakeCanvas(world, "AdBanner", kSortingOrder);
  root.SetTag(kBannerTag);
  world.KeepAcrossLoads(root);
  Transform& t = root.transform();
  // The strip spans the canvas's reference width, so it is sized in canvas units and not in device
  // pixels.
  const float width = root.GetComponent<Canvas>()->referenceResolution.x;
  UiImage& strip = UiFactory::MakeImage(t, "AdBanner.Strip", {{0.5f, 0}, {0, 0}, {width, 64}}, kStrip);
  strip.raycastTarget = false;
  Picture(strip.transform(), "AdBanner.Picture", {{0.5f, 0.5f}, {0, 0}, {468, 60}}, CurrentCreatives().banner);
  Mark(strip.transform(), "AdBanner.Mark", {{0, 0.5f}, {16, 0}, {260, 40}}, 24);
  world.EndConstruction();
  return true;
}

void AdNetwork::DestroyBanner(World& world) {
  const std::vector<GameObject*> banners = world.FindAllWithTag(kBannerTag);
  if (banners.empty()) throw std::runtime_error("no banner to destroy");
  world.Destroy(*banners.back());
}

// No counter is kept beside the world: the tagged objects are the count, so it holds for `world`
// alone.
int AdNetwork::BannerCount(const World& world) { return static_cast<int>(world.FindAllWithTag(kBannerTag).size()); }

}  // namespace engine
