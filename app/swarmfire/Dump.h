#pragma once
// The JSON snapshot of a run that tests and tools read (format documented in the README).
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace swarmfire {

nlohmann::json BuildDump(engine::World& world);
/// Writes the dump; returns false (and logs why) when the file cannot be written.
bool WriteDump(engine::World& world, const std::string& path);

}  // namespace swarmfire
