/*
 * Translates between SDL key codes and the engine's keys through one table indexed by Key, built
 * on first use. KeyOfSdl searches it by code, SdlKeyOf indexes it directly.
 */
#include "engine/backend/desktop/sdl_keys.h"

#include <array>

namespace engine::desktop {

namespace {

struct SdlKey {
  SDL_Keycode main;
  SDL_Keycode keypad;  // the same key on the number pad, or SDLK_UNKNOWN
};

std::array<SdlKey, kKeyCount> MakeTable() {
  // Zeroed entries equal SDLK_UNKNOWN, so a key not set below has no SDL code.
  std::array<SdlKey, kKeyCount> t{};
  auto at = [&t](Key k) -> SdlKey& { return t[static_cast<std::size_t>(k)]; };
  at(Key::Space) = {SDLK_SPACE, SDLK_UNKNOWN};
  at(Key::Return) = {SDLK_RETURN, SDLK_KP_ENTER};
  at(Key::Escape) = {SDLK_ESCAPE, SDLK_UNKNOWN};
  at(Key::Backspace) = {SDLK_BACKSPACE, SDLK_UNKNOWN};
  // Listed one by one because SDL numbers the pad 1 to 9 and then 0, so SDLK_KP_0 + d would not
  // work.
  constexpr SDL_Keycode kPadDigits[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                        SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
  // Counts on the digits, and below on the letters, being consecutive in Key.
  for (int d = 0; d < 10; ++d)
    at(static_cast<Key>(static_cast<int>(Key::Digit0) + d)) = {SDLK_0 + d, kPadDigits[d]};
  for (int l = 0; l < 26; ++l)
    at(static_cast<Key>(static_cast<int>(Key::A) + l)) = {SDLK_a + l, SDLK_UNKNOWN};
  return t;
}

const std::array<SdlKey, kKeyCount>& Table() {
  static const auto table = MakeTable();
  return table;
}

}  // namespace

std::optional<Key> KeyOfSdl(SDL_Keycode code) {
  // Without this test an unknown code would match the first entry that has no keypad twin.
  if (code == SDLK_UNKNOWN) return std::nullopt;
  const auto& t = Table();
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i].main == code || t[i].keypad == code) return static_cast<Key>(i);
  return std::nullopt;
}

SDL_Keycode SdlKeyOf(Key key) {
  // Gives the main key only: keypad Enter becomes Key::Return, which goes back as SDLK_RETURN.
  return Table()[static_cast<std::size_t>(key)].main;
}

}  // namespace engine::desktop
