#pragma once

namespace engine {
class Engine;
}

namespace content {

// Registers every scene and resource of the app on the engine: the match's
// resources, the scenes "Splash", "Disclaimer" and "Game Scene".
void RegisterAll(engine::Engine& engine);

}  // namespace content
