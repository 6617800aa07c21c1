/*
 * Computes the game's sounds sample by sample, as mono floats at one fixed rate. Pop turns a row
 * of voice settings into a short clip, while MakeSuccessClip adds four overlapping notes into one
 * buffer. The gains are chosen so that the sums stay inside the range that ValidateClip accepts.
 */
#include "content/match/sounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace content {

namespace {

constexpr int kRate = 44100;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A small fixed noise source, so that the clips are the same on every run.
class Noise {
 public:
  // The seed must not be 0: the shifts and xors would keep the state at 0, and each call would
  // return -1.
  explicit Noise(std::uint32_t seed) : s_(seed) {}
  // Dividing by 2^31 maps the 32-bit state to 0..2, and subtracting 1 gives -1..1.
  float Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t s_;
};

struct PopVoice {
  const char* name;
  float startHz, endHz;
  float seconds;
  float noise;  // share of the noise burst
  std::uint32_t seed;
};

std::shared_ptr<const engine::AudioClip> Pop(const PopVoice& v) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = v.name;
  clip->sampleRate = kRate;
  const int n = static_cast<int>(v.seconds * kRate);
  Noise noise(v.seed);
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float u = t / v.seconds;
    // Falls by equal ratios, as pitch is heard: Pop 1 goes from 900 to 260 Hz and passes about 484
    // Hz halfway, not the 580 of a straight line.
    const float hz = v.startHz * std::pow(v.endHz / v.startHz, u);
    // The phase is summed step by step because the frequency changes; sin(kTau * hz * t) would
    // give the wrong pitch during the glide.
    phase += kTau * hz / kRate;
    // A sharp attack in the first two milliseconds, then a quick fall.
    const float attack = std::min(1.0f, t / 0.002f);
    const float body = std::exp(-u * 6.0f);
    // Falls with time in seconds, not with the share of the clip as body does, so the burst is
    // equally short in every pop.
    const float burst = std::exp(-t / 0.006f);
    const float s = (1 - v.noise) * std::sin(phase) * body + v.noise * noise.Next() * burst;
    // The tone and noise weights add up to 1, so no sample exceeds 0.8 in size.
    clip->samples.push_back(0.8f * attack * s);
  }
  return clip;
}

}  // namespace

std::vector<std::shared_ptr<const engine::AudioClip>> MakePopClips() {
  const PopVoice voices[] = {
      {"Pop 1", 900, 260, 0.07f, 0.35f, 11u},
      {"Pop 2", 1150, 320, 0.06f, 0.30f, 23u},
      {"Pop 3", 720, 210, 0.09f, 0.40f, 37u},
      {"Pop 4", 1400, 420, 0.05f, 0.25f, 51u},
  };
  std::vector<std::shared_ptr<const engine::AudioClip>> out;
  for (const auto& v : voices) out.push_back(Pop(v));
  return out;
}

std::shared_ptr<const engine::AudioClip> MakeSuccessClip() {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "Success";
  clip->sampleRate = kRate;
  // C, E, G and the octave, each struck a little after the one before and left
  // to ring.
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  const float gap = 0.11f, length = 1.3f;
  const int n = static_cast<int>(length * kRate);
  // Filled with silence first, because the notes overlap and each adds to what is already there.
  clip->samples.assign(static_cast<std::size_t>(n), 0.0f);
  for (int k = 0; k < 4; ++k) {
    // Notes start 0.11 s apart, about 4851 samples, and each rings until the end of the clip.
    const int start = static_cast<int>(gap * static_cast<float>(k) * kRate);
    for (int i = start; i < n; ++i) {
      const float t = static_cast<float>(i - start) / kRate;
      const float env = std::min(1.0f, t / 0.004f) * std::exp(-t * 3.2f);
      const float tone = std::sin(kTau * notes[k] * t) + 0.3f * std::sin(kTau * 2 * notes[k] * t);
      // One note peaks at no more than 0.18 * 1.3 = 0.234, so four together stay below 0.94.
      clip->samples[static_cast<std::size_t>(i)] += 0.18f * env * tone;
    }
  }
  return clip;
}

void ValidateClip(const engine::AudioClip& clip) {
  const std::string where = "audio clip \"" + clip.name + "\": ";
  if (clip.sampleRate <= 0)
    throw std::invalid_argument(where + "sample rate " + std::to_string(clip.sampleRate));
  if (clip.samples.empty()) throw std::invalid_argument(where + "no samples");
  // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
  for (float s : clip.samples)
    if (!(s >= -1.0f && s <= 1.0f)) throw std::invalid_argument(where + "a sample outside [-1, 1]");
}

}  // namespace content
