#pragma once

#include <string>
#include <string_view>

#include "names/engine/part_definition.h"

namespace Wordloom::Scripts::FantasyTesting {

// Every fantasy list as the class initialisations build it, by part and key, e.g.
// ("DwarfNames.SuffixAdjective", u"Neutral") or ("Troll.s_foreName", u"Female"). Throws
// std::out_of_range for a part or key that does not exist.
const PartDefinition::SourceMap& SourceOf(std::string_view part);
const PartDefinition::WordList& ListOf(std::string_view part, std::u16string_view key);

}  // namespace Wordloom::Scripts::FantasyTesting
