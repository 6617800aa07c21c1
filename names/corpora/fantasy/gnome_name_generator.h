#pragma once

#include <memory>
#include <vector>

#include "names/engine/definition.h"
#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

// Gnome names: a forename of two syllables kept apart by gender (ban and lys make banlys),
// one blank and a compound surname of two GnomeNames halves (silverfinch, storyweaver).
// Entries are lower case, and so are the names; callers title-case them.
class GnomeNameGenerator : public Definition {
 public:
  GnomeNameGenerator();

 private:
  // Built together on first use, once per process, and shared by every instance.
  static const std::shared_ptr<PartDefinition>& s_firstSyllable();
  static const std::shared_ptr<PartDefinition>& s_secondSyllable();
};

// Builds the class's syllable lists afresh, one source per part in the order above. The shared
// parts are built from this once; it is exposed so the cost of building the lists can be
// measured.
std::vector<PartDefinition::SourceMap> MakeGnomeSyllableSources();

}  // namespace Wordloom::Scripts::FantasyNameGenerators
