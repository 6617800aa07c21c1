#include "content/demo/demo_scenes.h"
#include "names/demo/modern_name_generator.h"

namespace content::demo {

void BuildPersonNamesScene(engine::Engine& e) {
  auto& canvas = ScreenFrame(e, "Person Names", "Person names");
  auto& screen = e.CreateObject("Generator", &canvas)
                     .AddComponent<Wordloom::Sample::Scripts::ModernNameGenerator>();

  Heading(e, canvas, 146, "Forename by origin");
  const float bottom = ButtonGrid(
      e, canvas, 186, 6, screen, "GenerateName",
      ArgumentButtons({"American", "Dutch", "French", "German", "Icelandic", "Indian", "Irish",
                       "Italian", "Japanese", "Russian", "Spanish", "Swedish"}));

  Heading(e, canvas, bottom + 24, "Forename and surname by origin and gender");
  ButtonGrid(e, canvas, bottom + 64, 4, screen, "GenerateComplexName",
             ArgumentButtons({"Vietnamese.Male", "Vietnamese.Female"}));

  screen.text = &NameLabel(e, canvas);
}

}  // namespace content::demo
