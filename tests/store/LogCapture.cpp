/*
 * Attaches a sink to the default logger on construction and detaches that same sink on
 * destruction, before its stream goes away.
 */
#include "LogCapture.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine::test {

LogCapture::LogCapture() : sink_(std::make_shared<spdlog::sinks::ostream_sink_st>(stream_)) {
  spdlog::default_logger()->sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
  auto& sinks = spdlog::default_logger()->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

}  // namespace engine::test
