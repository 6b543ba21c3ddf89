#pragma once
// Drives the game: the world, the frame loop and the scripted input of automation runs.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/swarmfire/NetworkSetup.h"
#include "app/swarmfire/Options.h"
#include "app/swarmfire/Recorder.h"
#include "app/swarmfire/Script.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"

namespace swarmfire {

class Runner {
 public:
  /// Headless frame time; also the unit of --seconds and script times in headless runs.
  static constexpr double kFixedFrame = 1.0 / 60.0;

  /// `awaitData`, when given, is called once the window is open and before the first scene is
  /// built: it waits for the saved data opening alongside.
  Runner(Options options, std::vector<ScriptStep> script, const std::function<void()>& awaitData = {});
  ~Runner();

  /// Runs until --seconds have passed, the script quits or the game asks to; returns the exit code
  /// (1 when a screenshot or a dump could not be written).
  int Run();
  /// One frame: input, the script steps that are due, the world, the picture.
  void Frame();
  engine::World& world() { return *world_; }
  bool finished() const;

 private:
  void OpenDisplay();
  /// The device kind and store addresses of the command line.
  void ApplyPlatform();
  void ApplyDueSteps();
  /// Headless frames keep to real time once the game is online: the other peers do.
  void PaceOnline();
  void Apply(const ScriptAction& action);
  /// Frames run at the fixed frame time (headless, also when taking a headless screenshot, and
  /// while recording).
  bool fixedFrames() const { return options_.headless || recorder_ != nullptr; }

  Options options_;
  std::vector<ScriptStep> script_;
  size_t nextStep_ = 0;
  bool quit_ = false;
  bool firstFrame_ = true;
  bool dumpFailed_ = false;  // a scripted dump failed: the run still goes on, its exit code says so
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::Display> display_;
  std::unique_ptr<engine::Audio> audio_;
  std::unique_ptr<Recorder> recorder_;
  std::unique_ptr<NetworkSetup> network_;
  struct Pace {
    std::chrono::steady_clock::time_point wall;
    double game;
  };
  std::optional<Pace> pace_;  // when the game went online, in both clocks
};

}  // namespace swarmfire
