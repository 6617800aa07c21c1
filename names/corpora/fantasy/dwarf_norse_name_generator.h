#pragma once

#include <memory>
#include <vector>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// Dwarf names: a Norse forename from a female and a male list, one blank and a compound
// surname of two DwarfNames halves (ironhammer, stonebreaker). Entries are lower case, and so
// are the names; callers title-case them.
class DwarfNorseNameGenerator : public Definition {
 public:
  DwarfNorseNameGenerator();

 private:
  // Built on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_forename();
};

// Builds the class's forename source afresh. The shared part is built from this once; it is
// exposed so the cost of building the lists can be measured.
PartDefinition::SourceMap MakeDwarfNorseForenameSource();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
