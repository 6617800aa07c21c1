/*
 * Offers one button for every key the generator itself lists, then three for elf names, which go
 * through a separate operation.
 */
#include "content/demo/demo_scenes.h"
#include "names/demo/fantasy_name_generator.h"
#include "names/engine/text.h"

namespace content::demo {

void BuildFantasyNamesScene(engine::Engine& e) {
  using Wordloom::Sample::Scripts::FantasyNameGenerator;
  auto& canvas = ScreenFrame(e, "Fantasy Names", "Fantasy names");
  auto& screen = e.CreateObject("Generator", &canvas).AddComponent<FantasyNameGenerator>();

  Heading(e, canvas, "Folk, tribes and dungeons");
  // Captions and arguments are UTF-8 strings while the keys are UTF-16, so each is converted
  // first.
  std::vector<std::string> keys;
  for (std::u16string_view key : FantasyNameGenerator::kKeys)
    keys.push_back(Wordloom::Scripts::ToUtf8(key));
  ButtonGrid(e, canvas, 6, 2, screen, "GenerateName", ArgumentButtons(keys));

  Heading(e, canvas, "Elf names by gender");
  // Six columns again, so that these three match the width of the buttons above.
  ButtonGrid(e, canvas, 6, 3, screen, "GenerateElfName",
             ArgumentButtons({"Male", "Female", "Neutral"}));

  screen.text = &NameLabel(e, canvas);
}

}  // namespace content::demo
