/*
 * Runs LanguageOfDevice over a table of environment variables and desktop locale lists and checks
 * the language name it returns, with a map behind a lambda in place of the real environment, so
 * the result does not depend on the machine running the test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace engine {
namespace {

TEST(SystemTest, TheDeviceLanguageComesFromTheLocaleEnvironmentThenFromTheDesktop) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::vector<std::string> preferred;
    const char* language;
  };
  // A neutral value in a stronger variable still hides the weaker one: with LC_ALL "C.UTF-8", LANG
  // "es_ES" and desktop "pt", the answer is Portuguese, not Spanish.
  const Case cases[] = {
      {{{"LANG", "pt_BR.UTF-8"}}, {}, "Portuguese"},
      {{{"LANG", "pt_PT"}}, {}, "Portuguese"},
      {{{"LC_ALL", "pt_PT"}, {"LANG", "en_US.UTF-8"}}, {}, "Portuguese"},
      {{{"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, {}, "Portuguese"},
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LANG", "pt_BR.UTF-8"}}, {"pt_BR"}, "Spanish"},
      {{{"LANG", "fr_FR.UTF-8"}}, {"pt_BR"}, "French"},
      {{{"LANG", "en_GB"}}, {}, "English"},
      {{{"LC_ALL", ""}, {"LANG", "pt_BR"}}, {}, "Portuguese"},  // an empty variable is not set
      // Unset, "C" or "POSIX": the desktop's preferred locales decide.
      {{}, {"pt_BR"}, "Portuguese"},
      {{{"LANG", "C"}}, {"pt_PT", "en"}, "Portuguese"},
      {{{"LC_ALL", "C.UTF-8"}, {"LANG", "es_ES"}}, {"pt"}, "Portuguese"},
      {{{"LANG", "POSIX"}}, {"POSIX", "de_DE"}, "German"},
      {{{"LANG", "C"}}, {"es_MX"}, "Spanish"},
      {{{"LANG", "C"}}, {}, "English"},
      {{}, {}, "English"},
      {{{"LANG", "xx_YY"}}, {"pt_BR"}, "English"},  // a language of its own, just not one we know
  };
  for (const Case& c : cases) {
    // Like getenv, gives nullptr for a missing name, which keeps unset distinct from empty. The
    // pointer stays valid because the map outlives the call.
    auto environment = [&](const char* name) -> const char* {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    std::string shown;
    for (const auto& [k, v] : c.environment) shown += k + "=" + v + " ";
    for (const auto& p : c.preferred) shown += "[" + p + "] ";
    EXPECT_EQ(LanguageOfDevice(environment, c.preferred), c.language) << shown;
  }
}

}  // namespace
}  // namespace engine
