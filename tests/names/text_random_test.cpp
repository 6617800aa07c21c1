#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "names/engine/detail/lower_case.h"
#include "names/engine/detail/ordered_map.h"
#include "names/engine/random.h"
#include "names/engine/text.h"

namespace Wordloom::Scripts {
namespace {

using detail::OrderedMap;
using detail::ToLowerInvariant;

TEST(NamesText, Utf8RoundTripsEveryEncodingLength) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"aaron", u"aaron"},
      {"agn\xC3\xA8s", u"agn\u00E8s"},        // two-byte letter
      {"B\xE1\xBA\xA3o An", u"B\u1EA3o An"},  // three-byte letter
      {"\xF0\x9F\x98\x80!", u"\U0001F600!"},  // four bytes, a surrogate pair
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromUtf8(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
}

TEST(NamesText, MalformedInputIsRejected) {
  const std::string badUtf8[] = {
      "\x80",              // stray continuation byte
      "ab\xC3",            // truncated sequence
      "\xC3(",             // lead byte without continuation
      "\xC0\xAF",          // overlong '/'
      "\xED\xA0\x80",      // encoded surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xFF",
  };
  for (const std::string& bad : badUtf8) EXPECT_THROW(FromUtf8(bad), std::invalid_argument);
  EXPECT_THROW(ToUtf8(std::u16string(1, u'\xD800')), std::invalid_argument);
  EXPECT_THROW(ToUtf8(std::u16string(1, u'\xDC00')), std::invalid_argument);
  const std::u16string loneHigh = std::u16string(u"a").append(1, u'\xD83D').append(u"b");
  EXPECT_THROW(ToUtf8(loneHigh), std::invalid_argument);
}

TEST(NamesText, InvariantLowerCasingKeepsEveryCodeUnit) {
  EXPECT_EQ(ToLowerInvariant(u"ANNA"), u"anna");
  EXPECT_EQ(ToLowerInvariant(u"\u00C2n Di\u1EC6U \u00C1I"), u"\u00E2n di\u1EC7u \u00E1i");
  // No Turkish rule: dotted capital I lowers to plain i.
  EXPECT_EQ(ToLowerInvariant(u"\u0130I"), u"ii");
  // Punctuation, digits and lone surrogates stay as they are.
  const std::u16string odd = u"o'Neil-2 " + std::u16string(1, u'\xD800');
  EXPECT_EQ(ToLowerInvariant(odd), u"o'neil-2 " + std::u16string(1, u'\xD800'));
}

TEST(NamesRandom, SeededObjectsRepeatAndStayInRange) {
  Random a(42);
  Random b(42);
  Random c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t bound = 1 + i % 17;
    const std::int32_t x = a.Next(bound);
    EXPECT_EQ(x, b.Next(bound));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, bound);
    differs |= x != c.Next(bound);
    const double r = a.NextDouble();
    EXPECT_EQ(r, b.NextDouble());
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
    c.NextDouble();
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Next(1), 0);
}

TEST(NamesRandom, ClockSeededObjectsMadeBackToBackDiffer) {
  // The match makes a fresh object for every name, often within one clock tick.
  std::set<std::uint64_t> firstDraws;
  for (int i = 0; i < 50; ++i) {
    Random random;
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; ++k)
      bits = (bits << 16) ^ static_cast<std::uint64_t>(random.Next(65536));
    firstDraws.insert(bits);
  }
  EXPECT_EQ(firstDraws.size(), 50u);
}

TEST(NamesRandom, NonPositiveBoundIsAnError) {
  Random random(1);
  EXPECT_THROW(random.Next(0), std::invalid_argument);
  EXPECT_THROW(random.Next(-3), std::invalid_argument);
}

TEST(NamesOrderedMap, KeepsFirstAdditionOrderPastTheIndexThreshold) {
  OrderedMap<std::u16string, int> map;
  const std::u16string keys[] = {u"z", u"b", u"y", u"a", u"x", u"c", u"w",
                                 u"d", u"v", u"e", u"u", u"f", u"t", u"g"};
  int value = 0;
  for (const auto& key : keys) map.Add(key, value++);
  ASSERT_EQ(map.size(), std::size(keys));
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    EXPECT_EQ(map.EntryAt(i).first, keys[i]);
    EXPECT_EQ(map.PositionOf(std::u16string_view(keys[i])), i);
    ASSERT_NE(map.Find(keys[i]), nullptr);
    EXPECT_EQ(*map.Find(keys[i]), static_cast<int>(i));
  }
  EXPECT_EQ(map.Find(std::u16string_view(u"Z")), nullptr);  // case-sensitive
  EXPECT_THROW(map.Add(u"y", 99), std::invalid_argument);
  EXPECT_FALSE(map.TryAdd(u"a", 99));
  EXPECT_EQ(*map.Find(u"a"), 3);
  EXPECT_TRUE(map.TryAdd(u"new", 99));
  EXPECT_EQ(map.EntryAt(map.size() - 1).first, u"new");
}

// Keys are compared in blocks of four units and then unit by unit: a difference in any unit
// of any block or of the tail, or in the length alone, must keep two keys apart.
TEST(NamesOrderedMap, KeysDifferingInAnyOneUnitStayApart) {
  const detail::TextEqual equal;
  for (std::size_t length = 0; length <= 10; ++length) {
    std::u16string key;
    for (std::size_t i = 0; i < length; ++i) key.push_back(static_cast<char16_t>(u'a' + i));
    EXPECT_TRUE(equal(key, std::u16string(key))) << length;
    EXPECT_FALSE(equal(key, key + u'a')) << length;
    for (std::size_t i = 0; i < length; ++i) {
      for (const char16_t other : {u'A', static_cast<char16_t>(key[i] + 0x100)}) {
        std::u16string changed = key;
        changed[i] = other;
        EXPECT_FALSE(equal(key, changed)) << length << " at " << i;
        EXPECT_FALSE(equal(changed, key)) << length << " at " << i;
      }
    }
  }
}

}  // namespace
}  // namespace Wordloom::Scripts
