#include "engine/core/ui.h"

#include <stdexcept>

#include "engine/core/engine.h"

namespace engine {

namespace {
// Length of the UTF-8 sequence that starts with `lead`, 0 for a continuation byte.
int Utf8Len(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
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
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int len = Utf8Len(lead);
    if (len == 0 || i + len > utf8.size()) {
      ++i;  // broken sequence: dropped
      continue;
    }
    const std::string ch = utf8.substr(i, len);
    i += len;
    if (len == 1 && (lead < 0x20 || lead == 0x7f)) continue;
    if (CodePoints(text) >= maxLength) break;
    text += ch;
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
