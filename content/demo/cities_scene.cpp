/*
 * Ten origins share one GenerateName operation, each caption being its argument.
 */
#include "content/demo/demo_scenes.h"
#include "names/demo/city_generator.h"

namespace content::demo {

void BuildCitiesScene(engine::Engine& e) {
  auto& canvas = ScreenFrame(e, "Cities", "City names");
  auto& screen =
      e.CreateObject("Generator", &canvas).AddComponent<Wordloom::Sample::Scripts::CityGenerator>();

  Heading(e, canvas, "A city name by origin");
  // Gives two full rows of five in the wide arrangement; in the narrow one three rows of three,
  // with the tenth button centred alone below.
  ButtonGrid(e, canvas, 5, 3, screen, "GenerateName",
             ArgumentButtons({"Worldwide", "American", "Chinese", "Dutch", "English", "German",
                              "Italian", "Japanese", "Russian", "Swiss"}));

  screen.text = &NameLabel(e, canvas);
}

}  // namespace content::demo
