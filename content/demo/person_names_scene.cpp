/*
 * Puts two operations on one generator component: forenames by origin, and full names by origin
 * and gender.
 */
#include "content/demo/demo_scenes.h"
#include "names/demo/modern_name_generator.h"

namespace content::demo {

void BuildPersonNamesScene(engine::Engine& e) {
  auto& canvas = ScreenFrame(e, "Person Names", "Person names");
  auto& screen = e.CreateObject("Generator", &canvas)
                     .AddComponent<Wordloom::Sample::Scripts::ModernNameGenerator>();

  Heading(e, canvas, "Forename by origin");
  // Twelve buttons make two rows of six, or four rows of three when narrow.
  ButtonGrid(e, canvas, 6, 3, screen, "GenerateName",
             ArgumentButtons({"American", "Dutch", "French", "German", "Icelandic", "Indian",
                              "Irish", "Italian", "Japanese", "Russian", "Spanish", "Swedish"}));

  Heading(e, canvas, "Forename and surname by origin and gender");
  // The argument joins origin and gender with a dot, and is also the caption.
  ButtonGrid(e, canvas, 4, 2, screen, "GenerateComplexName",
             ArgumentButtons({"Vietnamese.Male", "Vietnamese.Female"}));

  screen.text = &NameLabel(e, canvas);
}

}  // namespace content::demo
