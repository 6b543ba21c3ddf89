/*
 * Collects the state of a run into one JSON document and writes it to a file. BuildDump takes the
 * clock, run state and saved data, then walks the world's objects once, filling tags, texts and
 * the object table in the same pass, and ends with service reports and recent log lines. WriteDump
 * turns that into text before it opens the file.
 */
#include "app/swarmfire/Dump.h"

#include <fstream>
#include <map>

#include <spdlog/spdlog.h>

#include "app/swarmfire/GameServicesSetup.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "engine/services/ServiceReports.h"
#include "engine/store/SavedData.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"

namespace swarmfire {

namespace {
// The visitor passes on the value's own type, so numbers stay numbers in the JSON and strings stay
// strings.
nlohmann::json ToJson(const engine::RunStateValue& v) {
  return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

// Every text the object can show, named or not, shown yet or not.
void AddTexts(engine::GameObject& o, nlohmann::json& texts) {
  // Empty texts are left out. The active flag is recorded because hidden objects are listed too.
  auto add = [&](const std::string& text) {
    if (!text.empty()) texts.push_back({{"object", o.name()}, {"active", o.activeInHierarchy()}, {"text", text}});
  };
  if (auto* label = o.GetComponent<engine::Label>()) add(label->text());
  if (auto* mesh = o.GetComponent<engine::TextMesh>()) add(mesh->text);
  if (auto* dropdown = o.GetComponent<engine::Dropdown>())
    for (const std::string& option : dropdown->options) add(option);
}
}  // namespace

nlohmann::json BuildDump(engine::World& world) {
  nlohmann::json dump;
  const engine::Clock& clock = world.clock();
  dump["scene"] = world.sceneName();
  dump["time"] = clock.unscaledTime;
  dump["frames"] = clock.frameCount;

  // Created explicitly as an object so that an empty section is written as {} and not as null.
  nlohmann::json statics = nlohmann::json::object();
  for (auto& [name, value] : engine::RunState::Snapshot()) statics[name] = ToJson(value);
  dump["statics"] = statics;

  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& entry : engine::SavedData::Entries())
    prefs[entry.key] = {{"type", engine::TypeName(entry.value)},
                        {"value", std::visit([](const auto& v) { return nlohmann::json(v); }, entry.value)}};
  dump["prefs"] = prefs;

  std::map<std::string, int> tags;
  nlohmann::json objects = nlohmann::json::object();
  nlohmann::json texts = nlohmann::json::array();
  world.ForEachObject([&](engine::GameObject& o) {
    // Tags count active objects only, unlike the texts and the object table.
    if (o.activeInHierarchy() && o.tag() != "Untagged") ++tags[o.tag()];
    AddTexts(o, texts);
    // Unnamed objects have already added their tag and texts; they are left out only of the table,
    // which is keyed by name.
    if (o.name().empty()) return;
    auto it = objects.find(o.name());
    // The first object met with a name supplies "active" and "text"; later ones only raise the
    // count. Three objects sharing a name thus give one entry with count 3.
    if (it != objects.end()) {
      (*it)["count"] = (*it)["count"].get<int>() + 1;
      return;
    }
    nlohmann::json entry = {{"active", o.activeInHierarchy()}, {"count", 1}};
    // A Label takes precedence over a TextMesh when an object has both; the texts list holds both.
    if (auto* label = o.GetComponent<engine::Label>())
      entry["text"] = label->text();
    else if (auto* mesh = o.GetComponent<engine::TextMesh>())
      entry["text"] = mesh->text;
    objects[o.name()] = entry;
  });
  dump["tags"] = tags;
  dump["objects"] = objects;
  dump["texts"] = texts;
  dump["reports"] = ReportsJson();
  dump["reportsDropped"] = engine::ServiceReports::Dropped();
  dump["log"] = engine::Log::RecentLines();
  return dump;
}

bool WriteDump(engine::World& world, const std::string& path) {
  std::string text;
  try {
    // Saved data, log lines and paths may hold bytes that are not UTF-8: they become U+FFFD.
    text = BuildDump(world).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception& e) {
    spdlog::error("cannot build dump for '{}': {}", path, e.what());
    return false;
  }
  // Opening empties an existing file, so it waits until the text is complete; a failed build
  // leaves the old dump as it was.
  std::ofstream out(path);
  out << text << '\n';
  // Closing flushes the buffer, so errors that appear only then, such as a full disk, are seen by
  // the test below.
  out.close();
  if (!out) {
    spdlog::error("cannot write dump to '{}'", path);
    return false;
  }
  return true;
}

}  // namespace swarmfire
