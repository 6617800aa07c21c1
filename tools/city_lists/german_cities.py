"""German towns: the first word of each name, German forms.

Usage: python3 german_cities.py places.json out.inc  (places.json from dump_places.js)
"""
import collections, json, math, os, re, statistics, sys, unicodedata
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fit import Fit, report, write_inc

d = json.load(open(sys.argv[1], encoding='utf-8'))
de = [x for x in d if x['c'] == 'DE' and x['f'] not in ('PPLX', 'PPLH', 'PPLQ')]

TOTAL = 1949
first = ('aach aachen aalen abenberg abensberg achern achim adelsheim adenau adorf ahaus ahlen '
         'ahrensburg aichach aichtal').split()
last = ('zittau zossen zschopau zweibrücken zwenkau zwickau zwiesel zwingenberg zwönitz zörbig '
        'zülpich öhringen östringen übach überlingen').split()
every64 = ('augustusburg biesenthal bräunlingen dahlen düren erkner friedland gernsbach gröningen '
           'hechingen hochheim jüterbog korntal lauchhammer lohr marktredwitz mönchengladbach '
           'neumarkt obernburg parsberg radevormwald rochlitz schauenstein schwäbisch '
           'stadtlengsfeld tettnang velburg warstein wiesensteig zehdenick').split()
copies = {'neustadt': 13}
for w in 'groß kirchberg neu sankt wörth zell'.split():
    copies[w] = 3
for w in ('arnstein burg coswig frankfurt freiberg halle landau mülheim naumburg oldenburg '
          'rothenburg steinbach weil wetter hessisch schwäbisch').split():
    copies[w] = 2
FREE_DOUBLES = 55 - 16
named = ('berlin hamburg stuttgart düsseldorf dortmund essen leipzig bremen dresden aub wyk ziesar '
         'munich cologne hanover nuremberg bergisch märkisch preußisch südliches königs heilbad '
         'hohen nieder ober stadt schloß porta quakenbrück quedlinburg querfurt quickborn '
         'bärnau eichstätt altötting görlitz köthen lübeck tübingen gießen meißen vohenstrauß '
         'großräschen höchstädt möckmühl neusäß süßen aue gau hof oer ulm johanngeorgenstadt '
         'neckarbischofsheim tauberbischofsheim windischeschenbach').split()
english = {'münchen': 'munich', 'köln': 'cologne', 'hannover': 'hanover', 'nürnberg': 'nuremberg'}

# Spa towns titled Bad that the gazetteer still lists under their name without the title, and
# places that share the rest of a Bad town's name without being a town of their own: neither
# stands in the list. Towns such as Homburg (Saar) or Schwalbach am Taunus, which merely share
# the name of a Bad town, stay.
bad_towns = set('''kötzting saulgau wünnenberg tabarz heiligenstadt allendorf krozingen
friedrichshall sobernheim bertrich hindelang grönenbach rodach zwesten emstal salzhausen boll
buckow malente westernkotten waldliesborn bodenteich bederkesa schönborn imnau colberg gottleuba
sooden neuenahr peterstal teinach rippoldsau gögging bayersoien'''.split())

# Municipalities without town rights (markets, Flecken and plain municipalities): kept only
# where a stretch of the list has no town left to take their place.
no_town_rights = set('''aindling alfter gangkofen allersberg alpen altomünster altusried anröchte arnstorf
baiersbronn barnstorf barnstädt barßel bellenberg belm bernsbach berstadt bevern beverstedt
biebesheim birstein bischberg bohmte bönebüttel bönen bösel bovenden bretzfeld bruchhausen
bruckmühl burbach burgberg burgebrach burgheim burgkirchen burkardroth cadolzburg cappeln
coppenbrügge dallgow dannstadt delligsen denzlingen diedorf dietenhofen dietmannsried
dinkelscherben dörzbach dornstadt ebensfeld ebstorf edewecht egelsbach eggenstein eggolsheim
elsenfeld eppelborn eschau eschlkam eslohe essenbach eitorf engelskirchen ergolding ergoldsbach
eutingen falkenhain finnentrop fischach frammersbach friedeburg fuldatal gadheim gaimersheim
ganderkesee garrel gauting geeste gelenau geraberg gilching ginsheim glienicke gmund goldbach
grassau grefrath grenzach gröbenzell großostheim großheubach großenstein grünheide gstadt
hagenburg hahnbach harpstedt hatten heddesheim hengersberg heroldsberg herrsching heusweiler
hille hilter hirschaid höchberg hohberg hösbach hövelhof hude hutthurm hänigsen ihrlerstein
isernhagen jahnsdorf kahl kaisheim kammerstein karlsfeld kaufungen ketsch kirchlengern kirchseeon
klausdorf kleinblittersdorf kleinmachnow kleinwallstadt kochel kraiburg kreuzau kreuzwertheim
kriebstein künzell kürten langgöns langwedel langweid lauenau lauterhofen lehrberg lehre lengede
lenggries leopoldshöhe leutenbach liederbach lilienthal lindlar linkenheim lohfelden loxstedt
lotte lützelbach mainleus maisach manching mantel mehrhoog mering michelau mittegroßefehn
mittelschöntal mömbris mönchberg mörlenbach muldenstein mülsen münstertal nalbach nandlstadt
nersingen neubeuern neubiberg neuried niederkrüchten niedernhausen niederzier nottuln nümbrecht
obergünzburg oberkotzau obernzell oberschleißheim oberstaufen oberstdorf oberthulba odenthal
oftersheim oppin orscholz ostbevern ottendorf ottersberg ottobrunn oyten pilsting pleinfeld
poing pörnbach pöttmes pullach pyrbaum ratekau reichertshausen reisbach rellingen rennertshofen
rimpar ritterhude rommerskirchen rosdorf roßdorf roßtal rudersberg salem satow saarwellingen
scharbeutz schermbeck schierling schiffweiler schmelz schnaittach schöllkrippen schöllnach
schönefeld schöneiche schonach schwabhausen schwaig schwanewede seeheim seeon seevetal
simmerath sinnersdorf sinzheim sohland spiesen stadtlauringen stuhr sulzberg syrau taufkirchen
teisendorf thalmässing tholey thurnau triftern trebur untergriesbach unterhaching vaterstetten
vechelde velden venusberg wachtberg wadersloh wandlitz wardenburg wathlingen weeze wegscheid
weilerswist weissach wendelstein wennigsen wernberg werneck wickede wiesau wiggensbach
wilhermsdorf willingen wilnsdorf wolnzach zeitlofs zellingen zetel
aidenbach aiglsbach ainring alsbach altenberge altenholz altenmarkt alterhofen amendingen apen
aßling bahlingen barsbüttel bayerbach beierfeld bestwig biberbach birkenau bobenheim böbrach böhl
bruckberg buchbach buchenberg burgthann burtenbach buttenheim colmberg dentlein dirmstein
donaustauf dossenheim drochtersen durmersheim dörverden dürrröhrsdorf edingen eging egloffstein
eibau eichenau emskirchen emstek enkenbach erkheim eslarn everswinkel fehrbellin ferdinandshof
flieden flintsbach flöthe fraunberg freisen föhren föritz gemeinde gornau grasberg grettstadt
großenkneten gräfelfing göllheim halstenbek harsum havixbeck heimenkirch hellenthal helsa
hermannsburg herxheim hettstadt hirschfelde holzkirchen holzwickede hüllhorst hünxe igensdorf
ismaning issum jöhlingen kirchhundem kirchlinteln kirkel kissing kohlberg kolkwitz kriftel
kronshagen kühbach langerwehe lappersdorf leinburg lemwerder lenningen lienen lieskau
limburgerhof lobstädt lonnerstadt luhe lübstorf magstadt marktleugast maßbach mengerskirchen
mettingen morsbach much namborn nesselwang nettersheim neudietendorf neuendettelsau neuhütten
niederndodeleben niefern nordstemmen nörvenich oberhaching oberhaid obernzenn oberstenfeld
ostercappeln osternienburger ostrhauderfehn ottenstein otterbach pampow papendorf parkstein
planegg plate plößberg pressig puderbach raesfeld raschau raubling reichenberg reichertshofen
reinsberg reiskirchen ronsberg rossbach rott ruhstorf rödinghausen salzhemmendorf sassenburg
satrup scharfenstein schellerten schipkau schlangen schmitten schondorf schwaikheim schweina
schönaich schöneck schöppingen seebach seelbach siegenburg siegsdorf siersdorf sollstedt
sonsbeck spelle steinwiesen stelle teningen tennenbronn thanstein thierstein tittling tucheim
ubstadt utting waggum waidhaus waldburg wallenhorst wallerfangen wartenberg weisendorf weitnau
welver wendeburg wentorf westerkappeln wiesa wiesentheid winzer zapfendorf zeithain zeitlarn
zeuthen heiden hage marienheide rielasingen mallersdorf fürstenzell'''.split())

# Towns whose letter runs alone teach the chain an obscenity or a slur ("Cock...", "Fart...",
# "Kraut...").
blocked = set('cochem pfarrkirchen krautheim'.split())

# Places by the first word of their name; spa towns titled Bad are left out altogether.
by_first = collections.defaultdict(list)
for x in de:
    n = unicodedata.normalize('NFC', x['n']).lower()
    if re.match(r'(bad|ostseebad|nordseebad|seebad|staatsbad|kurort)\b', n):
        continue
    w = re.split(r"[ \-/(),.]", n)[0]
    w = english.get(w, w)
    if not re.fullmatch('[a-zäöüß]+', w):
        continue
    by_first[w].append(x)

# City districts, a spa and second spellings that the gazetteer lists as places of their own.
drop = set('''seeheilbad kueps altes lanstrop lemsahl porz opladen rautheim broitzem duvenstedt
luftkurort sachsen gemeinde detmerode volkmarode waggum amendingen jarplund türnich bamenohl
wössingen'''.split())
for w in list(by_first):
    if w in drop or w in bad_towns or w in blocked or ('ss' in w and (w.replace('ss', 'ß') in by_first or w.replace('ss', 'ß') in named)):
        del by_first[w]

def town_score(x):
    # Municipal seats that are only villages are marked apart from towns more often than not.
    w = re.split(r"[ \-/(),.]", unicodedata.normalize('NFC', x['n']).lower())[0]
    rights = 0.001 if w in no_town_rights else 1.0
    return x['p'] * rights * (0.35 if x['f'] == 'PPLA4' else 1.0)

pool, doubles = {}, []
for w, xs in by_first.items():
    towns = [x for x in xs if x['p'] >= 2000]
    if w in copies or w in named:
        pool[w] = max(town_score(x) for x in xs)
        continue
    if any(w.count(c) > 1 for c in 'äöüß'):
        continue
    if len(towns) >= 3:
        continue
    if len(towns) == 2:
        doubles.append((min(town_score(x) for x in towns), w))
        continue
    pool[w] = max(town_score(x) for x in xs)
# The best-known pairs of towns of one name stand twice; four of the pairs hold an umlaut or a
# sharp s, so that 293 entries but only 283 distinct ones hold one.
SPECIAL_DOUBLES = 4
ranked = sorted(doubles, reverse=True)
ranked = ([d for d in ranked if any(c in d[1] for c in 'äöüß')
           and 4 <= len(d[1]) <= 13 and d[1] not in pool][:SPECIAL_DOUBLES] +
          [d for d in ranked if not any(c in d[1] for c in 'äöüß')])
for score, w in ranked:
    if len([c for c in copies if copies[c] == 2]) >= 16 + FREE_DOUBLES:
        break
    if 4 <= len(w) <= 13 and w not in pool:
        pool[w] = score
        copies[w] = 2

def keep(w):
    if w.startswith('y') or w[0] in 'äß':
        return False
    if w[0] in 'öü' or 'q' in w or w.endswith('ß'):
        return False  # all named
    return 4 <= len(w) <= 17

anchors = {w: i + 1 for i, w in enumerate(first)}
pos = TOTAL
for w in reversed(last):
    pos -= copies.get(w, 1)
    anchors[w] = pos + 1
for k, w in enumerate(every64):
    anchors[w] = 65 + 64 * k

# Every town of 20,000 inhabitants or more stands, whatever the figures.
big = [w for w, score in pool.items()
       if score >= 20000 and keep(w) and first[-1] < w < last[0]]
fit = Fit(TOTAL, pool, named + big, copies, anchors, keep=keep).solve()

targets_len = {3: 10, 4: 71, 5: 160, 6: 223, 7: 262, 8: 317, 9: 315, 10: 241, 11: 165, 12: 89,
               13: 44, 14: 32, 15: 8, 16: 5, 17: 3, 18: 4}
endings = {'berg': 126, 'burg': 111, 'ingen': 107, 'heim': 100, 'bach': 69, 'stadt': 64,
           'städt': 5, 'dorf': 44, 'stein': 38, 'feld': 32, 'hausen': 30}
letters = {'ü': 136, 'ö': 105, 'ß': 44, 'ä': 19}
starts = {'sc': 79, 'ne': 57, 'we': 55, 'he': 54}

def features(w):
    f = collections.Counter()
    f['len%d' % len(w)] = 1
    for e in endings:
        if w.endswith(e):
            f['end' + e] = 1
    for c in letters:
        if c in w:
            f['has' + c] = 1
    if any(c in w for c in letters):
        f['any'] = 1
        f['dany'] = 1  # counted once per distinct entry, not per copy
    if sum(1 for c in letters if c in w) >= 2:
        f['two'] = 1
    if w[:2] in starts:
        f['start' + w[:2]] = 1
    return f

target = collections.Counter()
for k, v in targets_len.items():
    target['len%d' % k] = v
for k, v in endings.items():
    target['end' + k] = v
for k, v in letters.items():
    target['has' + k] = v
target['any'] = 293
target['dany'] = 283
target['two'] = 11
DISTINCT_STARTS = 219
for k, v in starts.items():
    target['start' + k] = v
weight = collections.defaultdict(lambda: 1.0)
for k in targets_len:
    weight['len%d' % k] = 3.0
for k in letters:
    weight['has' + k] = 3.0
weight['any'] = 3.0
weight['dany'] = 3.0
weight['two'] = 3.0
weight['endstädt'] = 3.0

cache = {}
def feat(w):
    if w not in cache:
        cache[w] = features(w)
    return cache[w]

def times(k, n):
    return 1 if k == 'dany' else n

def totals():
    t = collections.Counter()
    for w in fit.chosen:
        for k, v in feat(w).items():
            t[k] += v * times(k, fit.n(w))
    return t

def start_counts():
    return collections.Counter(w[:2] for w in fit.chosen)

def cost(t):
    return (sum(weight[k] * abs(t[k] - target[k]) for k in set(t) | set(target)) +
            3.0 * abs(len(start_counts()) - DISTINCT_STARTS))

t = totals()
starts_now = start_counts()
best = cost(t)
report('start cost', best)
for rounds in range(400):
    improved = False
    for lo, hi, inside in fit.segments:
        ins = [w for w in inside if w in fit.chosen and w not in fit.forced]
        outs = [w for w in inside if w not in fit.chosen and w not in fit.forced and keep(w)]
        move = None
        for a in ins:
            fa = feat(a)
            na = fit.n(a)
            for b in outs:
                if fit.n(b) != na:
                    continue
                fb = feat(b)
                keys = set(fa) | set(fb)
                delta = 0.0
                for k in keys:
                    now = t[k] - target[k]
                    after = now + (fb.get(k, 0) - fa.get(k, 0)) * times(k, na)
                    delta += weight[k] * (abs(after) - abs(now))
                sa, sb = a[:2], b[:2]
                if sa != sb:
                    distinct = len(starts_now)
                    after = distinct - (starts_now[sa] == 1) + (starts_now[sb] == 0)
                    delta += 3.0 * (abs(after - DISTINCT_STARTS) - abs(distinct - DISTINCT_STARTS))
                # Prefer the better-known town: a swap may cost a little of it for a figure.
                delta += 0.3 * (math.log1p(fit.pool[a]) - math.log1p(fit.pool[b]))
                if delta < -1e-9 and (move is None or delta < move[0]):
                    move = (delta, a, b)
        if move:
            _, a, b = move
            fit.chosen.discard(a)
            fit.chosen.add(b)
            t = totals()
            starts_now = start_counts()
            improved = True
    c = cost(t)
    if not improved:
        break
report('end cost', cost(t), 'rounds', rounds)
entries = fit.entries()
report('len', len(entries), 'distinct', len(set(entries)))
lens = collections.Counter(len(e) for e in entries)
report('lengths', [(k, lens[k], v) for k, v in targets_len.items() if lens[k] != v])
report('median', statistics.median(len(e) for e in entries), 'mean', sum(map(len, entries)) / len(entries))
report('endings', {e: (sum(1 for x in entries if x.endswith(e)), v) for e, v in endings.items()})
report('letters', {c: (sum(1 for x in entries if c in x), v) for c, v in letters.items()},
      'any', sum(1 for x in entries if any(c in x for c in letters)),
      'any distinct', len({x for x in entries if any(c in x for c in letters)}),
      'two kinds', [x for x in set(entries) if sum(1 for c in letters if c in x) >= 2])
report('starts', {s: sum(1 for x in entries if x.startswith(s)) for s in starts},
      'distinct starts', len({x[:2] for x in entries}))
report('repeated', len([w for w, c in collections.Counter(entries).items() if c > 1]))
report('ß end', [x for x in entries if x.endswith('ß')])
report('initials', sorted(collections.Counter(x[0] for x in entries).items()))
report('missing', sorted(w for w in set(named + first + last + every64) if w not in by_first))
write_inc(sys.argv[2], entries)
