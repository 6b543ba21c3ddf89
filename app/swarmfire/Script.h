#pragma once
// Timed input for automation: one action per line, "at SECONDS ACTION ARGS".
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/Key.h"

namespace swarmfire {

struct StickAction { float x, y; };
struct KeyAction { std::string key; };
struct TapAction { std::string object; };
struct TypeAction { std::string object, text; };
struct DumpAction { std::string file; };
struct QuitAction {};
// What a recording (--record) writes besides keys: held keys, the pad's stick, pointer
// events in logical pixels, raw typed text and backspaces, and window focus.
struct HoldAction { std::string key; bool down; };
struct PadAction { float x, y; };
struct PointerAction { char type; int id; float x, y; };  // type 'd'own, 'm'ove, 'u'p
struct TextAction { std::string text; };
struct BackspaceAction { int count; };
struct FocusAction { bool focused; };
using ScriptAction = std::variant<StickAction, KeyAction, TapAction, TypeAction, DumpAction, QuitAction, HoldAction,
                                  PadAction, PointerAction, TextAction, BackspaceAction, FocusAction>;

struct ScriptStep {
  double at;  // unscaled seconds since launch
  ScriptAction action;
  int line;
};

struct ScriptParse {
  std::vector<ScriptStep> steps;  // by time; lines with equal times keep file order
  std::string error;              // "line N: ..." when the script is refused
};

/// Keys a script may press.
bool IsScriptKey(const std::string& name);
/// The key a script names; Unknown for any other name.
engine::Key ScriptKey(const std::string& name);
/// Typed text as one script word: '%', space, '#' and control characters as %XX.
std::string EncodeText(const std::string& text);
/// Back from EncodeText; false on a malformed escape.
bool DecodeText(const std::string& word, std::string& text);
/// Parses a script text. A word starting with '#' begins a comment; blank lines are skipped.
ScriptParse ParseScript(const std::string& text);
/// Reads and parses a file; a missing file, or one that is not a regular file of sane size, is an error.
ScriptParse LoadScript(const std::string& path);

}  // namespace swarmfire
