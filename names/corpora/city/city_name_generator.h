#pragma once

#include <memory>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::CityNameGenerators {

// City names in the manner of one origin: a word learnt letter by letter from real city names
// of that origin ("Name"), or the same behind one descriptive first word such as "north" or
// "old" ("New/Old Name"). Results are lower case; callers title-case them.
class CityNameGenerator : public Definition {
 public:
  CityNameGenerator();

 private:
  // Both built on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_description();
  static const std::shared_ptr<PartDefinition>& s_forename();
};

// The eight descriptive first words under their one key.
PartDefinition::SourceMap MakeDescriptionSource();

// Builds the city lists afresh, in key order. The shared part is built from this once; it is
// exposed so the cost of building the lists can be measured.
PartDefinition::SourceMap MakeCitySource();

}  // namespace Wordloom::Scripts::CityNameGenerators
