/*
 * Three operations without a choice of argument get a grid of one button each, stacked under two
 * headings.
 */
#include "content/demo/demo_scenes.h"
#include "names/demo/others_generator.h"

namespace content::demo {

void BuildColorsScene(engine::Engine& e) {
  auto& canvas = ScreenFrame(e, "Colors and Minerals", "Color and mineral names");
  auto& screen = e.CreateObject("Generator", &canvas)
                     .AddComponent<Wordloom::Sample::Scripts::OthersGenerator>();

  Heading(e, canvas, "Colors");
  // One button in a three-column grid keeps a third of the row's width and is centred, not
  // stretched.
  ButtonGrid(e, canvas, 3, 2, screen, "GenerateSimpleColorName", {{"Simple Color", {}}});
  ButtonGrid(e, canvas, 3, 2, screen, "GenerateComplexColorName", {{"Complex Color", {}}});
  Heading(e, canvas, "Minerals");
  ButtonGrid(e, canvas, 3, 2, screen, "GenerateMineralName", {{"Mineral", {}}});

  screen.text = &NameLabel(e, canvas);
}

}  // namespace content::demo
