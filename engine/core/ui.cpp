#include "engine/core/ui.h"

#include <stdexcept>

#include "engine/core/engine.h"

namespace engine {

namespace {
// The code point of the well-formed UTF-8 sequence at `at`, and its length; a
// length of 0 when the bytes there start no whole, shortest-form sequence of a
// code point (a stray or cut-short byte, an overlong form, a surrogate, a value
// beyond U+10FFFF).
struct Decoded {
  char32_t cp = 0;
  std::size_t len = 0;
};
Decoded DecodeUtf8(const std::string& s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  std::size_t len = 0;
  char32_t cp = 0, min = 0;
  if ((lead & 0xE0) == 0xC0) {
    len = 2, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return {};
  }
  if (at + len > s.size()) return {};
  for (std::size_t k = 1; k < len; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (byte(at + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {cp, len};
}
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
    const Decoded d = DecodeUtf8(utf8, i);
    if (d.len == 0) {
      ++i;  // a byte of no whole character: dropped, the rest is looked at anew
      continue;
    }
    const std::size_t at = i;
    i += d.len;
    if (IsControl(d.cp)) continue;
    if (CodePoints(text) >= maxLength) break;
    text.append(utf8, at, d.len);
  }
}

void TextInput::Press() {
  engine().SetFocus(this);
}

void TextInput::Backspace() {
  if (text.empty()) return;
  std::size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
}

void Toggle::SetIsOn(bool on) {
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
