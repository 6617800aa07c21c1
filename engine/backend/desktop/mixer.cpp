/*
 * Mixes one-shot clips into blocks of interleaved float samples. Play checks a request and appends
 * a voice; Render moves each voice along its clip, adds it to the output and drops those that have
 * ended. One mutex guards the voices and the pause flag, which both sides use.
 */
#include "engine/backend/desktop/mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace engine::desktop {

Mixer::Mixer(int outputRate, int channels) : rate_(outputRate), channels_(channels) {
  if (outputRate <= 0) throw std::invalid_argument("mixer output rate must be positive");
  if (channels <= 0) throw std::invalid_argument("mixer needs at least one channel");
  voices_.reserve(kMaxVoices);
}

void Mixer::Play(std::shared_ptr<const AudioClip> clip, float pitch, float volume) {
  if (!clip || clip->samples.empty() || clip->sampleRate <= 0) {
    LogError("audio clip \"" + (clip ? clip->name : std::string()) + "\" has no samples to play");
    return;
  }
  if (!std::isfinite(pitch) || pitch <= 0) {
    LogError("audio clip \"" + clip->name + "\" asked to play at pitch " + std::to_string(pitch));
    return;
  }
  if (!std::isfinite(volume) || volume < 0) {
    LogError("audio clip \"" + clip->name + "\" asked to play at volume " + std::to_string(volume));
    return;
  }
  std::lock_guard lock(mutex_);
  if (paused_) return;
  // Voices are appended at the end and removal keeps their order, so the first is the oldest.
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  Voice v;
  // A 22050 Hz clip at pitch 1 on a 44100 Hz output advances half a sample per frame, and at pitch
  // 2 a whole one.
  v.step = static_cast<double>(pitch) * clip->sampleRate / rate_;
  v.volume = volume;
  v.clip = std::move(clip);
  voices_.push_back(std::move(v));
}

void Mixer::SetPaused(bool paused) {
  std::lock_guard lock(mutex_);
  paused_ = paused;
}

bool Mixer::Paused() const {
  std::lock_guard lock(mutex_);
  return paused_;
}

std::size_t Mixer::ActiveVoices() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void Mixer::Render(float* out, std::size_t frames) {
  const auto ch = static_cast<std::size_t>(channels_);
  // Voices are added onto this, and a paused mixer returns right after it, leaving silence.
  std::fill(out, out + frames * ch, 0.0f);
  std::lock_guard lock(mutex_);
  if (paused_) return;
  for (auto& v : voices_) {
    const auto& s = v.clip->samples;
    const double last = static_cast<double>(s.size() - 1);
    for (std::size_t f = 0; f < frames && v.position <= last; ++f) {
      // Linear interpolation between neighbouring samples.
      const auto i = static_cast<std::size_t>(v.position);
      const double frac = v.position - static_cast<double>(i);
      const float a = s[i];
      const float b = i + 1 < s.size() ? s[i + 1] : 0.0f;
      const float x = static_cast<float>(a + (b - a) * frac) * v.volume;
      for (std::size_t c = 0; c < ch; ++c) out[f * ch + c] += x;
      v.position += v.step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return v.position > static_cast<double>(v.clip->samples.size() - 1);
  });
  // Clamped after all voices are summed, since a later voice can bring a loud sum back into range.
  for (std::size_t i = 0; i < frames * ch; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine::desktop
