/*
 * Records a run as script text that ParseScript can read back. The constructor writes a header
 * comment with the replay command, Capture appends the input of one frame, and Finish ends the
 * script with a quit. Focus, keys, mouse and stick are polled, so members remember the last state
 * seen and a change produces a line. Runner calls Capture after the due script steps and before
 * the world's frame.
 */
#include "app/swarmfire/Recorder.h"

#include <variant>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "app/swarmfire/Script.h"
#include "engine/input/Input.h"
#include "engine/store/SavedData.h"

namespace swarmfire {

namespace {
// One shell word: as it is when plain, else in single quotes.
std::string Quoted(const std::string& word) {
  // An empty word has to be quoted, or it would vanish from the command line.
  if (!word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.:=/+,") ==
                           std::string::npos)
    return word;
  std::string out = "'";
  // A single quote cannot stand inside single quotes, so it closes them, adds an escaped one and
  // reopens: it's becomes 'it'\''s'.
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string PrefValue(const engine::StoredValue& value) {
  return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
}
}  // namespace

std::string ReplayArguments(const Options& options, uint32_t seed) {
  // The seed comes as an argument because options.seed is empty when the run drew its own.
  std::string args = fmt::format("--seed {}", seed);
  if (!options.scene.empty()) args += " --scene " + Quoted(options.scene);
  if (!options.lang.empty()) args += " --lang " + Quoted(options.lang);
  if (options.bot) args += " --bot";
  if (options.offlineServices) args += " --offline-services";
  if (options.adsFail) args += " --ads-fail";
  // The saved data the run started from; the replay starts from an empty --data-dir.
  for (const auto& entry : engine::SavedData::Entries()) {
    std::string value = PrefValue(entry.value);
    // The arguments end up in a one-line comment; a line break would end it and the rest would be
    // parsed as a script step.
    if (value.find('\n') != std::string::npos) {
      spdlog::warn("record: saved '{}' holds a line break and is left out of the replay options", entry.key);
      continue;
    }
    args += " --pref " + Quoted(fmt::format("{}={}:{}", entry.key, engine::TypeName(entry.value), value));
  }
  return args;
}

Recorder::Recorder(const Options& options, uint32_t seed) : out_(options.record) {
  if (!out_) {
    spdlog::error("cannot write the recording to '{}'", options.record);
    return;
  }
  out_ << "# Swarmfire session: frames of 1/60 s, input as it reached the game.\n"
       << "# replay: swarmfire --data-dir EMPTY_FOLDER --script THIS_FILE " << ReplayArguments(options, seed) << "\n";
}

// fmt prints a double in the shortest form that reads back as the same value, so the time survives
// the trip through the script.
void Recorder::Line(double now, const std::string& action) { out_ << fmt::format("at {} {}\n", now, action); }

void Recorder::Capture(double now) {
  using engine::Input;
  if (!out_ || finished_) return;
  if (Input::focused() != focused_) {
    focused_ = Input::focused();
    Line(now, focused_ ? "focus on" : "focus off");
  }
  for (const engine::PointerEvent& e : Input::pointerEvents()) {
    const char* kind = e.type == engine::PointerEvent::Type::Down ? "down" : e.type == engine::PointerEvent::Type::Move ? "move" : "up";
    Line(now, fmt::format("pointer {} {} {} {}", kind, e.pointerId, e.position.x, e.position.y));
  }
  engine::Vec2 mouse = Input::mousePosition();
  // Pointer events carry their own positions, so a bare move is written only in a frame without
  // them.
  if (Input::pointerMoved() && Input::pointerEvents().empty() && mouse != mouse_)
    Line(now, fmt::format("pointer move 0 {} {}", mouse.x, mouse.y));
  mouse_ = mouse;
  for (size_t i = 1; i < held_.size(); ++i) {
    auto key = static_cast<engine::Key>(i);
    bool held = Input::GetKey(key);
    std::string name(engine::KeyName(key));
    if (held != held_[i]) Line(now, (held ? "hold " : "release ") + name);
    else if (Input::GetKeyDown(key) && !held) Line(now, "key " + name);  // pressed and let go within the frame
    held_[i] = held;
  }
  if (Input::backspaces() > 0) Line(now, fmt::format("backspace {}", Input::backspaces()));
  if (!Input::inputString().empty()) Line(now, "text " + EncodeText(Input::inputString()));
  if (Input::gamepadStick() != pad_) {
    pad_ = Input::gamepadStick();
    Line(now, fmt::format("pad {} {}", pad_.x, pad_.y));
  }
}

void Recorder::Finish(double now) {
  // Runner::Frame and Runner::Run can both call this in one session; finished_ keeps out a second
  // quit.
  if (!out_ || finished_) return;
  finished_ = true;
  Line(now, "quit");
  // Flushing brings a failed write to light before the stream is tested here and by ok().
  out_.flush();
  if (!out_) spdlog::error("the recording could not be written in full");
}

}  // namespace swarmfire
