#pragma once

#include <memory>
#include <vector>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// Hobbit names: a listed forename by gender, one blank and a family name that is either listed
// (capitals and hyphens as stored) or invented in lower case from the family names' letters.
class HobbitNameGenerator : public Definition {
 public:
  HobbitNameGenerator();

 private:
  // Built together on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_foreName();
  static const std::shared_ptr<PartDefinition>& s_lastName();
};

// Builds the class's lists afresh, one source per part in the order above. The shared parts are
// built from this once; it is exposed so the cost of building the lists can be measured.
std::vector<PartDefinition::SourceMap> MakeHobbitNameSources();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
