#pragma once

#include "names/engine/definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// Elf names, made entirely of the shared ElfNames parts: two formats, "Forename Surname" and
// "Gender Forename Surname", holding the same three alternatives (two syllable forenames with a
// whole surname, and a whole forename with a two-syllable surname). The second is the one that
// callers pick by name to pass a gender as the type. Results are not title-cased.
class ElfNameGenerator : public Definition {
 public:
  ElfNameGenerator();
};

}  // namespace Wordloom::Scripts::FantasyNameGenerators
