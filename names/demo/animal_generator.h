#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "names/corpora/things/animal_generator.h"
#include "names/engine/random.h"

namespace Wordloom::Sample::Scripts {

// The animal screen: each button names one of the animal generator's formats ("Animal",
// "Fish", "Snake", "Bird", "Dinosaurus") and shows a name of it behind that format's name.
class AnimalGenerator : public engine::Component {
 public:
  // Builds the generators and binds the operations by name, for the buttons.
  AnimalGenerator();

  // "{generator}: " and a name of the format called exactly `generator`; any other text
  // leaves the label as it is and draws nothing.
  void GenerateName(std::optional<std::u16string_view> generator);

 private:
  friend struct DemoTestAccess;
  void OnFirstFrame() override;

  std::shared_ptr<Wordloom::Scripts::IRandom> m_random;
  const Wordloom::Scripts::ComonGenerators::AnimalGenerator m_animalGenerator;

 public:
  engine::Ref<engine::TextLabel> text;
};

}  // namespace Wordloom::Sample::Scripts
