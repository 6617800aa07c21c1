/*
 * Applies presses, typed text and state changes to the controls. Text is edited by whole UTF-8
 * characters, and a toggle stores its new state before its binding fires.
 */
#include "engine/core/ui.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "names/engine/utf8.h"

namespace engine {

namespace {
bool IsControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}
std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void TextInput::Type(const std::string& utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const Wordloom::Scripts::Utf8Char d = Wordloom::Scripts::DecodeUtf8(utf8, i);
    if (d.length == 0) {
      ++i;  // a byte of no whole character: dropped, the rest is looked at anew
      continue;
    }
    const std::size_t at = i;
    i += d.length;
    if (IsControl(d.codePoint)) continue;
    // The limit counts code points, not bytes; once it is reached, the rest of the input is
    // dropped.
    if (CodePoints(text) >= maxLength) break;
    text.append(utf8, at, d.length);
  }
}

void TextInput::Press() {
  engine().SetFocus(this);
}

void TextInput::Backspace() {
  if (text.empty()) return;
  // Backs over continuation bytes to the lead byte: for "é" (C3 A9), from A9 to C3, erasing both.
  std::size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
}

void Toggle::SetIsOn(bool on) {
  // A handler that sets the current state again stops here instead of recursing.
  if (on == isOn) return;
  isOn = on;
  onChanged.Fire();
}

void Image::SetPicture(const std::string& path) {
  picture = engine().resources().FindPicture(path) ? path : std::string();
}

void Button::Click() {
  onClick.Fire();
}

}  // namespace engine
