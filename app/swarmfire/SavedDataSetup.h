#pragma once
#include <string>

#include "app/swarmfire/Options.h"

namespace swarmfire {

/// Opens the saved data of --data-dir (or the per-user folder) and applies every --pref.
/// All prefs are checked before any is written; returns the error of the first bad one, or "".
std::string OpenSavedData(const Options& options);

}  // namespace swarmfire
