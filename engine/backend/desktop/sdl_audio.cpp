/*
 * Plays the engine's sounds by giving SDL a callback that pulls mixed samples from one Mixer. The
 * constructor opens the device and creates the mixer either way, so the play and pause calls need
 * no check for a missing device. Those calls come in on the caller's thread while SDL runs the
 * callback on its own, and both reach the same mixer.
 */
#include "engine/backend/desktop/sdl_audio.h"

#include <string>

#include "engine/core/log.h"

namespace engine::desktop {

SdlAudioOutput::SdlAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log(std::string("AUDIO: no audio system (") + SDL_GetError() + "), playing silently");
    mixer_ = std::make_unique<Mixer>(44100, 2);
    return;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // 512 frames at 44100 per second last 11.6 ms.
  want.samples = 512;  // about 12 ms: a pop is heard with its press
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec got{};
  // The mixer is made for the obtained rate and channels before the device
  // starts calling back.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  // Only rate and channel count may differ from the request, so SDL converts the format itself and
  // the callback can write floats.
  if (device_ == 0) {
    Log(std::string("AUDIO: no audio device (") + SDL_GetError() + "), playing silently");
    mixer_ = std::make_unique<Mixer>(44100, 2);
    return;
  }
  mixer_ = std::make_unique<Mixer>(got.freq, got.channels);
  // SDL opens a device paused, so no callback runs before this line, when mixer_ already exists.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing ends the callbacks before mixer_ is destroyed with the other members.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int len) {
  auto* out = static_cast<SdlAudioOutput*>(self);
  // SDL gives the length in bytes: 4096 bytes in stereo are 1024 floats, or 512 frames.
  const auto frames = static_cast<std::size_t>(len) / sizeof(float) /
                      static_cast<std::size_t>(out->mixer_->channels());
  out->mixer_->Render(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioOutput::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float pitch,
                                 float volume) {
  mixer_->Play(clip, pitch, volume);
}

void SdlAudioOutput::SetPaused(bool paused) {
  mixer_->SetPaused(paused);
}

bool SdlAudioOutput::Paused() const {
  return mixer_->Paused();
}

}  // namespace engine::desktop
