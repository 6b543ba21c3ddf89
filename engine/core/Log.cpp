#include "engine/core/Log.h"

#include <deque>
#include <memory>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
constexpr size_t kRecentLines = 1000;

// The last lines written, kept as text: unlike spdlog's ring buffer it reserves nothing up
// front, so a launch does not fault in room for a thousand lines before its first frame.
class RecentSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t text;
    formatter_->format(msg, text);
    if (lines_.size() == kRecentLines) lines_.pop_front();
    lines_.emplace_back(text.data(), text.size());
  }
  void flush_() override {}

 private:
  std::deque<std::string> lines_;
};

std::shared_ptr<RecentSink>& Recent() {
  static std::shared_ptr<RecentSink> recent;
  return recent;
}
}  // namespace

void Log::Init(const std::string& level, bool toConsole) {
  Recent() = std::make_shared<RecentSink>();
  Recent()->set_pattern("%l: %v");
  std::vector<spdlog::sink_ptr> sinks{Recent()};
  if (toConsole) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  auto logger = std::make_shared<spdlog::logger>("swarmfire", sinks.begin(), sinks.end());
  logger->set_level(spdlog::level::from_str(level));
  spdlog::set_default_logger(logger);
}

std::vector<std::string> Log::RecentLines() { return Recent() ? Recent()->Lines() : std::vector<std::string>{}; }

}  // namespace engine
