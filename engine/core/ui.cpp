#include "engine/core/ui.h"

#include <stdexcept>

#include "engine/core/engine.h"

namespace engine {

void Binding::Fire() const {
  if (!Bound()) return;
  Component* t = target.Get();
  if (!t) {
    LogError("control bound to \"" + op + "\" has no target (gone or never set)");
    return;
  }
  t->Invoke(op, arg);
}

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

void Animator::AddClip(const std::string& trigger, Clip clip) {
  if (!(clip.duration > 0))
    throw std::invalid_argument("animation clip \"" + clip.name + "\" needs a positive duration");
  clips_[trigger] = std::move(clip);
}

void Animator::SetTrigger(const std::string& trigger) {
  auto it = clips_.find(trigger);
  if (it == clips_.end()) {
    LogError("animator on \"" + object().name() + "\" has no trigger \"" + trigger + "\"");
    return;
  }
  // A clip cut short by a new trigger still fires its end events: they are
  // promised to whoever waits on them.
  if (playing_ && clip_)
    pending_.insert(pending_.end(), clip_->endEvents.begin(), clip_->endEvents.end());
  clip_ = &it->second;
  current_ = clip_->name;
  elapsed_ = 0;
  playing_ = true;
}

float Animator::Progress() const {
  if (!clip_) return 0.0f;
  if (!playing_) return 1.0f;
  return static_cast<float>(std::min(1.0, elapsed_ / clip_->duration));
}

void Animator::Advance(double dt) {
  if (object().Destroyed()) return;
  std::vector<Binding> fire;
  fire.swap(pending_);
  if (playing_ && clip_) {
    elapsed_ += dt;
    if (elapsed_ >= clip_->duration) {
      playing_ = false;
      fire.insert(fire.end(), clip_->endEvents.begin(), clip_->endEvents.end());
    }
  }
  for (auto& b : fire) b.Fire();
}

}  // namespace engine
