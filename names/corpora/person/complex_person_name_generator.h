#pragma once

#include <memory>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::ModernNameGenerators {

// Full person names, a forename, one blank and a last name, with one format per gender
// ("Male", "Female"). Its data covers the single origin "Vietnamese".
class ComplexPersonNameGenerator : public Definition {
 public:
  ComplexPersonNameGenerator();

 private:
  // Built together on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_maleForename();
  static const std::shared_ptr<PartDefinition>& s_femaleForename();
  static const std::shared_ptr<PartDefinition>& s_lastName();
};

}  // namespace Wordloom::Scripts::ModernNameGenerators
