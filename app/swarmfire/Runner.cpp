#include "app/swarmfire/Runner.h"

#include <random>

#include <spdlog/spdlog.h>

#include "app/swarmfire/Dump.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"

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

Runner::Runner(Options options, std::vector<ScriptStep> script)
    : options_(std::move(options)), script_(std::move(script)), world_(std::make_unique<engine::World>()) {
  engine::Random::InitState(options_.seed.value_or(static_cast<uint32_t>(std::random_device{}())));
  if (!options_.lang.empty()) engine::System::OverrideLanguage(options_.lang);
  engine::System::ClearQuit();
  if (options_.scene.empty())
    world_->LoadScene(0);
  else
    world_->LoadScene(options_.scene);
  // The first scene is built before the first frame, as at launch.
  world_->Frame(0);
}

Runner::~Runner() = default;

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
                 [](const StickAction& a) { spdlog::debug("script: stick {} {}", a.x, a.y); },
                 [](const KeyAction& a) { spdlog::debug("script: key {}", a.key); },
                 [](const TapAction& a) { spdlog::warn("script: nothing to tap on '{}'", a.object); },
                 [](const TypeAction& a) { spdlog::warn("script: no text field on '{}'", a.object); },
                 [this](const DumpAction& a) { WriteDump(*world_, a.file); },
                 [this](const QuitAction&) { quit_ = true; },
             },
             action);
}

void Runner::Frame() {
  ApplyDueSteps();
  if (quit_) return;
  world_->Frame(kFixedFrame);
}

int Runner::Run() {
  while (!finished()) Frame();
  if (!options_.dump.empty() && !WriteDump(*world_, options_.dump)) return 1;
  return 0;
}

}  // namespace swarmfire
