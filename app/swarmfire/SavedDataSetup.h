#pragma once
#include <string>

#include "app/swarmfire/Options.h"

namespace swarmfire {

/// The error of the first bad --pref, or "": checked before the saved data opens, so a bad one
/// writes nothing.
std::string CheckPrefs(const Options& options);
/// Opens the saved data of --data-dir (or the per-user folder) and applies every --pref, which
/// CheckPrefs has passed.
void OpenSavedData(const Options& options);

}  // namespace swarmfire
