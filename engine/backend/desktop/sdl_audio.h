#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend/desktop/mixer.h"
#include "engine/core/audio.h"

namespace engine::desktop {

// The engine's audio output on an SDL audio device, mixed by our Mixer on
// SDL's audio thread. Without a usable device (a machine with no sound, a
// headless test) it stays silent but keeps the same behaviour, pause included.
class SdlAudioOutput : public AudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float pitch,
                   float volume) override;
  void SetPaused(bool paused) override;
  bool Paused() const override;

  bool hasDevice() const { return device_ != 0; }
  Mixer& mixer() { return *mixer_; }

 private:
  static void Callback(void* self, Uint8* stream, int len);
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine::desktop
