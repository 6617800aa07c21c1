#pragma once

#include "names/engine/definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// Half-orc names from the shared OrcNames and HumanNames parts: an orc name, a human name, and
// the two mixtures of an orc forename with a human surname and the other way round. Results
// are lower case; callers title-case them.
class HalfOrcNameGenerator : public Definition {
 public:
  HalfOrcNameGenerator();
};

}  // namespace Wordloom::Scripts::FantasyNameGenerators
