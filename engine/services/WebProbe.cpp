#include "engine/services/WebProbe.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

constexpr size_t kMaxBodyBytes = 64 * 1024;  // a probe needs the first bytes only

size_t Append(char* data, size_t size, size_t count, void* out) {
  auto& body = *static_cast<std::string*>(out);
  const size_t n = size * count;
  if (body.size() + n > kMaxBodyBytes) return 0;  // ends the transfer as a failure
  body.append(data, n);
  return n;
}

struct CurlInit {
  CurlInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlInit() { curl_global_cleanup(); }
};

}  // namespace

WebResponse WebProbe::Get(const std::string& url, long connectTimeoutMs, long totalTimeoutMs) {
  static CurlInit init;
  WebResponse response;
  CURL* curl = curl_easy_init();
  if (!curl) return response;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.answered = true;
  } else {
    spdlog::info("web probe: {}: {}", url, curl_easy_strerror(code));
    response.body.clear();
  }
  curl_easy_cleanup(curl);
  return response;
}

}  // namespace engine
