#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/audio.h"

namespace engine::desktop {

// Our small software mixer: any number of one-shot clips at once (up to a voice
// limit; the oldest voice gives way), each resampled for its pitch, summed and
// kept within [-1, 1]. Safe to feed from the main thread while the audio thread
// renders.
class Mixer {
 public:
  static constexpr std::size_t kMaxVoices = 48;

  Mixer(int outputRate, int channels);

  // Starts a one-shot. Pitch scales speed and frequency (2 = an octave up, half
  // as long). A clip without samples, a pitch that is not a positive finite
  // number or a negative volume is refused with a logged error.
  // While paused, new one-shots are dropped rather than queued: a pause is also
  // the game's mute, and unmuting must not burst out every sound made meanwhile.
  void Play(std::shared_ptr<const AudioClip> clip, float pitch, float volume);
  // Voices that are playing hold their place while paused and go on after.
  void SetPaused(bool paused);
  bool Paused() const;
  std::size_t ActiveVoices() const;

  // Fills `frames` frames of interleaved output (every channel the same).
  void Render(float* out, std::size_t frames);

  int outputRate() const { return rate_; }
  int channels() const { return channels_; }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // in clip samples
    double step = 1;      // clip samples per output frame
    float volume = 1;
  };
  mutable std::mutex mutex_;
  int rate_;
  int channels_;
  bool paused_ = false;
  std::vector<Voice> voices_;
};

}  // namespace engine::desktop
