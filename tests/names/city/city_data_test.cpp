/*
 * Holds the city word lists to figures written down in a table: sizes, repeats, order, letters,
 * lengths and chosen entries. The source is built once, on first use, and the tests read its lists
 * by key through a helper that throws when a key is unknown. Three tests go over the whole table,
 * for the keys, for counts and order, and for letters and lengths; the others check rules of
 * single languages. No test changes the lists, so each can run alone or in any order. The figures
 * depend on one another, so one edited entry often means several changed numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "names/corpora/city/city_name_generator.h"
#include "names/engine/detail/lower_case.h"
#include "names/engine/text.h"

namespace Wordloom::Scripts::CityNameGenerators {
namespace {

using detail::ToLowerInvariant;

using Words = std::vector<std::u16string>;

// Allowed in every list without being stated. The letters test also walks through them one by one
// to find those that a list never uses.
const std::u16string kAsciiLetters = u"abcdefghijklmnopqrstuvwxyz";

// Entries holding at least one of `characters`: how many, and when `named` is not empty,
// exactly which, in stored order.
struct Holding {
  // One match is enough, so an entry with two of these characters counts once. Japanese has 101
  // entries with a long o and 19 with a long u, but 115 with either, because 5 hold both.
  std::u16string characters;
  // Copies of an entry count one by one.
  std::size_t count;
  // Left empty, only the count is checked; it does not mean that no entry is expected.
  Words named = {};
};

// Length is in UTF-16 units, so a precomposed umlaut or long vowel counts as 1. Copies count here
// too, and `named` has to repeat them: the six Russian entries of length 15 include
// blagoveshchensk twice.
struct OfLength {
  std::size_t length;
  std::size_t count;
  Words named = {};
};

// The facts every list must hold exactly.
struct ListFacts {
  // Finds the list in the source and labels its failures in the trace.
  std::u16string key;
  // Counts copies as well. A changed size also moves the total over all lists that the first test
  // states.
  std::size_t count;
  // This is `count` less the surplus copies. In English, east has 3 to spare, chipping and great 2
  // each and nine others 1 each, 16 together, and 910 - 16 = 894.
  std::size_t distinct;
  // Entries that stand more than once, with their copies; `allRepeats` says this is all of
  // them, otherwise `repeatedEntries` gives how many entries repeat.
  std::map<std::u16string, std::size_t> copies;
  // When true, `copies` has to equal the repeats found, so a new duplicate fails as surely as a
  // lost one. When false, `copies` is only a sample.
  bool allRepeats;
  // Counts the entries that repeat, not their surplus copies: neustadt stands 13 times in German
  // and adds 1 here. It is compared only when `allRepeats` is false.
  std::size_t repeatedEntries;
  // Copies stand side by side, but where a list is made of two sorted runs.
  bool adjacentCopies = true;
  // Together with `last` it may not name more entries than the list holds, or the test stops
  // there.
  Words first;
  Words last;
  // 1-based positions of named entries.
  std::vector<std::pair<std::size_t, std::u16string>> at = {};
  // Characters allowed beyond a to z; `absent` are letters of a to z that no entry holds.
  std::u16string extra = u"";
  // Checked in both directions: a letter named here must not occur in the list, and a letter of a
  // to z left out must occur at least once.
  std::u16string absent = u"";
  std::vector<Holding> holding = {};
  // In UTF-16 units, like every length here. The default 0 cannot match a list of words, so each
  // row has to state both bounds.
  std::size_t minLength = 0;
  std::size_t maxLength = 0;
  // Compared in stored order with copies, which is why the German row names neu three times.
  Words shortest = {};  // when not empty: every entry of the minimum length
  Words longest = {};   // likewise for the maximum
  // Entries of one length: how many, and when `named` is not empty, exactly which.
  std::vector<OfLength> ofLength = {};
  // No value skips the check, which leaves 0 free as a figure that can be expected.
  std::optional<std::size_t> fourteenOrMore = std::nullopt;
  // With an even number of entries this is the mean of the two middle lengths, so it may end in a
  // half.
  std::optional<double> medianLength = std::nullopt;
  // How many entries begin with a letter, and how often a character occurs in all entries.
  std::vector<std::pair<char16_t, std::size_t>> initials = {};
  // Counts characters rather than entries: the 101 Japanese entries with a long o hold 107 of
  // them.
  std::vector<std::pair<char16_t, std::size_t>> occurrences = {};
  // Entries spread evenly over the list, in stored order: the k-th of n stands within a
  // hundredth of the list of position k * count / (n + 1).
  Words spread = {};
  // Asks only that the entry is somewhere in the list, at any position and in any number of
  // copies.
  Words present = {};
  // Entries that stand below their predecessor by character code, in stored order; every
  // other entry is at or above the one before it.
  Words descents = {};
};

// Named entries at every `step`th position from `from` on.
std::vector<std::pair<std::size_t, std::u16string>> EveryNth(std::size_t from, std::size_t step,
                                                             const Words& entries) {
  // Positions are 1-based, so `from` must be at least 1. With 65 and 64, the 30 German entries
  // stand at 65, 129 and so on up to 65 + 29 * 64 = 1921, inside the list of 1949. An entry added
  // to or dropped from a list shifts all later positions by one, so these samples notice a change
  // between them.
  std::vector<std::pair<std::size_t, std::u16string>> at;
  for (std::size_t i = 0; i < entries.size(); ++i) at.emplace_back(from + i * step, entries[i]);
  return at;
}

// One row for each list, in the order in which the source yields them. Designated initializers
// have to follow the member order of ListFacts. The figures of a row can be checked against each
// other: of the 62 repeating German entries one stands 13 times, six stand 3 times and the other
// 55 twice, so the surplus is 12 + 12 + 55 = 79, the gap between 1949 and 1870.
const ListFacts kLists[] = {
    {.key = u"Worldwide",
     .count = 495,
     .distinct = 494,
     .copies = {{u"maputo", 2}},
     .allRepeats = true,
     .repeatedEntries = 1,
     .adjacentCopies = false,
     .first = {u"abudhabi", u"abuja", u"adamstown"},
     .last = {u"zoucheng", u"zürich"},
     .at = {{151, u"zagreb"}, {152, u"abidjan"}},
     .extra = u" '-\u00E0\u00E1\u00E2\u00E8\u00E9\u00ED\u00F3\u00FC",
     .holding = {{u" ", 2, {u"cockburn town", u"santa cruz"}},
                 {u"'", 1, {u"nan'an"}},
                 {u"-", 1, {u"el-jadida"}},
                 {u"\u00E0\u00E1\u00E2\u00E8\u00E9\u00ED\u00F3\u00FC",
                  12,
                  {u"bel\u00E9m", u"c\u00F3rdoba", u"f\u00E8s", u"goi\u00E2nia", u"h\u00E0noi",
                   u"ju\u00E1rez", u"le\u00F3n", u"medell\u00EDn", u"montr\u00E9al",
                   u"m\u00FCnchen", u"s\u00E9gou", u"z\u00FCrich"}}},
     .minLength = 3,
     .maxLength = 15,
     .shortest = {u"f\u00E8s"},
     .longest = {u"saintpetersburg"},
     .descents = {u"abidjan"}},
    {.key = u"American",
     .count = 249,
     .distinct = 241,
     .copies = {{u"aurora", 2},
                {u"columbia", 2},
                {u"columbus", 2},
                {u"glendale", 2},
                {u"kansascity", 2},
                {u"pasadena", 2},
                {u"peoria", 2},
                {u"springfield", 2}},
     .allRepeats = true,
     .repeatedEntries = 8,
     .first = {u"abilene", u"akron"},
     .last = {u"woodbridge", u"yonkers"},
     .absent = u"z",
     .minLength = 4,
     .maxLength = 15,
     .longest = {u"huntingtonbeach", u"northcharleston", u"ranchocucamonga"},
     .descents = {u"elgin", u"newportnews", u"sandysprings", u"westminster"}},
    {.key = u"Chinese",
     .count = 688,
     .distinct = 672,
     .copies = {{u"anda", 2},
                {u"fengcheng", 2},
                {u"fuzhou", 2},
                {u"heshan", 2},
                {u"jian", 2},
                {u"jinzhou", 2},
                {u"kaiyuan", 2},
                {u"pingxiang", 2},
                {u"suzhou", 2},
                {u"taizhou", 2},
                {u"wugang", 2},
                {u"xian", 2},
                {u"xinyi", 2},
                {u"yichun", 2},
                {u"yulin", 2},
                {u"yushu", 2}},
     .allRepeats = true,
     .repeatedEntries = 16,
     .first = {u"aksu", u"alashankou"},
     .last = {u"zunhua", u"zunyi"},
     .extra = u"\u00FC",
     .absent = u"v",
     .holding = {{u"\u00FC", 2, {u"l\u00FCda", u"l\u00FCliang"}}},
     .minLength = 4,
     .maxLength = 13,
     .descents = {u"honghu"}},
    {.key = u"Dutch",
     .count = 121,
     .distinct = 121,
     .copies = {},
     .allRepeats = true,
     .repeatedEntries = 0,
     .first = {u"aardenburg", u"alkmaar"},
     .last = {u"zutphen", u"zwolle"},
     .extra = u" ",
     .absent = u"qx",
     .holding = {{u" ", 1, {u"the hague"}}},
     .minLength = 4,
     .maxLength = 15,
     .shortest = {u"echt", u"edam", u"tiel"},
     .longest = {u"geertruidenberg"}},
    {.key = u"English",
     .count = 910,
     .distinct = 894,
     .copies = {{u"east", 4},
                {u"chipping", 3},
                {u"great", 3},
                {u"burton", 2},
                {u"bury", 2},
                {u"ellesmere", 2},
                {u"gillingham", 2},
                {u"hatfield", 2},
                {u"richmond", 2},
                {u"sutton", 2},
                {u"waltham", 2},
                {u"woburn", 2}},
     .allRepeats = true,
     .repeatedEntries = 12,
     .first = {u"abingdon", u"accrington", u"acle", u"acton", u"adlington", u"alcester",
               u"aldeburgh", u"aldershot", u"alford", u"alfreton"},
     .last = {u"worksop", u"worthing", u"wotton", u"wragby", u"wymondham", u"yarm", u"yarmouth",
              u"yate", u"yateley", u"yeovil"},
     .minLength = 3,
     .maxLength = 16,
     .shortest = {u"eye", u"rye", u"tow"},
     .longest = {u"moretonhampstead"},
     .ofLength = {{15, 1, {u"irthlingborough"}},
                  {14,
                   4,
                   {u"kirkbymoorside", u"minchinhampton", u"sawbridgeworth", u"wellingborough"}}},
     .fourteenOrMore = 6,
     .medianLength = 8,
     .initials = {{u'b', 118},
                  {u's', 106},
                  {u'w', 88},
                  {u'c', 82},
                  {u'h', 74},
                  {u'j', 1},
                  {u'q', 1},
                  {u'x', 0},
                  {u'z', 0}},
     .spread = {u"barnard",  u"blackrod",   u"bromsgrove", u"chatham",     u"corringham",
                u"dover",    u"fairford",   u"great",      u"helston",     u"immingham",
                u"loftus",   u"melksham",   u"newquay",    u"petersfield", u"rothbury",
                u"shipston", u"stapleford", u"thatcham",   u"walsall",     u"willenhall"},
     .present = {u"east", u"great", u"chipping", u"high", u"long", u"much", u"barnard", u"hemel",
                 u"saffron"}},
    {.key = u"German",
     .count = 1949,
     .distinct = 1870,
     .copies = {{u"neustadt", 13}, {u"gro\u00DF", 3},  {u"kirchberg", 3},      {u"neu", 3},
                {u"sankt", 3},     {u"w\u00F6rth", 3}, {u"zell", 3},           {u"arnstein", 2},
                {u"burg", 2},      {u"coswig", 2},     {u"frankfurt", 2},      {u"freiberg", 2},
                {u"halle", 2},     {u"landau", 2},     {u"m\u00FClheim", 2},   {u"naumburg", 2},
                {u"oldenburg", 2}, {u"rothenburg", 2}, {u"steinbach", 2},      {u"weil", 2},
                {u"wetter", 2},    {u"hessisch", 2},   {u"schw\u00E4bisch", 2}},
     .allRepeats = false,
     .repeatedEntries = 62,
     .first = {u"aach", u"aachen", u"aalen", u"abenberg", u"abensberg", u"achern", u"achim",
               u"adelsheim", u"adenau", u"adorf", u"ahaus", u"ahlen", u"ahrensburg", u"aichach",
               u"aichtal"},
     .last = {u"zittau", u"zossen", u"zschopau", u"zweibr\u00FCcken", u"zwenkau", u"zwickau",
              u"zwiesel", u"zwingenberg", u"zw\u00F6nitz", u"z\u00F6rbig", u"z\u00FClpich",
              u"\u00F6hringen", u"\u00F6stringen", u"\u00FCbach", u"\u00FCberlingen"},
     .at = EveryNth(65, 64,
                    {u"augustusburg",
                     u"biesenthal",
                     u"br\u00E4unlingen",
                     u"dahlen",
                     u"d\u00FCren",
                     u"erkner",
                     u"friedland",
                     u"gernsbach",
                     u"gr\u00F6ningen",
                     u"hechingen",
                     u"hochheim",
                     u"j\u00FCterbog",
                     u"korntal",
                     u"lauchhammer",
                     u"lohr",
                     u"marktredwitz",
                     u"m\u00F6nchengladbach",
                     u"neumarkt",
                     u"obernburg",
                     u"parsberg",
                     u"radevormwald",
                     u"rochlitz",
                     u"schauenstein",
                     u"schw\u00E4bisch",
                     u"stadtlengsfeld",
                     u"tettnang",
                     u"velburg",
                     u"warstein",
                     u"wiesensteig",
                     u"zehdenick"}),
     .extra = u"\u00DF\u00E4\u00F6\u00FC",
     .holding = {{u"\u00FC", 136},
                 {u"\u00F6", 105},
                 {u"\u00DF", 44},
                 {u"\u00E4", 19},
                 {u"\u00DF\u00E4\u00F6\u00FC", 293},
                 {u"q", 4, {u"quakenbr\u00FCck", u"quedlinburg", u"querfurt", u"quickborn"}}},
     .minLength = 3,
     .maxLength = 18,
     .shortest = {u"aub", u"aue", u"gau", u"hof", u"neu", u"neu", u"neu", u"oer", u"ulm", u"wyk"},
     .longest = {u"johanngeorgenstadt", u"neckarbischofsheim", u"tauberbischofsheim",
                 u"windischeschenbach"},
     .ofLength = {{4, 71},
                  {5, 160},
                  {6, 223},
                  {7, 262},
                  {8, 317},
                  {9, 315},
                  {10, 241},
                  {11, 165},
                  {12, 89},
                  {13, 44},
                  {14, 32},
                  {15, 8},
                  {16, 5},
                  {17, 3}},
     .fourteenOrMore = 52,
     .medianLength = 8,
     .initials = {{u'y', 0}, {u'\u00E4', 0}, {u'\u00DF', 0}, {u'\u00F6', 2}, {u'\u00FC', 2}},
     .present = {u"berlin",
                 u"hamburg",
                 u"stuttgart",
                 u"d\u00FCsseldorf",
                 u"dortmund",
                 u"essen",
                 u"leipzig",
                 u"bremen",
                 u"dresden",
                 u"aub",
                 u"wyk",
                 u"ziesar",
                 u"munich",
                 u"cologne",
                 u"hanover",
                 u"nuremberg",
                 u"bergisch",
                 u"m\u00E4rkisch",
                 u"preu\u00DFisch",
                 u"s\u00FCdliches",
                 u"k\u00F6nigs",
                 u"heilbad",
                 u"hohen",
                 u"nieder",
                 u"ober",
                 u"stadt",
                 u"schlo\u00DF",
                 u"porta",
                 u"b\u00E4rnau",
                 u"eichst\u00E4tt",
                 u"alt\u00F6tting",
                 u"g\u00F6rlitz",
                 u"k\u00F6then",
                 u"l\u00FCbeck",
                 u"t\u00FCbingen",
                 u"gie\u00DFen",
                 u"mei\u00DFen",
                 u"vohenstrau\u00DF",
                 u"gro\u00DFr\u00E4schen",
                 u"h\u00F6chst\u00E4dt",
                 u"m\u00F6ckm\u00FChl",
                 u"neus\u00E4\u00DF",
                 u"s\u00FC\u00DFen",
                 u"aachen",
                 u"aurich",
                 u"a\u00DFlar",
                 u"buxtehude"}},
    {.key = u"Italian",
     .count = 135,
     .distinct = 135,
     .copies = {},
     .allRepeats = true,
     .repeatedEntries = 0,
     .first = {u"acerra", u"acireale"},
     .last = {u"viterbo", u"vittoria"},
     .absent = u"jkqwx",
     .minLength = 3,
     .maxLength = 14,
     .shortest = {u"rho"},
     .longest = {u"reggiocalabria"}},
    {.key = u"Japanese",
     .count = 804,
     .distinct = 789,
     .copies = {{u"miyoshi", 3},
                {u"ch\u016B\u014D", 2},
                {u"date", 2},
                {u"fuch\u016B", 2},
                {u"hokuto", 2},
                {u"izumi", 2},
                {u"kashima", 2},
                {u"koga", 2},
                {u"k\u014Dnan", 2},
                {u"sakai", 2},
                {u"sakura", 2},
                {u"tsushima", 2},
                {u"yamagata", 2},
                {u"\u014Dta", 2}},
     .allRepeats = true,
     .repeatedEntries = 14,
     .first = {u"abashiri", u"abiko", u"adachi", u"agano", u"ageo", u"aioi", u"aira", u"aisai",
               u"aizuwakamatsu", u"akabira"},
     .last = {u"\u014Dsakasayama", u"\u014Dsaki", u"\u014Dsh\u016B", u"\u014Dta", u"\u014Dta",
              u"\u014Dtake", u"\u014Dtawara", u"\u014Dtsu", u"\u014Dtsuki", u"\u014Dzu"},
     .extra = u"'\u014D\u016B",
     .absent = u"lqvx",
     .holding = {{u"\u014D", 101},
                 {u"\u016B", 19},
                 {u"\u014D\u016B", 115},
                 {u"'", 2, {u"kan'onji", u"nan'y\u014D"}}},
     .minLength = 3,
     .maxLength = 17,
     .longest = {u"higashimatsushima"},
     .ofLength = {{3, 34}, {16, 2, {u"higashihiroshima", u"higashimatsuyama"}}},
     .medianLength = 6,
     .initials = {{u'\u014D', 24}},
     .occurrences = {{u'\u014D', 107}, {u'\u016B', 21}},
     .spread = {u"ashiya",   u"ebina",  u"gose",      u"higashine", u"iiyama",
                u"iwata",    u"kanoya", u"kinokawa",  u"kumagaya",  u"matsudo",
                u"miyawaka", u"naha",   u"nishiwaki", u"sabae",     u"seto",
                u"sumida",   u"tama",   u"toyooka",   u"ushiku",    u"yonago"},
     .present = {u"adachi", u"chiyoda", u"setagaya", u"shibuya", u"shinjuku", u"kyoto", u"osaka",
                 u"kobe", u"ky\u014Dtanabe", u"ky\u014Dtango", u"higashi\u014Dsaka",
                 u"\u014Dsakasayama", u"konan", u"aki", u"ak\u014D", u"tsu", u"ube"}},
    {.key = u"Russian",
     .count = 1015,
     .distinct = 994,
     .copies = {{u"berezovsky", 2},    {u"blagoveshchensk", 2}, {u"fokino", 2},
                {u"guryevsk", 2},      {u"kirov", 2},           {u"kirovsk", 2},
                {u"krasnoarmeysk", 2}, {u"krasnoslobodsk", 2},  {u"krasnoznamensk", 2},
                {u"mikhaylovsk", 2},   {u"mirny", 2},           {u"nikolsk", 2},
                {u"ozyorsk", 2},       {u"pavlovsk", 2},        {u"raduzhny", 2},
                {u"sovetsk", 3},       {u"troitsk", 2},         {u"zarechny", 2},
                {u"zelenogorsk", 2},   {u"zheleznogorsk", 2}},
     .allRepeats = true,
     .repeatedEntries = 20,
     .first = {u"abakan", u"abaza", u"abdulino", u"abinsk", u"achinsk", u"adygeysk", u"agidel",
               u"agryz", u"akhtubinsk", u"aksay", u"alagir", u"alapayevsk", u"alatyr", u"aldan",
               u"aleksin"},
     .last = {u"zhirnovsk", u"zhizdra", u"zhukov", u"zhukovka", u"zhukovsky", u"zima", u"zlatoust",
              u"zlynka", u"zmeinogorsk", u"znamensk", u"zubtsov", u"zuyevka", u"zvenigorod",
              u"zvenigovo", u"zverevo"},
     .at = EveryNth(
         40, 40, {u"artyom",   u"beloyarsky",     u"bronnitsy",   u"danilov",      u"frolovo",
                  u"inta",     u"karachev",       u"kirovsk",     u"kotelniki",    u"kurgan",
                  u"luga",     u"mezhdurechensk", u"nazarovo",    u"novorossiysk", u"oryol",
                  u"pochinok", u"rezh",           u"sergach",     u"slantsy",      u"sudogda",
                  u"tikhvin",  u"uray",           u"volokolamsk", u"yeniseysk",    u"zhigulyovsk"}),
     .absent = u"jq",
     .holding = {{u"x", 4, {u"alexandrov", u"alexandrovsk", u"alexeyevka", u"novoalexandrovsk"}},
                 {u"w", 1, {u"moscow"}}},
     .minLength = 2,
     .maxLength = 16,
     .shortest = {u"ob"},
     .longest = {u"novoalexandrovsk", u"zheleznodorozhny"},
     .ofLength = {{3, 8, {u"bor", u"buy", u"dno", u"gay", u"kem", u"osa", u"sim", u"ufa"}},
                  {15,
                   6,
                   {u"blagoveshchensk", u"blagoveshchensk", u"maloarkhangelsk", u"maloyaroslavets",
                    u"novocheboksarsk", u"novokuybyshevsk"}}},
     .fourteenOrMore = 22,
     .medianLength = 8},
    {.key = u"Swiss",
     .count = 203,
     .distinct = 203,
     .copies = {},
     .allRepeats = true,
     .repeatedEntries = 0,
     .first = {u"aarau", u"aarberg"},
     .last = {u"zurzach", u"\u00E9challens"},
     .extra = u"\u00E2\u00E4\u00E8\u00E9\u00F4\u00F6\u00FC",
     .absent = u"jq",
     .holding = {{u"\u00E9\u00E8\u00E2\u00F4",
                  7,
                  {u"del\u00E9mont", u"gruy\u00E8res", u"neuch\u00E2tel", u"orsi\u00E8res",
                   u"romainm\u00F4tier", u"th\u00F4nex", u"\u00E9challens"}},
                 {u"\u00E4\u00F6\u00FC", 14},
                 {u"\u00E2\u00E4\u00E8\u00E9\u00F4\u00F6\u00FC", 21}},
     .minLength = 3,
     .maxLength = 13,
     .shortest = {u"rue", u"wil", u"zug"},
     .longest = {u"ostermundigen"}},
};

// The local static is built on the first call and lives until the program ends, so references to
// its lists stay valid across tests. C++ makes that first initialization happen once, even with
// several threads.
const PartDefinition::SourceMap& Source() {
  static const PartDefinition::SourceMap source = MakeCitySource();
  return source;
}

// Returns a reference into the shared source, not a copy. A key that is not found throws with its
// name in the message, which GoogleTest reports as a failure of the running test, where a null
// pointer would be dereferenced otherwise.
const PartDefinition::WordList& ListOf(std::u16string_view key) {
  const PartDefinition::WordList* list = Source().Find(std::u16string(key));
  if (list == nullptr) throw std::logic_error("no list " + ToUtf8(key));
  return *list;
}

// Keeps stored order and copies, so the result can be compared directly with `named`. The
// characters form a set, not a substring: any one of them anywhere in the entry is a match.
Words EntriesHolding(const PartDefinition::WordList& list, std::u16string_view characters) {
  Words found;
  for (const auto& entry : list) {
    if (entry.find_first_of(characters) != std::u16string::npos) found.push_back(entry);
  }
  return found;
}

// The keys are compared as sequences, so order counts as well as content: Worldwide comes before
// American, which an alphabetically sorted map would not give. The total guards the table as a
// whole, since its ten counts from 495 for Worldwide to 203 for Swiss add up to 6569.
TEST(NamesCityData, KeysInOrderAndTheirSizes) {
  std::vector<std::u16string> keys;
  for (const auto& entry : Source()) keys.push_back(entry.first);
  std::vector<std::u16string> expected;
  for (const ListFacts& facts : kLists) expected.push_back(facts.key);
  EXPECT_EQ(keys, expected);
  std::size_t entries = 0;
  for (const auto& entry : Source()) entries += entry.second.size();
  EXPECT_EQ(entries, 6569u);
}

// Checks counts, repeats, fixed positions and order for each row. An EXPECT failure lets the loop
// go on, but a failed ASSERT leaves the whole test, so the lists after that one are not looked at
// in this run.
TEST(NamesCityData, EveryListHoldsItsStatedFigures) {
  for (const ListFacts& facts : kLists) {
    SCOPED_TRACE(ToUtf8(facts.key));
    const PartDefinition::WordList& list = ListOf(facts.key);
    EXPECT_EQ(list.size(), facts.count);
    EXPECT_EQ(std::set<std::u16string>(list.begin(), list.end()).size(), facts.distinct);

    // First counts every entry, then drops those that stand once, so what remains maps each
    // repeating entry to its number of copies. The checks below rely on a single entry having no
    // key here.
    std::map<std::u16string, std::size_t> runs;
    for (const auto& entry : list) ++runs[entry];
    std::erase_if(runs, [](const auto& entry) { return entry.second == 1; });
    // Skipped for Worldwide, where abidjan at position 152 starts a second sorted run after zagreb
    // at 151. Copies in different runs, such as one of maputo in each, cannot be neighbours.
    if (facts.adjacentCopies) {
      // Steps from one block of equal neighbours to the next. `seen` is at least 1 before it is
      // added to `i`, so the loop always advances.
      for (std::size_t i = 0, seen = 0; i < list.size(); i += seen) {
        seen = 1;
        while (i + seen < list.size() && list[i + seen] == list[i]) ++seen;
        // The block must hold all copies of its entry. Were the 13 of neustadt split into 12 and
        // 1, both blocks would differ from 13 and fail.
        if (runs.count(list[i])) {
          EXPECT_EQ(seen, runs.at(list[i])) << ToUtf8(list[i]);
        }
      }
    }
    if (facts.allRepeats) {
      EXPECT_EQ(runs, facts.copies);
    } else {
      // Only the number of repeating entries is fixed here, so a duplicate swapped for another
      // goes unnoticed unless `copies` names one of them.
      EXPECT_EQ(runs.size(), facts.repeatedEntries);
      for (const auto& [entry, copies] : facts.copies) {
        // An entry that stands once was erased from `runs`, so it is taken as 1. That gives a
        // plain mismatch with the stated copies, where `at` on a missing key would throw.
        EXPECT_EQ(runs.count(entry) ? runs.at(entry) : 1u, copies) << ToUtf8(entry);
      }
    }

    // Has to stop the test on failure, because the iterator arithmetic below would otherwise run
    // past the ends of a list that is too short.
    ASSERT_GE(list.size(), facts.first.size() + facts.last.size());
    EXPECT_EQ(Words(list.begin(), list.begin() + static_cast<long>(facts.first.size())),
              facts.first);
    EXPECT_EQ(Words(list.end() - static_cast<long>(facts.last.size()), list.end()), facts.last);
    for (const auto& [position, entry] : facts.at) {
      // Also an ASSERT, since the next line indexes the list with this position.
      ASSERT_LE(position, list.size());
      EXPECT_EQ(list[position - 1], entry) << "at " << position;
    }

    // Compares where an entry stands with where even spacing would put it. For English, 20 names
    // divide 910 entries into 21 parts of about 43.3, so barnard is expected near position 43 and
    // blackrod near 87, each within 9.1 places.
    for (std::size_t k = 0; k < facts.spread.size(); ++k) {
      // Finds the first copy, so for a repeated entry such as great it is that one whose position
      // counts. The ASSERT after it keeps the end iterator out of the distance.
      const auto at = std::find(list.begin(), list.end(), facts.spread[k]);
      ASSERT_NE(at, list.end()) << ToUtf8(facts.spread[k]);
      // The product is formed in integers and only then divided as a double, so the expected
      // position keeps its fraction.
      const double even =
          static_cast<double>((k + 1) * list.size()) / static_cast<double>(facts.spread.size() + 1);
      // The added 1 turns the iterator distance into a 1-based position, to match `even`.
      EXPECT_NEAR(static_cast<double>(at - list.begin() + 1), even,
                  static_cast<double>(list.size()) / 100)
          << ToUtf8(facts.spread[k]);
    }
    for (const auto& entry : facts.present) {
      EXPECT_NE(std::find(list.begin(), list.end(), entry), list.end()) << ToUtf8(entry);
    }

    // Lists each break in the sort order by the entry after it. An empty expectation therefore
    // means that the whole list is sorted, and an entry put in the wrong place shows up here by
    // name.
    Words descents;
    for (std::size_t i = 1; i < list.size(); ++i) {
      // Compares by UTF-16 code unit, not by the rules of a language: a space, apostrophe or
      // hyphen sorts before a, and accented letters sort after z, so zwiesel comes before zörbig.
      // The strict comparison lets equal neighbours pass.
      if (list[i] < list[i - 1]) descents.push_back(list[i]);
    }
    EXPECT_EQ(descents, facts.descents);
  }
}

// Gathers letters and lengths in one pass over each list, then holds them to the row. Lengths and
// character counts include every copy, so removing a duplicate can change them even though no
// distinct name is lost.
TEST(NamesCityData, EveryListKeepsItsLettersAndLengths) {
  for (const ListFacts& facts : kLists) {
    SCOPED_TRACE(ToUtf8(facts.key));
    const PartDefinition::WordList& list = ListOf(facts.key);
    // Anything outside this set fails, including capitals, digits and punctuation that the row
    // does not state in `extra`.
    const std::u16string allowed = kAsciiLetters + facts.extra;
    std::set<char16_t> used;
    // The largest value lets the first entry set the minimum. A list without entries would keep it
    // and so fail the length check below.
    std::size_t minLength = SIZE_MAX, maxLength = 0;
    for (const auto& entry : list) {
      EXPECT_EQ(entry.find_first_not_of(allowed), std::u16string::npos) << ToUtf8(entry);
      // Lowercasing has to change nothing. This also covers the characters from `extra`, which the
      // check on allowed characters would accept in either case if the row listed a capital.
      EXPECT_EQ(entry, ToLowerInvariant(entry));
      // Where `extra` allows a space, as in cockburn town and the hague, it may only stand inside
      // the entry.
      EXPECT_NE(entry.front(), u' ');
      EXPECT_NE(entry.back(), u' ');
      used.insert(entry.begin(), entry.end());
      minLength = std::min(minLength, entry.size());
      maxLength = std::max(maxLength, entry.size());
    }
    // Compares two truth values, so it fails both when a letter stated as absent turns up and when
    // an unused letter is not stated. Dutch names q and x, and thus has to use the other 24.
    for (char16_t c : kAsciiLetters) {
      EXPECT_EQ(used.count(c) == 0, facts.absent.find(c) != std::u16string::npos)
          << "letter " << static_cast<char>(c);
    }
    // Keeps `extra` from being wider than the list needs: a character allowed there but found in
    // no entry fails.
    for (char16_t c : facts.extra) EXPECT_EQ(used.count(c), 1u) << "character " << int(c);

    // A figure of 0 is a real check here: no English entry may begin with x or z.
    for (const auto& [letter, count] : facts.initials) {
      EXPECT_EQ(std::count_if(list.begin(), list.end(),
                              [&](const std::u16string& e) { return e.front() == letter; }),
                static_cast<long>(count))
          << "initial " << int(letter);
    }
    // Sums over all entries, so a character that stands twice in one entry adds 2.
    for (const auto& [character, count] : facts.occurrences) {
      std::size_t times = 0;
      for (const auto& entry : list) {
        times += static_cast<std::size_t>(std::count(entry.begin(), entry.end(), character));
      }
      EXPECT_EQ(times, count) << "character " << int(character);
    }
    // The count is checked even when names are given, so both have to be updated together.
    for (const Holding& holding : facts.holding) {
      const Words found = EntriesHolding(list, holding.characters);
      EXPECT_EQ(found.size(), holding.count) << ToUtf8(holding.characters);
      if (!holding.named.empty()) {
        EXPECT_EQ(found, holding.named);
      }
    }

    EXPECT_EQ(minLength, facts.minLength);
    EXPECT_EQ(maxLength, facts.maxLength);
    // Walks the list again on each call and returns the entries in stored order with their copies,
    // the form in which the table writes them.
    auto ofLength = [&](std::size_t length) {
      Words found;
      for (const auto& entry : list) {
        if (entry.size() == length) found.push_back(entry);
      }
      return found;
    };
    // Selects by the stated minimum, not the measured one. If the two differ, the length check
    // above fails as well, and its message shows the true value.
    if (!facts.shortest.empty()) {
      EXPECT_EQ(ofLength(facts.minLength), facts.shortest);
    }
    if (!facts.longest.empty()) {
      EXPECT_EQ(ofLength(facts.maxLength), facts.longest);
    }
    // These rows may leave out lengths. The German row covers 4 to 17, while 3 and 18 are covered
    // by `shortest` and `longest`; with their 10 and 4 entries the counts add up to 1949.
    for (const OfLength& length : facts.ofLength) {
      const Words found = ofLength(length.length);
      EXPECT_EQ(found.size(), length.count) << "length " << length.length;
      if (!length.named.empty()) {
        EXPECT_EQ(found, length.named);
      }
    }
    // Sorted copies of the lengths alone, needed by both the binary search and the median below.
    // The list itself keeps its order.
    std::vector<std::size_t> lengths;
    for (const auto& entry : list) lengths.push_back(entry.size());
    std::sort(lengths.begin(), lengths.end());
    if (facts.fourteenOrMore) {
      // In the sorted lengths everything from the first 14 on is long enough, so the distance to
      // the end is the count. For English that is four of 14, one of 15 and one of 16, together 6.
      EXPECT_EQ(lengths.end() - std::lower_bound(lengths.begin(), lengths.end(), 14u),
                static_cast<long>(*facts.fourteenOrMore));
    }
    if (facts.medianLength) {
      const std::size_t n = lengths.size();
      // German has 1949 entries, so index 974 is the middle one: 726 entries are shorter than 8
      // and 1043 have at most 8, which makes it 8. English has 910, so indices 454 and 455 are
      // averaged. Whole and half numbers are exact in a double, so the equality check below needs
      // no tolerance.
      const double median = n % 2 ? static_cast<double>(lengths[n / 2])
                                  : (static_cast<double>(lengths[n / 2 - 1] + lengths[n / 2])) / 2;
      EXPECT_EQ(median, *facts.medianLength);
    }
  }
}

// The romanisation writes h only in kh, zh, ch and sh, and c only in ch, Moscow aside.
TEST(NamesCityData, RussianDigraphs) {
  // Looks at each h and c with its neighbour. In blagoveshchensk, the first h follows s, the c is
  // followed by h, and the second h follows c, so all three pass.
  for (const auto& entry : ListOf(u"Russian")) {
    // Skipped because its c is followed by o, which the rule for c would reject.
    if (entry == u"moscow") continue;
    for (std::size_t i = 0; i < entry.size(); ++i) {
      // An h at the start of an entry fails too; testing `i > 0` first keeps `i - 1` from wrapping
      // around.
      if (entry[i] == u'h') {
        EXPECT_TRUE(i > 0 &&
                    std::u16string_view(u"kzcs").find(entry[i - 1]) != std::u16string_view::npos)
            << ToUtf8(entry);
      }
      // A c at the end of an entry fails, and the bound is tested before the next character is
      // read.
      if (entry[i] == u'c') {
        EXPECT_TRUE(i + 1 < entry.size() && entry[i + 1] == u'h') << ToUtf8(entry);
      }
    }
  }
  // The letter rule would still hold if entries were missing, so these are looked up by name. They
  // also fix spellings the rule does not touch, such as the x of alexeyevka, the y of kyzyl and
  // the yo of oryol. Each literal becomes a string here, so the search compares text rather than
  // pointers.
  for (
      const std::u16string named :
      {u"astrakhan",        u"izhevsk",          u"blagoveshchensk", u"aksay",      u"kyzyl",
       u"yekaterinburg",    u"alexeyevka",       u"elista",          u"engels",     u"oryol",
       u"korolyov",         u"shchyolkovo",      u"yubileyny",       u"ryazan",     u"grozny",
       u"belinsky",         u"zheleznodorozhny", u"kazan",           u"tver",       u"tolyatti",
       u"podporozhye",      u"moscow",           u"kronstadt",       u"alexandrov", u"alexandrovsk",
       u"novoalexandrovsk", u"aleksin"}) {
    const auto& list = ListOf(u"Russian");
    EXPECT_NE(std::find(list.begin(), list.end(), named), list.end()) << ToUtf8(named);
  }
}

// Long o and long u are single precomposed letters; five entries hold both.
TEST(NamesCityData, JapaneseMacrons) {
  // Collected in stored order with copies, so the five stand for four distinct names, one of them
  // twice.
  Words both;
  for (const auto& entry : ListOf(u"Japanese")) {
    // Searches for the precomposed letters. An entry spelled with a plain vowel and a combining
    // mark would be missed here and would be one unit longer for each such vowel, which is why the
    // mark itself is ruled out below.
    if (entry.find(u'\u014D') != std::u16string::npos &&
        entry.find(u'\u016B') != std::u16string::npos) {
      both.push_back(entry);
    }
    // No vowel followed by a combining macron.
    EXPECT_EQ(entry.find(u'\u0304'), std::u16string::npos) << ToUtf8(entry);
  }
  EXPECT_EQ(both, (Words{u"ch\u016B\u014D", u"ch\u016B\u014D", u"k\u014Dsh\u016B",
                         u"shikokuch\u016B\u014D", u"\u014Dsh\u016B"}));
  // Ordinal order: the apostrophe before a, the long vowels after z.
  const auto& list = ListOf(u"Japanese");
  // True only when both entries exist and the first copy of `a` precedes that of `b`. A missing
  // entry gives false, so it cannot pass by comparing as the end of the list.
  auto before = [&](std::u16string_view a, std::u16string_view b) {
    const auto pa = std::find(list.begin(), list.end(), a);
    const auto pb = std::find(list.begin(), list.end(), b);
    return pa != list.end() && pb != list.end() && pa < pb;
  };
  EXPECT_TRUE(before(u"akune", u"ak\u014D"));
  EXPECT_TRUE(before(u"kyoto", u"ky\u014Dtanabe"));
  EXPECT_TRUE(before(u"numazu", u"n\u014Dgata"));
  EXPECT_TRUE(before(u"kan'onji", u"kanazawa"));
  EXPECT_TRUE(before(u"nan'y\u014D", u"nanao"));
  EXPECT_TRUE(before(u"zushi", u"\u014Dbu"));
}

// German letters: no entry holds one of the umlauts or the sharp s twice, six end in the sharp
// s, no spa town titled Bad stands under that word or the rest of its name, and four cities
// stand in English alone.
TEST(NamesCityData, GermanForms) {
  // The loop gathers what the later checks need, while the searches after it look for whole
  // entries. A listed name that contains one of the words as a part is therefore no failure.
  const auto& list = ListOf(u"German");
  const std::u16string special = u"\u00DF\u00E4\u00F6\u00FC";
  std::size_t twoKinds = 0;
  Words endInSharpS;
  for (const auto& entry : list) {
    // Counts how many of the four letters occur in this entry, not how often. Neusäß has two kinds
    // and groß one.
    std::size_t kinds = 0;
    for (char16_t c : special) {
      const auto times = std::count(entry.begin(), entry.end(), c);
      EXPECT_LE(times, 1) << ToUtf8(entry);
      kinds += times > 0 ? 1 : 0;
    }
    // Agrees with the table: the counts for the single letters, 136 + 105 + 44 + 19, make 304,
    // while 293 entries hold any of them. The surplus of 11 comes from the entries with two kinds.
    twoKinds += kinds >= 2 ? 1 : 0;
    if (entry.back() == u'\u00DF') endInSharpS.push_back(entry);
    EXPECT_NE(entry, u"bad");
  }
  // Nor under the rest of their name, also where the gazetteer still writes them without Bad.
  for (const std::u16string spa : {u"k\u00F6tzting", u"saulgau", u"w\u00FCnnenberg", u"t\u00F6lz",
                                   u"kissingen", u"reichenhall", u"harzburg", u"tabarz"}) {
    EXPECT_EQ(std::find(list.begin(), list.end(), spa), list.end()) << ToUtf8(spa);
  }
  // Eleven entries hold two different ones (every one of them once).
  EXPECT_EQ(twoKinds, 11u);
  // Stored order with copies, so groß takes three of the six places.
  EXPECT_EQ(endInSharpS, (Words{u"gro\u00DF", u"gro\u00DF", u"gro\u00DF", u"neus\u00E4\u00DF",
                                u"schlo\u00DF", u"vohenstrau\u00DF"}));
  // The counterparts munich, cologne, hanover and nuremberg are required by `present` in the
  // German row. A city entered under both names would fail here.
  for (const std::u16string local :
       {u"m\u00FCnchen", u"k\u00F6ln", u"hannover", u"n\u00FCrnberg"}) {
    EXPECT_EQ(std::find(list.begin(), list.end(), local), list.end()) << ToUtf8(local);
  }
  // The mean over all copies. The lengths stated in the German row add up to 16293, and divided by
  // 1949 that is about 8.36, inside the allowed 8.35 to 8.45.
  double sum = 0;
  for (const auto& entry : list) sum += static_cast<double>(entry.size());
  EXPECT_NEAR(sum / static_cast<double>(list.size()), 8.4, 0.05);
}

// Beginnings and endings, which shape the learnt chain, stay close to the stated spread.
TEST(NamesCityData, GermanBeginningsAndEndings) {
  const auto& list = ListOf(u"German");
  // Takes any test on an entry and counts copies too, so the 13 of neustadt weigh in both the
  // ending stadt and the beginning ne.
  auto count = [&](auto predicate) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), predicate));
  };
  // Each figure may be off by 3 either way, so berg passes from 123 to 129. The plain and the
  // umlaut form of stadt are different endings, and no entry counts for both.
  const std::pair<std::u16string, int> endings[] = {
      {u"berg", 126}, {u"burg", 111}, {u"ingen", 107},    {u"heim", 100},
      {u"bach", 69},  {u"stadt", 64}, {u"st\u00E4dt", 5}, {u"dorf", 44},
      {u"stein", 38}, {u"feld", 32},  {u"hausen", 30}};
  for (const auto& [ending, stated] : endings) {
    EXPECT_NEAR(count([&](const std::u16string& e) { return e.ends_with(ending); }), stated, 3)
        << ToUtf8(ending);
  }
  // The same margin of 3 applies, so a few added or dropped names do not fail, while a larger
  // shift does.
  const std::pair<std::u16string, int> beginnings[] = {
      {u"sc", 79}, {u"ne", 57}, {u"we", 55}, {u"he", 54}};
  for (const auto& [beginning, stated] : beginnings) {
    EXPECT_NEAR(count([&](const std::u16string& e) { return e.starts_with(beginning); }), stated, 3)
        << ToUtf8(beginning);
  }
  // Sets drop the copies. That is why 283 names with a special letter are expected here, against
  // the 293 entries in the table: groß and wörth alone, three times each, account for 4 of the 10
  // in between.
  std::set<std::u16string> starts, distinctSpecial;
  for (const auto& entry : list) {
    // The first two UTF-16 units. An umlaut makes a beginning of its own, so dü and du count as
    // two.
    starts.insert(entry.substr(0, 2));
    if (entry.find_first_of(u"\u00DF\u00E4\u00F6\u00FC") != std::u16string::npos) {
      distinctSpecial.insert(entry);
    }
  }
  EXPECT_EQ(starts.size(), 219u);
  EXPECT_EQ(distinctSpecial.size(), 283u);
}

// Entries of 14 characters or more are stored and learnt all the same.
TEST(NamesCityData, LongEntriesAreKept) {
  // The expected names stand in stored order, as they are compared as sequences. The map's own
  // order only decides which list is checked first.
  const std::map<std::u16string, Words> longOnes = {
      {u"American",
       {u"collegestation", u"fortlauderdale", u"huntingtonbeach", u"northcharleston",
        u"ranchocucamonga", u"westvalleycity"}},
      {u"Italian", {u"reggiocalabria"}},
  };
  for (const auto& [key, expected] : longOnes) {
    Words found;
    for (const auto& entry : ListOf(key)) {
      // The bound is inclusive: collegestation and reggiocalabria have 14 letters each and are the
      // shortest length that counts.
      if (entry.size() >= 14) found.push_back(entry);
    }
    EXPECT_EQ(found, expected) << ToUtf8(key);
  }
}

}  // namespace
}  // namespace Wordloom::Scripts::CityNameGenerators
