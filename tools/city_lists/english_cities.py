"""English towns: the first word of each name.

Usage: python3 english_cities.py places.json out.inc  (places.json from dump_places.js)
"""
import json, os, re, statistics, sys, collections
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fit import Fit, report, write_inc

d = json.load(open(sys.argv[1], encoding='utf-8'))
eng = [x for x in d if x['c'] == 'GB' and x['ad'] == 'ENG' and x['f'] != 'PPLX']

# Cities are not towns.
cities = set('''bath birmingham bradford brighton bristol cambridge canterbury carlisle chelmsford chester
chichester colchester coventry derby doncaster durham ely exeter gloucester hereford hull lancaster
leeds leicester lichfield lincoln liverpool london manchester milton norwich nottingham oxford
peterborough plymouth portsmouth preston ripon salford salisbury sheffield southampton southend
stoke sunderland truro wakefield wells westminster winchester wolverhampton worcester york
newcastle kingston city'''.split())

# Districts of cities and larger towns that the gazetteer lists as places of their own.
districts = set('''archway belsize barnsbury harringay burngreave bowthorpe sinfin earlsfield shortlands
wideopen cockington furnace westergate annfield appley bartley basford blacon broadfield brixton
didsbury gosforth chelmsley camden islington hardingstone longdendale greasby prenton
birchwood blackheath'''.split())

# Villages, and suburbs and districts of larger places, that the gazetteer counts as populated
# places of their own: they stand only where a stretch of the list has no town left.
villages = set('''acle alvechurch anstey armitage armthorpe ashtead audley aveley aylesford aylesham
barnham beighton benwell bewbush bentley billingshurst birchington bircotes bishopstoke borrowash
boughton bovingdon bowdon bracebridge bradwell bramhall bredbury brixworth broadstone bromborough
brotton brundall bulford burley burnopfield bursledon calcot chapeltown charlton chasetown
chessington chinnor churchdown cleator clowne codicote colnbrook cookham coppull countesthorpe
cowley cowplain crowthorne culcheth darfield darton dunholme dunnington duffield dymchurch enderby
felling freckleton glenfield glusburn grappenhall greenford hagley hartshill harefield hassocks
hazel heighington henlow histon humberston ibstock ince kemsing kippax kiveton knaphill knowle
lofthouse longfield longhoughton longstanton lowdham luddenden lugwardine lydbrook lyminge lympne
lympstone lyneham lynemouth lytchett mangotsfield menston meopham messingham metheringham milnrow
mountsorrel mulbarton mundesley murton mytholmroyd narborough netley newburn northorpe northolt
otford paddock pangbourne parbold parkstone paulton peasedown pegswood pelsall pelton pembury
pinner pinxton pitsea plymstock queensbury rastrick rawmarsh rottingdean rowlands ruddington
ryhope scalby shiremoor shrivenham sible sileby southwater spixworth stakeford stanmore
staplehurst storrington streetly strensall sturry theydon tiptree tottington tunstall twyford
wardle warlingham waterbeach weaverham welling wheatley wilsden wimblington windlesham wingate
wingerworth winscombe witley wombourn woodford sidcup bollington cudworth gossops maidenbower
greenhill abram carcroft euxton rainworth ushaw sacriston larkfield tadworth calverton lightwater
chalford danbury send wroughton marchwood rainford denmead cottenham billinge dodworth benson
kibworth ravenshead hemsby hethersett holbeck yapton shepley creswell cranfield preesall shelley
whitburn crofton sawtry measham shevington edwinstowe helsby ryhill poringland redbourn middle monk
southchurch kingsbury mount
anna ashurst askam barnt bayston blackmoorfoot blidworth bloxham borough bottesford bourton
bowburn bramhope bransgore branston brockenhurst bromham buckden bugbrooke bugle burgh burtonwood
caister chopwell clapham clerkenwell colden coningsby copmanthorpe copthorne cradley cuffley
cuxton dorridge downton dunchurch dunswell duxford easington fleckney fremington goring gorleston
grove hamble hawkhurst heacham holmes ilchester ingatestone kessingland kilburn kingskerswell
kinvere longhope longhorsley longwick lowick luckington lund lydiard merriott mickle middlestown
misterton mobberley moira mullion mundford normandy northiam pannal pant papworth partridge
pattingham peaslake pensilva perranporth plympton rainhill rothley rudgwick ruskington
rusthall sawston shipton shirland snettisham somersham standon steeton stokenchurch stoney
stratfield tibshelf trafford treeton warboys wargrave whalley whitwell wing wollaston woodcote
wool'''.split())
# Towns that the gazetteer gives fewer inhabitants than many a village.
towns = set('''banstead yeadon leek lewes guisborough aldridge baildon addlestone matlock littleborough
bacup mablethorpe liversedge leominster ross baldock maryport liskeard launceston ledbury raunds
marlborough pocklington carnforth ramsey tenterden pickering godmanchester leiston tadcaster
malmesbury shifnal egremont kingsbridge battle saltburn oundle hoylake manningtree dartmouth
halesworth tetbury nailsworth radstock malton whaley bilston uppingham coggeshall
sandwich bedale needham harleston sedgefield melbourne cranbrook easingwold newent keswick epworth
hebden saxmundham crowland boroughbridge howden bawtry cricklade chudleigh bakewell crowle tenbury
haltwhistle settle topsham watchet wilton spilsby sturminster framlingham langport
appleby bruton beaminster silloth charlbury eccleshall tuxford holsworthy petworth ambleside
caistor lechlade aspatria woodstock camelford padstow romney watlington leyburn wiveliscombe
sedbergh hingham fowey quorndon axbridge berkeley clare alresford wooler holmfirth salcombe stow bradninch
ottery alston kirkby'''.split())

# Towns whose letter runs alone teach the chain an obscenity or a slur ("Cunt...", "Cock...",
# "Wank...", "Crap...", "Gook...", "Bitch...", "Penis...", "Dung...", "Queer...").
blocked = set('''scunthorpe cockermouth shanklin thrapston goole surbiton penistone kenilworth
hungerford bungay queenborough'''.split())

TOTAL = 910
copies = {'east': 4, 'chipping': 3, 'great': 3}
for w in 'burton bury ellesmere gillingham hatfield richmond sutton waltham woburn'.split():
    copies[w] = 2
first = 'abingdon accrington acle acton adlington alcester aldeburgh aldershot alford alfreton'.split()
last = 'worksop worthing wotton wragby wymondham yarm yarmouth yate yateley yeovil'.split()
spread = ('barnard blackrod bromsgrove chatham corringham dover fairford great helston immingham '
          'loftus melksham newquay petersfield rothbury shipston stapleford thatcham walsall '
          'willenhall').split()
named = ('east great chipping high long much barnard hemel saffron eye rye tow moretonhampstead '
         'irthlingborough kirkbymoorside minchinhampton sawbridgeworth wellingborough').split()
# Initial letters fixed by the figures; the others follow the gazetteer's spread.
initials = {'b': 118, 's': 106, 'w': 88, 'c': 82, 'h': 74, 'j': 1, 'q': 1, 'x': 0, 'z': 0, 'y': 5}

by_first = collections.defaultdict(list)
for x in eng:
    parts = re.split(r"[ \-]", x['n'])
    w = parts[0].lower().replace("'", '').replace('’', '')
    if not re.fullmatch(r'[a-z]+', w):
        continue
    by_first[w].append(x)

pool, population = {}, {}
for w, xs in by_first.items():
    big = [x for x in xs if x['p'] >= 1500]
    if w in cities or w in districts or w in blocked:
        continue
    if len(big) > 1 and w not in copies:
        continue  # a word that stands for several towns is stored once per town, or not at all
    pool[w] = population[w] = max(x['p'] for x in xs)
    if w in villages:
        pool[w] *= 0.0001
    elif w in towns:
        pool[w] = max(pool[w], 3000) + pool[w] / 1000

def keep(w):
    return 4 <= len(w) <= 13

# The spread of initials follows the gazetteer's largest places, whatever their kind.
ranked = sorted((w for w in pool if keep(w)), key=lambda w: -population[w])[:1500]
spreadcount = collections.Counter(w[0] for w in ranked)
free = [c for c in 'abcdefghijklmnopqrstuvwxyz' if c not in initials]
left = TOTAL - sum(initials.values())
tot = sum(spreadcount[c] for c in free)
quota = dict(initials)
for c in free:
    quota[c] = round(spreadcount[c] * left / tot)
diff = TOTAL - sum(quota.values())
quota[max(free, key=lambda c: quota[c])] += diff
report('quota', quota)

bounds = []
before = 0
for c in 'abcdefghijklmnopqrstuvwxyz':
    bounds.append((c, before))
    before += quota[c]
bounds = bounds[1:]

anchors = {w: i + 1 for i, w in enumerate(first)}
pos = TOTAL
for w in reversed(last):
    pos -= copies.get(w, 1)
    anchors[w] = pos + 1
ideal = {w: round((k + 1) * TOTAL / 21) for k, w in enumerate(spread)}

def solve(targets):
    a = dict(anchors)
    a.update(targets)
    return Fit(TOTAL, pool, named, copies, a, bounds=bounds, keep=keep).solve()

# Move each spread entry's place as little as needed to keep every segment fillable.
targets = {}
for w in spread:
    for shift in sorted(range(-25, 26), key=abs):
        try:
            solve(dict(targets, **{w: ideal[w] + shift}))
            targets[w] = ideal[w] + shift
            break
        except (ValueError, AssertionError):
            continue
    else:
        raise SystemExit('no place for ' + w)
fit = solve(targets)
balance = lambda es: sum((1 if len(e) <= 7 else 0) - (1 if len(e) >= 9 else 0) for e in es)
entries = fit.entries()
report('len', len(entries), 'distinct', len(set(entries)),
      'median', statistics.median(len(e) for e in entries), 'balance', balance(entries))
report({w: (targets[w], ideal[w]) for w in spread})
report(collections.Counter(e[0] for e in entries))
write_inc(sys.argv[2], entries)
report('not in gazetteer:', sorted(w for w in set(named + first + last + spread) if pool.get(w, 0) == 0))
