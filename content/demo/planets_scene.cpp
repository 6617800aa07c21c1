/*
 * Three argument-free operations of one generator, each behind its own button.
 */
#include "content/demo/demo_scenes.h"
#include "names/demo/planet_name_generator.h"

namespace content::demo {

void BuildPlanetsScene(engine::Engine& e) {
  auto& canvas = ScreenFrame(e, "Planets", "Planet names");
  auto& screen = e.CreateObject("Generator", &canvas)
                     .AddComponent<Wordloom::Sample::Scripts::PlanetNameGenerator>();

  Heading(e, canvas, "Made up from the constellations");
  ButtonGrid(e, canvas, 3, 2, screen, "GeneratePlanetName", {{"Planet", {}}});
  Heading(e, canvas, "Of two film settings");
  // Separate grids because a grid binds all its buttons to one operation; with no heading between
  // them they stand one button gap apart.
  ButtonGrid(e, canvas, 3, 2, screen, "GenerateStarTrekPlanetName", {{"Star Trek Planet", {}}});
  ButtonGrid(e, canvas, 3, 2, screen, "GenerateStarWarsPlanetName", {{"Star Wars Planet", {}}});

  screen.text = &NameLabel(e, canvas);
}

}  // namespace content::demo
