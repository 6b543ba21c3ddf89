#include "app/swarmfire/Runner.h"

#include <random>
#include <utility>

#include <spdlog/spdlog.h>

#include "app/swarmfire/Dump.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/ui/UiAutomation.h"
#include "game/arcade/PilotoAutomatico.h"
#include "game/arcade/PlayerControl.h"
#include "game/scenes/GameArt.h"

namespace swarmfire {

namespace {
constexpr double kEpsilon = 1e-9;

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

engine::Key KeyNamed(const std::string& name) {
  if (name == "Space") return engine::Key::Space;
  if (name == "G") return engine::Key::G;
  return engine::Key::Escape;
}
}  // namespace

Runner::Runner(Options options, std::vector<ScriptStep> script)
    : options_(std::move(options)), script_(std::move(script)), world_(std::make_unique<engine::World>()) {
  engine::Random::InitState(options_.seed.value_or(static_cast<uint32_t>(std::random_device{}())));
  if (!options_.lang.empty()) engine::System::OverrideLanguage(options_.lang);
  engine::System::ClearQuit();
  engine::Input::Reset();
  // Windowed runs make the art a scene asks for on helper threads while it starts; headless runs
  // make only what they draw (a screenshot) or play (nothing: the sound is silent).
  GameArt::Configure({options_.cacheDir, !options_.headless});
  OpenDisplay();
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

void Runner::OpenDisplay() {
  engine::DisplayOptions display;
  display.headless = options_.headless && options_.screenshot.empty();
  // A headless screenshot still needs real pixels: the offscreen display draws them with the
  // software renderer on SDL's dummy driver, at the fixed frame time.
  display.offscreen = options_.headless && !options_.screenshot.empty();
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
                 [](const KeyAction& a) { engine::Input::PressKey(KeyNamed(a.key)); },
                 [this](const TapAction& a) {
                   if (!engine::UiAutomation::Click(*world_, a.object))
                     spdlog::warn("script: no active button to tap on '{}'", a.object);
                 },
                 [this](const TypeAction& a) {
                   if (!engine::UiAutomation::SetText(*world_, a.object, a.text))
                     spdlog::warn("script: no text field '{}'", a.object);
                 },
                 [this](const DumpAction& a) { WriteDump(*world_, a.file); },
                 [this](const QuitAction&) { quit_ = true; },
             },
             action);
}

void Runner::Frame() {
  if (!display_->PollEvents()) quit_ = true;
  ApplyDueSteps();
  if (quit_) return;
  // The first windowed frame is shown at once: there is no earlier frame to pace it against.
  world_->Frame(fixedFrames() ? kFixedFrame : std::exchange(firstFrame_, false) ? 0.0 : display_->NextFrameSeconds());
  // Headless runs draw only the frame a screenshot takes.
  if (!fixedFrames()) display_->Render(*world_);
}

int Runner::Run() {
  while (!finished()) Frame();
  int code = 0;
  if (!options_.screenshot.empty()) {
    display_->Render(*world_);
    if (!display_->SaveScreenshot(options_.screenshot)) code = 1;
  }
  if (!options_.dump.empty() && !WriteDump(*world_, options_.dump)) code = 1;
  return code;
}

}  // namespace swarmfire
