#pragma once

#include <memory>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/scene_object.h"

namespace game {

// Pop sounds at a varying pitch and the end-of-match sound, all through the
// audio source on the same object.
class AudioManager : public engine::Component {
 public:
  static AudioManager* Instance;

  ~AudioManager() override;

  // --- content ---
  std::vector<std::shared_ptr<const engine::AudioClip>> popClips;  // at least one
  std::shared_ptr<const engine::AudioClip> success;

  void PlayPop();
  void PlaySuccess();

  // Throws std::invalid_argument for no pop clip, an empty entry or no success
  // clip.
  void Validate() const;

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  engine::AudioSource& Source() const;
  engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
