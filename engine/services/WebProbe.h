#pragma once
// The one blocking web request the game makes: a GET that reports the final status code and the
// body text, within a connect and a total time-out.
#include <string>

namespace engine {

struct WebResponse {
  bool answered = false;  // false: no connection, no answer in time, or a malformed answer
  long status = 0;
  std::string body;
};

class WebProbe {
 public:
  /// Blocks until the server answers or a time-out (in milliseconds) passes. Redirects are not
  /// followed: the status reported is the server's own.
  static WebResponse Get(const std::string& url, long connectTimeoutMs = 3000, long totalTimeoutMs = 5000);
};

}  // namespace engine
