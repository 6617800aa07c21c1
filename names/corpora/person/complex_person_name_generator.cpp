/*
 * Builds three parts, each with one stored entry under the Vietnamese key, and pairs a male or a
 * female forename with a last name. Both formats are given the same last-name part, not one each.
 */
#include "names/corpora/person/complex_person_name_generator.h"

#include <string>

#include "names/engine/enums.h"

namespace Wordloom::Scripts::ModernNameGenerators {

namespace {

// Every accented letter is precomposed: one code unit each.
std::shared_ptr<PartDefinition> MakePart(Mode mode, const char16_t* entry) {
  PartDefinition::SourceMap source(12);
  // The string goes in as a single entry with its blank, so a two-word forename is not split into
  // two words.
  source.Add(std::u16string(ToString(Origin::Vietnamese)), PartDefinition::WordList{entry});
  return std::make_shared<PartDefinition>(std::move(source), mode, 12, MarkovMode::Word, 2);
}

struct Parts {
  // This part is Markov alone, while the other two may also return their entry whole.
  std::shared_ptr<PartDefinition> maleForename = MakePart(Mode::Markov, u"B\u1EA3o An");
  std::shared_ptr<PartDefinition> femaleForename =
      MakePart(Mode::MarkovOrItem, u"Di\u1EC7u \u00C1i");
  std::shared_ptr<PartDefinition> lastName = MakePart(Mode::MarkovOrItem, u"\u00C2n");
};

const Parts& SharedParts() {
  static const Parts parts;
  return parts;
}

}  // namespace

const std::shared_ptr<PartDefinition>& ComplexPersonNameGenerator::s_maleForename() {
  return SharedParts().maleForename;
}
const std::shared_ptr<PartDefinition>& ComplexPersonNameGenerator::s_femaleForename() {
  return SharedParts().femaleForename;
}
const std::shared_ptr<PartDefinition>& ComplexPersonNameGenerator::s_lastName() {
  return SharedParts().lastName;
}

ComplexPersonNameGenerator::ComplexPersonNameGenerator() {
  SetName(u"Name");
  // Made from the same Origin value as the key in MakePart, so the type offered here matches the
  // key in each part.
  SetSupportedTypes({std::u16string(ToString(Origin::Vietnamese))});
  SetDefinitionFormats({
      std::make_shared<const DefinitionFormat>(
          u"Male",
          std::vector<Alternative>{Alternative(u"{0} {1}", {s_maleForename(), s_lastName()})}),
      std::make_shared<const DefinitionFormat>(
          u"Female",
          std::vector<Alternative>{Alternative(u"{0} {1}", {s_femaleForename(), s_lastName()})}),
  });
}

}  // namespace Wordloom::Scripts::ModernNameGenerators
