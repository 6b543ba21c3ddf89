#pragma once
// Writes a whole file at once for caches that other runs read: the bytes go to a temporary file
// beside it, which then takes its place, so no reader ever sees half of one.
#include <filesystem>
#include <functional>
#include <ostream>

namespace engine {

/// Creates the folder if needed and replaces `path` with what `write` puts out. False, leaving
/// nothing behind, when any of it fails.
bool ReplaceFile(const std::filesystem::path& path, const std::function<void(std::ostream&)>& write);

}  // namespace engine
