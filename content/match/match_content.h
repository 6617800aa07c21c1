#pragma once

namespace engine {
class Engine;
}

namespace content {

// Registers the match's resources with the engine: the four board templates
// "Boards/Board 0" to "Boards/Board 3", the pop-marker template, the pop clips
// and the success clip. Throws std::invalid_argument for faulty content.
void RegisterMatchResources(engine::Engine& engine);

// Creates the game scene's match objects: the main camera, "Key Cursor", the
// match, the effects (with the sky material), the sound, "Confetti" and a light.
// Call it inside a scene's builder, after RegisterMatchResources.
void BuildMatchObjects(engine::Engine& engine);

}  // namespace content
