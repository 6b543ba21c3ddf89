/*
 * Makes one HTTP request per call through libcurl, whose functions are looked up at run time
 * instead of linked. The first call loads the library and keeps it for the life of the process; a
 * call then takes a handle of its own, fills the response body through the write callback and
 * frees the handle. Failures of loading, connecting or reading end alike, in an unanswered
 * response with status 0 and no body.
 */
#include "engine/services/WebProbe.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

constexpr size_t kMaxBodyBytes = 64 * 1024;  // a probe needs the first bytes only

// Any return other than n makes libcurl abort. With 65,000 bytes held, a chunk of 536 still fits
// the 65,536 limit, while one of 537 fails the whole probe.
size_t Append(char* data, size_t size, size_t count, void* out) {
  auto& body = *static_cast<std::string*>(out);
  const size_t n = size * count;
  if (body.size() + n > kMaxBodyBytes) return 0;  // ends the transfer as a failure
  body.append(data, n);
  return n;
}

// libcurl, opened with the first probe: it and the TLS and name libraries behind it are the
// largest part of what a launch would otherwise map.
struct Curl {
  Curl() : library(SWARMFIRE_CURL_LIBRARY) {
    decltype(&curl_global_init) globalInit;
    // The chain stops at the first function not found, so globalInit runs only once the others are
    // bound.
    ok = library.Bind(globalInit, "curl_global_init") && library.Bind(globalCleanup, "curl_global_cleanup") &&
         library.Bind(easyInit, "curl_easy_init") && library.Bind(setopt, "curl_easy_setopt") &&
         library.Bind(perform, "curl_easy_perform") && library.Bind(getinfo, "curl_easy_getinfo") &&
         library.Bind(errorText, "curl_easy_strerror") && library.Bind(cleanup, "curl_easy_cleanup") &&
         globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) spdlog::warn("web probe off: {}", library.error());
  }
  ~Curl() {
    if (ok) globalCleanup();
  }
  SharedLibrary library;
  bool ok = false;
  decltype(&curl_global_cleanup) globalCleanup = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  // Variadic: libcurl reads each number as a long, so callers must pass exactly that type.
  CURLcode (*setopt)(CURL*, CURLoption, ...) = nullptr;
  decltype(&curl_easy_perform) perform = nullptr;
  CURLcode (*getinfo)(CURL*, CURLINFO, ...) = nullptr;
  decltype(&curl_easy_strerror) errorText = nullptr;
  decltype(&curl_easy_cleanup) cleanup = nullptr;
};

}  // namespace

WebResponse WebProbe::Get(const std::string& url, long connectTimeoutMs, long totalTimeoutMs) {
  static Curl api;
  WebResponse response;
  CURL* curl = api.ok ? api.easyInit() : nullptr;
  if (!curl) return response;
  api.setopt(curl, CURLOPT_URL, url.c_str());
  api.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  api.setopt(curl, CURLOPT_NOSIGNAL, 1L);
  api.setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
  api.setopt(curl, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
  api.setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  api.setopt(curl, CURLOPT_WRITEDATA, &response.body);
  const CURLcode code = api.perform(curl);
  // An error status such as 404 still counts as answered.
  if (code == CURLE_OK) {
    api.getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.answered = true;
  } else {
    spdlog::info("web probe: {}: {}", url, api.errorText(code));
    response.body.clear();
  }
  api.cleanup(curl);
  return response;
}

}  // namespace engine
