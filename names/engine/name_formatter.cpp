#include "names/engine/name_formatter.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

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

}  // namespace

std::u16string NameFormatter::ToTitleCase(std::u16string_view text) {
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

}  // namespace Wordloom::Scripts
