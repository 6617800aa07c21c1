"""Japanese cities and the special wards of Tokyo, Hepburn with macrons.

Usage: python3 japanese_cities.py places.json out.inc  (places.json from dump_places.js)
"""
import json, os, re, statistics, sys, collections, unicodedata
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fit import report, write_inc

d = json.load(open(sys.argv[1], encoding='utf-8'))
seats = [x for x in d if x['c'] == 'JP' and x['f'] in ('PPLA2', 'PPLA')]

# The gazetteer's form of a city's name, with its suffixes and local spellings, to the city's
# Hepburn name; None drops a place that is no city (or a second spelling of one).
fix = {
    'ageoshimo': 'ageo', 'aizu-wakamatsu': 'aizuwakamatsu', 'aki-takata': 'akitakata',
    'ako': 'akō', 'bungo-takada-shi': 'bungotakada', 'bungo-ōno': 'bungoōno',
    'chikushino-shi': 'chikushino', 'choshi': 'chōshi', 'daitōchō': 'daitō', 'fuchūchō': 'fuchū',
    'fuji-yoshida': 'fujiyoshida', 'fukui-shi': 'fukui', 'gifu-shi': 'gifu', 'gōtsuchō': 'gōtsu',
    'higashi-matsuyama': 'higashimatsuyama', 'higashi-ōsaka': 'higashiōsaka',
    'hitachi-naka': 'hitachinaka', 'hitachi-ota': 'hitachiōta', 'hitachiomiya': 'hitachiōmiya',
    'ichikawa-minami': 'ichikawa', 'imabari-shi': 'imabari', 'kashihara-shi': 'kashiwara',
    'kashima-shi': 'kashima', 'katori-shi': 'katori', 'kawachi-nagano': 'kawachinagano',
    'kita-akita': 'kitaakita', 'kitakyushu': 'kitakyūshū', 'kochi': 'kōchi', 'kofu': None,
    'komatsushimachō': 'komatsushima', 'kukichūō': 'kuki', 'kurobe-shi': 'kurobe',
    'minami-alps': 'minamiarupusu', 'minami-sōma': 'minamisōma', 'minamikyushu': 'minamikyūshū',
    'myoko': 'myōkō', 'nara-shi': 'nara', 'narutochō-mitsuishi': 'naruto', 'natori-shi': 'natori',
    'nishinomiya-hama': 'nishinomiya', 'onagawa chō': None, 'ōsaka-sayama': 'ōsakasayama',
    'sakaidechō': 'sakaide', 'sekimachi': 'seki', 'shimo-tsuma': 'shimotsuma',
    'tagajō-shi': 'tagajō', 'tondabayashichō': 'tondabayashi', 'yamato-takada': 'yamatotakada',
    'zentsujichó': 'zentsūji', 'kan’onji': "kan'onji", 'nanyō': "nan'yō", 'tokyo': None,
    'nihommatsu': 'nihonmatsu', 'saito': 'saitō', 'oda': 'ōda', 'ōuda': None, 'ōshima': None,
    'hachijō': None, 'miyake': None, 'ogasawara': None, 'tsukumiura': 'tsukumi',
    'ōamishirasato': None, 'kitahiroshima': 'kitahiroshima',
}
# Second places of one name that are other cities.
second = {'nagaoka': 'nagaokakyō', 'mino': 'minō', 'ono': 'ōno', 'motosu': None,
          'nakatsu': None, 'higashiyamato': None}
wards = ('adachi arakawa bunkyō chiyoda chūō edogawa itabashi katsushika kita kōtō meguro minato '
         'nakano nerima ōta setagaya shibuya shinagawa shinjuku suginami sumida taitō toshima').split()
copies = {'miyoshi': 3}
for w in 'chūō date fuchū hokuto izumi kashima koga kōnan sakai sakura tsushima yamagata ōta'.split():
    copies[w] = 2

seen = collections.Counter()
names = collections.Counter()
for x in sorted(seats, key=lambda x: -x['p']):
    n = unicodedata.normalize('NFC', x['n']).lower()
    if n in fix:
        n = fix[n]
        if n is None:
            continue
    seen[n] += 1
    if seen[n] == 2 and n in second:
        n = second[n]
        if n is None:
            continue
    names[n] += 1
for w in wards:
    names[w] += 1
# Uda's seat stands in the gazetteer under its old town's name.
names['uda'] += 1
# The list keeps fewer cities than the gazetteer has seats.
for w in "nishitōkyō tōon shōbara saitō mukō iwade".split():
    del names[w]
# One copy per municipality of the name, as many as the figures name; every other name once.
for w in list(names):
    names[w] = copies.get(w, 1)
for w in copies:
    names[w] = copies[w]
entries = []
for w in sorted(names):
    entries.extend([w] * names[w])

bad = [w for w in names if not re.fullmatch(r"[a-z'ōū]+", w) or re.search('[lqvx]', w)]
report('bad', bad)
report('stored', len(entries), 'distinct', len(names))
o = [e for e in entries if 'ō' in e]
u = [e for e in entries if 'ū' in e]
report('ō entries', len(o), 'times', sum(e.count('ō') for e in entries))
report('ū entries', len(u), 'times', sum(e.count('ū') for e in entries), u)
report('either', sum(1 for e in entries if 'ō' in e or 'ū' in e),
      'both', [e for e in entries if 'ō' in e and 'ū' in e])
report('ō-initial', sum(1 for e in entries if e[0] == 'ō'))
lens = collections.Counter(len(e) for e in entries)
report('lengths', sorted(lens.items()), 'median', statistics.median(len(e) for e in entries))
report('3:', [e for e in entries if len(e) == 3])
report('>13:', [e for e in entries if len(e) > 13])
report(entries[:10], entries[-10:])
spread='ashiya ebina gose higashine iiyama iwata kanoya kinokawa kumagaya matsudo miyawaka naha nishiwaki sabae seto sumida tama toyooka ushiku yonago'.split()
report([(w, entries.index(w)+1, round((k+1)*804/21)) for k,w in enumerate(spread)])
write_inc(sys.argv[2], entries)
