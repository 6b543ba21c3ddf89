#include "app/swarmfire/Runner.h"

#include <random>
#include <thread>
#include <utility>

#include <spdlog/spdlog.h>

#include "app/swarmfire/Dump.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/ui/UiAutomation.h"
#include "game/arcade/PilotoAutomatico.h"
#include "game/arcade/PlayerControl.h"
#include "game/frontend/RateUsScreen.h"
#include "game/online/ServicoRede.h"
#include "game/art/IconArt.h"
#include "game/scenes/GameArt.h"
#include "game/shared/Chaves.h"

namespace swarmfire {

namespace {
constexpr double kEpsilon = 1e-9;

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

Runner::Runner(Options options, std::vector<ScriptStep> script, const std::function<void()>& awaitData)
    : options_(std::move(options)), script_(std::move(script)), world_(std::make_unique<engine::World>()) {
  uint32_t seed = options_.seed.value_or(static_cast<uint32_t>(std::random_device{}()));
  engine::Random::InitState(seed);
  if (!options_.lang.empty()) engine::System::OverrideLanguage(options_.lang);
  ApplyPlatform();
  engine::System::ClearQuit();
  engine::Input::Reset();
  // Windowed runs make the art a scene asks for on helper threads from the first frame on;
  // headless runs make only what they draw (a screenshot) or play (nothing: the sound is silent).
  GameArt::Configure({options_.cacheDir, !options_.headless});
  OpenDisplay();
  if (awaitData) awaitData();
  // The settings' fullscreen choice, once the saved data is open.
  if (!options_.headless && Chaves::telaCheia.Ler() == 1) engine::System::SetFullscreen(true);
  // The recording starts from the saved data as opened.
  if (!options_.record.empty()) recorder_ = std::make_unique<Recorder>(options_, seed);
  network_ = std::make_unique<NetworkSetup>(options_);
  if (options_.bot)
    world_->OnSceneLoaded([](const std::string&, int) {
      if (auto* ship = engine::FindObjectOfType<PlayerControl>()) ship->gameObject().AddComponent<PilotoAutomatico>();
    });
  if (options_.scene.empty())
    world_->LoadScene(0);
  else
    world_->LoadScene(options_.scene);
  // The first scene is built before the first frame, as at launch.
  world_->Frame(0);
}

// Art still being made in the background must not outlive the run.
Runner::~Runner() { GameArt::Finish(); }

void Runner::ApplyPlatform() {
  engine::System::OverridePlatform(options_.platform == "android"  ? engine::PlatformKind::Android
                                   : options_.platform == "iphone" ? engine::PlatformKind::IPhone
                                                                   : engine::PlatformKind::Other);
  if (!options_.storeId.empty()) RateUsScreen::lojaAndroid = options_.storeId;
  if (!options_.storePage.empty()) RateUsScreen::lojaIPhone = options_.storePage;
}

void Runner::OpenDisplay() {
  engine::DisplayOptions display;
  display.headless = options_.headless && options_.screenshot.empty();
  // A headless screenshot still needs real pixels: the offscreen display draws them with the
  // software renderer on SDL's dummy driver, at the fixed frame time.
  display.offscreen = options_.headless && !options_.screenshot.empty();
  if (!options_.headless) {
    display.width = options_.windowWidth;
    display.height = options_.windowHeight;
    display.fullscreen = options_.fullscreen;
    display.icon = [] { return art::DrawIcon(64); };
  }
  display.cacheFolder = options_.cacheDir;
  display_ = std::make_unique<engine::Display>(display);
  engine::AudioOptions audio;
  audio.headless = options_.headless;
  audio_ = std::make_unique<engine::Audio>(audio);
  display_->OnFocusChanged([this](bool focused) { audio_->SetPaused(!focused); });
}

bool Runner::finished() const {
  if (quit_ || engine::System::QuitRequested()) return true;
  return options_.seconds && world_->clock().unscaledTime + kEpsilon >= *options_.seconds;
}

void Runner::ApplyDueSteps() {
  double now = world_->clock().unscaledTime;
  while (nextStep_ < script_.size() && script_[nextStep_].at <= now + kEpsilon) Apply(script_[nextStep_++].action);
}

void Runner::Apply(const ScriptAction& action) {
  std::visit(Overloaded{
                 [](const StickAction& a) { engine::Input::SetScriptStick({a.x, a.y}); },
                 [](const KeyAction& a) { engine::Input::PressKey(ScriptKey(a.key)); },
                 [this](const TapAction& a) {
                   if (!engine::UiAutomation::Click(*world_, a.object))
                     spdlog::warn("script: no active button to tap on '{}'", a.object);
                 },
                 [this](const TypeAction& a) {
                   if (!engine::UiAutomation::SetText(*world_, a.object, a.text))
                     spdlog::warn("script: no text field '{}'", a.object);
                 },
                 [this](const DumpAction& a) { dumpFailed_ |= !WriteDump(*world_, a.file); },
                 [this](const QuitAction&) { quit_ = true; },
                 [](const HoldAction& a) { engine::Input::SetKey(ScriptKey(a.key), a.down); },
                 [](const PadAction& a) { engine::Input::SetGamepadStick({a.x, a.y}); },
                 [](const PointerAction& a) {
                   engine::Vec2 p{a.x, a.y};
                   if (a.type == 'd') engine::Input::PointerDown(a.id, p);
                   else if (a.type == 'm') engine::Input::PointerMove(a.id, p);
                   else engine::Input::PointerUp(a.id, p);
                 },
                 [](const TextAction& a) { engine::Input::TypeText(a.text); },
                 [](const BackspaceAction& a) {
                   for (int i = 0; i < a.count; ++i) engine::Input::TypeBackspace();
                 },
                 [](const FocusAction& a) { engine::Input::SetFocused(a.focused); },
             },
             action);
}

void Runner::Frame() {
  if (!display_->PollEvents()) quit_ = true;
  ApplyDueSteps();
  double now = world_->clock().unscaledTime;
  if (recorder_) recorder_->Capture(now);
  if (quit_) {
    if (recorder_) recorder_->Finish(now);
    return;
  }
  // A recorded window still waits out the frame rate but runs the headless frame time, so its
  // replay runs the very same frames.
  // The first windowed frame is shown at once: there is no earlier frame to pace it against.
  const bool first = std::exchange(firstFrame_, false);
  double seconds = options_.headless ? kFixedFrame : first ? 0.0 : display_->NextFrameSeconds();
  network_->Service();
  world_->Frame(fixedFrames() ? kFixedFrame : seconds);
  if (options_.headless) PaceOnline();
  // Headless runs draw only the frame a screenshot takes; an unfocused window draws nothing.
  if (!options_.headless && display_->focused()) display_->Render(*world_);
  // After drawing: the first frame is on screen before the sound device starts opening and the
  // art asked for ahead starts being made.
  audio_->Update();
  if (first) GameArt::StartMakingAhead();
}

void Runner::PaceOnline() {
  if (!ServicoRede::EmUso()) return;
  const auto now = std::chrono::steady_clock::now();
  const double game = world_->clock().unscaledTime;
  if (!pace_) pace_ = Pace{now, game};
  std::this_thread::sleep_until(pace_->wall + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(game - pace_->game)));
}

int Runner::Run() {
  while (!finished()) Frame();
  int code = dumpFailed_ ? 1 : 0;
  if (recorder_) {
    recorder_->Finish(world_->clock().unscaledTime);
    if (!recorder_->ok()) code = 1;
  }
  if (!options_.screenshot.empty()) {
    display_->Render(*world_);
    if (!display_->SaveScreenshot(options_.screenshot)) code = 1;
  }
  if (!options_.dump.empty() && !WriteDump(*world_, options_.dump)) code = 1;
  return code;
}

}  // namespace swarmfire
