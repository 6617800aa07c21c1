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
    # Only the adjective endings -ий and -ый shorten to y; -ой stays -oy (polevskoy, donskoy).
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
kuyeda iglino bezenchuk chishmy kuleshovka pokrovka vasilyevo priyutovo inozemtsevo yagry
vinzili vorgashor lyangasovo kabanovo svobody novosemeykino talmenka volchikha pospelikha shipunovo
kulunda maslyanino suzun tovarkovo sukhodol polazna arti igra vakhrushi medvedevo krasnoobsk
tselina dubinino ezhva annino kolyvan chernyanka borisovka prokhorovka volokonovka pankovka linyovo
obukhovo sheregesh selyatino malakhovka tomilino nakhabino vostryakovo fryazevo
novosergiyevka saraktash sosva aykhal bazhovo bichura bashmakovo bakaly bessonovka
chuguyevka davydovo dergachi dobrinka gigant kaduy kamenolomni kandry kormilovka kraskovo kuragino
kuzovatovo levashi lezhnevo lobva luzino mamedkala maksatikha masalovka mesyagutovo muromtsevo
novosinkovo orichi osinovo pachelma parfino petropavlovka praskoveya rebrikha rodino romodanovo
sarmakovo sernur shira staroyuryevo suntar suzyomka taksimo taseyevo tolbazy topchikha tyulgan
vinogradovo vinsady vyritsa zalari zalukokoazhe yemetsk vesyoly vniissok leninaul shamkhal
islamey'''.split())
# Urban-type settlements, villages and stanitsas, and parts of larger towns, that the gazetteer
# counts among its towns: the list keeps only places with the status of a town.
drop |= set('''anna argayash arkhara atamanovka balakirevo balezino beryozovka beryozovo
bisert bolsherechye borovsky bulanash chegdomyn cherlak chernigovka chernyshevsk dedovichi dubrovka
enem energetik fryanovo gluboky golyshmanovo goryachevodsky ilek ilovlya ilsky inzhavino isheyevka
izluchinsk kantemirovka kavalerovo kayyerkan kedrovka khor khorol kletnya klimovo klyuchi kochenyovo
konobeyevo konosha kugesi kukmor kuytun lebyazhye liman livadiya lokot lopatinsky luchegorsk lukhovka
lunino lyambir magdagachi malysheva mamontovka mamontovo markova meget melnikovo mokshan monino
mostovsky mulino murmashi navlya nikel nogliki novoorsk novosilikatny olgino orlovsky panino pelagiada
pestretsy pilna plesetsk pochinki pogar potanino poykovsky privolzhsky purpe pyshma rayevsky redkino
reftinsky roshchino roslyakovo roza sergokala sernovodsk seryshevo shatki sheksna shilovo skhodnya
slavyanka smirnykh sofrino solnechny somovo mostovskoy gorodoviki stavrovo suksun tamala taman tavrichanka tisul torbeyevo
tuchkovo ulyanovka vanino vargashi verkhovye veydelevka vorotynsk vrangel vurnary vyselki yablonovsky
yashkino yelan zabaykalsk zaprudnya zemetchino zheshart fyodorovsky beloyarsk yuzhny lgovsky dunay andreyevka'''.split())
# Towns that stand among the gazetteer's many villages with fewer inhabitants, or under a
# feature code of their own, or that it counts as parts of Moscow and St Petersburg.
towns = set('''ardatov bagrationovsk donskoy ilansky insar kamenka kargat khilok komsomolsk kosterevo
kurchaloy makaryev mamonovo medyn novoanninsky polessk polevskoy polyarny sengiley sevsk shatsk
slobodskoy sosensky sursk tommot udachny vysokovsk yadrin yasny yelnya zapolyarny gorodovikovsk
kresttsy mglin yukhnov kirillov igarka susuman murashi novokhopyorsk sudzha poshekhonye pytalovo
sebezh makarov grayvoron kamennogorsk lyubim krasnokholm myshkin shenkursk korocha bilibino fatezh
cherdyn gdov kadnikov chukhloma usolye primorsk nesterov pevek vereya dukhovshchina ladushkin kholm
meshchovsk novosil novorzhev mosalsk pravdinsk slavsk mezen kologriv lyuban pustoshka tomari bely
babushkin turan chadan aniva alzamay krasavino syasstroy maysky vyazemsky pionersky murino
srednekolymsk plyos verkhoyansk chekalin vysotsk kurilsk vidnoye magas solvychegodsk gorbatov
otradnoye nikolskoye kurovskoye shikhany tsiolkovsky bologoye ramenskoye rybnoye bolotnoye yarovoye
kedrovy uzlovaya kuvandyk sosnovka belousovo knyaginino ostrovnoy chermoz moskovsky
zelenograd kolpino lomonosov peterhof pushkin sestroretsk'''.split())
# Towns that the gazetteer lacks, with about their number of inhabitants.
towns_missing = {'aznakayevo': 34000, 'innopolis': 3000, 'balakhna': 48000, 'galich': 16000,
                 'lipki': 8000, 'dmitrovsk': 5000, 'dmitriyev': 7000, 'lgov': 19000,
                 'biryuch': 7000, 'minyar': 9000, 'shchuchye': 10000, 'isilkul': 24000,
                 'yurga': 80000, 'artyomovsk': 1500, 'zaozyorny': 10000, 'obluchye': 8000,
                 'lagan': 14000, 'kudrovo': 50000, 'teberda': 8000}

# Towns whose letter runs alone teach the chain an obscenity or a slur ("Shit...", "Chink...",
# "Nazi...", "Tits...", "Vomit...", "Negro...").
blocked = set('''chita dudinka kubinka shcherbinka sobinka fryazino gryazi kalyazin apatity
novomichurinsk vytegra'''.split())

respell = {'shakhtersk': 'shakhtyorsk', 'pugachev': 'pugachyov', 'fedorovsky': 'fyodorovsky',
           'mezgore': 'mezhgorye'}

pool = {}
for x in ru:
    if x['f'] not in ('PPL', 'PPLA', 'PPLA2', 'PPLA3', 'PPLC'):
        continue
    w = romanise(x['n'])
    w = special.get(w, w)
    w = respell.get(w, w)
    if x['ad'] in ('48', '66') and x['f'] != 'PPLC' and w not in towns:
        continue  # districts of Moscow and St Petersburg
    if w in drop or w in blocked:
        continue
    if not re.fullmatch(r'[a-z]+', w):
        continue
    score = x['p']
    # Villages and settlements mostly bear adjective names.
    if re.search(r'(skaya|skoye|oye|aya|yye|iye|nyy)$', w):
        score *= 0.05
    if re.search(r'(sky|ny|oy)$', w):
        score *= 0.5
    if w in towns:
        score *= 1000
    pool[w] = max(pool.get(w, 0), score)
for w, people in towns_missing.items():
    pool[w] = max(pool.get(w, 0), people * 1000)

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
