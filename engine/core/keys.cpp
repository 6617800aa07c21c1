/*
 * Keeps one table of keys, with their names and whether a focused text input takes them, and
 * serves it whole, by key or by name. Lookup by key uses the enum value as the index, so the rows
 * must follow the enum's order, which is checked at compile time.
 */
#include "engine/core/keys.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<KeyInfo, kKeyCount> kKeys = {{
    {Key::Space, "Space", true},
    {Key::Return, "Return", false},
    {Key::Escape, "Escape", false},
    {Key::Backspace, "Backspace", true},
    {Key::Digit0, "0", true},
    {Key::Digit1, "1", true},
    {Key::Digit2, "2", true},
    {Key::Digit3, "3", true},
    {Key::Digit4, "4", true},
    {Key::Digit5, "5", true},
    {Key::Digit6, "6", true},
    {Key::Digit7, "7", true},
    {Key::Digit8, "8", true},
    {Key::Digit9, "9", true},
    {Key::A, "A", true},
    {Key::B, "B", true},
    {Key::C, "C", true},
    {Key::D, "D", true},
    {Key::E, "E", true},
    {Key::F, "F", true},
    {Key::G, "G", true},
    {Key::H, "H", true},
    {Key::I, "I", true},
    {Key::J, "J", true},
    {Key::K, "K", true},
    {Key::L, "L", true},
    {Key::M, "M", true},
    {Key::N, "N", true},
    {Key::O, "O", true},
    {Key::P, "P", true},
    {Key::Q, "Q", true},
    {Key::R, "R", true},
    {Key::S, "S", true},
    {Key::T, "T", true},
    {Key::U, "U", true},
    {Key::V, "V", true},
    {Key::W, "W", true},
    {Key::X, "X", true},
    {Key::Y, "Y", true},
    {Key::Z, "Z", true},
}};

// A missing row fails too: the array's last entry is then zeroed, and its key 0 does not match its
// index.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kKeys.size(); ++i)
    if (static_cast<std::size_t>(kKeys[i].key) != i) return false;
  return true;
}
static_assert(InEnumOrder(), "the key table must list every key in the enum's order");

}  // namespace

std::span<const KeyInfo> KeyTable() {
  return kKeys;
}

// The key must be one the table lists, since its value is the index.
const KeyInfo& InfoOf(Key k) {
  return kKeys[static_cast<std::size_t>(k)];
}

// The match is exact and case-sensitive: "Space" gives Key::Space, "space" gives nullopt.
std::optional<Key> KeyNamed(std::string_view name) {
  for (const auto& info : kKeys)
    if (info.name == name) return info.key;
  return std::nullopt;
}

}  // namespace engine
