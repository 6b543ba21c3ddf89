#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

bool SharedLibrary::Open() {
  std::call_once(opened_, [this] {
    // Local: the library's symbols stay out of the global scope, so nothing binds to them by
    // accident.
    void* handle = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::lock_guard lock(mutex_);
    handle_ = handle;
    if (!handle) error_ = dlerror();
  });
  std::lock_guard lock(mutex_);
  return handle_ != nullptr;
}

void* SharedLibrary::Symbol(const char* name) {
  if (!Open()) return nullptr;
  void* symbol = dlsym(handle_, name);
  if (!symbol) {
    std::lock_guard lock(mutex_);
    error_ = file_ + ": no symbol " + name;
  }
  return symbol;
}

std::string SharedLibrary::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

}  // namespace engine
