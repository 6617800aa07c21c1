#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/audio.h"

namespace content {

// Short synthesised pops: a falling tone over a burst of noise, each clip with
// its own pitch, length and grain.
std::vector<std::shared_ptr<const engine::AudioClip>> MakePopClips();

// A bright rising chime for the end of a match.
std::shared_ptr<const engine::AudioClip> MakeSuccessClip();

// Throws std::invalid_argument for a clip without samples, with a sample rate
// not above 0, or with a sample outside [-1, 1].
void ValidateClip(const engine::AudioClip& clip);

}  // namespace content
