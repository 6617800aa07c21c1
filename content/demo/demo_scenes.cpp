/*
 * Holds the one table of demonstration screens, from which the tabs, the lookup by name and the
 * scene registration are all fed. A new screen needs only its row here and its builder.
 */
#include "content/demo/demo_scenes.h"

#include <algorithm>
#include <cctype>

namespace content::demo {

// A screen is there only when the corpora it shows were built.
const std::vector<DemoScene>& DemoScenes() {
  // Each name must equal the one its builder passes to ScreenFrame, which finds the current tab by
  // comparing them exactly.
  static const std::vector<DemoScene> scenes = {
      {"Animals", "ANIMALS", BuildAnimalsScene},
      {"Colors and Minerals", "COLORS", BuildColorsScene},
      {"Planets", "PLANETS", BuildPlanetsScene},
      {"Cities", "CITIES", BuildCitiesScene},
      {"Person Names", "PEOPLE", BuildPersonNamesScene},
      {"Fantasy Names", "FANTASY", BuildFantasyNamesScene},
  };
  // Built on the first call and kept, so pointers from FindDemoScene stay valid.
  return scenes;
}

const DemoScene* FindDemoScene(std::string_view name) {
  auto same = [](std::string_view a, std::string_view b) {
    // Passing both ends makes texts of different length unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) ==
             std::tolower(static_cast<unsigned char>(y));
    });
  };
  for (const DemoScene& s : DemoScenes())
    if (same(s.name, name) || same(s.tab, name)) return &s;
  return nullptr;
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
