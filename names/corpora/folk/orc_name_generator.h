#pragma once

#include "names/engine/definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// Orc names, forename and "gro" or "gra" with a hyphen and a surname word, from the shared
// OrcNames parts. Results are lower case; callers title-case them.
class OrcNameGenerator : public Definition {
 public:
  OrcNameGenerator();
};

}  // namespace Wordloom::Scripts::FantasyNameGenerators
