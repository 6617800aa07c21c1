"""Russian towns: one word each, simplified BGN/PCGN romanisation.

Usage: python3 russian_cities.py places.json out.inc  (places.json from dump_places.js)
"""
import json, os, re, statistics, sys, collections
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fit import Fit, report, write_inc

d = json.load(open(sys.argv[1], encoding='utf-8'))
ru = [x for x in d if x['c'] == 'RU']

def romanise(name):
    n = name.lower()
    n = n.replace('ë', 'yo')
    n = re.sub(r"[’'ʹʺ]", '', n)
    n = re.sub(r'(skiy|skoy)$', 'sky', n)
    n = re.sub(r'(yy|iy)$', 'y', n)
    return n

# Conventional English forms.
special = {'kronshtadt': 'kronstadt', 'aleksandrov': 'alexandrov', 'aleksandrovsk': 'alexandrovsk',
           'alekseyevka': 'alexeyevka', 'novoaleksandrovsk': 'novoalexandrovsk'}

# Variant spellings of towns that stand under their yo form, and villages, settlements and
# city districts that the gazetteer counts as places of their own.
drop = set('''korolev shchelkovo zhigulevsk ozersk beryozovsky babayurt belidzhi avtury goyty mayrtup
samashki sagopshi surkhakhi nogir nartan kayakent kasumkent kudepsta dagomys khosta oyskhara ekazhevo
dugulubgey chaltyr dzhalil leninkent tarki urussu uchkeken psebay kursavka arzgir persianovka
shalushka zayukovo kantyshevo isakogorka vaskelovo talnakh pangody gramoteino bredy markha mayma
kuyeda iglino bezenchuk chishmy kuleshovka pokrovka sosnovka vasilyevo priyutovo inozemtsevo yagry
vinzili vorgashor lyangasovo kabanovo svobody novosemeykino talmenka volchikha pospelikha shipunovo
kulunda maslyanino suzun tovarkovo sukhodol polazna arti igra vakhrushi medvedevo krasnoobsk
tselina dubinino ezhva annino kolyvan chernyanka borisovka prokhorovka volokonovka pankovka linyovo
obukhovo sheregesh selyatino malakhovka tomilino nakhabino vostryakovo kubinka fryazevo
novosergiyevka saraktash kuvandyk sosva aykhal bazhovo bichura bashmakovo bakaly bessonovka
chuguyevka davydovo dergachi dobrinka gigant kaduy kamenolomni kandry kormilovka kraskovo kuragino
kuzovatovo levashi lezhnevo lobva luzino mamedkala maksatikha masalovka mesyagutovo muromtsevo
novosinkovo orichi osinovo pachelma parfino petropavlovka praskoveya rebrikha rodino romodanovo
sarmakovo sernur shira staroyuryevo suntar suzyomka taksimo taseyevo tolbazy topchikha tyulgan
vinogradovo vinsady vyritsa zalari zalukokoazhe yemetsk vesyoly vniissok leninaul shamkhal
islamey'''.split())
respell = {'shakhtersk': 'shakhtyorsk', 'pugachev': 'pugachyov', 'fedorovsky': 'fyodorovsky',
           'mezgore': 'mezhgorye'}

pool = {}
for x in ru:
    if x['f'] not in ('PPL', 'PPLA', 'PPLA2', 'PPLA3', 'PPLC'):
        continue
    if x['ad'] in ('48', '66') and x['f'] != 'PPLC':  # districts of Moscow and St Petersburg
        continue
    w = romanise(x['n'])
    w = special.get(w, w)
    w = respell.get(w, w)
    if w in drop:
        continue
    if not re.fullmatch(r'[a-z]+', w):
        continue
    score = x['p']
    # Villages and settlements mostly bear adjective names.
    if re.search(r'(skaya|skoye|oye|aya|yye|iye|nyy)$', w):
        score *= 0.05
    if re.search(r'(sky|ny|oy)$', w):
        score *= 0.5
    pool[w] = max(pool.get(w, 0), score)

def letters_ok(w):
    if w == 'moscow':
        return True
    if re.search(r'[jqw]', w):
        return False
    if 'x' in w:
        return False
    if re.search(r'(?<![kzcs])h', w):
        return False
    if re.search(r'c(?!h)', w):
        return False
    return True

first = 'abakan abaza abdulino abinsk achinsk adygeysk agidel agryz akhtubinsk aksay alagir alapayevsk alatyr aldan aleksin'.split()
last = 'zhirnovsk zhizdra zhukov zhukovka zhukovsky zima zlatoust zlynka zmeinogorsk znamensk zubtsov zuyevka zvenigorod zvenigovo zverevo'.split()
every40 = 'artyom beloyarsky bronnitsy danilov frolovo inta karachev kirovsk kotelniki kurgan luga mezhdurechensk nazarovo novorossiysk oryol pochinok rezh sergach slantsy sudogda tikhvin uray volokolamsk yeniseysk zhigulyovsk'.split()
copies = {w: 2 for w in 'berezovsky blagoveshchensk fokino guryevsk kirov kirovsk krasnoarmeysk krasnoslobodsk krasnoznamensk mikhaylovsk mirny nikolsk ozyorsk pavlovsk raduzhny troitsk zarechny zelenogorsk zheleznogorsk'.split()}
copies['sovetsk'] = 3
named = ('ob bor buy dno gay kem osa sim ufa astrakhan izhevsk blagoveshchensk aksay kyzyl yekaterinburg '
         'alexeyevka elista engels oryol korolyov shchyolkovo yubileyny ryazan grozny belinsky '
         'zheleznodorozhny kazan tver tolyatti podporozhye moscow kronstadt alexandrov alexandrovsk '
         'novoalexandrovsk aleksin novoalexandrovsk maloarkhangelsk maloyaroslavets novocheboksarsk '
         'novokuybyshevsk').split()
TOTAL = 1015
anchors = {}
for i, w in enumerate(first):
    anchors[w] = i + 1
pos = TOTAL
for w in reversed(last):
    pos -= copies.get(w, 1)
    anchors[w] = pos + 1
for k, w in enumerate(every40):
    p = 40 * (k + 1)
    if w in copies:  # the copy at the anchor may be the second
        p -= 1
    anchors[w] = p

def keep(w):
    if not letters_ok(w):
        return False
    if len(w) <= 3 or len(w) >= 15:
        return False  # the short and the longest ones are all named
    return True

fit = Fit(TOTAL, pool, named, copies, anchors, keep=keep).solve()
long14 = lambda es: sum(1 for e in es if len(e) >= 14)
fit.swap_toward(long14, 22)
# Median 8: as many entries up to 7 letters as from 9 letters on, roughly.
balance = lambda es: sum((1 if len(e) <= 7 else 0) - (1 if len(e) >= 9 else 0) for e in es)
entries = fit.entries()
report('len', len(entries), 'distinct', len(set(entries)), '14+', long14(entries),
      'median', statistics.median(len(e) for e in entries), 'balance', balance(entries))
for p in range(39, 1000, 40):
    report(p + 1, entries[p], end='; ')
report()
write_inc(sys.argv[2], entries)
missing = [w for w in named + first + last + every40 if w not in pool or pool[w] == 0]
report('not in gazetteer:', sorted(set(missing)))
