/*
 * Holds the eight parts that elf names are made from and builds them in one go. Whichever accessor
 * is called first enters the static in the parts function, which asks the source builder for eight
 * word sources and turns them one by one into parts; after that an accessor just returns a
 * reference to a stored pointer. The generators that use these references therefore work on the
 * same part objects, not on copies.
 */
#include "names/corpora/folk/elf_names.h"

#include "names/corpora/word_lists.h"

namespace Wordloom::Scripts::FantasyNameGenerators {

namespace {

using Corpora::MakePart;
using Corpora::NeutralSource;
using Corpora::ToWordList;

const char16_t* const kForenamePrefixConsonant[] = {
#include "data/elf_forename_prefix_consonant.inc"
};
const char16_t* const kForenamePrefixVowel[] = {
#include "data/elf_forename_prefix_vowel.inc"
};
const char16_t* const kForenameSuffixVowel[] = {
#include "data/elf_forename_suffix_vowel.inc"
};
const char16_t* const kForenameSuffixConsonant[] = {
#include "data/elf_forename_suffix_consonant.inc"
};
const char16_t* const kSurname[] = {
#include "data/elf_surname.inc"
};
const char16_t* const kSurnamePrefix[] = {
#include "data/elf_surname_prefix.inc"
};
const char16_t* const kSurnameSuffix[] = {
#include "data/elf_surname_suffix.inc"
};
const char16_t* const kForenameMale[] = {
#include "data/elf_forename_male.inc"
};
const char16_t* const kForenameFemale[] = {
#include "data/elf_forename_female.inc"
};
const char16_t* const kForenameNeutral[] = {
#include "data/elf_forename_neutral.inc"
};

// Members begin as null pointers, so a part added here also needs an assignment in the build step,
// or its accessor would hand out null.
struct Parts {
  std::shared_ptr<PartDefinition> forenamePrefixConsonant, forenamePrefixVowel, forenameSuffixVowel,
      forenameSuffixConsonant, surname, surnamePrefix, surnameSuffix, forename;
};

const Parts& ClassParts() {
  // If building throws, the static stays uninitialised and the next call tries again. The source
  // builder must not call an accessor, since entering this initialiser again from within itself is
  // undefined behaviour.
  static const Parts parts = [] {
    std::vector<PartDefinition::SourceMap> sources = MakeElfNamesSources();
    Parts built;
    // The indexes repeat the push order of the source builder and are not range-checked: a source
    // inserted at position 4 would turn the surname list into the surname prefixes and shift the
    // rest.
    built.forenamePrefixConsonant = MakePart(std::move(sources[0]), Mode::Item, 10);
    built.forenamePrefixVowel = MakePart(std::move(sources[1]), Mode::Item, 10);
    built.forenameSuffixVowel = MakePart(std::move(sources[2]), Mode::Item, 10);
    built.forenameSuffixConsonant = MakePart(std::move(sources[3]), Mode::Item, 10);
    // Whole surnames and, further down, whole forenames may be composed as well as listed; the six
    // syllable parts are listed only.
    built.surname = MakePart(std::move(sources[4]), Mode::MarkovOrItem, 12);
    built.surnamePrefix = MakePart(std::move(sources[5]), Mode::Item, 10);
    built.surnameSuffix = MakePart(std::move(sources[6]), Mode::Item, 10);
    built.forename = MakePart(std::move(sources[7]), Mode::MarkovOrItem, 12);
    return built;
  }();
  return parts;
}

}  // namespace

std::vector<PartDefinition::SourceMap> MakeElfNamesSources() {
  std::vector<PartDefinition::SourceMap> sources;
  sources.reserve(8);
  sources.push_back(NeutralSource(ToWordList(kForenamePrefixConsonant)));
  sources.push_back(NeutralSource(ToWordList(kForenamePrefixVowel)));
  sources.push_back(NeutralSource(ToWordList(kForenameSuffixVowel)));
  sources.push_back(NeutralSource(ToWordList(kForenameSuffixConsonant)));
  sources.push_back(NeutralSource(ToWordList(kSurname)));
  sources.push_back(NeutralSource(ToWordList(kSurnamePrefix)));
  sources.push_back(NeutralSource(ToWordList(kSurnameSuffix)));
  // The forename map is the only one here with several keys, so the type asked for matters to this
  // part alone. It goes in last, at index 7.
  PartDefinition::SourceMap forename(3);
  forename.Add(u"Male", ToWordList(kForenameMale));
  forename.Add(u"Female", ToWordList(kForenameFemale));
  forename.Add(u"Neutral", ToWordList(kForenameNeutral));
  sources.push_back(std::move(forename));
  return sources;
}

const std::shared_ptr<PartDefinition>& ElfNames::ForenamePrefixConsonant() {
  return ClassParts().forenamePrefixConsonant;
}
const std::shared_ptr<PartDefinition>& ElfNames::ForenamePrefixVowel() {
  return ClassParts().forenamePrefixVowel;
}
const std::shared_ptr<PartDefinition>& ElfNames::ForenameSuffixVowel() {
  return ClassParts().forenameSuffixVowel;
}
const std::shared_ptr<PartDefinition>& ElfNames::ForenameSuffixConsonant() {
  return ClassParts().forenameSuffixConsonant;
}
const std::shared_ptr<PartDefinition>& ElfNames::Surname() {
  return ClassParts().surname;
}
const std::shared_ptr<PartDefinition>& ElfNames::SurnamePrefix() {
  return ClassParts().surnamePrefix;
}
const std::shared_ptr<PartDefinition>& ElfNames::SurnameSuffix() {
  return ClassParts().surnameSuffix;
}
const std::shared_ptr<PartDefinition>& ElfNames::Forename() {
  return ClassParts().forename;
}

}  // namespace Wordloom::Scripts::FantasyNameGenerators
