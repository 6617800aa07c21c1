#pragma once

#include <string>
#include <string_view>

namespace Wordloom::Scripts {

// Tells whether a name holds an English obscenity or slur, so that a caller who shows names to
// people can draw again. Generators never filter: chains over real names make such a word now
// and then, and a seeded draw must give the same name with or without a filter.
//
// How a name is read:
// - Words are the runs of letters; everything else (blanks, hyphens, apostrophes, digits,
//   punctuation) separates them, so "Ann-Cunt", "Jean Shitty" and "O'Fuck3" are caught.
// - Case and accents are ignored: letters are case-folded and decomposed, combining marks
//   dropped, and the few Latin letters that do not decompose are spelled out (ø as o, æ as ae,
//   ß as ss, ł as l, ...), so "FÜCK" and "Çunt" read as "fuck" and "cunt".
// - Only the start of a word is looked at: a blocked word inside another word is left alone
//   ("Scunthorpe", "Bassett", "Essex").
//
// How an entry of the blocklist matches a word, decided per entry:
// - most entries match any word that begins with them ("shit" catches "Shitara", "Shithead");
// - short entries that begin many real names match only the whole word, a listed plural being
//   an entry of its own ("anus" but not "Anushka", "ass" but not "Assisi", "coon" but not
//   "Coonan", "jap" but not "Japan", "nig" but not "Nigel");
// - a word that begins with a real word on the allow-list is not caught by the entries that
//   this real word begins with ("cockatoo", "cocker", "arsenic", "Arsène", "Penistone",
//   "Clitheroe", "farthing").
// Forenames that are also slang ("Dick", "Fanny", "Willy", "Randy") are names and are not
// listed.
class NameFilter {
 public:
  // How often DrawClean draws at most.
  static constexpr int kAttempts = 10;

  static bool IsBlocked(std::u16string_view name) { return !BlockedWord(name).empty(); }

  // The blocklist entry that the first caught word of `name` matches, or the empty string.
  static std::u16string BlockedWord(std::u16string_view name);

  // Calls `draw` (returning a name) until a name holds no blocked word, at most `attempts`
  // times in all, and returns the last name drawn: when every draw is blocked, the last one is
  // kept, so a caller always gets a name. `draw` is called at least once.
  template <class Draw>
  static std::u16string DrawClean(Draw&& draw, int attempts = kAttempts) {
    std::u16string name = draw();
    for (int drawn = 1; drawn < attempts && IsBlocked(name); ++drawn) name = draw();
    return name;
  }
};

}  // namespace Wordloom::Scripts
