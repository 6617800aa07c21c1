/*
 * Makes dungeon names from four word lists and two sentence patterns. The lists become four
 * sources, then four parts held in one static structure that the accessors read. The constructor
 * places those parts in the patterns, with the dungeon type shared by both.
 */
#include "names/corpora/fantasy/dungeon_name_generator.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyGeneralGenerators {

namespace {

using Corpora::MakePart;
using Corpora::NeutralSource;
using Corpora::ToWordList;

const char16_t* const kAdjective[] = {
#include "data/dungeon_adjective.inc"
};
const char16_t* const kDungeonType[] = {
#include "data/dungeon_dungeon_type.inc"
};
const char16_t* const kAdjective2[] = {
#include "data/dungeon_adjective2.inc"
};
const char16_t* const kNoun[] = {
#include "data/dungeon_noun.inc"
};

struct Parts {
  std::shared_ptr<PartDefinition> adjective, dungeonType, adjective2, noun;
};

// Index and member order must agree in three places: the pushes in MakeDungeonNameSources, the
// indices here and the members of Parts. All four members have one type, so a mix-up compiles and
// merely puts words in the wrong positions.
const Parts& ClassParts() {
  static const Parts parts = [] {
    std::vector<PartDefinition::SourceMap> sources = MakeDungeonNameSources();
    return Parts{MakePart(std::move(sources[0]), Mode::Item, 10),
                 MakePart(std::move(sources[1]), Mode::Item, 10),
                 MakePart(std::move(sources[2]), Mode::Item, 10),
                 MakePart(std::move(sources[3]), Mode::Item, 10)};
  }();
  return parts;
}

}  // namespace

std::vector<PartDefinition::SourceMap> MakeDungeonNameSources() {
  std::vector<PartDefinition::SourceMap> sources;
  sources.push_back(NeutralSource(ToWordList(kAdjective)));
  sources.push_back(NeutralSource(ToWordList(kDungeonType)));
  sources.push_back(NeutralSource(ToWordList(kAdjective2)));
  sources.push_back(NeutralSource(ToWordList(kNoun)));
  return sources;
}

const std::shared_ptr<PartDefinition>& DungeonNameGenerator::s_adjective() {
  return ClassParts().adjective;
}
const std::shared_ptr<PartDefinition>& DungeonNameGenerator::s_dungeonType() {
  return ClassParts().dungeonType;
}
const std::shared_ptr<PartDefinition>& DungeonNameGenerator::s_adjective2() {
  return ClassParts().adjective2;
}
const std::shared_ptr<PartDefinition>& DungeonNameGenerator::s_noun() {
  return ClassParts().noun;
}

// The dungeon type fills {0} in the first pattern but {1} in the second, because numbering
// restarts with each alternative. The two adjective lists are not interchangeable here: adjective2
// describes the noun after "of the", while adjective describes the dungeon type itself.
DungeonNameGenerator::DungeonNameGenerator() {
  SetName(u"Tribe");
  SetSupportedTypes({u"Neutral"});
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Dungeon",
      std::vector<Alternative>{
          Alternative(u"{0} of the {1} {2}", {s_dungeonType(), s_adjective2(), s_noun()}),
          Alternative(u"The {0} {1}", {s_adjective(), s_dungeonType()})})});
}

}  // namespace Wordloom::Scripts::FantasyGeneralGenerators
