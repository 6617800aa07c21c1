/*
 * Gathers twelve forename lists into one source keyed by origin and hands it to a single Markov
 * part. The constructor reads the finished part's keys back to fill the supported types, so a list
 * added to MakeForenameSource is offered as a type without a second edit.
 */
#include "names/corpora/person/simple_person_name_generator.h"

#include <iterator>
#include <string>

#include "names/corpora/word_lists.h"
#include "names/engine/enums.h"

namespace Wordloom::Scripts::ModernNameGenerators {

namespace {

const char16_t* const kAmerican[] = {
#include "data/forenames_american.inc"
};
// With one entry an order-2 chain has little to follow: in "aad" the only letter seen after "aa"
// is "d".
const char16_t* const kDutch[] = {u"aad"};
const char16_t* const kFrench[] = {
#include "data/forenames_french.inc"
};
const char16_t* const kGerman[] = {u"achim"};
const char16_t* const kIcelandic[] = {u"aage"};
const char16_t* const kIndian[] = {u"abhay"};
const char16_t* const kIrish[] = {
#include "data/forenames_irish.inc"
};
const char16_t* const kItalian[] = {
#include "data/forenames_italian.inc"
};
const char16_t* const kJapanese[] = {
#include "data/forenames_japanese.inc"
};
const char16_t* const kRussian[] = {u"aaron"};
const char16_t* const kSpanish[] = {
#include "data/forenames_spanish.inc"
};
const char16_t* const kSwedish[] = {
#include "data/forenames_swedish.inc"
};

// Takes the key from the enum's own text, so it equals what ToString gives for the same Origin
// elsewhere.
std::u16string Key(Origin origin) {
  return std::u16string(ToString(origin));
}

}  // namespace

// The order of the Add calls carries through to the supported types, because the constructor walks
// the finished source.
PartDefinition::SourceMap MakeForenameSource() {
  PartDefinition::SourceMap source(12);
  source.Add(Key(Origin::American), Corpora::ToWordList(kAmerican));
  source.Add(Key(Origin::Dutch), Corpora::ToWordList(kDutch));
  source.Add(Key(Origin::French), Corpora::ToWordList(kFrench));
  source.Add(Key(Origin::German), Corpora::ToWordList(kGerman));
  source.Add(Key(Origin::Icelandic), Corpora::ToWordList(kIcelandic));
  source.Add(Key(Origin::Indian), Corpora::ToWordList(kIndian));
  source.Add(Key(Origin::Irish), Corpora::ToWordList(kIrish));
  source.Add(Key(Origin::Italian), Corpora::ToWordList(kItalian));
  source.Add(Key(Origin::Japanese), Corpora::ToWordList(kJapanese));
  source.Add(Key(Origin::Russian), Corpora::ToWordList(kRussian));
  source.Add(Key(Origin::Spanish), Corpora::ToWordList(kSpanish));
  source.Add(Key(Origin::Swedish), Corpora::ToWordList(kSwedish));
  return source;
}

// The source is built inside the static's initialiser, so that cost falls on the first call alone.
// The 12 is the maximum length and the 2 the Markov order.
const std::shared_ptr<PartDefinition>& SimplePersonNameGenerator::s_forename() {
  static const std::shared_ptr<PartDefinition> part =
      std::make_shared<PartDefinition>(MakeForenameSource(), Mode::Markov, 12, MarkovMode::Word, 2);
  return part;
}

SimplePersonNameGenerator::SimplePersonNameGenerator() {
  SetName(u"Name");
  // Exactly the part's keys, in their order.
  std::vector<std::u16string> types;
  // Each key is copied, which leaves the shared source as it was for other instances.
  for (const auto& entry : s_forename()->Source()) types.push_back(entry.first);
  SetSupportedTypes(std::move(types));
  SetDefinitionFormats({std::make_shared<const DefinitionFormat>(
      u"Forename", std::vector<Alternative>{Alternative(u"{0}", {s_forename()})})});
}

}  // namespace Wordloom::Scripts::ModernNameGenerators
