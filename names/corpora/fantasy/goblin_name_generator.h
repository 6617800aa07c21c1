#pragma once

#include <memory>
#include <vector>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// Goblin names: two listed syllables written as one word (ad and git make adgit), so every
// name is one of 45 x 45 fixed combinations. The format is named "Forename Surname" all the
// same.
class GoblinNameGenerator : public Definition {
 public:
  GoblinNameGenerator();

 private:
  // Built together on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_firstSyllable();
  static const std::shared_ptr<PartDefinition>& s_secondSyllable();
};

// Builds the class's lists afresh, one source per part in the order above. The shared parts are
// built from this once; it is exposed so the cost of building the lists can be measured.
std::vector<PartDefinition::SourceMap> MakeGoblinNameSources();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
