#pragma once

#include "names/engine/definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// Human names, a forename and a surname of two words joined, from the shared HumanNames parts.
// Results are lower case; callers title-case them.
class HumanNameGenerator : public Definition {
 public:
  HumanNameGenerator();
};

}  // namespace Wordloom::Scripts::FantasyNameGenerators
