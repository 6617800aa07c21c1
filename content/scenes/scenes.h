#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {
class Engine;
}

namespace content {

// Builders of the app's scenes (registered by RegisterAll).
void BuildSplashScene(engine::Engine& e);
void BuildDisclaimerScene(engine::Engine& e);
void BuildGameScene(engine::Engine& e);

// The player's background colours (UnlockManager::BGColours).
std::vector<engine::Color> BackgroundPalette();

}  // namespace content
