#pragma once
// A shared library opened when it is first needed instead of at launch: mapping a library and
// everything it depends on is start-up time the first frame should not wait for.
//   static SharedLibrary curl("libcurl.so.4");
//   decltype(&curl_easy_init) init;
//   if (curl.Bind(init, "curl_easy_init")) init();
// It is never closed: code of the library may still run at exit.
#include <mutex>
#include <string>

namespace engine {

class SharedLibrary {
 public:
  explicit SharedLibrary(std::string file) : file_(std::move(file)) {}
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// Opens the library on the first call, from any thread; false when it cannot (see error()).
  bool Open();
  /// The named symbol, or nullptr when the library or the symbol is missing (see error()).
  void* Symbol(const char* name);
  /// Points `function` at the named symbol; false when it is missing.
  template <class F>
  bool Bind(F*& function, const char* name) {
    function = reinterpret_cast<F*>(Symbol(name));
    return function != nullptr;
  }
  const std::string& file() const { return file_; }
  /// Why the last Open() or Symbol() failed.
  std::string error() const;

 private:
  const std::string file_;
  std::once_flag opened_;
  mutable std::mutex mutex_;
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace engine
