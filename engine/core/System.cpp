/*
 * Answers from process-wide settings that the setters fill: overrides, a quit flag and callbacks.
 * The language comes from the override, then the environment, then the preferred locales, with
 * locale strings reduced to an English name. Links and fullscreen requests go to the installed
 * callback; without one, a link is logged and a fullscreen request is remembered.
 */
#include "engine/core/System.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include <spdlog/spdlog.h>

#ifndef SWARMFIRE_VERSION
// Used when the build defines no version.
#define SWARMFIRE_VERSION "0.0.0"
#endif

namespace engine {

namespace {
// Optional, so that no override is distinct from any name.
std::optional<std::string>& LanguageOverride() {
  static std::optional<std::string> value;
  return value;
}
PlatformKind& PlatformSetting() {
  static PlatformKind kind = PlatformKind::Other;
  return kind;
}
bool& QuitFlag() {
  static bool flag = false;
  return flag;
}
std::function<void(const std::string&)>& UrlOpener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}
std::function<std::vector<std::string>()>& PreferredLocalesSource() {
  static std::function<std::vector<std::string>()> source;
  return source;
}
// "C" and "POSIX" (with or without a codeset) name no language at all.
bool NamesALanguage(const std::string& locale) {
  // Without a dot, find() returns npos and the whole string is kept; "C.UTF-8" becomes "C".
  const std::string base = locale.substr(0, locale.find('.'));
  return !base.empty() && base != "C" && base != "POSIX";
}
// The first variable that is set and not empty wins, so LC_ALL outranks the other two.
std::string NumericLocale() {
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return "";
}
}  // namespace

std::string LanguageFromLocale(const std::string& locale) {
  static const std::map<std::string, std::string> names = {
      {"pt", "Portuguese"}, {"en", "English"}, {"es", "Spanish"}, {"fr", "French"}, {"de", "German"},
      {"it", "Italian"},    {"nl", "Dutch"},   {"ru", "Russian"}, {"ja", "Japanese"}, {"zh", "Chinese"},
      {"ko", "Korean"},     {"pl", "Polish"},  {"tr", "Turkish"}, {"sv", "Swedish"}};
  // Cuts at the first separator: "pt_BR.UTF-8" gives "pt".
  std::string code = locale.substr(0, locale.find_first_of("_.@-"));
  auto it = names.find(code);
  return it == names.end() ? "English" : it->second;
}

std::string LanguageOfDevice(const std::function<const char*(const char*)>& environment,
                             const std::vector<std::string>& preferred) {
  // The first of these that is set decides, as it does for every program's messages.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = environment(name);
    if (!v || !*v) continue;
    if (NamesALanguage(v)) return LanguageFromLocale(v);
    // A set "C" ends the search: with LC_ALL=C and LANG=fr_FR, LANG is not read and the preferred
    // locales decide.
    break;
  }
  for (const std::string& locale : preferred)
    if (NamesALanguage(locale)) return LanguageFromLocale(locale);
  return "English";
}

std::string System::Language() {
  // Tested first, so an override also skips the call to the locale source.
  if (LanguageOverride()) return *LanguageOverride();
  const auto& preferred = PreferredLocalesSource();
  return LanguageOfDevice([](const char* name) { return std::getenv(name); },
                          preferred ? preferred() : std::vector<std::string>{});
}

void System::SetPreferredLocales(std::function<std::vector<std::string>()> source) {
  PreferredLocalesSource() = std::move(source);
}

void System::OverrideLanguage(std::string name) { LanguageOverride() = std::move(name); }

char System::DecimalSeparator() {
  // Follows the number-format variables, not Language(), so overriding the language leaves the
  // separator alone. With LC_ALL unset, LC_NUMERIC=de_DE gives a comma. Unknown or unset locales
  // map to English and so to a point.
  std::string lang = LanguageFromLocale(NumericLocale());
  static const char* commaLanguages[] = {"Portuguese", "Spanish", "French", "German", "Italian",
                                         "Dutch",      "Russian", "Polish", "Turkish", "Swedish"};
  for (const char* l : commaLanguages)
    if (lang == l) return ',';
  return '.';
}

std::string System::Version() { return SWARMFIRE_VERSION; }

PlatformKind System::Platform() { return PlatformSetting(); }
void System::OverridePlatform(PlatformKind kind) { PlatformSetting() = kind; }

// Only raises a flag, which stays up until ClearQuit().
void System::Quit() { QuitFlag() = true; }
bool System::QuitRequested() { return QuitFlag(); }
void System::ClearQuit() { QuitFlag() = false; }

void System::OpenURL(const std::string& url) {
  if (UrlOpener())
    UrlOpener()(url);
  else
    spdlog::info("open link: {}", url);
}

void System::SetUrlOpener(std::function<void(const std::string&)> opener) { UrlOpener() = std::move(opener); }

namespace {
struct FullscreenSwitch {
  std::function<void(bool)> set;
  std::function<bool()> get;
  bool requested = false;
};
FullscreenSwitch& FullscreenState() {
  static FullscreenSwitch s;
  return s;
}
}  // namespace

void System::SetFullscreen(bool on) {
  // Recorded even when a switch is installed, since Fullscreen() falls back on it whenever there
  // is no getter.
  FullscreenState().requested = on;
  if (FullscreenState().set) FullscreenState().set(on);
}

bool System::Fullscreen() { return FullscreenState().get ? FullscreenState().get() : FullscreenState().requested; }

// An earlier request is not replayed to the new switch. The two functions are tested separately,
// so either may be empty.
void System::SetFullscreenSwitch(std::function<void(bool)> set, std::function<bool()> get) {
  FullscreenState().set = std::move(set);
  FullscreenState().get = std::move(get);
}

}  // namespace engine
