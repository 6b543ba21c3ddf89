#include "app/swarmfire/Runner.h"

#include <cstdlib>
#include <random>

#include <spdlog/spdlog.h>

#include "app/swarmfire/Dump.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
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
  // A headless screenshot still needs real pixels: draw with the software renderer on SDL's
  // dummy video driver, keeping the fixed frame time.
  bool pixels = !options_.headless || !options_.screenshot.empty();
  if (pixels && options_.headless) setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::DisplayOptions display;
  display.headless = !pixels;
  if (options_.headless) {
    display.vsync = false;
    display.renderDriver = "software";
  }
  display_ = std::make_unique<engine::Display>(display);
  audio_ = std::make_unique<engine::Audio>(engine::AudioOptions{.headless = options_.headless});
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
  auto find = [this](const std::string& name) { return world_->FindByName(name); };
  std::visit(Overloaded{
                 [](const StickAction& a) { engine::Input::SetScriptStick({a.x, a.y}); },
                 [](const KeyAction& a) { engine::Input::PressKey(KeyNamed(a.key)); },
                 [&](const TapAction& a) {
                   engine::GameObject* o = find(a.object);
                   auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
                   if (!button || !button->Click()) spdlog::warn("script: no active button to tap on '{}'", a.object);
                 },
                 [&](const TypeAction& a) {
                   engine::GameObject* o = find(a.object);
                   auto* field = o ? o->GetComponent<engine::TextField>() : nullptr;
                   if (field)
                     field->SetText(a.text);
                   else
                     spdlog::warn("script: no active text field '{}'", a.object);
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
  world_->Frame(fixedFrames() ? kFixedFrame : display_->NextFrameSeconds());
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
