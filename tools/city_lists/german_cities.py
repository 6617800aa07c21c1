"""German towns: the first word of each name, German forms.

Usage: python3 german_cities.py places.json out.inc  (places.json from dump_places.js)
"""
import json, os, re, statistics, sys, collections, unicodedata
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
drop = set('''seeheilbad kueps altes lanstrop lemsahl porz opladen rautheim broitzem duvenstedt'''.split())
for w in list(by_first):
    if w in drop or ('ss' in w and (w.replace('ss', 'ß') in by_first or w.replace('ss', 'ß') in named)):
        del by_first[w]

def town_score(x):
    # Municipal seats that are only villages are marked apart from towns more often than not.
    return x['p'] * (0.35 if x['f'] == 'PPLA4' else 1.0)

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
# The best-known pairs of towns of one name stand twice.
for score, w in sorted(doubles, reverse=True):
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

fit = Fit(TOTAL, pool, named, copies, anchors, keep=keep).solve()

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
for k, v in starts.items():
    target['start' + k] = v
weight = collections.defaultdict(lambda: 1.0)
for k in targets_len:
    weight['len%d' % k] = 3.0
for k in letters:
    weight['has' + k] = 3.0
weight['any'] = 3.0
weight['endstädt'] = 3.0

cache = {}
def feat(w):
    if w not in cache:
        cache[w] = features(w)
    return cache[w]

def totals():
    t = collections.Counter()
    for w in fit.chosen:
        for k, v in feat(w).items():
            t[k] += v * fit.n(w)
    return t

def cost(t):
    return sum(weight[k] * abs(t[k] - target[k]) for k in set(t) | set(target))

t = totals()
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
                    after = now + (fb.get(k, 0) - fa.get(k, 0)) * na
                    delta += weight[k] * (abs(after) - abs(now))
                # Prefer the better-known town when the figures tie.
                delta += 1e-7 * (fit.pool[a] - fit.pool[b]) / 1000
                if delta < -1e-9 and (move is None or delta < move[0]):
                    move = (delta, a, b)
        if move:
            _, a, b = move
            fit.chosen.discard(a)
            fit.chosen.add(b)
            t = totals()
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
