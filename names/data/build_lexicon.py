#!/usr/bin/env python3
"""Merges the name lists into lexicon.tsv (key<TAB>flags), the tagger's lexicon.

Run by a developer, never by the build (see README.md):
    python3 build_lexicon.py RAW_NPM_TSV > lexicon.tsv
    python3 build_lexicon.py --over lexicon.tsv [RAW_NPM_TSV] > new.tsv
RAW_NPM_TSV is the output of extract_npm.mjs. With --over, an existing lexicon.tsv stands in for
all the lists except the country flags and the hand-written given names, which are applied again
over it, and the hand-written companies (for a change to those alone, without the npm
packages); with RAW_NPM_TSV, its towns, shop brands, firms, operators, institutions and the
names of other scripts are added too. The Debian packages libgeonames0, iso-codes, wordnet-base,
wamerican and wbritish must be installed, and python3-icu for the names of other scripts (run
with Debian's /usr/bin/python3). Standard library otherwise.

Keys are folded roughly as the tagger folds at run time (case-folded, accents removed, every
run of characters other than letters and digits one space, apostrophes dropped); the build
folds them again with ICU, so the two always agree.
"""
import collections
import ctypes
import json
import re
import sys
import unicodedata

# Flags, one letter each:
#   g given name   s surname      n personal name of either kind
#   p place        P major place (country, region, city of 300,000 people or more)
#   o organisation   O well-known organisation (the hand-written list)
#   w ordinary English word (wamerican)     f frequent English word (WordNet, compromise)
#   m first word of a longer key (lets the tagger skip phrase look-ups)
#   c country or territory (ISO 3166-1 short and common names)
FLAG_ORDER = "gsnpPoOwfmc"
MAJOR_CITY_POPULATION = 300_000


def fold(text):
    text = unicodedata.normalize("NFD", text.casefold())
    text = "".join(c for c in text if unicodedata.category(c) != "Mn")
    text = text.replace("'", "").replace("\u2019", "")
    if any("\u1100" <= c <= "\u11ff" for c in text):
        # Hangul syllables stay whole, as the tagger keeps them.
        text = unicodedata.normalize("NFC", text)
    return " ".join(re.findall(r"[^\W_]+", text))


def latin(key):
    # Other scripts would need their own word breaking; keep the table to Latin letters.
    return all(c == " " or c.isdigit() or ("a" <= c <= "z") or ("\u00df" <= c <= "\u024f")
               for c in key)


entries = collections.defaultdict(set)


def add(text, flag, max_words=5):
    key = fold(text)
    if not key or not latin(key) or len(key) > 60:
        return
    words = key.split(" ")
    if len(words) > max_words or all(w.isdigit() for w in words):
        return
    entries[key].add(flag)


def words_of_wamerican():
    lower = set()
    for line in open("/usr/share/dict/american-english", encoding="utf-8"):
        w = line.strip()
        if w and w[0].islower() and not w.endswith("'s"):
            lower.add(fold(w))
    return lower


def frequent_wordnet_words(min_count=2):
    counts = collections.Counter()
    for line in open("/usr/share/wordnet/cntlist.rev", encoding="utf-8"):
        sense_key, _, count = line.split()
        lemma = sense_key.split("%")[0]
        if "_" not in lemma and lemma.islower():
            counts[lemma] += int(count)
    return {w for w, c in counts.items() if c >= min_count}


def wordnet_places():
    # Lexicographer file 15 is noun.location; capitalised lemmas there are proper place names.
    for line in open("/usr/share/wordnet/data.noun", encoding="utf-8"):
        if line.startswith(" "):
            continue
        fields = line.split(" ")
        if fields[1] != "15":
            continue
        count = int(fields[3], 16)
        for i in range(count):
            lemma = re.sub(r"\(.*\)$", "", fields[4 + 2 * i]).replace("_", " ")
            if lemma[:1].isupper():
                yield lemma


# WordNet's lexicographer files of things and of kinds: acts, animals, artefacts, attributes,
# body parts, cognitions, communications, events, feelings, foods, phenomena, plants,
# possessions, processes, quantities, states and substances (not locations, groups, objects or
# persons, whose compounds are names).
THING_LEX_FILES = {"04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "19", "20", "21",
                   "22", "23", "24", "26", "27"}
NAME_FLAGS = set("gsnpPoOc")
# Last words of compounds that name a place or a body as often as a thing ("High Street",
# "Police Station", "Music School", "the Heath family").
PLACE_AND_BODY_WORDS = {"street", "road", "avenue", "lane", "square", "hall", "station", "park",
                        "bridge", "court", "gate", "garden", "market", "house", "school",
                        "college", "church", "bank", "centre", "center", "island", "bay", "lake",
                        "river", "hill", "office", "club", "company", "group", "line", "airport",
                        "port", "way", "place", "family"}


def plural(word):
    if word.endswith(("s", "x", "z", "ch", "sh")):
        return word + "es"
    if len(word) > 2 and word.endswith("y") and word[-2] not in "aeiou":
        return word[:-1] + "ies"
    return word + "s"


def add_compound(words, holiday=False):
    first = entries.get(fold(words[0]), set())
    # A frequent word before a noun ("bank holiday", "rose water") needs no warning: the tagger
    # takes no frequent word alone for a name, but a country anywhere.
    if not first & NAME_FLAGS or ("f" in first and not holiday and "c" not in first):
        return
    if fold(words[-1]) in PLACE_AND_BODY_WORDS:
        return
    # The tagger reads a possessive's word without its "'s" ("Saint Patrick's Day").
    lemma = "_".join(words)
    keys = [fold(re.sub(r"'s(?=_|$)", "", lemma))]
    if not holiday and "of" not in words and not words[-1].endswith("s"):
        keys.append(" ".join(fold(w) for w in words[:-1] + [plural(words[-1])]))
    for key in keys:
        # A given name before a family name is a person's name ("Rose Waters").
        last = entries.get(key.split(" ")[-1], set())
        if "g" in first and last & {"s", "g"}:
            continue
        if latin(key) and not entries.get(key, set()) & NAME_FLAGS:
            entries[key].add("w")


def add_common_compounds():
    """Common nouns that open with a name: "Caesar salad", "china cabinet", "Victoria sponge",
    "Brussels sprouts", and the holidays named after people and places ("Victoria Day",
    "Saint Patrick's Day"), from WordNet and from common_compounds.txt. Only where the first
    word is a name of some list and no list holds the whole; they get the word flag alone, which
    the tagger reads on a phrase as a thing."""
    ordinary = words_of_wamerican()
    for line in open("/usr/share/wordnet/data.noun", encoding="utf-8"):
        if line.startswith(" "):
            continue
        fields = line.split(" ")
        count = int(fields[3], 16)
        for i in range(count):
            lemma = re.sub(r"\(.*\)$", "", fields[4 + 2 * i])
            words = lemma.split("_")
            if len(words) < 2 or len(words) > 4:
                continue
            holiday = (fields[1] == "28" and all(w[:1].isupper() for w in words) and
                       words[-1] in ("Day", "Eve", "Night", "Sunday"))
            if not holiday and (fields[1] not in THING_LEX_FILES or
                                not all(fold(w) in ordinary and w.islower() for w in words[1:])):
                continue
            add_compound(words, holiday)
    for line in open("common_compounds.txt", encoding="utf-8"):
        line = line.split("#")[0].strip()
        if line:
            add_compound(line.split(" "))

def add_british_words():
    """British spellings that the American list lacks ("neighbour", "colour", "programme") are
    ordinary words as well: "Dear Neighbour" greets no one by name."""
    for line in open("/usr/share/dict/british-english", encoding="utf-8"):
        w = line.strip()
        if w and w[0].islower() and not w.endswith("'s"):
            entries.setdefault(fold(w), set()).add("w")


def add_languages_and_nationalities():
    """Languages and nationalities are no names alone: they lose every name flag and count as
    frequent words, as the tagger takes no frequent word alone for a name. Longer keys that
    hold them stay ("Turkish Airlines", "Tamil Nadu")."""
    for line in open("languages_and_nationalities.txt", encoding="utf-8"):
        line = line.split("#")[0].strip()
        if line:
            key = fold(line)
            entries[key] = (entries.get(key, set()) - NAME_FLAGS) | {"w", "f"}


def geonames_cities():
    lib = ctypes.CDLL("libgeonames.so.0")
    lib.geonames_get_n_cities.restype = ctypes.c_int
    lib.geonames_get_city.restype = ctypes.c_void_p
    lib.geonames_get_city.argtypes = [ctypes.c_int]
    for name in ("name", "state", "country"):
        fn = getattr(lib, "geonames_city_get_" + name)
        fn.restype = ctypes.c_char_p
        fn.argtypes = [ctypes.c_void_p]
    lib.geonames_city_get_population.restype = ctypes.c_uint64
    lib.geonames_city_get_population.argtypes = [ctypes.c_void_p]
    for i in range(lib.geonames_get_n_cities()):
        city = lib.geonames_get_city(i)
        text = lambda f: (getattr(lib, "geonames_city_get_" + f)(city) or b"").decode("utf-8")
        yield text("name"), text("state"), text("country"), lib.geonames_city_get_population(city)


def add_countries_and_given_names():
    data = json.load(open("/usr/share/iso-codes/json/iso_3166-1.json", encoding="utf-8"))
    for item in data["3166-1"]:
        # "Korea, Republic of" is "Korea" in a text; the part after the comma is no name.
        for name in (item["name"].split(",")[0], item.get("common_name", "")):
            if name:
                add(name, "P")
                add(name, "c")
    # English names that ISO 3166-1 has replaced or never used but texts keep using.
    for name in ("Turkey", "Czech Republic", "Burma", "Ivory Coast", "Holland", "Swaziland",
                 "Macedonia", "Cape Verde", "East Timor", "Vatican", "Russia", "UK", "USA"):
        add(name, "P")
        add(name, "c")
    for line in open("given_names.txt", encoding="utf-8"):
        line = line.split("#")[0].strip()
        if line:
            add(line, "g")


def add_companies():
    curated = set()
    for line in open("companies.txt", encoding="utf-8"):
        line = line.strip()
        if line and not line.startswith("#"):
            add(line, "O")
            curated.add(fold(line))
    return curated


# Languages of the forms and letters the tagger reads, whose names of countries and regions
# iso-codes translates (Latin script only).
TRANSLATION_LANGUAGES = ("de", "fr", "es", "nl", "it", "pt", "pt_BR", "sv", "da", "nb", "fi", "pl",
                         "tr", "id", "cs", "ro", "hu")


def add_translated_countries_and_regions():
    # "Land: Deutschland", "País: Marruecos", "Zuzug aus: Serbien". Added after the word lists,
    # and only where no list holds the key as a name or a word: a country is a place wherever
    # it stands, so it must not be an ordinary word of a text.
    import gettext
    for domain, file_name, flags in (("iso_3166-1", "iso_3166-1", ("P", "c")),
                                     ("iso_3166-2", "iso_3166-2", ("P",))):
        data = json.load(open(f"/usr/share/iso-codes/json/{file_name}.json", encoding="utf-8"))
        items = next(iter(data.values()))
        for language in TRANSLATION_LANGUAGES:
            try:
                catalogue = gettext.translation(domain, "/usr/share/locale", [language])
            except OSError:
                continue
            for item in items:
                for field in ("name", "common_name"):
                    if field not in item:
                        continue
                    translated = catalogue.gettext(item[field])
                    if translated == item[field]:
                        continue
                    name = translated.split(",")[0].split("(")[0].strip()
                    key = fold(name)
                    if not key or entries.get(key, set()) & set("gsnwfo"):
                        continue
                    for flag in flags:
                        add(name, flag)


# Word lists of the other languages of the texts (Debian's wngerman, wfrench, wspanish,
# witalian, wportuguese, wdutch, wswedish): a town or a brand that is a common word there
# ("Salida", "Reserva", "Prezzo") would be tagged in every form of that language.
FOREIGN_WORD_LISTS = ("ngerman", "french", "spanish", "italian", "portuguese", "dutch", "swedish")
_foreign_words = None


def foreign_words():
    global _foreign_words
    if _foreign_words is None:
        _foreign_words = set()
        for name in FOREIGN_WORD_LISTS:
            for line in open(f"/usr/share/dict/{name}", encoding="utf-8", errors="replace"):
                word = line.strip()
                # Capitalised entries are names, and German nouns, which also hold towns
                # ("Oberammergau"): lower-case words only.
                if word and word[0].islower():
                    _foreign_words.add(fold(word))
    return _foreign_words


def person_or_phrase(word):
    """Whether `word` is a personal name or an English word and no place: a name made of such
    words alone reads as a person or a phrase more often than as a town or a brand."""
    flags = entries.get(word, set())
    return bool(flags & set("gsnwf")) and not flags & set("pP")


def npm_lines(raw_npm, kinds):
    """The kinds and texts of the npm extract's lines of the given kinds, in file order."""
    for line in open(raw_npm, encoding="utf-8"):
        source, kind, text = line.rstrip("\n").split("\t")
        if kind in kinds:
            yield kind, text


def unknown_business(key):
    """Whether folded `key` may be added as a business: no list knows it as a body, a person,
    a place or a word, and it is no lower-case word of the languages we have lists for."""
    return bool(key) and not entries.get(key, set()) & set("oOgsnpPwf") and \
        key not in foreign_words()


def add_towns(raw_npm):
    # Small towns and the parts of cities come last and only where no other list knows the key:
    # a town named like a person, a brand or an English word is more often that in a text.
    towns = {text for _, text in npm_lines(raw_npm, ("town",))}
    # A name of several words each of which is a personal name or an English word reads as a
    # person or a phrase more often than as the town ("June Park", "Queen Victoria", "Box Hill").
    for text in towns:
        key = fold(text)
        if key in entries or len(key.replace(" ", "")) < 4 or key in foreign_words():
            continue
        words = key.split(" ")
        if len(words) > 1 and all(person_or_phrase(w) for w in words):
            continue
        add(text, "p", max_words=3)


def add_shop_brands(raw_npm):
    # Brands of shops, banks and other businesses, after the towns and only where no list knows
    # the key: a single word must not be a personal name, a place or an English word, and must
    # be long enough not to be a short word of another language ("Uno"); a name of several
    # words must not be made of personal names and English words alone ("John Lewis" stays a
    # person's name to the tagger unless the curated list says otherwise).
    for _, text in npm_lines(raw_npm, ("shop-brand",)):
        key = fold(text)
        if not unknown_business(key):
            continue
        words = key.split(" ")
        if len(words) == 1 and len(key) < 5:
            continue
        if len(words) > 1 and all(person_or_phrase(w) for w in words):
            continue
        add(text, "o")


def add_firms(raw_npm):
    """Estate agents, banks, insurers, lawyers, department stores and large shops that
    Wikidata knows (name-suggestion-index's "firm" lines), after the shop brands and without
    their test of personal names: such firms are named after their founders ("Knight Frank",
    "Ray White", "Neiman Marcus"), and a name of that many words in a text is the firm more
    often than a person. They are well known (`O`), which the tagger needs to take a phrase of
    frequent words; but a phrase that is not made of personal names, a given name and a surname
    among them ("Second Home", "The Standard", "Proper Job", "Land Rover"), stays a plain
    brand (`o`), and
    a single word must still be no name, place or word."""
    for _, text in npm_lines(raw_npm, ("firm",)):
        key = fold(text)
        if not unknown_business(key):
            continue
        words = key.split(" ")
        if len(words) == 1 or any(w.isdigit() for w in words):
            continue
        names = [w for w in words if len(w) > 1 and w not in ("and", "und", "et", "of")]
        personal = (words[0] != "the" and any("g" in entries.get(w, set()) for w in names) and
                    any("s" in entries.get(w, set()) for w in names) and
                    all(entries.get(w, set()) & set("gsn") for w in names))
        add(text, "O" if personal else "o")


# First words of the bodies that govern a place ("City of Vancouver", "Stadt Graz", "Narvik
# kommune" is caught by its place): in a text they name the place as often as the body.
MUNICIPAL_WORDS = {"city", "town", "county", "village", "borough", "district", "ville", "stadt",
                   "gemeinde", "markt", "municipalidad", "municipio", "municipality", "comune",
                   "commune", "communaute", "prefeitura", "ayuntamiento", "concello", "kommune",
                   "kaupunki", "gmina", "miasto", "mesto", "obec", "state", "province",
                   "departement", "region", "canton", "metropole"}


SCHOOL_HEADS = {"university", "college", "school", "institute", "academy", "polytechnic",
                "universidad", "universidade", "universite", "universitat", "universita",
                "universiteit", "universitas", "uniwersytet", "univerzita", "hochschule",
                "instituto", "institut", "escola", "escuela", "colegio", "lycee", "liceo",
                "liceum", "gymnasium", "sekolah", "seminary", "conservatory", "faculty"}


def add_operators_and_institutions(raw_npm):
    """The bodies that run utilities, networks and public services (name-suggestion-index's
    operators) and the universities, colleges and schools of swot's academic domains, read as
    the shop brands are, after them: only where no list knows the key, no single word shorter
    than five letters or that is a name, place or word, no name of personal names and English
    words alone ("Johns Hopkins University" is left to the rules, which find it by its head),
    and no municipality, which reads as its place as often."""
    for kind, text in npm_lines(raw_npm, ("operator", "institution")):
        key = fold(text)
        if not unknown_business(key):
            continue
        words = key.split(" ")
        # Numbered units and the domains that stand for a name in swot's files.
        if any(any(c.isdigit() for c in w) or w in ("edu", "ac", "com", "www") for w in words):
            continue
        if words[0] in MUNICIPAL_WORDS or words[-1] in MUNICIPAL_WORDS:
            continue
        # A school or university that opens or ends with its head word ("Arab Open
        # University", "Universidad de Lima") is found by the tagger's rules; its key would
        # only make the table larger, and every page of the table a run touches costs it.
        if kind == "institution" and (words[0] in SCHOOL_HEADS or words[-1] in SCHOOL_HEADS):
            continue
        if len(words) == 1 and len(key) < 5:
            continue
        if len(words) > 1 and all(person_or_phrase(w) or w.isdigit() for w in words):
            continue
        # A name that is a place and a few letters ("Helsingin kaupunki" is caught above).
        if len(words) > 1 and entries.get(" ".join(words[:-1]), set()) & set("pP") and len(words[-1]) <= 3:
            continue
        add(text, "o")


# Scripts other than Latin that the tagger reads, by ranges of code points: Greek, Cyrillic,
# Arabic, Hangul, kana and Han.
OTHER_SCRIPTS = ((0x0370, 0x03FF), (0x0400, 0x052F), (0x0600, 0x06FF), (0x0750, 0x077F),
                 (0x1100, 0x11FF), (0x3040, 0x30FF), (0x3400, 0x4DBF), (0x4E00, 0x9FFF),
                 (0xAC00, 0xD7AF), (0xF900, 0xFAFF))
# Scripts without capitals: a word of them is one run of letters, and its name is known by the
# list or by its ending.
CASELESS = ((0x0600, 0x06FF), (0x0750, 0x077F), (0x1100, 0x11FF), (0x3040, 0x30FF),
            (0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xAC00, 0xD7AF), (0xF900, 0xFAFF))
# Languages of those scripts whose names of countries and regions iso-codes and ICU translate.
OTHER_LANGUAGES = ("ru", "uk", "bg", "sr", "el", "ar", "fa", "ja", "ko", "zh_CN", "zh_TW")
ICU_LOCALES = ("ru", "uk", "bg", "sr", "el", "ar", "fa", "ja", "ko", "zh", "zh_Hant")
SCRIPT_COUNTRIES = {"RU", "UA", "BY", "BG", "RS", "MK", "KZ", "KG", "TJ", "MN", "GR", "CY", "JP",
                    "KR", "KP", "CN", "TW", "HK", "MO", "SA", "AE", "EG", "IQ", "SY", "JO", "LB",
                    "YE", "OM", "QA", "KW", "BH", "LY", "DZ", "MA", "TN", "SD", "IR", "AF"}
# Endings of regions and cities in Chinese, Japanese and Korean ("广东省", "東京都",
# "부산광역시"): the name is also written without them.
ADMIN_ENDINGS = ("特别行政区", "特別行政區", "壮族自治区", "回族自治区", "维吾尔自治区", "自治区",
                 "특별자치도", "특별자치시", "광역시", "특별시", "省", "市", "県", "府",
                 "都", "도")


def in_ranges(c, ranges):
    return any(lo <= ord(c) <= hi for lo, hi in ranges)


def other_script(key):
    letters = [c for c in key if c != " "]
    return bool(letters) and all(in_ranges(c, OTHER_SCRIPTS) for c in letters)


def add_other(text, flag):
    key = fold(text)
    if other_script(key) and len(key) <= 60 and len(key.split(" ")) <= 5:
        entries[key].add(flag)
        return key
    return None


def add_other_scripts(raw_npm):
    """Names in Greek, Cyrillic, Arabic and the scripts of Chinese, Japanese and Korean: the
    names of countries and regions that iso-codes and ICU translate, the cities that ICU names
    for its time zones (the large cities of every country), the given names, surnames and towns
    of faker's locales of those scripts, and the brands, operators and institutions of
    name-suggestion-index and swot written in them. No list of ordinary words exists for these
    scripts here, so a single word of a cased script must be long (six letters) to be taken as
    a brand, and a word of a caseless script two characters."""
    import gettext
    try:
        import icu
    except ImportError:
        sys.exit("build_lexicon.py: python3-icu is needed for the names of other scripts")
    for domain, flags in (("iso_3166-1", ("P", "c")), ("iso_3166-2", ("P",))):
        data = json.load(open(f"/usr/share/iso-codes/json/{domain}.json", encoding="utf-8"))
        items = next(iter(data.values()))
        if domain == "iso_3166-2":
            # The regions of the countries that write these scripts; the regions of the rest
            # of the world in Russian or Japanese would only make the table larger.
            items = [item for item in items if item["code"][:2] in SCRIPT_COUNTRIES]
        for language in OTHER_LANGUAGES:
            try:
                catalogue = gettext.translation(domain, "/usr/share/locale", [language])
            except OSError:
                continue
            for item in items:
                for field in ("name", "common_name"):
                    if field in item:
                        name = catalogue.gettext(item[field]).split(",")[0].split("(")[0].strip()
                        add_other_region(name, flags)
    countries = [r for r in icu.Region.getAvailable(icu.URegionType.TERRITORY)]
    zones = [z for z in icu.TimeZone.createEnumeration()
             if "/" in z and not z.startswith(("Etc/", "SystemV/"))]
    for locale_name in ICU_LOCALES:
        locale = icu.Locale(locale_name)
        for region in countries:
            name = icu.Locale("und", str(region)).getDisplayCountry(locale)
            add_other_region(name, ("P", "c"))
        city_format = icu.SimpleDateFormat("VVV", locale)
        for zone in zones:
            city_format.setTimeZone(icu.TimeZone.createTimeZone(zone))
            add_other(str(city_format.format(0.0)), "P")
    for line in open(raw_npm, encoding="utf-8"):
        source, kind, text = line.rstrip("\n").split("\t")
        if not source.startswith(("faker:", "name-suggestion-index", "swot")):
            continue
        key = fold(text)
        if not other_script(key):
            continue
        if kind in ("given", "surname", "city", "country", "region"):
            add_other(text, {"given": "g", "surname": "s", "city": "p"}.get(kind, "P"))
        elif kind in ("shop-brand", "operator", "firm", "institution"):
            caseless = all(in_ranges(c, CASELESS) for c in key if c != " ")
            if entries.get(key, set()) & set("gsnpP"):
                continue
            if " " not in key and len(unicodedata.normalize("NFC", key)) < (2 if caseless else 6):
                continue
            add_other(text, "o")


def add_other_region(name, flags):
    for flag in flags:
        add_other(name, flag)
    # Folding decomposes Hangul syllables into their letters: compare and count composed.
    name = unicodedata.normalize("NFC", fold(name))
    for ending in ADMIN_ENDINGS:
        if name.endswith(ending) and len(name) - len(ending) >= 2 and other_script(fold(name)):
            add_other(name[: -len(ending)], "P")
            break


# The transforms that write the names of faker's Greek and Cyrillic locales in Latin letters,
# as those names are written in Latin text ("Γιώργος" as "Giorgos", "Наталья" as "Natal'ya").
LATIN_TRANSFORMS = {"el": "Greek-Latin/UNGEGN", "ru": "Russian-Latin/BGN",
                    "uk": "Ukrainian-Latin/BGN", "bg": "Bulgarian-Latin/BGN",
                    "mk": "Macedonian-Latin/BGN"}


def add_transliterated_names(raw_npm):
    """The given names and surnames of faker's Greek and Cyrillic locales in Latin letters,
    through ICU's transforms of the national standards, only where no list knows the key and it
    is no lower-case word of the languages we have lists for: Latin text writes these names so
    ("Giorgos Antoniou", "Yiannis"), and the Latin lists lack many of them."""
    import icu
    transforms = {locale: icu.Transliterator.createInstance(f"{name}; Latin-ASCII")
                  for locale, name in LATIN_TRANSFORMS.items()}
    for line in open(raw_npm, encoding="utf-8"):
        source, kind, text = line.rstrip("\n").split("\t")
        locale = source.removeprefix("faker:")
        if kind not in ("given", "surname") or locale not in transforms or latin(fold(text)):
            continue
        key = fold(transforms[locale].transliterate(text))
        if len(key) < 4 or " " in key or not latin(key) or entries.get(key) or key in foreign_words():
            continue
        add(key, "g" if kind == "given" else "s")


def mark_phrase_starts():
    for key in list(entries):
        words = key.split(" ")
        if len(words) > 1:
            entries.setdefault(words[0], set()).add("m")


def print_entries():
    for key in sorted(entries):
        flags = "".join(f for f in FLAG_ORDER if f in entries[key])
        print(f"{key}\t{flags}")


def main_over(lexicon, raw_npm):
    for line in open(lexicon, encoding="utf-8"):
        key, flags = line.rstrip("\n").split("\t")
        entries[key] = set(flags)
    add_countries_and_given_names()
    add_companies()
    add_translated_countries_and_regions()
    if raw_npm:
        add_towns(raw_npm)
        add_shop_brands(raw_npm)
        add_firms(raw_npm)
        add_operators_and_institutions(raw_npm)
        add_other_scripts(raw_npm)
        add_transliterated_names(raw_npm)
    add_british_words()
    add_common_compounds()
    add_languages_and_nationalities()
    mark_phrase_starts()
    print_entries()


def main():
    if sys.argv[1] == "--over":
        main_over(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
        return
    raw_npm = sys.argv[1]
    given_votes = collections.Counter()
    surname_votes = collections.Counter()
    for line in open(raw_npm, encoding="utf-8"):
        source, kind, text = line.rstrip("\n").split("\t")
        if kind == "given":
            add(text, "g")
            given_votes[fold(text)] += 1
        elif kind == "surname":
            add(text, "s")
            surname_votes[fold(text)] += 1
        elif kind == "name":
            add(text, "n", max_words=1)
        elif kind in ("country", "region"):
            add(text, "P")
        elif kind == "city":
            add(text, "P" if source == "compromise" else "p")
        elif kind == "org":
            # cspell's companies are single words and ticker symbols: keep the words only.
            if source == "cspell-companies" and (text.isupper() or len(text) < 3):
                continue
            add(text, "o")
        elif kind == "brand":
            add(text, "o")
        elif kind == "word":
            entries.setdefault(fold(text), set()).add("f")
        # Towns ("town") and the brands of shops ("shop-brand") are added last.

    for name, state, country, population in geonames_cities():
        add(name, "P" if population >= MAJOR_CITY_POPULATION else "p")
        add(state, "P")
        add(country, "P")
    for file_name, field_names in (("iso_3166-1", ("name", "common_name", "official_name")),
                                   ("iso_3166-3", ("name",)), ("iso_3166-2", ("name",))):
        data = json.load(open(f"/usr/share/iso-codes/json/{file_name}.json", encoding="utf-8"))
        for item in next(iter(data.values())):
            for field in field_names:
                if field in item:
                    # "Korea, Republic of" also stands as "Korea".
                    for part in item[field].split(","):
                        add(part, "P")
    for place in wordnet_places():
        add(place, "p")
    add_countries_and_given_names()
    curated = add_companies()

    ordinary = words_of_wamerican()
    # Sense keys are lower case even for proper nouns ("india"): a frequent word must also be
    # an ordinary dictionary word.
    frequent = frequent_wordnet_words() & ordinary
    # Every ordinary word is kept: an unknown capitalised word next to a given name is taken for
    # a surname, which needs to know what is not one ("Summer Holiday Ideas").
    for key in ordinary:
        entries.setdefault(key, set()).add("w")
    for key in frequent:
        entries.setdefault(key, set()).add("f")

    # The brand and company-word lists hold many ordinary words ("Software", "Circle"), and
    # the untyped people list some ("Weekly"): an ordinary word keeps such a flag only when a
    # typed or curated list holds it too.
    for key, flags in entries.items():
        if flags & {"w", "f"} and " " not in key:
            if "o" in flags and key not in curated:
                flags.discard("o")
        # Single words of the company lists that are also personal or place names ("Johnson",
        # "Berkshire") are mostly those.
        if "o" in flags and key not in curated and " " not in key and flags & {"g", "s", "n", "p", "P"}:
            flags.discard("o")
            if "n" in flags and not flags & {"g", "s"}:
                flags.discard("n")

    add_translated_countries_and_regions()
    add_towns(raw_npm)
    add_shop_brands(raw_npm)
    add_firms(raw_npm)
    add_operators_and_institutions(raw_npm)
    add_other_scripts(raw_npm)
    add_transliterated_names(raw_npm)
    add_british_words()
    add_common_compounds()
    add_languages_and_nationalities()
    mark_phrase_starts()
    print_entries()


if __name__ == "__main__":
    main()
