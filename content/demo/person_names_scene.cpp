#include "content/demo/demo_scenes.h"
#include "names/demo/modern_name_generator.h"

namespace content::demo {

void BuildPersonNamesScene(engine::Engine& e) {
  auto& canvas = ScreenFrame(e, "Person Names", "Person names");
  auto& screen = e.CreateObject("Generator", &canvas)
                     .AddComponent<Wordloom::Sample::Scripts::ModernNameGenerator>();

  Heading(e, canvas, 146, "Forename by origin");
  std::vector<std::pair<std::string, engine::OpArg>> origins;
  for (const char* origin : {"American", "Dutch", "French", "German", "Icelandic", "Indian",
                             "Irish", "Italian", "Japanese", "Russian", "Spanish", "Swedish"})
    origins.emplace_back(origin, std::string(origin));
  const float bottom = ButtonGrid(e, canvas, 186, 6, screen, "GenerateName", origins);

  Heading(e, canvas, bottom + 24, "Forename and surname by origin and gender");
  ButtonGrid(e, canvas, bottom + 64, 6, screen, "GenerateComplexName",
             {{"Vietnamese.Male", std::string("Vietnamese.Male")},
              {"Vietnamese.Female", std::string("Vietnamese.Female")}});

  screen.text = &NameLabel(e, canvas);
}

}  // namespace content::demo
