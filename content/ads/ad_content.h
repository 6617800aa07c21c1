#pragma once

namespace engine {
class Engine;
}

namespace content {

// The scene object "Ad Manager" with its two network managers beneath it. The
// first one built survives scene loads; a later copy removes itself.
void BuildAdManager(engine::Engine& engine);

}  // namespace content
