#pragma once

#include <memory>
#include <vector>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// One-word centaur names: a capitalised first syllable directly followed by a lower-case
// ending, each from a male or a female list (Abd and achus make Abdachus).
class CentaurNameGenerator : public Definition {
 public:
  CentaurNameGenerator();

 private:
  // Built together on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_prefix();
  static const std::shared_ptr<PartDefinition>& s_suffix();
};

// Builds the class's lists afresh, one source per part in the order above. The shared parts are
// built from this once; it is exposed so the cost of building the lists can be measured.
std::vector<PartDefinition::SourceMap> MakeCentaurNameSources();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
