#pragma once

#include <memory>
#include <vector>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// Halfling names: a forename by gender, listed or invented from its list's letters, one
// blank and a surname of a first half and an ending (samwise brandybuck). Entries are lower
// case, and so are the names; callers title-case them.
class HalflingNameGenerator : public Definition {
 public:
  HalflingNameGenerator();

 private:
  // Built together on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_forename();
  static const std::shared_ptr<PartDefinition>& s_surnamePrefix();
  static const std::shared_ptr<PartDefinition>& s_surnameSuffix();
};

// Builds the class's lists afresh, one source per part in the order above. The shared parts are
// built from this once; it is exposed so the cost of building the lists can be measured.
std::vector<PartDefinition::SourceMap> MakeHalflingNameSources();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
