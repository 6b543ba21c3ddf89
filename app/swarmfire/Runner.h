#pragma once
// Drives the game: the world, the frame loop and the scripted input of automation runs.
#include <memory>

#include "app/swarmfire/Options.h"
#include "app/swarmfire/Script.h"
#include "engine/core/World.h"

namespace swarmfire {

class Runner {
 public:
  /// Headless frame time; also the unit of --seconds and script times in headless runs.
  static constexpr double kFixedFrame = 1.0 / 60.0;

  Runner(Options options, std::vector<ScriptStep> script);
  ~Runner();

  /// Runs until --seconds have passed, the script quits or the game asks to; returns the exit code.
  int Run();
  /// One headless frame with the script steps that are due.
  void Frame();
  engine::World& world() { return *world_; }
  bool finished() const;

 private:
  void ApplyDueSteps();
  void Apply(const ScriptAction& action);

  Options options_;
  std::vector<ScriptStep> script_;
  size_t nextStep_ = 0;
  bool quit_ = false;
  std::unique_ptr<engine::World> world_;
};

}  // namespace swarmfire
