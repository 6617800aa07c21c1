#include "content/demo/demo_scenes.h"

namespace content::demo {

const std::vector<DemoScene>& DemoScenes() {
  static const std::vector<DemoScene> scenes = {
      {"Person Names", "PEOPLE", BuildPersonNamesScene},
  };
  return scenes;
}

void RegisterDemoScenes(engine::Engine& engine) {
  for (const DemoScene& s : DemoScenes()) engine.RegisterScene(s.name, s.build);
}

}  // namespace content::demo
