/*
 * Keeps the fantasy generators in a vector of key and generator pairs, and turns two named
 * operations into a caption and a name on the label. The constructor fills the vector and binds
 * the operations, while OnFirstFrame makes the random generator that both operations need. A press
 * first settles which generator, or which format of the elf generator, applies. It is refused
 * through the log when there is none; otherwise ShowName gets a callback that generates the name.
 */
#include "names/demo/fantasy_name_generator.h"

#include <iterator>

#include "names/corpora/fantasy/centaur_name_generator.h"
#include "names/corpora/fantasy/dragonborn_name_generator.h"
#include "names/corpora/fantasy/dungeon_name_generator.h"
#include "names/corpora/fantasy/dwarf_norse_name_generator.h"
#include "names/corpora/fantasy/dwarf_vorlenth_name_generator.h"
#include "names/corpora/fantasy/gnome_name_generator.h"
#include "names/corpora/fantasy/goblin_name_generator.h"
#include "names/corpora/fantasy/halfling_name_generator.h"
#include "names/corpora/fantasy/hobbit_name_generator.h"
#include "names/corpora/fantasy/tribe_name_generator.h"
#include "names/corpora/fantasy/troll_name_generator.h"
#include "names/corpora/folk/elf_name_generator.h"
#include "names/corpora/folk/half_elf_name_generator.h"
#include "names/corpora/folk/half_orc_name_generator.h"
#include "names/corpora/folk/human_name_generator.h"
#include "names/corpora/folk/orc_name_generator.h"
#include "names/demo/screen_support.h"

namespace Wordloom::Sample::Scripts {

namespace {

namespace fn = Wordloom::Scripts::FantasyNameGenerators;
namespace fg = Wordloom::Scripts::FantasyGeneralGenerators;

// GenerateElfName looks this up with Find, so it has to equal the entry of kKeys that the elf
// generator is stored under.
constexpr std::u16string_view kElf = u"Elf";
// Compared exactly with the names of the elf generator's formats, spaces and case included.
constexpr std::u16string_view kElfFormat = u"Gender Forename Surname";

// A key is the caption as well, so "Dungeon" stands apart from its generator's own title.
FantasyNameGenerator::Definitions MakeDefinitions() {
  FantasyNameGenerator::Definitions d;
  d.reserve(std::size(FantasyNameGenerator::kKeys));
  // Copies the key into an owned string and takes over the generator, so the vector owns both
  // halves of each pair.
  auto add = [&d](std::u16string_view key, std::unique_ptr<const Wordloom::Scripts::Definition> g) {
    d.emplace_back(std::u16string(key), std::move(g));
  };
  const auto* key = FantasyNameGenerator::kKeys;
  // Key and generator are tied together only by the index written here. A new key put at position
  // 3 of kKeys would push "Elf" to 4 and so label the gnome generator with it; the list and these
  // calls have to change together.
  add(key[0], std::make_unique<fn::DragonbornNameGenerator>());
  add(key[1], std::make_unique<fn::DwarfNorseNameGenerator>());
  add(key[2], std::make_unique<fn::DwarfVorlenthNameGenerator>());
  add(key[3], std::make_unique<fn::ElfNameGenerator>());
  add(key[4], std::make_unique<fn::GnomeNameGenerator>());
  add(key[5], std::make_unique<fn::GoblinNameGenerator>());
  add(key[6], std::make_unique<fn::HalfElfNameGenerator>());
  add(key[7], std::make_unique<fn::HalflingNameGenerator>());
  add(key[8], std::make_unique<fn::HalfOrcNameGenerator>());
  add(key[9], std::make_unique<fn::HobbitNameGenerator>());
  add(key[10], std::make_unique<fn::HumanNameGenerator>());
  add(key[11], std::make_unique<fn::OrcNameGenerator>());
  add(key[12], std::make_unique<fn::TrollNameGenerator>());
  add(key[13], std::make_unique<fn::CentaurNameGenerator>());
  add(key[14], std::make_unique<fg::TribeNameGenerator>());
  add(key[15], std::make_unique<fg::DungeonNameGenerator>());
  return d;
}

}  // namespace

// The bound 16 is repeated in the header. A shorter list would still compile and leave empty keys
// at its end.
const std::u16string_view FantasyNameGenerator::kKeys[16] = {
    u"Dragonborn", u"Dwarf (Norse)", u"Dwarf (Vorlenth)", u"Elf",   u"Gnome", u"Goblin", u"HalfElf",
    u"Halfling",   u"HalfOrc",       u"Hobbit",           u"Human", u"Orc",   u"Troll",  u"Centaur",
    u"Tribe",      u"Dungeon"};

// Scans in stored order, so the first of two equal keys would win. The pointer is borrowed from
// m_definitions, which is const and therefore keeps it valid as long as the component lives.
const Wordloom::Scripts::Definition* FantasyNameGenerator::Find(std::u16string_view key) const {
  for (const auto& [k, definition] : m_definitions)
    if (k == key) return definition.get();
  return nullptr;
}

FantasyNameGenerator::FantasyNameGenerator() : m_definitions(MakeDefinitions()) {
  // The bound callbacks hold `this`, so they may run only while the component exists.
  RegisterOperation("GenerateName",
                    detail::TextOperation("FantasyNameGenerator.GenerateName",
                                          [this](auto generator) { GenerateName(generator); }));
  RegisterOperation("GenerateElfName",
                    detail::TextOperation("FantasyNameGenerator.GenerateElfName",
                                          [this](auto type) { GenerateElfName(type); }));
}

void FantasyNameGenerator::OnFirstFrame() {
  m_random = detail::ClockSeededRandom();
}

void FantasyNameGenerator::GenerateName(std::optional<std::u16string_view> generator) {
  constexpr std::string_view kOperation = "FantasyNameGenerator.GenerateName";
  if (!detail::Ready(m_random, kOperation)) return;
  // A press without an argument skips the lookup and ends in the same refusal as an unknown key.
  // The key "elf" finds nothing, since case counts, and the log quotes it; a missing one is logged
  // as none.
  const Wordloom::Scripts::Definition* definition = generator ? Find(*generator) : nullptr;
  if (!definition) {
    detail::Refuse(kOperation, detail::Quote(generator) + " is no fantasy generator's key");
    return;
  }
  // A definition was found, so `generator` holds a value here.
  std::u16string caption(*generator);
  caption += u": ";
  detail::ShowName(text, kOperation, caption, [&] { return definition->Generate(m_random); });
}

void FantasyNameGenerator::GenerateElfName(std::optional<std::u16string_view> type) {
  constexpr std::string_view kOperation = "FantasyNameGenerator.GenerateElfName";
  if (!detail::Ready(m_random, kOperation)) return;
  // A missing elf generator and a missing format both leave `format` null and share one refusal.
  const Wordloom::Scripts::Definition* elf = Find(kElf);
  const Wordloom::Scripts::DefinitionFormat* format =
      elf ? detail::FindFormat(*elf, kElfFormat) : nullptr;
  if (!format) {
    detail::Refuse(kOperation, "the elf generator has no \"Gender Forename Surname\" format");
    return;
  }
  std::u16string caption(u"Elf ");
  // "Female" gives the caption "Elf Female: "; no argument gives "Elf : ".
  caption += type.value_or(std::u16string_view());
  caption += u": ";
  // The format comes from this very elf generator, so Generate recognises it and draws no format
  // of its own.
  detail::ShowName(text, kOperation, caption,
                   [&] { return elf->Generate(m_random, format, type); });
}

}  // namespace Wordloom::Sample::Scripts
