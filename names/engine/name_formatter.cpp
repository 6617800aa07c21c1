#include "names/engine/name_formatter.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "names/engine/detail/title_case.h"

namespace Wordloom::Scripts {

namespace {

constexpr char16_t kApostrophe = u'\'';

bool IsLetter(int8_t category) {
  return category == U_UPPERCASE_LETTER || category == U_LOWERCASE_LETTER ||
         category == U_TITLECASE_LETTER || category == U_MODIFIER_LETTER ||
         category == U_OTHER_LETTER;
}

// Digits and other numbers, combining marks, private-use, surrogate and unassigned characters
// belong to a word; spaces, controls, punctuation (but the straight apostrophe, handled by the
// caller) and symbols end it.
bool IsWordSeparator(int8_t category) {
  switch (category) {
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_CONNECTOR_PUNCTUATION:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_OTHER_PUNCTUATION:
    case U_MATH_SYMBOL:
    case U_CURRENCY_SYMBOL:
    case U_MODIFIER_SYMBOL:
    case U_OTHER_SYMBOL:
      return true;
    default:
      return false;
  }
}

// The first letter of a word: upper case, but the four Latin digraph groups take their
// title-case form (DŽ/Dž/dž -> Dž and so on).
UChar32 TitleLetter(UChar32 c) {
  if (c >= 0x01C4 && c <= 0x01C6) return 0x01C5;
  if (c >= 0x01C7 && c <= 0x01C9) return 0x01C8;
  if (c >= 0x01CA && c <= 0x01CC) return 0x01CB;
  if (c >= 0x01F1 && c <= 0x01F3) return 0x01F2;
  return u_toupper(c);
}

// Appends code point `c` mapped by `map`, keeping the original when the mapping would change
// the number of code units (simple mappings do not, but the length is part of the contract).
template <class Map>
void AppendMapped(std::u16string& out, UChar32 c, Map map) {
  const UChar32 mapped = map(c);
  const UChar32 chosen = U16_LENGTH(mapped) == U16_LENGTH(c) ? mapped : c;
  if (U16_LENGTH(chosen) == 1) {
    out.push_back(static_cast<char16_t>(chosen));
  } else {
    out.push_back(static_cast<char16_t>(U16_LEAD(chosen)));
    out.push_back(static_cast<char16_t>(U16_TRAIL(chosen)));
  }
}

void AppendStretch(std::u16string& out, std::u16string_view text, std::size_t begin,
                   std::size_t end, bool lower) {
  if (!lower) {
    out.append(text.substr(begin, end - begin));
    return;
  }
  std::size_t i = begin;
  while (i < end) {
    UChar32 c;
    U16_NEXT(text.data(), i, end, c);
    AppendMapped(out, c, [](UChar32 x) { return u_tolower(x); });
  }
}

// What title casing needs of one code unit, for the units that names are made of: Latin
// letters with their marks, as far as Latin Extended-B, and Latin Extended Additional. Every
// entry is worked out by the rules above, with ICU, once; a text with any other unit takes ICU
// throughout.
class UnitTable {
 public:
  // In this order, so that one comparison tells a letter.
  enum Kind : std::uint8_t { kSeparator, kInWord, kWordApostrophe, kLetter, kLowerLetter };
  struct Unit {
    char16_t title;
    char16_t lower;
    Kind kind;
  };

  UnitTable() {
    for (std::size_t i = 0; i < kSize; ++i) {
      const char16_t unit = i < kLowEnd ? static_cast<char16_t>(i)
                                        : static_cast<char16_t>(kHighBegin + (i - kLowEnd));
      m_units[i] = Describe(unit);
    }
  }

  // Every unit of `text` is in the table. One pass of plain arithmetic without a way out, which
  // the compiler turns into wide compares.
  static bool HoldsAll(std::u16string_view text) {
    unsigned outside = 0;
    for (const char16_t unit : text) {
      outside |= static_cast<unsigned>(unit >= kLowEnd) &
                 static_cast<unsigned>(static_cast<std::uint16_t>(unit - kHighBegin) >= kHighSize);
    }
    return outside == 0;
  }
  // For a unit that the table holds.
  const Unit& operator[](char16_t unit) const {
    return m_units[unit < kLowEnd ? unit : kLowEnd + (unit - kHighBegin)];
  }

 private:
  static constexpr std::size_t kLowEnd = 0x0250;
  static constexpr std::size_t kHighBegin = 0x1E00;
  static constexpr std::size_t kHighSize = 0x0100;
  static constexpr std::size_t kSize = kLowEnd + kHighSize;

  // A unit of the table is a whole code point, and a mapping that would leave the BMP keeps
  // the unit, as AppendMapped does.
  static char16_t Mapped(char16_t unit, UChar32 mapped) {
    return U16_LENGTH(mapped) == 1 ? static_cast<char16_t>(mapped) : unit;
  }

  static Unit Describe(char16_t unit) {
    const auto category = static_cast<int8_t>(u_charType(unit));
    Kind kind = kInWord;
    if (category == U_LOWERCASE_LETTER) {
      kind = kLowerLetter;
    } else if (IsLetter(category)) {
      kind = kLetter;
    } else if (unit == kApostrophe) {
      kind = kWordApostrophe;
    } else if (IsWordSeparator(category)) {
      kind = kSeparator;
    }
    return Unit{Mapped(unit, TitleLetter(unit)), Mapped(unit, u_tolower(unit)), kind};
  }

  std::array<Unit, kSize> m_units{};
};

const UnitTable& Units() {
  static const UnitTable s_units;
  return s_units;
}

// The rules of TitleCaseByIcu over the table, for a text that it holds. A stretch is lowered
// from the first lower-case letter on, which then lowers what came before it in the stretch;
// everything after an apostrophe is lowered. Mappings keep the length, so it works in place
// and writes only the units of words.
void TitleCaseInPlace(const UnitTable& table, std::u16string& text) {
  using Kind = UnitTable::Kind;
  char16_t* const units = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const UnitTable::Unit& first = table[units[i]];
    if (first.kind < Kind::kLetter) {
      ++i;
      continue;
    }
    units[i++] = first.title;
    if (first.kind != Kind::kLowerLetter) {
      // Copied as it is up to the first lower-case letter, which lowers what came before it
      // in the stretch, or up to an apostrophe.
      const std::size_t stretch = i;
      for (; i < n; ++i) {
        const UnitTable::Unit& unit = table[units[i]];
        if (unit.kind == Kind::kSeparator) break;
        if (unit.kind == Kind::kLowerLetter) {
          for (std::size_t j = stretch; j < i; ++j) units[j] = table[units[j]].lower;
          break;
        }
        if (unit.kind == Kind::kWordApostrophe) break;
      }
    }
    // Lowered to the end of the word.
    for (; i < n; ++i) {
      const UnitTable::Unit& unit = table[units[i]];
      if (unit.kind == Kind::kSeparator) break;
      units[i] = unit.lower;
    }
  }
}

#if defined(__SSE2__)
// Most names are ASCII, start every word with a letter and hold no capital after it (a chain's
// lower-case words, a list's capitalised ones). For them the rules only raise a lower-case
// letter that follows a separator, which eight units at a time find without a branch on the
// text: the loop of the rules mispredicts at the end of every word, which costs about as much
// as the rest of a short name. Returns false, changing nothing, for any other text, for text
// shorter than eight units and for text longer than 32.
class PlainAscii {
 public:
  static bool TitleCase(std::u16string& text) {
    const std::size_t n = text.size();
    if (n < kLanes || n > kMost) return false;
    char16_t* const units = text.data();
    // Whole blocks of eight from the start, and a last block that ends with the text and may
    // overlap the one before it; every block is read before any is written.
    const std::size_t blocks = (n + kLanes - 1) / kLanes;
    std::size_t at[kMost / kLanes];
    __m128i raised[kMost / kLanes];
    int faults = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
      at[b] = b + 1 < blocks ? b * kLanes : n - kLanes;
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + at[b]));
      const __m128i before =
          at[b] == 0 ? _mm_set1_epi16(-1) : _mm_set1_epi16(IsSeparator(units[at[b] - 1]) ? -1 : 0);
      raised[b] = Block(c, before, faults);
    }
    if (faults != 0) return false;
    for (std::size_t b = 0; b < blocks; ++b) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(units + at[b]), raised[b]);
    }
    return true;
  }

 private:
  static constexpr std::size_t kLanes = 8;
  static constexpr std::size_t kMost = 4 * kLanes;

  static bool IsSeparator(char16_t c) {
    const auto letter = static_cast<char16_t>(c | 0x20);
    return !(letter >= u'a' && letter <= u'z') && !(c >= u'0' && c <= u'9') && c != kApostrophe;
  }
  // The lanes whose unit lies in [first, first + count).
  static __m128i Within(__m128i c, char16_t first, char16_t count) {
    const __m128i offset = _mm_sub_epi16(c, _mm_set1_epi16(static_cast<short>(first)));
    return _mm_cmpeq_epi16(_mm_subs_epu16(offset, _mm_set1_epi16(static_cast<short>(count - 1))),
                           _mm_setzero_si128());
  }
  // The block with its word-starting lower-case letters raised; `before` is all ones when the
  // unit before the block ends a word. Adds to `faults` where the block is not plain ASCII.
  static __m128i Block(__m128i c, __m128i before, int& faults) {
    const __m128i lower = Within(c, u'a', 26);
    const __m128i upper = Within(c, u'A', 26);
    const __m128i inWord =
        _mm_or_si128(Within(c, u'0', 10), _mm_cmpeq_epi16(c, _mm_set1_epi16(kApostrophe)));
    const __m128i separator =
        _mm_cmpeq_epi16(_mm_or_si128(_mm_or_si128(lower, upper), inWord), _mm_setzero_si128());
    const __m128i startsWord =
        _mm_or_si128(_mm_slli_si128(separator, 2), _mm_srli_si128(before, 14));
    const __m128i beyondAscii = _mm_cmpeq_epi16(_mm_srli_epi16(c, 7), _mm_setzero_si128());
    faults |= _mm_movemask_epi8(_mm_andnot_si128(startsWord, upper)) |
              _mm_movemask_epi8(_mm_and_si128(startsWord, inWord)) |
              (_mm_movemask_epi8(beyondAscii) ^ 0xFFFF);
    return _mm_xor_si128(c, _mm_and_si128(_mm_and_si128(startsWord, lower), _mm_set1_epi16(0x20)));
  }
};
#else
class PlainAscii {
 public:
  static bool TitleCase(std::u16string&) { return false; }
};
#endif

}  // namespace

namespace detail {

std::u16string TitleCaseByIcu(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    std::size_t next = i;
    UChar32 c;
    U16_NEXT(text.data(), next, n, c);
    const auto category = static_cast<int8_t>(u_charType(c));
    if (!IsLetter(category)) {
      out.append(text.substr(i, next - i));
      i = next;
      continue;
    }

    AppendMapped(out, c, TitleLetter);
    i = next;
    // The rest of the word is lowered only if the word holds a lower-case letter, so acronyms
    // keep their capitals; after an apostrophe everything is lowered.
    std::size_t stretch = i;
    bool hasLowerCase = category == U_LOWERCASE_LETTER;
    while (i < n) {
      next = i;
      U16_NEXT(text.data(), next, n, c);
      const auto inner = static_cast<int8_t>(u_charType(c));
      if (IsLetter(inner)) {
        if (inner == U_LOWERCASE_LETTER) hasLowerCase = true;
        i = next;
      } else if (c == kApostrophe) {
        i = next;
        AppendStretch(out, text, stretch, i, hasLowerCase);
        stretch = i;
        hasLowerCase = true;
      } else if (!IsWordSeparator(inner)) {
        i = next;
      } else {
        break;
      }
    }
    AppendStretch(out, text, stretch, i, hasLowerCase);
  }
  return out;
}

}  // namespace detail

std::u16string NameFormatter::ToTitleCase(std::u16string_view text) {
  return ToTitleCase(std::u16string(text));
}

std::u16string NameFormatter::ToTitleCase(std::u16string&& text) {
  if (PlainAscii::TitleCase(text)) return std::move(text);
  if (!UnitTable::HoldsAll(text)) return detail::TitleCaseByIcu(text);
  TitleCaseInPlace(Units(), text);
  return std::move(text);
}

}  // namespace Wordloom::Scripts
