#pragma once
// What the game asks of the device: language, version, platform, quitting, opening links.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class PlatformKind { Android, IPhone, Other };

struct System {
  /// English name of the system language ("Portuguese", "English", "Spanish", ...) unless
  /// overridden: see LanguageOfDevice.
  static std::string Language();
  static void OverrideLanguage(std::string name);
  /// Where the desktop's preferred locales come from ("pt_BR", "fr", ...; the presentation
  /// layer installs one); none are known until then.
  static void SetPreferredLocales(std::function<std::vector<std::string>()> source);
  /// Decimal separator of the device's number format.
  static char DecimalSeparator();
  /// Application version, from the build.
  static std::string Version();
  /// The device kind; Other on a desktop unless overridden (to try the phones' paths).
  static PlatformKind Platform();
  static void OverridePlatform(PlatformKind kind);
  /// Asks the main loop to end after the current frame.
  static void Quit();
  static bool QuitRequested();
  static void ClearQuit();
  /// Opens a link with the installed handler (the presentation layer installs one).
  static void OpenURL(const std::string& url);
  static void SetUrlOpener(std::function<void(const std::string&)> opener);
  /// Borderless fullscreen on or off, through the switch the window installs; with no window the
  /// request is only remembered, so Fullscreen() reads it back.
  static void SetFullscreen(bool on);
  static bool Fullscreen();
  static void SetFullscreenSwitch(std::function<void(bool)> set, std::function<bool()> get);
};

/// Maps a locale string such as "pt_BR.UTF-8" to a language name; "English" when unknown.
std::string LanguageFromLocale(const std::string& locale);
/// The language of the first of LC_ALL, LC_MESSAGES and LANG that is set (read through
/// `environment`); when none is, or it is "C" or "POSIX", that of the first of the desktop's
/// `preferred` locales; "English" when nothing names a language.
std::string LanguageOfDevice(const std::function<const char*(const char*)>& environment,
                             const std::vector<std::string>& preferred);

}  // namespace engine
