#pragma once

#include <memory>
#include <vector>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// One-word troll forenames by gender: a listed name as stored (Zulkis) or one composed in
// lower case from the letters of that gender's list (ziatajin).
class TrollNameGenerator : public Definition {
 public:
  TrollNameGenerator();

 private:
  // Built on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_foreName();
};

// Builds the class's forename source afresh. The shared part is built from this once; it is
// exposed so the cost of building the lists can be measured.
PartDefinition::SourceMap MakeTrollForenameSource();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
