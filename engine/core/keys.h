#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

// The keys the engine reports: letters, digits and the few keys a game reacts
// to. A game gives its own keys their meaning (see game/match/dev_keys.h).
enum class Key {
  Space,
  Return,
  Escape,
  Backspace,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Z) + 1;

struct KeyInfo {
  Key key;
  std::string_view name;  // as scripts write it: "Space", "1", "N"
  // A focused text input takes the key (it types or erases a character), so a
  // game does not see it as a key press meanwhile.
  bool takenByTextInput;
};

// Every key, in the enum's order.
std::span<const KeyInfo> KeyTable();
const KeyInfo& InfoOf(Key k);
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
