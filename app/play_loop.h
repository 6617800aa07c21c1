#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "engine/backend/desktop/player.h"

namespace app {

// Runs the player's frames with what the options ask for: the script, the
// screenshot, the last frame and the statistics. `eachFrame` runs after every
// drawn frame, before the script looks at it. Returns the program's exit code:
// 1 when the script failed (told on standard error after `program`), else 0.
int PlayScripted(engine::desktop::Player& player, const Options& opt, std::vector<Command> script,
                 const std::string& program,
                 const std::function<void(engine::Engine&)>& eachFrame = {});

}  // namespace app
