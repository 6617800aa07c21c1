// Pins the exact names that seeded draws give, so that a faster walk or draw that changes a
// single name, or the number of draws behind it, fails here. The hashes were taken from the
// straightforward implementation (string keys, weights subtracted one by one).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "names/corpora/person/complex_person_name_generator.h"
#include "names/corpora/person/simple_person_name_generator.h"
#include "names/engine/enums.h"
#include "names/engine/part_definition.h"
#include "names/engine/random.h"

namespace Wordloom::Scripts {
namespace {

using ModernNameGenerators::ComplexPersonNameGenerator;
using ModernNameGenerators::MakeForenameSource;
using ModernNameGenerators::SimplePersonNameGenerator;

constexpr int kNames = 10000;

// FNV-1a over the code units, one separator after each name.
class NameHash {
 public:
  void Add(std::u16string_view name) {
    for (const char16_t unit : name) Mix(unit);
    Mix(0xFFFF);
  }
  void AddCount(std::uint64_t count) {
    for (int shift = 0; shift < 64; shift += 16) Mix(static_cast<char16_t>(count >> shift));
  }
  std::uint64_t Value() const { return m_value; }

 private:
  void Mix(char16_t unit) {
    m_value ^= unit;
    m_value *= 0x100000001B3ULL;
  }
  std::uint64_t m_value = 0xCBF29CE484222325ULL;
};

// Passes the draws of a seeded generator through the interface and counts them, so that the
// path for a caller's own generator is pinned too, with its number of draws.
class CountingRandom final : public IRandom {
 public:
  explicit CountingRandom(std::uint64_t seed) : m_inner(seed) {}
  std::int32_t Next(std::int32_t maxExclusive) override {
    ++m_ints;
    return m_inner.Next(maxExclusive);
  }
  double NextDouble() override {
    ++m_doubles;
    return m_inner.NextDouble();
  }
  std::uint64_t Ints() const { return m_ints; }
  std::uint64_t Doubles() const { return m_doubles; }

 private:
  Random m_inner;
  std::uint64_t m_ints = 0;
  std::uint64_t m_doubles = 0;
};

PartDefinition::WordList ForenameList(Origin origin) {
  return *MakeForenameSource().Find(ToString(origin));
}

// A long list: every forename of three origins, then pairs of them joined, as a list of a
// given size would be made from a smaller pool.
PartDefinition::WordList LongList(std::size_t size) {
  PartDefinition::WordList pool;
  for (const Origin origin : {Origin::American, Origin::Italian, Origin::Japanese}) {
    for (auto& word : ForenameList(origin)) pool.push_back(std::move(word));
  }
  PartDefinition::WordList words(pool.begin(), pool.begin() + std::min(size, pool.size()));
  Random pick(99);
  while (words.size() < size) {
    words.push_back(
        pool[static_cast<std::size_t>(pick.Next(static_cast<std::int32_t>(pool.size())))] +
        pool[static_cast<std::size_t>(pick.Next(static_cast<std::int32_t>(pool.size())))]);
  }
  return words;
}

struct PartCase {
  const char* name;
  PartDefinition::WordList words;
  Mode mode;
  std::int32_t maxLength;
  std::int32_t order;
  std::uint64_t expected;
};

std::uint64_t HashPart(const PartCase& c, std::uint64_t seed) {
  PartDefinition::SourceMap source;
  source.Add(u"List", c.words);
  PartDefinition part(std::move(source), c.mode, c.maxLength, MarkovMode::Word, c.order);
  auto random = std::make_shared<Random>(seed);
  NameHash hash;
  for (int i = 0; i < kNames; ++i) hash.Add(part.GeneratePart(random, u"List"));
  return hash.Value();
}

TEST(NamesGolden, SeededPartsGiveTheSameNames) {
  const PartDefinition::WordList american = ForenameList(Origin::American);
  const PartDefinition::WordList japanese = ForenameList(Origin::Japanese);
  const PartDefinition::WordList thousand = LongList(1000);
  const PartDefinition::WordList tenThousand = LongList(10000);
  const PartCase cases[] = {
      {"american order 0", american, Mode::Markov, 12, 0, 8249151014379504509ULL},
      {"american order 1", american, Mode::Markov, 12, 1, 14933237891991769091ULL},
      {"american order 2", american, Mode::Markov, 12, 2, 5080023030504831336ULL},
      {"american order 3", american, Mode::Markov, 12, 3, 11011865644953085125ULL},
      {"american order 4", american, Mode::Markov, 12, 4, 13692494330678934285ULL},
      {"american order 2 max 6", american, Mode::Markov, 6, 2, 7233663527948825868ULL},
      {"japanese order 2", japanese, Mode::Markov, 12, 2, 2892038139008932439ULL},
      {"japanese order 3", japanese, Mode::Markov, 10, 3, 10940429303215055046ULL},
      {"1k order 1", thousand, Mode::Markov, 12, 1, 12101116505165670556ULL},
      {"1k order 2", thousand, Mode::Markov, 12, 2, 4295660354536830407ULL},
      {"10k order 2", tenThousand, Mode::Markov, 12, 2, 16938531637010678911ULL},
      {"10k order 4", tenThousand, Mode::Markov, 16, 4, 647312374358000612ULL},
      {"short words order 5",
       {u"ab", u"abcde", u"abcdefg", u"x", u"", u"abcdex"},
       Mode::Markov,
       12,
       5,
       14775799609289543832ULL},
      {"mixed case order 2",
       {u"Anna", u"\u00C5SA", u"\u00C9mile", u"\u0130pek", u"OLGA", u"Bj\u00F6rn", u"\u00C5ke"},
       Mode::Markov,
       12,
       2,
       6391713497397128863ULL},
      {"american items", american, Mode::Item, 12, 2, 10683745047407939837ULL},
      {"10k items", tenThousand, Mode::Item, 12, 2, 14792210610211232986ULL},
      {"american either", american, Mode::MarkovOrItem, 12, 2, 7855533249926157352ULL},
  };
  for (const PartCase& c : cases) {
    EXPECT_EQ(HashPart(c, 2024), c.expected) << c.name;
  }
}

// The whole generators, with a list drawn when the type is missing or unknown.
TEST(NamesGolden, SeededGeneratorsGiveTheSameNames) {
  SimplePersonNameGenerator forenames;
  ComplexPersonNameGenerator people;
  struct Case {
    const char* name;
    const Definition& definition;
    std::optional<std::u16string_view> type;
    std::uint64_t expected;
  };
  const Case cases[] = {
      {"forenames, American", forenames, ToString(Origin::American), 14899409509419783743ULL},
      {"forenames, any list", forenames, std::nullopt, 270774860089915199ULL},
      {"forenames, unknown type", forenames, u"Martian", 12082794545604342003ULL},
      {"people, Vietnamese", people, ToString(Origin::Vietnamese), 12591847675841141677ULL},
  };
  for (const Case& c : cases) {
    auto random = std::make_shared<Random>(77);
    NameHash hash;
    for (int i = 0; i < kNames; ++i) hash.Add(c.definition.Generate(random, nullptr, c.type));
    EXPECT_EQ(hash.Value(), c.expected) << c.name;
  }
}

// A caller's own generator object: the same names and the same number of draws of each kind.
TEST(NamesGolden, CallersGeneratorGetsTheSameNamesAndDraws) {
  struct Case {
    const char* name;
    Mode mode;
    std::int32_t order;
    std::uint64_t expected;
  };
  const Case cases[] = {
      {"markov order 2", Mode::Markov, 2, 3314457911257943494ULL},
      {"markov order 3", Mode::Markov, 3, 110330439093554559ULL},
      {"either", Mode::MarkovOrItem, 2, 8528038744904121616ULL},
  };
  for (const Case& c : cases) {
    PartDefinition part(MakeForenameSource(), c.mode, 12, MarkovMode::Word, c.order);
    auto random = std::make_shared<CountingRandom>(5);
    NameHash hash;
    for (int i = 0; i < kNames; ++i) {
      hash.Add(part.GeneratePart(
          random, i % 3 == 0 ? std::nullopt : std::optional(ToString(Origin::Irish))));
    }
    hash.AddCount(random->Ints());
    hash.AddCount(random->Doubles());
    EXPECT_EQ(hash.Value(), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace Wordloom::Scripts
