// The formatter's own tables against ICU, character for character: every code unit in the
// contexts that decide a word's casing, every entry of every list the generators draw from, and
// a million generated names.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "names/engine/detail/title_case.h"
#include "names/engine/name_formatter.h"
#include "names/engine/random.h"
#include "names/engine/text.h"
#include "tests/names/all_generators.h"

namespace Wordloom::Scripts {
namespace {

using Testing::AllGenerators;

// Counts the texts that differ, reporting the first few.
class Comparison {
 public:
  void Check(std::u16string_view text) {
    ++m_checked;
    const std::u16string fast = NameFormatter::ToTitleCase(text);
    const std::u16string reference = detail::TitleCaseByIcu(text);
    if (fast == reference) return;
    if (++m_differing <= 10) {
      ADD_FAILURE() << "\"" << ToUtf8(text) << "\" gave \"" << ToUtf8(fast) << "\", ICU \""
                    << ToUtf8(reference) << "\"";
    }
  }
  std::int64_t Checked() const { return m_checked; }
  std::int64_t Differing() const { return m_differing; }

 private:
  std::int64_t m_checked = 0;
  std::int64_t m_differing = 0;
};

// Around the unit: the start of a word or its inside, after lower case, capitals or an
// apostrophe, and before what follows it in a word or ends one. Lone surrogates included.
TEST(NamesTitleCaseTables, EveryCodeUnitInEveryContextMatchesIcu) {
  const std::u16string_view before[] = {u"", u"a", u"A", u"AB", u"'", u"a'", u"A'", u"x ", u"1"};
  const std::u16string_view after[] = {u"", u"a", u"B", u"'x", u"Cd", u" e"};
  Comparison comparison;
  for (std::uint32_t code = 0; code <= 0xFFFF; ++code) {
    const auto unit = static_cast<char16_t>(code);
    for (const std::u16string_view head : before) {
      for (const std::u16string_view tail : after) {
        std::u16string text(head);
        text += unit;
        text += tail;
        comparison.Check(text);
      }
    }
  }
  EXPECT_EQ(comparison.Differing(), 0) << "of " << comparison.Checked();
}

// Texts of 8 to 33 units, which the formatter may case eight units at a time: every ASCII unit
// and a few beyond it, at every position of backgrounds of lower-case, capitalised and mixed
// words, so that it stands at every lane, before and after a block's edge, first in a word and
// inside one.
TEST(NamesTitleCaseTables, EveryAsciiUnitAtEveryPlaceOfLongerTextsMatchesIcu) {
  const std::u16string_view backgrounds[] = {
      u"abcdefghijklmnopqrstuvwxyzabcdefg", u"ab cd ef gh ij kl mn op qr st uv w",
      u"Dark Slate Gray Of The Lost Lions", u"o'brien 3rd 'tis van-der x_y z.q r",
      u"ABC def GHI jkl MnO pQr sT u V w X"};
  std::vector<char16_t> units;
  for (char16_t unit = 0; unit < 0x80; ++unit) units.push_back(unit);
  for (const char16_t unit :
       {u'\u00E9', u'\u00C9', u'\u01C6', u'\u1E9E', u'\u0400', char16_t{0xD800}}) {
    units.push_back(unit);
  }
  Comparison comparison;
  for (const std::u16string_view background : backgrounds) {
    for (std::size_t length = 8; length <= background.size(); ++length) {
      const std::u16string_view text = background.substr(0, length);
      comparison.Check(text);
      for (std::size_t at = 0; at < length; ++at) {
        for (const char16_t unit : units) {
          std::u16string changed(text);
          changed[at] = unit;
          comparison.Check(changed);
        }
      }
    }
  }
  EXPECT_EQ(comparison.Differing(), 0) << "of " << comparison.Checked();
}

TEST(NamesTitleCaseTables, EveryListEntryMatchesIcu) {
  Comparison comparison;
  for (const auto& [name, generator] : AllGenerators()) {
    for (const auto& format : generator->DefinitionFormats()) {
      for (const Alternative& alternative : format->Formats()) {
        for (const auto& part : alternative.Item2()) {
          for (const auto& [key, list] : part->Source()) {
            for (const std::u16string& entry : list) comparison.Check(entry);
          }
        }
      }
    }
  }
  EXPECT_GT(comparison.Checked(), 10000);
  EXPECT_EQ(comparison.Differing(), 0) << "of " << comparison.Checked();
}

// Every generator in turn, with no type and with each type it offers.
TEST(NamesTitleCaseTables, AMillionGeneratedNamesMatchIcu) {
  const auto generators = AllGenerators();
  struct Case {
    const Definition* generator;
    std::optional<std::u16string_view> type;
  };
  std::vector<Case> cases;
  for (const auto& [name, generator] : generators) {
    cases.push_back({generator.get(), std::nullopt});
    for (const std::u16string& type : generator->SupportedTypes()) {
      cases.push_back({generator.get(), type});
    }
  }
  auto random = std::make_shared<Random>(24);
  Comparison comparison;
  for (int i = 0; i < 1000000; ++i) {
    const Case& c = cases[static_cast<std::size_t>(i) % cases.size()];
    comparison.Check(c.generator->Generate(random, nullptr, c.type));
  }
  EXPECT_EQ(comparison.Differing(), 0) << "of " << comparison.Checked();
}

}  // namespace
}  // namespace Wordloom::Scripts
