#include "engine/core/Log.h"

#include <memory>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt>& Ring() {
  static std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> ring;
  return ring;
}
}  // namespace

void Log::Init(const std::string& level, bool toConsole) {
  Ring() = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(1000);
  Ring()->set_pattern("%l: %v");
  std::vector<spdlog::sink_ptr> sinks{Ring()};
  if (toConsole) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  auto logger = std::make_shared<spdlog::logger>("swarmfire", sinks.begin(), sinks.end());
  logger->set_level(spdlog::level::from_str(level));
  spdlog::set_default_logger(logger);
}

std::vector<std::string> Log::RecentLines() { return Ring() ? Ring()->last_formatted() : std::vector<std::string>{}; }

}  // namespace engine
