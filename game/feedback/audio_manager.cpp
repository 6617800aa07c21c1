/*
 * Plays a randomly picked pop clip or the success clip through one shared audio source. OnCreate
 * checks the clips before publishing Instance, OnFirstFrame looks up the source, and both play
 * methods depend on that lookup because they reach the source through Source(), which throws when
 * there is none.
 */
#include "game/feedback/audio_manager.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"

namespace game {

AudioManager* AudioManager::Instance = nullptr;

AudioManager::~AudioManager() {
  // A later instance may have registered itself, and its pointer must survive this destruction.
  if (Instance == this) Instance = nullptr;
}

void AudioManager::Validate() const {
  if (popClips.empty()) throw std::invalid_argument("AudioManager: no pop clips");
  for (std::size_t i = 0; i < popClips.size(); ++i)
    if (!popClips[i] || popClips[i]->samples.empty())
      throw std::invalid_argument("AudioManager: pop clip " + std::to_string(i) + " is empty");
  if (!success || success->samples.empty())
    throw std::invalid_argument("AudioManager: no success clip");
}

void AudioManager::OnCreate() {
  Validate();
  Instance = this;
}

void AudioManager::OnFirstFrame() {
  audioSource = object().GetComponent<engine::AudioSource>();
}

engine::AudioSource& AudioManager::Source() const {
  engine::AudioSource* s = audioSource.Get();
  if (!s) throw std::logic_error("AudioManager on \"" + object().name() + "\" has no audio source");
  return *s;
}

void AudioManager::PlayPop() {
  engine::AudioSource& s = Source();
  s.pitch = engine().random().Range(0.8f, 1.2f);
  const int i = engine().random().Range(0, static_cast<int>(popClips.size()));
  s.PlayOneShot(popClips.at(static_cast<std::size_t>(i)));
}

void AudioManager::PlaySuccess() {
  engine::AudioSource& s = Source();
  // The pitch set by PlayPop stays on the source, so it is put back here.
  s.pitch = 1.0f;
  s.PlayOneShot(success);
}

}  // namespace game
