#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace engine {

// Mono samples in [-1, 1].
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;
  double Duration() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

// Where sound goes: the desktop mixer, or a recorder in headless runs.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // One-shot: does not stop what is already playing.
  virtual void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float pitch,
                           float volume) = 0;
  // Global pause of all audio of the app.
  virtual void SetPaused(bool paused) = 0;
  virtual bool Paused() const = 0;
};

class AudioSource : public Component {
 public:
  float pitch = 1.0f;
  float volume = 1.0f;
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip);
};

}  // namespace engine
