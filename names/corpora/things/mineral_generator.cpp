#include "names/corpora/things/mineral_generator.h"

#include <iterator>

namespace Wordloom::Scripts::ComonGenerators {

namespace {

// Ordinal order, so accented initials close the list. "peridot " keeps its trailing blank and
// three names stand more than once: the chain learns them as they stand.
const char16_t* const kMinerals[] = {
#include "data/minerals.inc"
};

}  // namespace

PartDefinition::SourceMap MakeMineralSource() {
  PartDefinition::SourceMap source(1);
  source.Add(u"Neutral", PartDefinition::WordList(std::begin(kMinerals), std::end(kMinerals)));
  return source;
}

const std::shared_ptr<PartDefinition>& MineralGenerator::s_minerals() {
  static const std::shared_ptr<PartDefinition> part = std::make_shared<PartDefinition>(
      MakeMineralSource(), Mode::MarkovOrItem, 10, MarkovMode::Word, 2);
  return part;
}

MineralGenerator::MineralGenerator() {
  SetName(u"Mineral");
  SetSupportedTypes({u"Neutral"});
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Mineral", std::vector<Alternative>{Alternative(u"{0}", {s_minerals()})})});
}

}  // namespace Wordloom::Scripts::ComonGenerators
