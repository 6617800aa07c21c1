#pragma once

#include <cstdint>
#include <string>

#include "engine/prefs/preference_store.h"

namespace engine::prefs_test {

// Write number n of the crash test's burst. Both the writing child and the
// checking parent derive it from n alone, so only the numbers travel through
// the pipe. Every third write overwrites one shared key, so a lost overwrite
// shows as well as a lost insert.
struct BurstWrite {
  enum class Kind { kInt, kString, kCounter };
  Kind kind;
  std::string key;
  std::int32_t int_value = 0;
  std::string string_value;
};

inline constexpr const char* kCounterKey = "counter";

inline BurstWrite Burst(std::int64_t n) {
  const std::string id = std::to_string(n);
  switch (n % 3) {
    case 0:
      return {BurstWrite::Kind::kInt,
              "int'" + id,
              static_cast<std::int32_t>(static_cast<std::uint32_t>(n) * 2654435761u),
              {}};
    case 1:
      return {BurstWrite::Kind::kString, "str;" + id, 0,
              "value " + id + " \"'; --" + std::string(static_cast<std::size_t>(n % 500), 'x')};
    default:
      return {BurstWrite::Kind::kCounter, kCounterKey, static_cast<std::int32_t>(n), {}};
  }
}

inline void Apply(PreferenceStore& store, const BurstWrite& write) {
  if (write.kind == BurstWrite::Kind::kString) {
    store.SetString(write.key, write.string_value);
  } else {
    store.SetInt(write.key, write.int_value);
  }
}

}  // namespace engine::prefs_test
