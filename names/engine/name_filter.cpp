/*
 * Folds a name into lower-case words without accents and reports the first blocked entry that one
 * of them matches, or an empty string when there is none. Each word is looked up among the entries
 * that share its first letter. An entry matches either the whole word or its beginning, and a list
 * of real words overrides matches of the second kind only. The tables are constant and the letter
 * index is built once, so calls share no changing state.
 */
#include "names/engine/name_filter.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace Wordloom::Scripts {

namespace {

// Start catches each word that begins with the entry, Whole only the word itself. A Whole entry
// therefore needs its other forms listed separately, as "crap" and "crappy" are.
enum class Match { Start, Whole };

// The word must begin with a letter from a to z, since EntriesByLetter computes an index from its
// first unit without a check.
struct Entry {
  std::u16string_view word;
  Match match;
};

constexpr Match S = Match::Start;
constexpr Match W = Match::Whole;

// Lower case, a to z only: names are folded to that before they are compared.
constexpr Entry kBlocked[] = {
    // Sexual and excretory obscenities.
    {u"anal", S},
    {u"anus", W},
    {u"arse", S},
    {u"ass", W},
    {u"asses", W},
    {u"asshat", S},
    {u"asshole", S},
    {u"asswipe", S},
    {u"bellend", S},
    {u"blowjob", S},
    {u"bollock", S},
    {u"boner", S},
    {u"boob", W},
    {u"boobies", W},
    {u"boobs", W},
    {u"bugger", S},
    {u"bullshit", S},
    {u"butthole", S},
    {u"buttplug", S},
    {u"clit", S},
    {u"cock", S},
    {u"crap", W},
    {u"crappy", W},
    {u"cum", W},
    {u"cumshot", S},
    {u"cumslut", S},
    {u"cunnilingus", S},
    {u"cunt", S},
    {u"dickhead", S},
    {u"dildo", S},
    {u"dipshit", S},
    {u"douchebag", S},
    {u"dumbass", S},
    {u"ejaculat", S},
    {u"fart", S},
    {u"fatass", S},
    {u"felch", S},
    {u"fellat", S},
    {u"fuck", S},
    {u"handjob", S},
    {u"horny", W},
    {u"horseshit", S},
    {u"incest", S},
    {u"jerkoff", S},
    {u"jizz", S},
    {u"knobend", S},
    {u"knobhead", S},
    {u"masturbat", S},
    {u"milf", W},
    {u"minge", W},
    {u"motherfuck", S},
    {u"nonce", W},
    {u"orgasm", S},
    {u"orgy", W},
    {u"paedo", W},
    {u"paedophil", S},
    {u"pedo", W},
    {u"pedophil", S},
    {u"penis", S},
    {u"phuck", S},
    {u"piss", S},
    {u"poop", W},
    {u"porn", S},
    {u"prick", W},
    {u"pricks", W},
    {u"pube", W},
    {u"pubes", W},
    {u"pussy", S},
    {u"quim", W},
    {u"rape", W},
    {u"raped", W},
    {u"rapes", W},
    {u"rapist", S},
    {u"rimjob", S},
    {u"schlong", S},
    {u"scrotum", S},
    {u"shit", S},
    {u"skank", S},
    {u"slag", W},
    {u"slags", W},
    {u"slut", S},
    {u"smegma", S},
    {u"sodomi", S},
    {u"sodomy", S},
    {u"sperm", S},
    {u"spunk", W},
    {u"testicle", S},
    {u"tits", W},
    {u"titties", W},
    {u"titty", W},
    {u"tosser", W},
    {u"turd", W},
    {u"turds", W},
    {u"twat", S},
    {u"vagina", S},
    {u"wank", S},
    {u"whore", S},
    // Slurs: of descent and colour.
    {u"beaner", W},
    {u"beaners", W},
    {u"blackskin", S},
    {u"boong", W},
    {u"brownskin", S},
    {u"chink", W},
    {u"chinks", W},
    {u"coon", W},
    {u"coons", W},
    {u"dago", W},
    {u"dagos", W},
    {u"darkie", W},
    {u"darkies", W},
    {u"darky", W},
    {u"golliwog", S},
    {u"gollywog", S},
    {u"gook", W},
    {u"gooks", W},
    {u"gyppo", W},
    {u"heeb", W},
    {u"honkey", W},
    {u"honkies", W},
    {u"honky", W},
    {u"injun", W},
    {u"jap", W},
    {u"japs", W},
    {u"jigaboo", S},
    {u"juden", S},
    {u"kaffir", S},
    {u"kike", W},
    {u"kikes", W},
    {u"kraut", W},
    {u"krauts", W},
    {u"negress", S},
    {u"negro", S},
    {u"nig", W},
    {u"nigga", S},
    {u"nigger", S},
    {u"nignog", S},
    {u"nigs", W},
    {u"paki", W},
    {u"pakis", W},
    {u"pickaninny", S},
    {u"pikey", S},
    {u"polack", S},
    {u"raghead", S},
    {u"redskin", S},
    {u"spic", W},
    {u"spics", W},
    {u"squaw", S},
    {u"towelhead", S},
    {u"wetback", S},
    {u"whiteskin", S},
    {u"wog", W},
    {u"wogs", W},
    {u"wop", W},
    {u"wops", W},
    {u"yellowskin", S},
    {u"yid", W},
    {u"yids", W},
    {u"zipperhead", S},
    // Slurs: of sex, gender and disability; hatred.
    {u"dyke", W},
    {u"dykes", W},
    {u"fag", W},
    {u"faggot", S},
    {u"faggy", W},
    {u"fags", W},
    {u"gimp", S},
    {u"hitler", S},
    {u"homo", W},
    {u"homos", W},
    {u"lesbo", W},
    {u"mongoloid", S},
    {u"nazi", W},
    {u"nazis", W},
    {u"poof", W},
    {u"poofter", S},
    {u"retard", S},
    {u"shemale", S},
    {u"spastic", S},
    {u"spaz", S},
    {u"tranny", W},
    {u"trannies", W},
};

// Real words and places (folded as names are) that begin with an entry matched at the start of
// a word: a word that begins with one of them is not caught by the entries that the real word
// itself begins with. "Pörnbach", "Analong" and "analcime" stand in the library's own lists.
constexpr std::u16string_view kAllowed[] = {
    u"analcim",    u"analects", u"analemma",  u"analg",     u"analog",    u"analong",
    u"analy",      u"arsen",    u"clitheroe", u"cockade",   u"cockatiel", u"cockatoo",
    u"cockatrice", u"cockayne", u"cockburn",  u"cocker",    u"cockfield", u"cockle",
    u"cockney",    u"cockpit",  u"cockroach", u"cockscomb", u"cocktail",  u"farth",
    u"negroni",    u"niggard",  u"penistone", u"pissarro",  u"pornbach",  u"pornic",
    u"retardant",  u"slutsk",   u"wankel",
};

// Latin letters (already case-folded) that canonical decomposition keeps whole.
std::u16string_view SpelledOut(UChar32 c) {
  // Unlike é, which decomposes into e and a mark, a letter such as ł stays one code point; left
  // alone it would never equal the plain l of an entry. Only lower-case forms are listed because
  // the caller folds case first. An empty result tells the caller to treat the character like any
  // other.
  switch (c) {
    case 0x00DF:
      return u"ss";  // ß
    case 0x00E6:
      return u"ae";  // æ
    case 0x00F0:
      return u"d";  // ð
    case 0x00F8:
      return u"o";  // ø
    case 0x00FE:
      return u"th";  // þ
    case 0x0111:
      return u"d";  // đ
    case 0x0127:
      return u"h";  // ħ
    case 0x0131:
      return u"i";  // dotless i
    case 0x0142:
      return u"l";  // ł
    case 0x0153:
      return u"oe";  // œ
    case 0x017F:
      return u"s";  // long s
    default:
      return {};
  }
}

// Covers letters of all scripts, so a Greek or Cyrillic letter stays in its word instead of
// splitting it.
bool IsLetter(UChar32 c) {
  return (U_GET_GC_MASK(c) & U_GC_L_MASK) != 0;
}

// The name's words, folded: lower case, no accents.
std::vector<std::u16string> FoldedWords(std::u16string_view name) {
  std::vector<std::u16string> words;
  std::u16string word;
  // Closes the current word. Separators in a row add no empty words, and the clear is needed
  // because a moved-from string has unspecified contents.
  const auto end = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  // Plain ASCII needs no ICU call. Anything but a letter ends a word here: "Mary-Ann 2" gives
  // "mary" and "ann". An empty name also takes this path and gives no words.
  const bool ascii = std::all_of(name.begin(), name.end(), [](char16_t u) { return u < 0x80; });
  if (ascii) {
    for (const char16_t u : name) {
      if (u >= u'a' && u <= u'z')
        word += u;
      else if (u >= u'A' && u <= u'Z')
        word += static_cast<char16_t>(u - u'A' + u'a');
      else
        end();
    }
    end();
    return words;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU has no canonical decomposition");
  // This constructor aliases the name's own units without copying them or needing a terminator;
  // folding the case then writes to a buffer of the string's own.
  icu::UnicodeString text(false, name.data(), static_cast<int32_t>(name.size()));
  // Folding has to come before SpelledOut is asked: Ł must already be ł to be found there.
  text.foldCase();
  const icu::UnicodeString decomposed = nfd->normalize(text, status);
  if (U_FAILURE(status)) throw std::runtime_error("a name could not be decomposed");
  for (int32_t i = 0; i < decomposed.length();) {
    // Reads a whole code point, so a surrogate pair counts as one character and moves the index by
    // two.
    const UChar32 c = decomposed.char32At(i);
    i += U16_LENGTH(c);
    // Skipping the mark, rather than ending the word at it, keeps "Zoë" together as "zoe".
    if ((U_GET_GC_MASK(c) & U_GC_M_MASK) != 0) continue;  // the accent of the letter before
    // Asked before IsLetter, because these characters are letters too and would otherwise be added
    // unchanged.
    if (const std::u16string_view spelled = SpelledOut(c); !spelled.empty()) {
      word += spelled;
    } else if (IsLetter(c)) {
      // The macro writes one or two units without checking for room; U16_MAX_LENGTH is the most a
      // code point can take.
      char16_t units[U16_MAX_LENGTH];
      int32_t length = 0;
      U16_APPEND_UNSAFE(units, length, c);
      word.append(units, static_cast<std::size_t>(length));
    } else {
      end();
    }
  }
  // The last word has no separator after it to close it.
  end();
  return words;
}

// Both conditions matter. "farthing" is excused from the entry "fart" because "farth" begins with
// that entry and the word begins with "farth"; "farting" is not. Tying the real word to the entry
// keeps it from excusing a match with an unrelated one.
bool Allowed(std::u16string_view word, std::u16string_view entry) {
  return std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](std::u16string_view real) {
    return real.starts_with(entry) && word.starts_with(real);
  });
}

// The entries by their first letter, so a word is compared only with entries it can match.
using Buckets = std::array<std::vector<const Entry*>, 26>;

// Built on the first call; the language makes that initialization run once even when threads race
// to it. The pointers lead into kBlocked, which lives as long as the program, and each bucket
// keeps the table's order.
const Buckets& EntriesByLetter() {
  static const Buckets buckets = [] {
    Buckets b;
    for (const Entry& e : kBlocked) b[static_cast<std::size_t>(e.word[0] - u'a')].push_back(&e);
    return b;
  }();
  return buckets;
}

const Entry* Caught(std::u16string_view word) {
  // A folded word can still begin with a letter outside a to z, such as a Cyrillic one. It can
  // match no entry, and its index would fall outside the 26 buckets.
  if (word.empty() || word[0] < u'a' || word[0] > u'z') return nullptr;
  // An allowed word only passes over the entry at hand; the rest of the bucket is still tried.
  for (const Entry* e : EntriesByLetter()[static_cast<std::size_t>(word[0] - u'a')]) {
    if (e->match == Match::Whole ? word == e->word
                                 : word.starts_with(e->word) && !Allowed(word, e->word))
      return e;
  }
  return nullptr;
}

}  // namespace

// The result is the entry, not the word as written: "Farting" reports "fart". No entry is empty,
// so an empty result can only mean that nothing was caught.
std::u16string NameFilter::BlockedWord(std::u16string_view name) {
  for (const std::u16string& word : FoldedWords(name))
    if (const Entry* e = Caught(word)) return std::u16string(e->word);
  return {};
}

}  // namespace Wordloom::Scripts
