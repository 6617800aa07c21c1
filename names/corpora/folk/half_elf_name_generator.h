#pragma once

#include "names/engine/definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// Half-elf names from the shared ElfNames and HumanNames parts: an elf name, a human name, and
// the two mixtures of an elf forename with a human surname and the other way round. Results
// are not title-cased.
class HalfElfNameGenerator : public Definition {
 public:
  HalfElfNameGenerator();
};

}  // namespace Wordloom::Scripts::FantasyNameGenerators
