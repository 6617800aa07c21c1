#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "names/corpora/city/city_name_generator.h"
#include "names/engine/random.h"

namespace Wordloom::Sample::Scripts {

// The city screen: each button passes an origin ("German") and shows a city name of it.
class CityGenerator : public engine::Component {
 public:
  // Builds the generators and binds the operations by name, for the buttons.
  CityGenerator();

  // "{type}: " and a city name for that type string; a type without a list of its own gets a
  // list drawn at random, and is still shown as passed.
  void GenerateName(std::optional<std::u16string_view> type);

 private:
  friend struct DemoTestAccess;
  void OnFirstFrame() override;

  std::shared_ptr<Wordloom::Scripts::IRandom> m_random;
  const Wordloom::Scripts::CityNameGenerators::CityNameGenerator m_generator;

 public:
  engine::Ref<engine::TextLabel> text;
};

}  // namespace Wordloom::Sample::Scripts
