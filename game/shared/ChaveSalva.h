#pragma once
// One saved-data key with the type it is always written and read with. Every read goes to the
// store at that moment, so no caller holds a stale copy of a saved value.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/store/SavedData.h"

namespace swarmfire {

template <class T>
class ChaveSalva {
  static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, std::string>);

 public:
  explicit ChaveSalva(std::string nome) : nome_(std::move(nome)) {}

  const std::string& nome() const { return nome_; }

  /// The stored value, or 0, 0.0 or "" when the key was never written.
  T Ler() const {
    if constexpr (std::is_same_v<T, std::int32_t>)
      return engine::SavedData::GetInt(nome_);
    else if constexpr (std::is_same_v<T, float>)
      return engine::SavedData::GetFloat(nome_);
    else
      return engine::SavedData::GetString(nome_);
  }

  void Gravar(const T& valor) const {
    if constexpr (std::is_same_v<T, std::int32_t>)
      engine::SavedData::SetInt(nome_, valor);
    else if constexpr (std::is_same_v<T, float>)
      engine::SavedData::SetFloat(nome_, valor);
    else
      engine::SavedData::SetString(nome_, valor);
  }

  bool Existe() const { return engine::SavedData::HasKey(nome_); }

 private:
  std::string nome_;
};

}  // namespace swarmfire
