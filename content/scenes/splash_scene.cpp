#include "content/scenes/scenes.h"
#include "content/scenes/ui_kit.h"
#include "engine/core/engine.h"
#include "game/scenes/splash_screen_script.h"

namespace content {

void BuildSplashScene(engine::Engine& e) {
  auto& splash = e.CreateObject("Splash").AddComponent<game::SplashScreenScript>();
  // The menus are panels of the game scene, so that is where the splash leads.
  splash.SkipScene = "Game Scene";

  auto& canvas = ui::Backdrop(e);
  ui::Label(e, "Label Maker", &canvas, ui::Centered(280, 900, 90), "WORDLOOM GAMES", 64,
            ui::Theme().accent);
  ui::Label(e, "Label Presents", &canvas, ui::Centered(390, 900, 50), "presents", 30);
}

}  // namespace content
