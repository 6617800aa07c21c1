/*
 * Plays a clip through the engine's audio output at the source's current pitch and volume; a null
 * clip is only logged.
 */
#include "engine/core/audio.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip) {
    LogError("PlayOneShot without a clip on \"" + object().name() + "\"");
    return;
  }
  engine().audio().PlayOneShot(clip, pitch, volume);
}

}  // namespace engine
