#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/core/ui.h"
#include "names/corpora/person/complex_person_name_generator.h"
#include "names/corpora/person/simple_person_name_generator.h"
#include "names/engine/random.h"

namespace Wordloom::Sample::Scripts {

// The person-name screen: forenames by origin, and full names by origin and gender.
// Buttons call GenerateName with an origin ("Japanese") or GenerateComplexName with an
// origin, a point and a gender ("Vietnamese.Male").
class ModernNameGenerator : public engine::Component {
 public:
  // Builds the generators and binds the operations by name, for the buttons.
  ModernNameGenerator();

  // "{type}: " and a forename of the simple generator for that type string.
  void GenerateName(std::optional<std::u16string_view> type);
  // "{gender} {origin}: " and a forename and surname of the complex generator, in the format
  // named by the gender ("Male" or "Female", exactly).
  void GenerateComplexName(std::optional<std::u16string_view> info);

 private:
  friend struct DemoTestAccess;
  void OnFirstFrame() override;

  std::shared_ptr<Wordloom::Scripts::IRandom> m_random;
  const Wordloom::Scripts::ModernNameGenerators::SimplePersonNameGenerator m_generator;
  const Wordloom::Scripts::ModernNameGenerators::ComplexPersonNameGenerator m_complexGenerator;

 public:
  engine::Ref<engine::TextLabel> text;
};

}  // namespace Wordloom::Sample::Scripts
