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
