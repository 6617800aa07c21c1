#include "content/demo/demo_scenes.h"

namespace content::demo {

// A screen is there only when the corpora it shows were built.
const std::vector<DemoScene>& DemoScenes() {
  static const std::vector<DemoScene> scenes = {
#ifdef WORDLOOM_DEMO_THINGS
      {"Animals", "ANIMALS", BuildAnimalsScene},
      {"Colors and Minerals", "COLORS", BuildColorsScene},
      {"Planets", "PLANETS", BuildPlanetsScene},
#endif
#ifdef WORDLOOM_DEMO_CITY
      {"Cities", "CITIES", BuildCitiesScene},
#endif
      {"Person Names", "PEOPLE", BuildPersonNamesScene},
#ifdef WORDLOOM_DEMO_FANTASY
      {"Fantasy Names", "FANTASY", BuildFantasyNamesScene},
#endif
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
