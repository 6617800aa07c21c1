#include "content/demo/demo_scenes.h"

namespace content::demo {

// A screen is there only when the corpora it shows were built.
const std::vector<DemoScene>& DemoScenes() {
  static const std::vector<DemoScene> scenes = {
      {"Animals", "ANIMALS", BuildAnimalsScene},
      {"Colors and Minerals", "COLORS", BuildColorsScene},
      {"Planets", "PLANETS", BuildPlanetsScene},
      {"Cities", "CITIES", BuildCitiesScene},
      {"Person Names", "PEOPLE", BuildPersonNamesScene},
      {"Fantasy Names", "FANTASY", BuildFantasyNamesScene},
  };
  return scenes;
}

void RegisterDemoScenes(engine::Engine& engine) {
  for (const DemoScene& s : DemoScenes()) engine.RegisterScene(s.name, s.build);
}

std::vector<std::pair<std::string, engine::OpArg>> ArgumentButtons(
    const std::vector<std::string>& arguments) {
  std::vector<std::pair<std::string, engine::OpArg>> buttons;
  for (const std::string& a : arguments) buttons.emplace_back(a, a);
  return buttons;
}

}  // namespace content::demo
