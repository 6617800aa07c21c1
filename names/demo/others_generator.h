#pragma once

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "names/corpora/things/color_generator.h"
#include "names/corpora/things/mineral_generator.h"
#include "names/engine/random.h"

namespace Wordloom::Sample::Scripts {

// The colour and mineral screen: one button each for a simple colour, a complex colour and a
// mineral name.
class OthersGenerator : public engine::Component {
 public:
  // Builds the generators and binds the operations by name, for the buttons.
  OthersGenerator();

  // "Color: " and a colour of the "Simple" list.
  void GenerateSimpleColorName();
  // "Color: " and a colour of the "Complex" list.
  void GenerateComplexColorName();
  // "Mineral: " and a mineral name.
  void GenerateMineralName();

 private:
  friend struct DemoTestAccess;
  void OnFirstFrame() override;

  std::shared_ptr<Wordloom::Scripts::IRandom> m_random;
  const Wordloom::Scripts::ComonGenerators::ColorGenerator m_colorGenerator;
  const Wordloom::Scripts::ComonGenerators::MineralGenerator m_mineralGenerator;

 public:
  engine::Ref<engine::TextLabel> text;
};

}  // namespace Wordloom::Sample::Scripts
