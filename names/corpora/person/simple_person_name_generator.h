#pragma once

#include <memory>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::ModernNameGenerators {

// Forenames by origin: one format, "Forename", whose one alternative "{0}" is filled by a
// Markov-mode part keyed by Origin names. Results are lower case; callers title-case them.
class SimplePersonNameGenerator : public Definition {
 public:
  SimplePersonNameGenerator();

 private:
  // Built on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_forename();
};

// Builds the twelve forename lists afresh, in key order. The shared part is built from this
// once; it is exposed so the cost of building the lists can be measured.
PartDefinition::SourceMap MakeForenameSource();

}  // namespace Wordloom::Scripts::ModernNameGenerators
