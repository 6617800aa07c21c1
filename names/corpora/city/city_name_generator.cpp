/*
 * Turns included word lists into two parts and a generator that combines them into city names. The
 * first use of the city part gathers the lists into one source with a key per origin, and the
 * constructor offers those keys as its types. Descriptive words are drawn as whole items, while
 * the city part runs in Markov mode. Both parts are function-local statics, so later instances
 * reuse the finished ones.
 */
#include "names/corpora/city/city_name_generator.h"

#include <iterator>

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::CityNameGenerators {

namespace {

const char16_t* const kDescriptions[] = {u"new",   u"old",   u"east",  u"west",
                                         u"north", u"south", u"lower", u"upper"};

// Each list array takes its length from the included entries, so a list can grow without a count
// to adjust.
const char16_t* const kWorldwide[] = {
#include "data/cities_worldwide.inc"
};
const char16_t* const kAmerican[] = {
#include "data/cities_american.inc"
};
const char16_t* const kChinese[] = {
#include "data/cities_chinese.inc"
};
const char16_t* const kDutch[] = {
#include "data/cities_dutch.inc"
};
const char16_t* const kEnglish[] = {
#include "data/cities_english.inc"
};
const char16_t* const kGerman[] = {
#include "data/cities_german.inc"
};
const char16_t* const kItalian[] = {
#include "data/cities_italian.inc"
};
const char16_t* const kJapanese[] = {
#include "data/cities_japanese.inc"
};
const char16_t* const kRussian[] = {
#include "data/cities_russian.inc"
};
const char16_t* const kSwiss[] = {
#include "data/cities_swiss.inc"
};

}  // namespace

PartDefinition::SourceMap MakeDescriptionSource() {
  PartDefinition::SourceMap source(1);
  source.Add(u"Worldwide", Corpora::ToWordList(kDescriptions));
  return source;
}

// An origin added here is offered by the generator without further change, because the constructor
// reads its types from these keys.
PartDefinition::SourceMap MakeCitySource() {
  PartDefinition::SourceMap source(10);
  source.Add(u"Worldwide", Corpora::ToWordList(kWorldwide));
  source.Add(u"American", Corpora::ToWordList(kAmerican));
  source.Add(u"Chinese", Corpora::ToWordList(kChinese));
  source.Add(u"Dutch", Corpora::ToWordList(kDutch));
  source.Add(u"English", Corpora::ToWordList(kEnglish));
  source.Add(u"German", Corpora::ToWordList(kGerman));
  source.Add(u"Italian", Corpora::ToWordList(kItalian));
  source.Add(u"Japanese", Corpora::ToWordList(kJapanese));
  source.Add(u"Russian", Corpora::ToWordList(kRussian));
  source.Add(u"Swiss", Corpora::ToWordList(kSwiss));
  return source;
}

const std::shared_ptr<PartDefinition>& CityNameGenerator::s_description() {
  static const std::shared_ptr<PartDefinition> part = std::make_shared<PartDefinition>(
      MakeDescriptionSource(), Mode::Item, 10, MarkovMode::Word, 2);
  return part;
}

const std::shared_ptr<PartDefinition>& CityNameGenerator::s_forename() {
  // The descriptive words come first, as they are declared.
  s_description();
  // Static locals are destroyed in reverse order of construction, so the call above also lets the
  // descriptive part outlive this one at exit.
  static const std::shared_ptr<PartDefinition> part =
      std::make_shared<PartDefinition>(MakeCitySource(), Mode::Markov, 14, MarkovMode::Word, 2);
  return part;
}

CityNameGenerator::CityNameGenerator() {
  SetName(u"Name");
  // Exactly the city part's keys, in their order.
  std::vector<std::u16string> types;
  for (const auto& entry : s_forename()->Source()) types.push_back(entry.first);
  SetSupportedTypes(std::move(types));
  // Parts fill the placeholders by position: in the second format {0} takes the descriptive word
  // and {1} the city, so swapping them would put "old" behind the name.
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
                            u"Name", std::vector<Alternative>{Alternative(u"{0}", {s_forename()})}),
                        std::make_shared<const DefinitionFormat>(
                            u"New/Old Name", std::vector<Alternative>{Alternative(
                                                 u"{0} {1}", {s_description(), s_forename()})})});
}

}  // namespace Wordloom::Scripts::CityNameGenerators
