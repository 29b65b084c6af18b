#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "names/ner_lexicon.h"
#include "names/ner_rule_lists.h"
#include "names/ner_rule_passes.h"

namespace names::tagger {
namespace {

// A lower-case word that ends as an adjective of another language does (one of `endings`), and
// that no list knows as a word of English, a month, a paper's name or a name.
template <std::size_t N, std::size_t Width>
bool adjectiveByEnding(const Word& w, const char (&endings)[N][Width]) {
    if (!w.lower || w.hasDigit || w.blocked || w.letters < 5 || isOrdinary(w) || isFrequent(w) ||
        isFunctionWord(w) || isMonthOrDay(w) || isPaperWord(w.key) || (w.flags & kTypeFlags)) {
        return false;
    }
    for (const auto& ending : endings) {
        if (w.key.ends_with(std::string_view(ending))) return true;
    }
    return false;
}

}  // namespace

// German, Dutch and Nordic bodies write their kind as the last part of one compound that opens
// the name: "Kinderarztpraxis Sonnenblume", "Volksschule Hallein", "Landfrauenverein Hochdorf",
// "Finanzamt Kufstein". The compound alone is a common noun ("Hausratversicherung"), so it opens
// a name only where a name follows it.
bool Rules::compoundOpener(const Word& w) {
    static constexpr char kBodyEndings[][15] = {
        "schule", "praxis", "verein", "verband", "kasse", "gesellschaft", "werke", "klinik",
        "kanzlei", "amt", "akademie", "genossenschaft", "stiftung", "zentrum", "bibliothek",
        "vereniging", "stichting", "praktijk", "school", "forening", "forbund", "skola", "skole",
        "kommune", "sparkasse", "halle", "klub", "club", "museum", "mannschaft",
        // Trades, services and offices of the same languages: "Steuerberatung Huber",
        // "Pflegedienst Sonnenschein", "Getränkemarkt Krause", "Druckerei Wagner",
        // "Installatiebedrijf Jansen", "Advokatkontor Berg", "Advokatbyrån Sjöberg".
        "beratung", "versicherung", "verwaltung", "dienst", "markt", "laden", "stube", "erei",
        "konditorei", "bedrijf", "kantoor", "winkel", "kliniek", "kontor", "byran", "byra", "firma",
        "senter", "klinikk", "verksted", "verkstad", "foreningen",
        // Crafts and shops that German, Dutch and Icelandic write as the last part of the
        // compound, before the owner's or the town's name: "Haustechnik Gruber", "Hörakustik
        // Nussbaum", "Holzbau Moser", "Weinhandel Berger", "Raiffeisenbank Gurktal", "Rathaus
        // Schwabing", "Tuinhuis De Boswachter", "Kerkkoor Sint-Gertrudis", "Ungmennafélag
        // Grindavíkur".
        "technik", "akustik", "optik", "bau", "handel", "service", "reinigung", "pflege", "bank",
        "haus", "huis", "koor", "zorg", "felag"};
    if (!w.capitalised || w.hasDigit || w.allCaps || w.key.size() < 7) return false;
    for (const auto& ending : kBodyEndings) {
        const std::string_view e(ending);
        if (w.key.size() >= e.size() + 3 && w.key.ends_with(e)) return true;
    }
    return false;
}

// Nouns that name a kind of body, in the languages that write them before the body's own name:
// Romance, Malay and Indonesian, Filipino, Swahili, Welsh and Irish, and the shops and trades of
// the Slavic languages ("Kavárna Modrý Slon", "Pensiunea Casa Bunicii", "Tindahan ni Aling
// Nena", "Ysgol Gynradd Llanarth"). Each is a common noun alone; only a name after it makes a
// body. Keys are folded (no accents, lower case).
constexpr char kKindsFirst[][16] = {
    // Romance: schools, care, food and lodging, faith, trades, offices.
    "escola", "colegiul", "liceul", "scoala", "gradinita", "creche", "faculdade", "facultad",
    "facolta", "clinica", "clinicas", "consultorio", "sanatorio", "farmacie", "farmacia",
    "drogaria", "cabinetul", "policlinico", "ambulatorio", "cafeteria", "cafeneaua", "cofetaria",
    "brutaria", "macelaria", "heladeria", "fruteria", "pescaderia", "confeitaria", "acougue",
    "talho", "lanchonete", "churrascaria", "pizzaria", "sorveteria", "cevicheria", "taqueria",
    "tortilleria", "polleria", "picanteria", "chifa", "fonda", "meson", "hosteria", "locanda",
    "pensione", "pensiunea", "pensiune", "parador", "estalagem", "forno", "restaurantul",
    "restaurante", "ristorante", "creperie", "fromagerie", "charcuterie", "poissonnerie",
    "parrocchia", "chiesa", "capilla", "parohia", "biserica", "coro", "corul", "orquesta", "banda",
    "filarmonica", "associazione", "asociacion", "associacao", "asociatia", "circolo", "fundatia",
    "cooperativa", "ufficio", "oficina", "escritorio", "biroul", "ministero", "ministerul",
    "ministerio", "tribunale", "tribunalul", "juzgado", "cartorio", "notaria", "atelierul",
    "atelier", "negozio", "magazinul", "tienda", "loja", "almacen", "almacenes", "bodega",
    "armazem", "ferreteria", "refaccionaria", "herreria", "fontaneria", "carpinteria", "agenzia",
    "agentia", "ditta", "impresa", "societatea", "compania", "companhia", "estudio", "consultora",
    "asesoria", "gestoria", "commune", "primaria", "judecatoria", "curtea",
    // Shops of French, Dutch and German named after their owner: "Maison Duret", "Boutique
    // Lumière", "Juwelier Kronberger", "Immo Vandecasteele", "Paroisse Sainte-Famille".
    "maison", "boutique", "juwelier", "immo", "paroisse",
    // Burmese, Turkish and Balkan cafés written in Latin letters: "Kafe Pyay".
    "kafe",
    // Czech, Slovak, Polish and the South Slavic languages: shops, lodging and trades.
    "kavarna", "kaviaren", "kawiarnia", "kavana", "kafana", "cukrarna", "cukraren", "slasticarna",
    "pekarna", "pekaren", "pekara", "reznictvi", "masiarstvo", "masarnia", "mesnica", "restaurace",
    "restauracia", "restauracja", "restoran", "hostinec", "penzion", "pensjonat", "pansion",
    "zajazd", "karczma", "trafika", "prodejna", "predajna", "obchod", "trgovina", "prodavnica",
    "autoservis", "pneuservis", "apartmani", "apartmany", "firma", "pracownia", "dilna",
    "radionica", "obrt", "klub", "centrum", "technikum", "przedszkole", "agriturismo", "ordinacija",
    "ljekarna", "lekaren", "apoteka", "sklad",
    // Malay and Indonesian.
    "kedai", "pusat", "syarikat", "universiti", "kolej", "politeknik", "akademi", "institut",
    "madrasah", "pesantren", "jabatan", "kementerian", "majlis", "dewan", "persatuan", "yayasan",
    "koperasi", "bengkel", "restoran", "kantor", "dinas", "badan", "perpustakaan", "percetakan",
    "penerbit", "wisma", "losmen", "penginapan", "apotik", "butik", "sanggar", "lembaga",
    "perusahaan", "pengadilan", "kedutaan",
    // Filipino.
    "kolehiyo", "ospital", "klinika", "botika", "parokya", "simbahan", "kapisanan", "samahan",
    "tindahan", "kainan", "panaderya", "karinderya", "bangko", "kooperatiba", "tanggapan",
    "kagawaran",
    // Swahili.
    "zahanati", "kituo", "chama", "ushirika", "jumuiya", "taasisi", "mamlaka", "baraza", "hoteli",
    "mgahawa", "soko", "ofisi", "kliniki", "famasia", "maktaba", "shirika", "mfuko", "kiwanda",
    // Welsh and Irish.
    "ysgol", "coleg", "prifysgol", "ysbyty", "eglwys", "capel", "cymdeithas", "cyngor", "canolfan",
    "siop", "caffi", "gwesty", "tafarn", "clwb", "meddygfa", "fferyllfa", "llyfrgell", "amgueddfa",
    "theatr", "scoil", "gaelscoil", "colaiste", "ollscoil", "ospideal", "eaglais", "cumann",
    "comhairle", "siopa", "bialann", "ostan", "leabharlann", "udaras",
    // Dutch and German words that stand apart before the name.
    "eetcafe", "herberg", "parochie", "kerk", "harmonie", "fanfare", "cooperatie", "rechtbank",
    "kantoor", "makelaardij", "praxis", "grundschule", "realschule", "gesamtschule", "konditorei",
    "pfarrei", "kirchengemeinde", "amtsgericht", "landgericht", "werkstatt", "agentur",
    // Sports clubs' abbreviations: "TSV Grafing", "SK Wädenswil", "FK Partizan".
    "tsv", "tus", "sk", "sg", "fk", "nk", "hnk", "ifk", "spvgg",
    // Sports clubs' words of their own: "Atletica Brescia", "Hapoel Ironi", "Dinamo Zagreb",
    // "Olympique Lyonnais".
    "atletica", "hapoel", "maccabi", "beitar", "dinamo", "dynamo", "olympique", "deportivo"};

// Kinds of body that also close a name, whose words before them are the body's own: the
// genitive or the adjective of its town or its founder in Hungarian, Finnish, Estonian, the
// Baltic and Nordic languages, the Slavic languages and Turkish ("Debreceni Egyetem", "Oulun
// kaupunki", "Vilniaus universitetas", "Základní škola Komenského", "Hrvatska pošta", "Ankara
// Tıp Fakültesi"). They open a name too ("Univerzita Karlova").
constexpr char kKindsEither[][20] = {
    // Czech, Slovak, Polish and the South Slavic languages.
    "skola", "szkola", "univerzita", "univerzitet", "sveuciliste", "fakultet", "gimnazija", "vrtic",
    "skolka", "nemocnice", "nemocnica", "bolnica", "szpital", "poliklinika", "lekarna", "apteka",
    "banka", "druzstvo", "zadruga", "spoldzielnia", "drustvo", "udruga", "udruzenje", "zaklada",
    "urad", "urzad", "ured", "uprava", "sprava", "ministerstvo", "ministarstvo", "soud", "komora",
    "izba", "kancelar", "divadlo", "kazaliste", "pozoriste", "teatr", "posta", "poczta", "farnost",
    "farnosc", "kostel", "kostol", "crkva", "kosciol", "sbor", "zbor", "chor", "orkiestra",
    "spolecnost", "spolocnost", "przedsiebiorstwo", "zaklad", "magistrat", "radnice",
    // Offices, agencies and associations, whose adjectives stand before them as often
    // ("Advokatska kancelarija Petrović", "Biuro Rachunkowe Bilans").
    "biuro", "agencja", "agencija", "kancelaria", "kancelarija", "spolek", "spolok", "fundacja",
    "nadace", "nadacia", "stowarzyszenie", "osrodek", "poradnia", "podnik", "drahy",
    // Filipino adjectives stand before the noun with their linker ("Mababang Paaralan",
    // "Pambansang Pamantasan").
    "paaralan", "pamantasan", "vodovody", "wodociagi", "vodovod", "knihovna", "biblioteka",
    // Dutch kinds that stand after the name as often as before it ("Maasstad Ziekenhuis",
    // "Erasmus Universiteit"). German ones stay openers: every German noun is capitalised, and
    // the one before a kind is a heading as often ("Öffnungszeiten Apotheke").
    "ziekenhuis", "universiteit", "hogeschool", "apotheek", "kerk", "bibliotheek",
    // Hungarian.
    "egyetem", "foiskola", "iskola", "gimnazium", "ovoda", "korhaz", "rendelo", "gyogyszertar",
    "patika", "cukraszda", "pekseg", "etterem", "vendeglo", "csarda", "kavezo", "szalloda",
    "panzio", "fogado", "plebania", "egyhazkozseg", "templom", "korus", "zenekar", "egyesulet",
    "szovetkezet", "alapitvany", "hivatal", "hivatala", "miniszterium", "onkormanyzat",
    "onkormanyzata", "birosag", "torvenyszek", "iroda", "muhely", "aruhaz", "ugynokseg", "tarsasag",
    "takarekszovetkezet",
    // Finnish.
    "yliopisto", "ammattikorkeakoulu", "korkeakoulu", "koulu", "lukio", "paivakoti", "sairaala",
    "terveyskeskus", "apteekki", "pankki", "saastopankki", "osuuspankki", "kahvila", "leipomo",
    "ravintola", "hotelli", "seurakunta", "kirkko", "kuoro", "seura", "yhdistys", "osuuskunta",
    "saatio", "virasto", "ministerio", "kaupunki", "kunta", "kauppakamari", "karajaoikeus",
    "hovioikeus", "toimisto", "asianajotoimisto", "kirjasto",
    // Estonian.
    "ulikool", "maaulikool", "kool", "gumnaasium", "lasteaed", "haigla", "apteek", "pank", "kohvik",
    "pagariari", "hotell", "kogudus", "kirik", "selts", "uhistu", "sihtasutus", "ministeerium",
    "linnavalitsus", "vallavalitsus", "kohus", "buroo", "raamatukogu", "teater",
    // Latvian.
    "universitate", "augstskola", "skola", "gimnazija", "slimnica", "aptieka", "kafejnica",
    "maiznica", "restorans", "viesnica", "draudze", "baznica", "koris", "biedriba", "fonds",
    "dienests", "ministrija", "padome", "tiesa", "birojs", "veikals", "pasvaldiba", "agentura",
    "teatris",
    // Lithuanian.
    "universitetas", "kolegija", "mokykla", "darzelis", "ligonine", "vaistine", "bankas", "kavine",
    "kepykla", "restoranas", "viesbutis", "parapija", "baznycia", "choras", "draugija", "bendrija",
    "fondas", "ministerija", "savivaldybe", "teismas", "biuras", "parduotuve", "inspekcija",
    "tarnyba", "taryba",
    // Nordic words that stand apart ("Stockholms stad", "Oslo kommune", "Lunds universitet").
    "stad", "kommun", "kommune", "universitet", "hogskola", "hogskole", "sykehus", "sjukhus",
    "sygehus", "apotek", "sparbank", "konditori", "bageri", "kyrka", "kirke", "menighet",
    "forsamling", "forening", "forbund", "stiftelse", "tingsrett", "tingsratt", "advokatbyra",
    "advokatfirma", "verksted", "verkstad", "butikk", "selskap",
    // Turkish, whose kinds carry the possessive ending after the name.
    "koleji", "ilkokulu", "ortaokulu", "anaokulu", "fakultesi", "enstitusu", "bankasi", "dernegi",
    "vakfi", "kooperatifi", "odasi", "mahkemesi", "mudurlugu", "bakanligi", "eczanesi", "lokantasi",
    "restorani", "pastanesi", "firini", "kasabi", "oteli", "kulubu", "sirketi", "valiligi",
    "kaymakamligi", "baskanligi", "camii", "kilisesi", "muzesi", "kutuphanesi", "tiyatrosu",
    "magazasi", "atolyesi", "ajansi", "universitesi", "belediyesi", "hastanesi", "lisesi", "okulu"};

// Kinds of two words: Vietnamese writes its bodies' kinds in two syllables ("Công ty", "Đại
// học", "Bệnh viện"), Malay and Indonesian some ("Rumah Sakit").
constexpr char kKindPairs[][16] = {
    "cong ty",      "dai hoc",     "benh vien",  "ngan hang",   "nha thuoc",   "cua hang",
    "khach san",    "nha hang",    "uy ban",     "hoc vien",    "nha sach",    "truong tieu",
    "truong trung", "truong mam",  "truong dai", "truong thpt", "truong thcs", "truong cao",
    "rumah sakit",  "rumah makan", "toko buku"};

// The endings of Nordic compounds that carry the definite article and name a body: a hospital,
// a board, an association, a works, an office.
constexpr char kDefiniteKinds[][14] = {
    "hospitalet",    "sykehuset", "sjukhuset",    "sygehuset", "styrelsen",   "foreningen",
    "forbundet",     "verket",    "kontoret",     "banken",    "byran",       "byraet",
    "centralen",     "bruket",    "direktoratet", "tilsynet",  "instituttet", "institutet",
    "stiftelsen",    "akademiet", "akademien",    "apoteket",  "bageriet",    "kompaniet",
    "universitetet", "hogskolen", "hogskolan",    "gymnasiet", "selskabet",   "selskapet"};
// A body named by its kind in a language other than English: the kind and the name after it
// ("Pensjonat Halka", "Apteka pod Orłem", "Przedszkole nr 7 w Łomży", "Bodega La Tinaja"), the
// name before a kind that closes it ("Debreceni Egyetem", "Stockholms stad"), or both
// ("Základní škola Komenského"). Persons and towns inside the name are parts of the body; a
// town after a name that stands on its own is the branch's, which the place rules take.
bool Rules::namedCompound(std::size_t k) const {
    static constexpr auto kFirst = sortedList(kKindsFirst);
    static constexpr auto kEither = sortedList(kKindsEither);
    const Word& w = words_[k];
    if (!w.capitalised || w.allCaps || w.hasDigit || w.key.size() < 9) return false;
    // "Savonia-ammattikorkeakoulu", "Haaga-Helia ammattikorkeakoulu": the body's name, a
    // hyphen, and its kind.
    const std::size_t hyphen = w.key.rfind('-');
    if (hyphen != std::string::npos && hyphen >= 3) {
        const std::string_view tail = std::string_view(w.key).substr(hyphen + 1);
        return isOneOfSorted(tail, kEither) || isOneOfSorted(tail, kFirst);
    }
    // Nordic compounds with the article at their end name one body ("Rigshospitalet",
    // "Skattestyrelsen", "Målericentralen"): a common noun is written in lower case inside a
    // sentence, so such a word capitalised there is a name.
    if (k > 0 && gap(k - 1).find_first_of(".!?") != std::string_view::npos) return false;
    // Czech and Slovak trades written as one word before the owner's name ("Kovovýroba
    // Dvořák", "Pneuservis Novák").
    if (k + 1 < words_.size() && spaced(k) && shaped(words_[k + 1]) &&
        (w.key.ends_with("vyroba") || w.key.ends_with("servis"))) {
        return true;
    }
    for (const auto& ending : kDefiniteKinds) {
        const std::string_view e(ending);
        if (w.key.size() >= e.size() + 3 && w.key.ends_with(e)) return true;
    }
    return false;
}

// A filter of the kinds' and the openers' keys (one bit of 8,192 for each): most words of a
// text miss it and are told apart from every kind before the lists are searched.
constexpr std::size_t kKindFilterBits = 8192;

constexpr std::size_t kindHash(std::string_view key) {
    std::uint32_t hash = 2166136261u;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash % kKindFilterBits;
}

template <std::size_t N, std::size_t Width>
constexpr void addKinds(std::array<std::uint64_t, kKindFilterBits / 64>& filter,
                        const char (&list)[N][Width]) {
    for (const auto& entry : list) {
        std::size_t length = 0;
        while (length < Width && entry[length] != '\0') ++length;
        const std::size_t bit = kindHash(std::string_view(entry, length));
        filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
}

constexpr std::array<std::uint64_t, kKindFilterBits / 64> kKindFilter = [] {
    std::array<std::uint64_t, kKindFilterBits / 64> filter{};
    addKinds(filter, kKindsFirst);
    addKinds(filter, kKindsEither);
    addKinds(filter, kOrgOpeners);
    addKinds(filter, kMoreOrgOpeners);
    return filter;
}();

bool mayBeKind(std::string_view key) {
    const std::size_t bit = kindHash(key);
    return (kKindFilter[bit / 64] >> (bit % 64)) & 1u;
}

void Rules::tagBodiesByKind() {
    static constexpr auto kFirst = sortedList(kKindsFirst);
    static constexpr auto kEither = sortedList(kKindsEither);
    // Prepositions, articles and the numbers of schools that stand inside such names: "Hotel
    // Pod Wawelem", "Trafika U Nádraží", "Urząd Skarbowy w Tarnowie", "Agriturismo Il Poggio",
    // "Mababang Paaralan ng San Isidro", "Szkoła Podstawowa nr 12 im. Marii Curie".
    static constexpr char kInside[][5] = {
        "w",  "we",  "v",   "ve", "pod", "nad", "na",  "przy", "u",   "im",  "ng",  "sa", "ni",
        "el", "los", "las", "il", "lo",  "gli", "l",   "o",    "os",  "as",  "pro", "i",  "och",
        "og", "ar",  "yr",  "an", "na",  "am",  "zum", "zur",  "aan", "het", "ter"};
    static constexpr char kOwnersTitles[][6] = {"dr",  "prof", "med", "dent", "vet", "ing",
                                                "mag", "phil", "rer", "nat",  "dipl"};
    static constexpr char kNumberWords[][6] = {"nr", "no", "n", "c", "cislo", "numer"};
    // A word and the next stand in one name: spaces, or the full stop of an abbreviation ("im.
    // Marii", "nr. 12").
    const auto near = [&](std::size_t i) {
        if (spaced(i)) return true;
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        // "Warszawa-Mokotów": a district after its town; "Villaseñor & Asociados": partners.
        if ((g == "-" || g == " & ") && words_[i].capitalised && words_[i + 1].capitalised) {
            return true;
        }
        return g.size() >= 2 && g.size() <= 3 && g[0] == '.' &&
               g.find_first_not_of(" ", 1) == std::string_view::npos;
    };
    const auto inside = [&](std::size_t i) {
        return i < words_.size() && !words_[i].hasDigit && !words_[i].allCaps &&
               (isOneOf(words_[i].key, kInside) || isParticle(i));
    };
    const auto accented = [&](const Word& w) {
        const std::string_view raw = text_.substr(w.begin, w.end - w.begin);
        return std::any_of(raw.begin(), raw.end(),
                           [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    };
    // A capitalised word of the name: no common English word, no German noun of a form
    // ("Wohnsitzbestätigung"), though the Romance nouns with their accents are names' words
    // ("Servicio de Administración Tributaria").
    const auto nameWord = [&](std::size_t i) {
        if (i >= words_.size()) return false;
        const Word& w = words_[i];
        if (w.blocked || w.hasDigit || w.camel || !shaped(w) || w.letters < 2) return false;
        if (w.decided && w.type == NameType::Organisation) return false;
        return !isMonthOrDay(w) && !isTitle(w) && !isFunctionWord(w) && !isPaperWord(w.key) &&
               !(nounShaped(w) && !accented(w)) && !(isFrequent(w) && !(w.flags & kTypeFlags));
    };
    // Saints and titles before the name of the person a body is named for: "Colégio São
    // Lucas", "Colegio Padre Cícero", "Parafia św. Jadwigi".
    static constexpr char kSaints[][8] = {"san", "santa",   "santo",  "sao",  "saint", "sainte",
                                          "st",  "sv",      "sveti",  "sw",   "padre", "don",
                                          "dom", "nuestra", "senora", "frei", "fray"};
    static constexpr char kAdjectiveEndings[][6] = {
        "aria", "ario", "owy", "owa", "owe", "ny",  "na",  "ne",   "ni",  "ski",
        "ska",  "skie", "sky", "ske", "cki", "cka", "ean", "eana", "al",  "ale",
        "ului", "ico",  "ica", "ano", "ana", "iko", "ika", "ije",  "ijo", "ija"};
    // The words that tell a school's or a body's grade in languages whose adjectives have no
    // ending of their own: Malay and Indonesian, Filipino, Swahili ("Sekolah Menengah
    // Kebangsaan Taman Melati", "SMA Negeri 2 Purwokerto", "Shule ya Msingi").
    static constexpr char kGrades[][12] = {
        "menengah", "kebangsaan", "rendah", "jenis",     "agama", "negeri",
        "swasta",   "kejuruan",   "tinggi", "dasar",     "umum",  "mababang",
        "mataas",   "pambansang", "msingi", "sekondari", "kikuu"};
    const auto adjective = [&](std::size_t i) {
        const Word& w = words_[i];
        if (isOneOf(w.key, kGrades)) return true;
        if (w.flags & kTypeFlags) return false;
        for (const auto& ending : kAdjectiveEndings) {
            if (w.key.size() > 4 && w.key.ends_with(std::string_view(ending))) return true;
        }
        return false;
    };
    // Adjectives in lower case between the kind and the name: "Université libre de
    // Bruxelles", "Clínica veterinaria San Antón", "Biuro rachunkowe Bilans".
    static constexpr char kLowerAdjectiveEndings[][6] = {
        "aire", "ique", "ier", "iere", "ien", "ienne", "ense", "ese", "ais", "aise",
        "aux",  "ivo",  "iva", "ive",  "ial", "iale",  "ale",  "ali", "ico", "ica",
        "ario", "aria", "ano", "ana",  "owy", "owa",   "owe",  "ny",  "na",  "ne",
        "ni",   "ski",  "ska", "sky",  "ske", "cki",   "cka"};
    const auto lowerAdjective = [&](std::size_t i) {
        return i < words_.size() && adjectiveByEnding(words_[i], kLowerAdjectiveEndings);
    };
    const auto lowerWord = [&](std::size_t i) {
        const Word& w = words_[i];
        return w.lower && !w.hasDigit && !w.blocked && !w.decided && w.letters >= 4 &&
               !isFunctionWord(w) && !isOrdinary(w);
    };
    // A capitalised word right before a lower-case one, or two or three words before it.
    const auto capitalisedBefore = [&](std::size_t k) {
        if (k > 0 && words_[k - 1].capitalised && (spaced(k - 1) || gap(k - 1) == "-")) {
            return true;
        }
        for (std::size_t c = k; c > 0 && k - c < 3 && spaced(c - 1); --c) {
            if (words_[c - 1].capitalised) return true;
        }
        return false;
    };
    const auto town = [&](std::size_t i) {
        return (words_[i].flags & kPlaceFlags) && !(words_[i].flags & kOrgFlags);
    };
    // The name's words before a kind that closes it: its town's or founder's, capitalised.
    const auto before = [&](std::size_t i) {
        const Word& w = words_[i];
        return nameWord(i) && !w.allCaps && !isOneOf(w.key, kInside) &&
               !(w.lineStart && isOneOf(w.key, kMorePapers));
    };
    // Vietnamese names follow the kind in sentence case: "Công ty TNHH Thực phẩm Sao Mai".
    const auto syllable = [&](std::size_t i) {
        const Word& w = words_[i];
        return !w.blocked && !w.hasDigit && w.letters >= 1 && w.letters <= 6 &&
               (shaped(w) || w.lower);
    };
    static constexpr auto kOpeners = sortedList(kOrgOpeners);
    static constexpr auto kMoreOpeners = sortedList(kMoreOrgOpeners);
    static constexpr char kPairFirsts[][7] = {"cong",  "dai", "benh", "ngan",   "nha",   "cua",
                                              "khach", "uy",  "hoc",  "truong", "rumah", "toko"};
    for (std::size_t k = 0; k < words_.size(); ++k) {
        const Word& w = words_[k];
        if (w.decided || w.blocked || w.hasDigit || lines_[w.line].lowercase) continue;
        // A lower-case word is a kind only after a capitalised word; most words of a text are
        // lower-case words of no name, and are not searched for.
        if (!shaped(w) && !capitalisedBefore(k)) continue;
        // Nor are frequent English words, unless written with accents ("Collège") or before a
        // word that stands inside names ("Hotel Pod Wawelem").
        if ((w.flags & kLexFrequentWord) && !(spaced(k) && inside(k + 1)) && !accented(w)) {
            continue;
        }
        std::size_t kindEnd = k;
        bool pair = false;
        if (shaped(w) && spaced(k) && isOneOf(w.key, kPairFirsts) && !words_[k + 1].hasDigit) {
            const std::string two = w.key + " " + words_[k + 1].key;
            pair = isOneOf(two, kKindPairs);
            if (pair) kindEnd = k + 1;
        }
        const bool mayList = mayBeKind(w.key);
        const bool either = !pair && mayList && isOneOfSorted(w.key, kEither);
        const bool compound = !pair && !either && namedCompound(k);
        // German, Dutch and Nordic compounds that end in a kind, before the owner's name with
        // his titles ("Zahnarztpraxis Dr. Kellermann").
        const bool titledOwner = k + 2 < words_.size() && near(k) &&
                                 isOneOf(words_[k + 1].key, kOwnersTitles) && compoundOpener(w);
        const bool opens = titledOwner || (!pair && !either && !compound && mayList && shaped(w) &&
                                           isOneOfSorted(w.key, kFirst));
        // The openers' list of the Romance and other languages, where the word after is a name
        // or a word inside one ("Hotel Pod Wawelem", "Herrería San Judas"); lower-case
        // adjectives after them are the openers' pass's.
        const auto opener = [&] {
            // A known body after the opener is the openers' pass's, with its town
            // ("Genossenschaft Migros Zürich"), and so are lower-case adjectives after it
            // ("Clinique vétérinaire des Alpes"). An English word opens such a name only
            // written with its accents ("Collège Victor Hugo", "Café Sierra Nevada") or before
            // a word of another language that stands inside names ("Hotel Pod Wawelem").
            if (!shaped(w) || !spaced(k) || (words_[k + 1].flags & kOrgFlags)) return false;
            const bool between = inside(k + 1) && !isFunctionWord(words_[k + 1]);
            const bool adjectiveFirst =
                lowerAdjective(k + 1) && spaced(k + 1) && (inside(k + 2) || nameWord(k + 2));
            if (words_[k + 1].lower && !between && !adjectiveFirst) return false;
            return (!isOrdinary(w) || accented(w) || between) &&
                   (isOneOfSorted(w.key, kOpeners) || isOneOfSorted(w.key, kMoreOpeners));
        };
        const bool listed = !pair && !either && !compound && !opens && mayList && opener();
        if (!pair && !either && !compound && !opens && !listed) continue;
        if (w.allCaps && w.letters > 3 && !lines_[w.line].lowercase) {
            // A shouted line is a heading ("SKLEP", "APTEKA") as often as a name.
            if (!(k + 1 < words_.size() && words_[k + 1].allCaps)) continue;
        }
        std::size_t last = kindEnd;
        if (pair) {
            std::size_t j = kindEnd;
            std::size_t capitals = 0;
            while (j - kindEnd < 8 && spaced(j) && syllable(j + 1)) {
                ++j;
                if (shaped(words_[j])) {
                    ++capitals;
                    last = j;
                }
            }
            if (capitals == 0) continue;
        } else {
            std::size_t j = kindEnd;
            {
                std::size_t a = j;
                while (a - j < 2 && near(a) && lowerAdjective(a + 1)) ++a;
                if (a > j && near(a) && (inside(a + 1) || nameWord(a + 1))) j = a;
            }
            std::size_t names = 0;
            bool placed = false;
            // Only adjectives of the kind so far: a town after them is the body's seat and in
            // its name ("Urząd Skarbowy Warszawa-Mokotów", "Klub Sportowy Wisła Kraków").
            bool adjectives = true;
            bool adjectivesBefore = true;
            std::size_t most = 4;
            while (names < most && near(j)) {
                std::size_t next = j + 1;
                // "nr 7", "No. 2": the number of a school or a kindergarten, or the number
                // alone after its grade ("SMA Negeri 2 Purwokerto").
                if (isOneOf(words_[next].key, kNumberWords) && near(next) &&
                    words_[next + 1].hasDigit && words_[next + 1].letters <= 1) {
                    j = next + 1;
                    last = j;
                    continue;
                }
                if (names > 0 && adjectives && words_[next].hasDigit && words_[next].letters == 0 &&
                    words_[next].end - words_[next].begin <= 3) {
                    j = last = next;
                    continue;
                }
                bool particle = false;
                while (inside(next) && near(next) && next - j < 3) {
                    ++next;
                    particle = true;
                }
                // A practice's or a firm's owner with the titles before the name ("Praxis Dr.
                // med. Rüdiger Felber", "Kanzlei Prof. Dr. Weber").
                std::size_t titled = next;
                while (titled < words_.size() && titled - next < 3 && near(titled) &&
                       isOneOf(words_[titled].key, kOwnersTitles)) {
                    ++titled;
                }
                if (titled > next && nameWord(titled) && (words_[titled].flags & kNameFlags)) {
                    next = titled;
                    // The owner's given name and surname close the name ("Facharzt für").
                    most = names + 2;
                }
                // The kind's own adjectives are English words too: "Câmara Municipal de
                // Aveiro", "Tesorería General".
                const bool ownAdjective = adjectives && !particle && words_[next].capitalised &&
                                          !words_[next].blocked && isFrequent(words_[next]) &&
                                          adjective(next);
                if (!nameWord(next) && !ownAdjective) break;
                // A town that names the body alone is all its name ("Amtsgericht München
                // Ladung"); a town after another name is the branch's, unless a preposition
                // opened that name ("Paaralan ng San Isidro").
                // After a preposition's name ("am Lindenhof", "du Port") the name goes on only
                // as one place of several words ("de Buenos Aires") or a saint's name ("ng San
                // Isidro"): a person or the branch's town follows it.
                // A place's phrase found before goes on to its end ("de Ouro Preto").
                const bool onePlace = words_[j].decided && words_[j].type == NameType::Place &&
                                      words_[next].decided && words_[next].type == NameType::Place;
                if (placed && !particle && !(town(j) && town(next)) &&
                    !isOneOf(words_[j].key, kSaints) && !onePlace) {
                    break;
                }
                // Swahili and Filipino write the kind's own words after a genitive linker
                // ("Shule ya Msingi Mwenge"), Polish its patron's name after "im." ("imienia").
                static constexpr char kLinkers[][4] = {"ya", "wa", "cha", "za", "ng", "im"};
                if (particle && !isOneOf(words_[next - 1].key, kLinkers)) placed = true;
                // A surname may be a town's name, after the given name of the person the body
                // is named for ("Colégio Estadual Rui Barbosa").
                const bool namedFor = (adjectivesBefore && (words_[j].flags & kLexGiven)) ||
                                      isOneOf(words_[j].key, kSaints);
                if (names > 0 && !particle && !placed && !adjectives && !namedFor &&
                    (town(next) != town(j))) {
                    break;
                }
                // Another kind starts another body: the branch of a bank ("Banque Populaire
                // Agence Hay Riad").
                if (names > 0 && (isOneOfSorted(words_[next].key, kFirst) ||
                                  isOneOfSorted(words_[next].key, kEither) ||
                                  isOneOfSorted(words_[next].key, kOpeners))) {
                    break;
                }
                adjectivesBefore = adjectives;
                adjectives = adjectives && adjective(next);
                j = last = next;
                ++names;
                // "w Łomży": a town after its preposition closes the name.
                if (particle && town(next) && !isOneOf(words_[next].key, kSaints) &&
                    !(near(next) && town(next + 1))) {
                    break;
                }
            }
        }
        // The name before a kind that closes it. A capitalised kind with a name after it opens
        // the name, and the capitalised word before it is a heading ("Varausvahvistus Hotelli
        // Arctic Light"); a kind in lower case stands after one adjective or genitive only
        // ("České dráhy", "Oulun kaupunki"), the line's heading before it ("Jízdenka").
        std::size_t first = k;
        const bool heading = k > 0 && words_[k - 1].lineStart;
        if (either && (w.lower || last == kindEnd || !heading)) {
            const std::size_t most = w.lower || last > kindEnd ? 1 : 4;
            // "Savonia-ammattikorkeakoulu" may come as two words.
            while (first > 0 && k - first < most &&
                   (spaced(first - 1) || (first == k && gap(first - 1) == "-")) &&
                   before(first - 1)) {
                --first;
            }
        }
        // Names written in sentence case put lower-case words between their first word and
        // their kind ("Valsts ieņēmumu dienests", "Valstybinė mokesčių inspekcija"): the first
        // word must open its clause.
        if (either && w.lower && first == k) {
            std::size_t c = k;
            while (c > 0 && k - c < 2 && spaced(c - 1) && lowerWord(c - 1)) --c;
            if (c < k && c > 0 && spaced(c - 1) && before(c - 1) && (c == 1 || !spaced(c - 2))) {
                first = c - 1;
            }
        }
        // A lower-case kind closes a capitalised name ("Hrvatska pošta"), never opens one.
        if (w.lower && first == k) continue;
        if (first == k && last == kindEnd && !compound) continue;
        // A bank's name before a person's is a payment's line ("Banco Maria Silva").
        static constexpr char kAccountKinds[][7] = {"bank", "banco", "banque", "banca", "caja"};
        if (first == k && isOneOf(w.key, kAccountKinds) && kindEnd + 1 < words_.size() &&
            (words_[kindEnd + 1].flags & kLexGiven)) {
            continue;
        }
        for (std::size_t i = first; i <= last; ++i) set(i, NameType::Organisation);
        k = last;
    }
}

void Rules::tagOrganisationOpeners() {
    static constexpr auto kSortedOpeners = sortedList(kOrgOpeners);
    static constexpr auto kSortedMoreOpeners = sortedList(kMoreOrgOpeners);
    for (std::size_t h = 0; h + 1 < words_.size(); ++h) {
        const Word& head = words_[h];
        if (head.decided || !head.capitalised) continue;
        const bool listed = isOneOfSorted(head.key, kSortedOpeners);
        // A compound that a list knows as a body is the whole name ("Ruhrverband Gebühren"),
        // unless its town follows ("Finanzamt Innsbruck").
        if (!listed && !isOneOfSorted(head.key, kSortedMoreOpeners) &&
            (!compoundOpener(head) ||
             ((head.flags & kOrgFlags) && !(spaced(h) && (words_[h + 1].flags & kPlaceFlags) &&
                                            !(words_[h + 1].flags & kOrgFlags))))) {
            continue;
        }
        // "Metro de Medellín", "Metrô do Rio" name the network; "Metro Manila" is a place.
        if (head.key == "metro" && (h + 1 >= words_.size() || !isParticle(h + 1))) continue;
        // Romance bodies write their kind in lower case after the opener, then the name:
        // "Conseil départemental du Finistère", "Clinique vétérinaire des Alpes", "Centro
        // médico San Rafael". The words between are adjectives of those languages by their
        // ending, no English words ("Hotel booking Rome", "Studio near Shibuya"), and a name
        // must follow them.
        static constexpr char kAdjectiveEndings[][6] = {
            "al",  "ale",  "aux",  "aire", "ier",  "iere", "ique",  "ico",  "ica", "ano",
            "ana", "ario", "aria", "ais",  "aise", "ien",  "ienne", "ense", "ese"};
        const auto romanceAdjective = [&](const Word& w) {
            return adjectiveByEnding(w, kAdjectiveEndings);
        };
        std::size_t kind = h;
        if (!lines_[head.line].lowercase) {
            while (kind - h < 2 && spaced(kind) && kind + 1 < words_.size() &&
                   !isParticle(kind + 1) && romanceAdjective(words_[kind + 1])) {
                ++kind;
            }
        }
        std::size_t last = kind > h ? nameAfterOpener(kind) : h;
        if (last == kind) last = nameAfterOpener(h);
        if (last == h && listed) last = romanceSeatAfter(h);
        // "Zahnarztpraxis Dr. med. Kellermann": the title is no name of the body's own.
        if (last == h || (h + 1 < words_.size() && isTitle(words_[h + 1])))
            last = std::max(last, namesakeAfterOpener(h));
        if (last == h) continue;
        if (!listed) {
            // A town closes the name: it is the name itself right after the opener, with its
            // district ("Stadtkasse Augsburg Kita-Gebühr", "Tandartsenpraktijk Breda Noord"),
            // or the branch's town after a name ("Dierenartsenpraktijk De Wissel Leuven"),
            // which the place rules take.
            const auto town = [&](std::size_t k) {
                return (words_[k].flags & kPlaceFlags) && !(words_[k].flags & kOrgFlags) &&
                       !isParticle(k);
            };
            if (town(h + 1)) {
                std::size_t k = h + 1;
                while (k < last && town(k + 1) && spaced(k)) ++k;
                last = k;
            } else {
                for (std::size_t k = h + 2; k <= last; ++k) {
                    if (!town(k) || town(k - 1) || isParticle(k - 1)) continue;
                    last = k - 1;
                    break;
                }
            }
        }
        last = romanceSeatAfter(last);
        for (std::size_t k = h; k <= last; ++k) set(k, NameType::Organisation);
        h = last;
    }
}

// A school, a practice or a shop named after a person: "Lycée Jean Moulin", "Collège Victor
// Hugo", "Praxis Dr. Neumann", "Zahnarztpraxis Dr. med. Kellermann". The person's name is a
// known given name and another name, or any name after a doctor's title. A bank's or a group's
// name before a person is a payment's line ("Banco Maria Silva").
std::size_t Rules::namesakeAfterOpener(std::size_t h) const {
    static constexpr char kPracticeTitles[][10] = {"dr", "prof", "professor", "maitre", "med"};
    static constexpr char kAccountOpeners[][7] = {"bank", "banco", "banque", "banca",
                                                  "caja", "grupo", "groupe"};
    if (isOneOf(words_[h].key, kAccountOpeners)) return h;
    std::size_t k = h;
    bool titled = false;
    while (k - h < 3 && joined(k) && isOneOf(words_[k + 1].key, kPracticeTitles) &&
           (words_[k + 1].capitalised || (titled && words_[k + 1].lower))) {
        ++k;
        titled = true;
    }
    // Words between spaces; the parts of a double name ("Lindqvist-Hartmann") count as one.
    std::size_t names = 0;
    while (names < (titled ? 2 : 3) && k + 1 < words_.size()) {
        const bool part = names > 0 && gap(k) == "-";
        if (!spaced(k) && !part &&
            !(titled && names == 0 && joined(k) && gap(k).find('&') == std::string_view::npos)) {
            break;
        }
        const Word& w = words_[k + 1];
        // An acronym after the name is a code's label: "Ferretería El Tornillo CUIT 30-…".
        if (!w.capitalised || w.allCaps || w.hasDigit || w.blocked || isMonthOrDay(w) ||
            isFunctionWord(w) || isPaperWord(w.key) || (w.decided && w.type != NameType::Person)) {
            break;
        }
        if (!(w.flags & kNameFlags) && (isOrdinary(w) || nounShaped(w))) break;
        // The town after a full name is the body's seat: "Lycée Jean Mermoz Abidjan".
        if (names >= 2 && (w.flags & kPlaceFlags)) break;
        ++k;
        if (!part) ++names;
    }
    if (names == 0) return h;
    if (!titled && (names < 2 || !(words_[h + 1].flags & kLexGiven))) return h;
    // "Gemeinschaftspraxis Dr. Weiß & Kollegen": the partners after the ampersand.
    if (k + 1 < words_.size() && gap(k) == " & " && words_[k + 1].capitalised &&
        !words_[k + 1].hasDigit && !words_[k + 1].decided) {
        ++k;
    }
    return k;
}

// A Romance body closes its name with "de" and the place it serves, after capitalised words
// that may be common ones: "Escuela Normal Superior de Pasto", "Conselho Tutelar de Olinda",
// "Agencia Tributaria de Andalucía", "Fundación Niños de los Andes". The place must be one the
// lists know: "Escuela Normal Superior de Música" names no place.
std::size_t Rules::romanceSeatAfter(std::size_t last) const {
    static constexpr char kSeatParticles[][5] = {"de", "du",  "des", "do",  "da",  "del", "di",
                                                 "la", "los", "las", "les", "dos", "das"};
    // A place that ends the name so far goes on as a place's phrase ("Hotel Cumbres San Pedro
    // de Atacama").
    if (words_[last].type == NameType::Place) return last;
    std::size_t k = last;
    while (k - last < 3 && spaced(k) && k + 1 < words_.size()) {
        const Word& w = words_[k + 1];
        if (!w.capitalised || w.hasDigit || w.blocked || w.decided || isFunctionWord(w) ||
            isParticle(k + 1) || isMonthOrDay(w) || ((w.flags & kPlaceFlags) && !isOrdinary(w))) {
            break;
        }
        ++k;
    }
    // One "de" and a common word may come first: "Tribunal de Justiça de São Paulo", "Société de
    // Gymnastique de Morges".
    for (int group = 0; group < 2; ++group) {
        std::size_t p = k + 1;
        if (!spaced(k) || p >= words_.size() || words_[p].key == "la" || words_[p].decided ||
            !isOneOf(words_[p].key, kSeatParticles) || !words_[p].lower) {
            return last;
        }
        while (p - k < 3 && spaced(p) && p + 1 < words_.size() && words_[p + 1].lower &&
               isOneOf(words_[p + 1].key, kSeatParticles)) {
            ++p;
        }
        const std::size_t seat = p + 1;
        if (!spaced(p) || seat >= words_.size()) return last;
        const Word& w = words_[seat];
        if (!w.capitalised || w.hasDigit || w.blocked) return last;
        const bool place =
            w.decided ? w.type == NameType::Place : (w.flags & kPlaceFlags) && !isOrdinary(w);
        if (place) {
            std::size_t end = seat;
            while (words_[end].decided && spaced(end) && end + 1 < words_.size() &&
                   words_[end + 1].decided && words_[end + 1].type == NameType::Place) {
                ++end;
            }
            return end;
        }
        if (w.decided || !isOrdinary(w) || isMonthOrDay(w)) return last;
        k = seat;
    }
    return last;
}

// All-lower-case file names write bodies without capitals too: an opener and the name after it
// ("fundação calouste gulbenkian", "clube atlético mineiro", "stadtwerke bielefeld"), or a name
// and a head after it ("st vincent's hospital", "kenyatta hospital"). The name's words must be
// no English words, and a given name alone before a head is a person's ("amina school
// report", "maria hospital visit").
// A body and the country right after it name its national branch, which bills and writes as
// one body: "Vodafone Ghana", "Digicel Jamaica", "Save the Children Fiji". The country must close
// the name, and no other name may follow it ("Orange Tunisie Tunis" keeps its town apart).
void Rules::tagNationalBranches() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& body = words_[i];
        const Word& country = words_[i + 1];
        if (!body.decided || body.type != NameType::Organisation || !spaced(i)) continue;
        if (!(country.flags & kLexCountry) || country.blocked || country.hasDigit ||
            (country.decided && country.type != NameType::Place) ||
            (!country.capitalised && !(country.lower && body.lower))) {
            continue;
        }
        if (i + 2 < words_.size() && spaced(i + 1) &&
            (words_[i + 2].capitalised ||
             (words_[i + 2].decided && words_[i + 2].type != NameType::None))) {
            continue;
        }
        set(i + 1, NameType::Organisation);
        ++i;
    }
}

void Rules::tagLowerCaseBodies() {
    static constexpr auto kSortedOpeners = sortedList(kOrgOpeners);
    static constexpr char kLowerHeads[][13] = {"hospital",  "university",  "college",  "clinic",
                                               "hospice",   "polytechnic", "academy",  "museum",
                                               "cathedral", "foundation",  "institute"};
    // Heads that follow a person's name as often ("bilal chaudhry habib bank loan", "mele fifita
    // school report"): no word of the name before them may be a personal name.
    static constexpr char kLowerCommonHeads[][12] = {
        "school",  "company", "corporation", "association", "authority",   "council",
        "society", "church",  "bank",        "centre",      "cooperative", "union"};
    static constexpr char kSaints[][7] = {"st", "saint", "san", "santa", "sao", "sainte"};
    const auto nameWord = [&](std::size_t k) {
        const Word& w = words_[k];
        return w.lower && !w.blocked && !w.hasDigit && w.letters >= 3 && !isOrdinary(w) &&
               !isFunctionWord(w) && !isMonthOrDay(w) && !isPaperWord(w.key) &&
               !isOneOfSorted(w.key, kSortedOpeners) && !isOneOf(w.key, kLowerHeads) &&
               !(w.decided && w.type == NameType::Person);
    };
    // A word that could be part of a name, asked before the lists are searched.
    const auto mayName = [&](std::size_t k) {
        return k < words_.size() && words_[k].lower && !words_[k].hasDigit &&
               words_[k].letters >= 2 && !isOrdinary(words_[k]);
    };
    for (std::size_t h = 0; h < words_.size(); ++h) {
        const Word& head = words_[h];
        if (head.hasDigit || !head.lower || head.blocked || !lines_[head.line].lowercase) continue;
        // "grupo" and "groupe" are the group of a chat as often ("grupo whatsapp familia").
        // The kinds of other languages open such names too, and their articles stand inside
        // them ("ferreteria el martillo", "clinique el yasmine").
        static constexpr auto kSortedKinds = sortedList(kKindsFirst);
        static constexpr char kArticles[][4] = {"el", "la", "los", "las", "il", "lo", "le"};
        const auto article = [&](std::size_t k) {
            return k < words_.size() && isOneOf(words_[k].key, kArticles);
        };
        if (head.key.size() >= 4 && (mayName(h + 1) || article(h + 1)) && spaced(h) &&
            (isOneOfSorted(head.key, kSortedOpeners) ||
             (mayBeKind(head.key) && isOneOfSorted(head.key, kSortedKinds))) &&
            head.key != "grupo" && head.key != "groupe" &&
            (head.key != "metro" || isParticle(h + 1))) {
            // Up to two words, particles between them; a known place or body ends the name
            // ("stadtwerke bielefeld abschlag", "fundación mapfre beca").
            std::size_t last = h;
            std::size_t k = h;
            std::size_t names = 0;
            while (names < 2 && spaced(k)) {
                std::size_t next = k + 1;
                while ((isParticle(next) || article(next)) && spaced(next) && next - k < 3) ++next;
                if (!nameWord(next)) break;
                last = k = next;
                ++names;
                if (words_[next].flags & (kPlaceFlags | kOrgFlags)) break;
            }
            // One word no list knows may be a word of the text's language ("stadtwerke
            // abschlag"): a single name must be a known one.
            const bool known = (words_[last].flags & kTypeFlags) != 0;
            if (last > h && (names >= 2 || known)) {
                for (std::size_t j = h; j <= last; ++j) set(j, NameType::Organisation);
                h = last;
                continue;
            }
        }
        const bool commonHead = isOneOf(head.key, kLowerCommonHeads);
        if (h == 0 || !(mayName(h - 1) || (h >= 2 && mayName(h - 2))) ||
            !(commonHead || isOneOf(head.key, kLowerHeads)) || !spaced(h - 1)) {
            continue;
        }
        std::size_t first = h;
        bool onlyGiven = true;
        while (first > 0 && h - first < 3 && spaced(first - 1) && nameWord(first - 1)) {
            --first;
            const std::uint16_t f = words_[first].flags;
            if (!(f & kLexGiven) || (f & (kLexSurname | kPlaceFlags | kOrgFlags)))
                onlyGiven = false;
        }
        // One common word may stand between the name and the head: "muhimbili national
        // hospital", "kejetia traders association", "whitechapel health centre".
        const Word& middle = words_[h - 1];
        if (first == h && h >= 2 && spaced(h - 2) && middle.lower && !middle.hasDigit &&
            middle.letters >= 3 && isOrdinary(middle) && !isFunctionWord(words_[h - 1]) &&
            !isPaperWord(words_[h - 1].key) && !isMonthOrDay(words_[h - 1]) && nameWord(h - 2) &&
            // "reza shahbazi paper university of tehran": a person's name and a common word.
            !(h >= 3 && spaced(h - 3) && (words_[h - 3].flags & kNameFlags) &&
              !(words_[h - 3].flags & (kOrgFlags | kLexMajorPlace))) &&
            !((words_[h - 2].flags & kLexGiven) &&
              !(words_[h - 2].flags & (kLexSurname | kPlaceFlags | kOrgFlags)))) {
            first = h - 2;
            onlyGiven = false;
        }
        if (first > 0 && spaced(first - 1) && isOneOf(words_[first - 1].key, kSaints) &&
            first < h) {
            --first;
            onlyGiven = false;
        }
        if (first == h || onlyGiven) continue;
        if (commonHead) {
            // A small town that is a surname too is read as the surname, and a given name
            // before the run makes it a person's ("amina bello zenith bank").
            bool personal = first > 0 && spaced(first - 1) && (words_[first - 1].flags & kLexGiven);
            for (std::size_t j = first; j < h; ++j) {
                const std::uint16_t f = words_[j].flags;
                personal = personal || ((f & kNameFlags) && !(f & (kOrgFlags | kLexMajorPlace)));
            }
            if (personal) continue;
        }
        for (std::size_t j = first; j <= h; ++j) set(j, NameType::Organisation);
    }
}

namespace {

// Legal forms of more countries, searched only where a legal form may close a name: Nordic
// partnerships ("KB", "HB"), Iceland's "ehf.", Estonia's "OÜ", Italy's partnerships ("s.n.c."),
// Poland's ("sp.j.", "sp.k."), the Czech and Slovak "s.r.o.", the Baltic "SIA" and "UAB",
// Bulgaria's "OOD", Albania's "Sh.p.k.", the former Soviet joint-stock companies, Singapore's
// "Pte", Malaysia's "Sdn", the Gulf's "W.L.L." and free-zone forms, Germany's "KGaA", Hungary's
// "Nyrt.", the Dutch "VOF", Turkey's "Şti.", and Mexico's "S.A. de C.V." and "S. de R.L.".
constexpr char kMoreLegalForms[][10] = {
    "kb",  "hb",   "ehf",    "ou",    "snc",     "spj",     "spk",  "sro",  "sia",
    "uab", "ood",  "eood",   "shpk",  "jsc",     "pjsc",    "ojsc", "cjsc", "ooo",
    "pte", "sdn",  "wll",    "fze",   "fzco",    "fzllc",   "kgaa", "nyrt", "vof",
    "sti", "pllc", "sadecv", "sderl", "sderlcv", "sapidecv"};

bool closesAsLegalForm(std::string_view key) {
    static constexpr auto kMore = sortedList(kMoreLegalForms);
    return isOneOf(key, kLegalForms) || key == "na" || isOneOfSorted(key, kMore);
}

}  // namespace

bool Rules::coCloses(std::size_t i) const {
    const Word& co = words_[i];
    if (co.allCaps) return false;
    if (i + 1 >= words_.size()) return true;
    const std::string_view g = gap(i);
    if (g.starts_with(".")) return true;
    return !g.starts_with("-") && isOneOf(words_[i + 1].key, kLegalForms);
}

namespace {

// The adjectives of nations, peoples and great regions, which open the names of the bodies of
// their country or region as "National" does: "Saudi Electricity Company", "Armenian General
// Benevolent Union", "British Heart Foundation", "Pacific Reef Hotels", "Great Ormond Street
// Hospital". Alone each is a common word, and a line's first word would be cut from the name.
constexpr char kNationWords[][14] = {
    "afghan",      "african",    "albanian",     "algerian",    "american",   "andalusian",
    "angolan",     "arab",       "arabian",      "arctic",      "argentine",  "argentinian",
    "armenian",    "asian",      "atlantic",     "australian",  "austrian",   "azerbaijani",
    "bahraini",    "balkan",     "baltic",       "bangladeshi", "bavarian",   "belarusian",
    "belgian",     "bolivian",   "bosnian",      "brazilian",   "british",    "bulgarian",
    "burmese",     "cambodian",  "cameroonian",  "canadian",    "caribbean",  "catalan",
    "celtic",      "chilean",    "chinese",      "colombian",   "congolese",  "croatian",
    "cuban",       "cypriot",    "czech",        "danish",      "deutsche",   "deutscher",
    "dominican",   "dutch",      "eastern",      "ecuadorian",  "egyptian",   "emirati",
    "english",     "eritrean",   "estonian",     "ethiopian",   "european",   "fijian",
    "filipino",    "finnish",    "flemish",      "french",      "georgian",   "german",
    "ghanaian",    "great",      "greater",      "greek",       "guatemalan", "haitian",
    "hellenic",    "honduran",   "hungarian",    "icelandic",   "indian",     "indonesian",
    "iranian",     "iraqi",      "irish",        "israeli",     "italian",    "jamaican",
    "japanese",    "jordanian",  "kazakh",       "kenyan",      "korean",     "kurdish",
    "kuwaiti",     "kyrgyz",     "lao",          "latvian",     "lebanese",   "liberian",
    "libyan",      "lithuanian", "macedonian",   "malagasy",    "malawian",   "malaysian",
    "maltese",     "maori",      "mauritian",    "mexican",     "mongolian",  "moroccan",
    "mozambican",  "namibian",   "nepalese",     "nepali",      "nigerian",   "nordic",
    "northern",    "norwegian",  "omani",        "oriental",    "pacific",    "pakistani",
    "palestinian", "panamanian", "paraguayan",   "persian",     "peruvian",   "philippine",
    "polish",      "portuguese", "qatari",       "romanian",    "russian",    "rwandan",
    "samoan",      "saudi",      "scandinavian", "scottish",    "senegalese", "serbian",
    "singaporean", "slovak",     "slovenian",    "somali",      "southern",   "spanish",
    "sudanese",    "swedish",    "swiss",        "syrian",      "taiwanese",  "tanzanian",
    "thai",        "tibetan",    "tongan",       "tunisian",    "turkish",    "ugandan",
    "ukrainian",   "uruguayan",  "uzbek",        "venezuelan",  "vietnamese", "welsh",
    "western",     "yemeni",     "zambian",      "zimbabwean"};

}  // namespace

namespace {

// The ranks of rulers and clergy, whose holders give their names to schools, universities and
// foundations: "Sultan Qaboos University", "Imam Khomeini Relief Foundation", "Bishop Ajayi
// Crowther Secondary School", "King's College Lagos".
constexpr char kNamesakeRanks[][12] = {
    "sultan",   "king",     "queen",   "prince",  "princess", "imam",    "bishop",     "emir",
    "amir",     "sheikh",   "shaikh",  "sheikha", "cardinal", "pope",    "archbishop", "ayatollah",
    "maharaja", "maharani", "mahatma", "rajah",   "emperor",  "empress", "shah",       "khalifa"};

}  // namespace

bool Rules::namesakeRank(std::size_t i) const {
    return words_[i].capitalised && !words_[i].allCaps && isOneOf(words_[i].key, kNamesakeRanks);
}

bool Rules::possessive(std::size_t i) const {
    const std::string_view raw = text_.substr(words_[i].begin, words_[i].end - words_[i].begin);
    return raw.ends_with("'s") || raw.ends_with("\u2019s");
}

bool Rules::namesBody(std::size_t i) const {
    static constexpr auto kNations = sortedList(kNationWords);
    const Word& w = words_[i];
    if (!w.capitalised) return false;
    if (isOneOf(w.key, kBodyAdjectives)) return true;
    // "Kyrgyz-Turkish Manas University": two nations' words joined.
    const std::string_view key = w.key;
    const std::size_t dash = key.find('-');
    return isOneOfSorted(key.substr(0, dash), kNations);
}

std::size_t Rules::placeClosingName(std::size_t h) {
    const std::string_view head = words_[h].key;
    if (head == "airlines" || head == "airways" || head == "airline") return h;
    std::size_t k = h;
    while (k - h < 2 && spaced(k)) {
        const Word& next = words_[k + 1];
        const bool place = next.capitalised && !next.hasDigit && !next.blocked &&
                           (next.decided ? next.type == NameType::Place
                                         : (next.flags & kPlaceFlags) && !isOrdinary(next));
        if (!place) break;
        if (spaced(k + 1) && (words_[k + 2].key == "airport" || words_[k + 2].key == "station"))
            break;
        ++k;
        // One place: a single word, or the words of one known phrase.
        if (!next.decided) break;
    }
    for (std::size_t j = h + 1; j <= k; ++j) set(j, NameType::Organisation);
    return k;
}

namespace {

// The plural of a head that is no common word's ("hospitals", "breweries", "schools").
bool pluralOfStrongHead(std::string_view key) {
    if (key.size() < 5 || key.size() > 20 || key.back() != 's') return false;
    std::array<char, 24> singular{};
    std::size_t n = key.copy(singular.data(), key.size() - 1);
    if (key.ends_with("ies")) {
        n = key.size() - 3;
        singular[n++] = 'y';
    }
    const std::string_view base(singular.data(), n);
    return isOrgHead(base) && !isWeakOrgHead(base);
}

}  // namespace

// A body named by its kind and "of" names its fields with "and" between them: "University of
// Science and Technology", "Ministry of Health and Population", "Ministry of Education and
// Skills Development". Both sides are common words; a name after "and" is another body or a
// place ("Ministry of Health and Samoa Red Cross"), and a head there closes a second body
// ("Ministry of Finance and Treasury Board").
std::size_t Rules::fieldsJoinedByAnd(std::size_t last, bool lowerLine) const {
    if (lowerLine || !spaced(last) || last + 2 >= words_.size() || !spaced(last + 1)) return last;
    const Word& before = words_[last];
    if (words_[last + 1].key != "and" || !words_[last + 1].lower || !isOrdinary(before) ||
        !before.capitalised || before.allCaps || (before.flags & kLexMajorPlace)) {
        return last;
    }
    const auto field = [&](std::size_t k) {
        const Word& w = words_[k];
        return !w.decided && !w.blocked && !w.hasDigit && w.capitalised && !w.allCaps &&
               isOrdinary(w) && !(w.flags & kTypeFlags) && !isFunctionWord(w) && !isMonthOrDay(w) &&
               !isTitle(w) && !isOrgHead(w.key) && !isOneOf(w.key, kLegalForms);
    };
    std::size_t end = last + 1;
    while (end + 1 < words_.size() && end - last < 3 && (end == last + 1 || spaced(end)) &&
           field(end + 1)) {
        ++end;
    }
    if (end == last + 1) return last;
    // "University of Science and Technology Library": a head after the fields closes another
    // name, which the rules find on their own.
    if (end + 1 < words_.size() && spaced(end) && words_[end + 1].capitalised &&
        isOrgHead(words_[end + 1].key)) {
        return last;
    }
    return end;
}

void Rules::tagOrganisationStructure() {
    for (std::size_t h = 0; h < words_.size(); ++h) {
        Word& head = words_[h];
        // Lower-case legal forms close names in lower-case text ("acme corp invoice") and
        // in dotted forms ("sp. z o.o.").
        const bool lowerLine = head.lower && lines_[head.line].lowercase;
        if (head.blocked || head.hasDigit || (!shaped(head) && !head.lower)) continue;
        std::size_t headEnd = h;
        std::string headKey = head.key;
        // Dotted legal forms: "S.A.", "N.V.", "S.r.l.", "E.I.R.L.", "sp. z o.o.", "A.Ş.".
        if (head.letters <= 2 && h + 1 < words_.size()) {
            std::string key = head.key;
            for (std::size_t k = h + 1; k < words_.size() && k - h < 5; ++k) {
                const std::string_view g = gap(k - 1);
                if (g != "." && g != ". " && g != " ") break;
                if (words_[k].letters > 2 || words_[k].hasDigit) break;
                key += words_[k].key;
                if (closesAsLegalForm(key)) {
                    headKey = key;
                    headEnd = k;
                }
            }
            if (headEnd > h && gap(h) == " " && text_.substr(head.end, 1) != ".") {
                // Two short words with only a space between are no dotted form.
                bool dotted = false;
                for (std::size_t k = h; k < headEnd; ++k)
                    dotted = dotted || gap(k).starts_with(".");
                if (!dotted) {
                    headKey = head.key;
                    headEnd = h;
                }
            }
        }
        // Nordic and Dutch bodies write their head word in lower case after the name:
        // "Umeå universitet", "Bergen kommune".
        const bool lowerHead = head.lower && !lowerLine && h > 0 && spaced(h - 1) &&
                               words_[h - 1].capitalised && isOneOf(head.key, kLowerOrgHeads);
        if (head.lower && !lowerLine && headEnd == h && !lowerHead) continue;
        const bool legal =
            closesAsLegalForm(headKey) && (!lowerLine || isOneOf(headKey, kLowerLegalForms)) &&
            (headKey != "as" || headEnd > h || (head.allCaps && h > 0 && !words_[h - 1].allCaps)) &&
            (headKey != "co" || coCloses(headEnd));
        // "Technical University of Munich" is left to the "of" rule below.
        const bool followedByOf =
            h + 1 < words_.size() && words_[h + 1].key == "of" && isOneOf(headKey, kOrgHeadsOf);
        // "Kenya Red Cross", "Palestine Red Crescent Society": the movement's national bodies.
        const bool redCross = head.capitalised && (headKey == "cross" || headKey == "crescent") &&
                              h > 0 && words_[h - 1].key == "red" && spaced(h - 1);
        // "Tbilisi City Hall", "Kuala Lumpur City Hall": the town's government; a hall
        // alone is a building.
        const bool cityHall = head.capitalised && headKey == "hall" && h > 1 &&
                              words_[h - 1].key == "city" && words_[h - 1].capitalised &&
                              spaced(h - 1) && spaced(h - 2) && words_[h - 2].capitalised &&
                              !isOrdinary(words_[h - 2]);
        // "Sheffield Teaching Hospitals", "Sapporo Breweries", "Corona Schools": a head of the
        // strong kind in the plural. Plurals name kinds in headings too ("Partner Banks"), so
        // the run needs a word that is no common word, as after a weak head.
        const bool knownHead = !head.lower && isOrgHead(headKey);
        const bool pluralHead =
            !knownHead && head.capitalised && headEnd == h && pluralOfStrongHead(headKey);
        const bool orgHead = headEnd == h &&
                             ((!head.lower && (knownHead || redCross || cityHall || pluralHead ||
                                               // "Tartu Ülikool", "Bergen Kommune": the
                                               // Nordic head capitalised as in English.
                                               (isOneOf(headKey, kLowerOrgHeads) && h > 0 &&
                                                spaced(h - 1) && words_[h - 1].capitalised))) ||
                              lowerHead) &&
                             !followedByOf;
        if (legal || orgHead) {
            if (head.decided && head.type != NameType::Organisation) continue;
            std::size_t start = h;
            bool titled = false;
            // The words of one known place count as one part: "Great Barrier Reef Marine Park
            // Authority".
            std::size_t placeWords = 0;
            while (start > 0 && h - start < 4 + placeWords && joined(start - 1)) {
                const Word& w = words_[start - 1];
                // A place the lists know as a phrase is a part of the name, whatever its words
                // are alone: "Santo Domingo Jazz Club" ("Domingo" names a day too).
                // "Antigua and Barbuda Transport Board": the "and" inside a country's name
                // that a list knows is a word of the place.
                const bool placeAnd = w.lower && w.key == "and" && start >= 2 &&
                                      words_[start].type == NameType::Place &&
                                      words_[start - 2].type == NameType::Place &&
                                      words_[start - 2].decided && shaped(words_[start - 2]);
                if (!lowerLine && w.decided && w.type == NameType::Place &&
                    (shaped(w) || placeAnd) && !w.blocked && !w.hasDigit) {
                    // Only where the place opens the run: "Reserva Inkaterra Machu Picchu
                    // Pueblo Hotel" keeps its paper's word out.
                    if (start < h && words_[start].type == NameType::Place &&
                        (start < 2 || !joined(start - 2) || !shaped(words_[start - 2]) ||
                         words_[start - 2].type == NameType::Place)) {
                        ++placeWords;
                    }
                    --start;
                    continue;
                }
                // "Sharjah Electricity and Water Authority", "Bangkok Art and Culture Centre":
                // "and" between two common words of the run, the body's trades; before a name
                // it lists two bodies ("Umurava and Kigali Fintech Labs").
                if (!lowerLine && w.key == "and" && w.lower && start < h && start >= 2 &&
                    isOrdinary(words_[start]) && isOrdinary(words_[start - 2]) &&
                    spaced(start - 2) && words_[start - 2].capitalised &&
                    !words_[start - 2].hasDigit && !words_[start - 2].blocked &&
                    // Two bodies joined by "and": "Hamilton City Council and Waikato Regional
                    // Council", "Ministry of Health of Samoa and Samoa Red Cross".
                    (start < 3 || !spaced(start - 3) || !words_[start - 3].lower) &&
                    !words_[start - 2].decided && !words_[start - 2].allCaps &&
                    !isOrgHead(words_[start - 2].key) &&
                    !isOneOf(words_[start - 2].key, kLegalForms)) {
                    --start;
                    continue;
                }
                if (lowerLine) {
                    if (w.blocked || w.hasDigit || isFunctionWord(w) || isFrequent(w) ||
                        h - start >= 2) {
                        break;
                    }
                    --start;
                    continue;
                }
                // "Moshi Co-operative University": a hyphen joins a lower-case part to the
                // word before it.
                const bool hyphenPart = w.lower && start >= 2 && gap(start - 2) == "-" &&
                                        shaped(words_[start - 2]) && w.letters >= 3;
                // "Sultan Qaboos University", "King Abdulaziz University", "Queen Elizabeth
                // Hospital": a title opens the name of the person a body is named after; it
                // opens the run, before a name that is no common word and a head that names
                // no trade ("Manager Sales Services" is no body).
                if ((isTitle(w) || namesakeRank(start - 1)) && start < h && w.capitalised &&
                    !isOrdinary(words_[start]) && words_[start].capitalised &&
                    !isWeakOrgHead(headKey) && orgHead &&
                    (start < 2 || !joined(start - 2) || !shaped(words_[start - 2]))) {
                    --start;
                    titled = true;
                    break;
                }
                // "King's College Lagos", "Queen's University": the ruler's possessive right
                // before a strong head.
                if ((start == h || namesBody(start)) && namesakeRank(start - 1) &&
                    possessive(start - 1) && knownHead && !isWeakOrgHead(headKey)) {
                    --start;
                    titled = true;
                    break;
                }
                if (w.blocked || w.hasDigit || (!shaped(w) && !hyphenPart) || isMonthOrDay(w) ||
                    isTitle(w)) {
                    break;
                }
                if (w.decided && w.type != NameType::Organisation && w.type != NameType::Place)
                    break;
                --start;
            }
            // A sentence's first word that is an ordinary word is not part of the name:
            // "Invoice Globex Corporation".
            // "DIRECT DEBIT THAMES WATER": common words before the first word that names
            // something are not part of the name.
            {
                std::size_t named = start;
                while (!titled && named < h && isOrdinary(words_[named]) &&
                       !(words_[named].flags & (kPlaceFlags | kOrgFlags)) &&
                       words_[named].type == NameType::None && !namesBody(named)) {
                    ++named;
                }
                // "Inter-American Development Bank": a hyphen keeps the word's first part.
                while (named > start && named < h && namesBody(named) && gap(named - 1) == "-")
                    --named;
                if (named < h) start = named;
            }
            if (titled && !possessive(start)) start = std::min(start, h - 2);
            // "Science Museum" keeps its first word, as the name has no other.
            while (!titled && start + 1 < h && words_[start].sentenceStart &&
                   isFrequent(words_[start]) && !(words_[start].flags & kTypeFlags) &&
                   words_[start].type == NameType::None && !namesBody(start)) {
                ++start;
            }
            if (start + 1 == h && legal && words_[start].sentenceStart &&
                isFrequent(words_[start]) && !(words_[start].flags & kOrgFlags) &&
                words_[start].type == NameType::None) {
                ++start;
            }
            bool afterCommaOrg = false;
            if (legal && start == h && h >= 2) {
                // "Acme Widgets, Inc.": the legal form after a comma closes the run before it.
                const std::string_view g = gap(h - 1);
                if (g == ", " || g == ",") {
                    std::size_t runStart = h - 1;
                    while (runStart > 0 && h - 1 - runStart < 4 && joined(runStart - 1)) {
                        const Word& w = words_[runStart - 1];
                        if (w.blocked || w.hasDigit || !shaped(w) || isFunctionWord(w) ||
                            (w.decided && w.type != NameType::Organisation &&
                             w.type != NameType::Place)) {
                            break;
                        }
                        --runStart;
                    }
                    const Word& last = words_[h - 1];
                    const bool runOk = last.type == NameType::Organisation ||
                                       (shaped(last) && !last.blocked && !last.hasDigit &&
                                        (!last.decided || last.type == NameType::Place) &&
                                        (runStart < h - 1 || !words_[h - 1].sentenceStart));
                    if (runOk) {
                        afterCommaOrg = true;
                        start = runStart;
                    }
                }
            }
            // The run opens with a word of its name, never with the "and" inside it.
            while (start < h && words_[start].key == "and" && words_[start].lower) ++start;
            if (!legal && (isWeakOrgHead(headKey) || cityHall || pluralHead)) {
                // Capitals alone do not make a name of common words: job titles and
                // headings are written so too ("Social Media Lead").
                // A nation's word alone before such a head names a kind ("an Italian
                // Restaurant"), with another word a body ("Pacific Reef Hotels").
                bool named = false;
                for (std::size_t k = start; k < h; ++k) {
                    named = named ||
                            (namesBody(k) &&
                             (h - start >= 2 || isOneOf(words_[k].key, kBodyAdjectives))) ||
                            (!isFunctionWord(words_[k]) &&
                             (!isOrdinary(words_[k]) ||
                              (words_[k].flags & (kPlaceFlags | kOrgFlags)) != 0));
                }
                if (!named) continue;
            }
            if (start < h || afterCommaOrg) {
                for (std::size_t k = start; k <= headEnd; ++k) set(k, NameType::Organisation);
                h = headEnd;
                if (orgHead && !isOneOf(headKey, kBusinessHeads)) h = placeClosingName(h);
                continue;
            }
        }
        // "of" first: the list is asked only before one.
        if (!head.decided && h + 2 < words_.size() && words_[h + 1].key == "of" && spaced(h) &&
            isOneOf(head.key, kOrgHeadsOf)) {
            std::size_t nameStart = h + 2;
            if (words_[nameStart].key == "the" && spaced(h + 1) && nameStart + 1 < words_.size()) {
                ++nameStart;
            }
            std::size_t last = nameStart;
            // In a lower-case file name the name after "of" is a place or a word no list
            // knows: "university of nigeria nsukka", not "bank of mum".
            const auto nameWord = [&](const Word& w) {
                if (lowerLine) {
                    return !w.hasDigit && w.letters >= 3 &&
                           ((w.flags & kPlaceFlags) || (!isOrdinary(w) && w.flags == 0));
                }
                // "Ankara Chamber of Industry President Selim Karaca": a title after the name.
                return w.capitalised && !w.hasDigit && !isTitle(w) && !isOneOf(w.key, kJobWords);
            };
            // A place of several words that a list knows is the name as well: "University of
            // Cape Town", "City of Cape Town".
            const auto free = [&](std::size_t k) {
                return usable(k) || (k < words_.size() && !words_[k].blocked &&
                                     words_[k].type == NameType::Place);
            };
            if (!spaced(nameStart - 1) || !free(nameStart) ||
                !(shaped(words_[nameStart]) || lowerLine) || !nameWord(words_[nameStart])) {
                continue;
            }
            while (last + 1 < words_.size() && last - nameStart < 2 && spaced(last) &&
                   free(last + 1) && nameWord(words_[last + 1])) {
                ++last;
            }
            last = fieldsJoinedByAnd(last, lowerLine);
            // A line's first word belongs to the name when it is no common word of a heading
            // or a sentence: "Rotary Club of Suva", "Cricket Club of Bangalore", but not "Visit
            // Museum of London", "Dear Bank of Ireland".
            const auto opensName = [&](std::size_t k) {
                const Word& w = words_[k];
                // "King Fahd University of Petroleum": a rank before its holder's name.
                const bool rank = namesakeRank(k) && k + 1 < h && !isOrdinary(words_[k + 1]);
                return !w.sentenceStart || namesBody(k) || rank ||
                       (!isFrequent(w) && !isTitle(w) && !isMonthOrDay(w) && !isPaperWord(w.key) &&
                        !isOneOf(w.key, kHeadingWords) && !isOneOf(w.key, kGreetings) &&
                        !w.hasDigit && (!w.decided || w.type == NameType::Organisation));
            };
            std::size_t start = h;
            while (start > 0 && h - start < 3 && spaced(start - 1) && usable(start - 1) &&
                   words_[start - 1].capitalised && opensName(start - 1)) {
                --start;
            }
            for (std::size_t k = start; k <= last; ++k) set(k, NameType::Organisation);
            h = last;
        }
    }
    // Bodies that a list or another rule found up to their first field: "Ministry of Health and
    // Population".
    for (std::size_t i = 2; i + 2 < words_.size(); ++i) {
        if (words_[i].type != NameType::Organisation || words_[i + 1].type != NameType::None)
            continue;
        bool of = false;
        for (std::size_t j = i - 1; j + 3 >= i && j > 0; --j) {
            if (words_[j].type != NameType::Organisation) break;
            of = of || (words_[j].key == "of" && words_[j].lower);
        }
        if (!of) continue;
        const std::size_t end = fieldsJoinedByAnd(i, lines_[words_[i].line].lowercase);
        for (std::size_t k = i + 1; k <= end; ++k) set(k, NameType::Organisation);
        i = end;
    }
}

void Rules::tagIssuer() {
    std::size_t second = 0;
    bool titled = false;
    while (second < words_.size() && words_[second].line == 0) {
        titled = titled || isOneOf(words_[second].key, kIssuedPapers);
        ++second;
    }
    if (!titled || second > 4 || second >= words_.size() || words_[second].line != 1) return;
    // A CSV header or a labelled field is no title.
    if (text_.substr(0, words_[second].begin).find_first_of(",:") != std::string_view::npos) return;
    std::size_t end = second;
    while (end < words_.size() && words_[end].line == 1) ++end;
    std::size_t last = second;
    for (std::size_t k = second; k < end; ++k) {
        const Word& w = words_[k];
        if (w.blocked || w.hasDigit || w.letters == 0) return;
        if (!shaped(w) && !(k > second && isParticle(k))) return;
        if (isFunctionWord(w) || isMonthOrDay(w) || isTitle(w)) return;
        if (w.decided && w.type == NameType::Person) return;
        last = k;
        if (k + 1 == end) break;
        const std::string_view g = gap(k);
        if (g.find_first_of(":;") != std::string_view::npos) return;
        if (g.find_first_of(",|") != std::string_view::npos ||
            g.find("\u00b7") != std::string_view::npos || g.find(" - ") != std::string_view::npos) {
            break;
        }
        if (!joined(k)) return;
    }
    if (last - second >= 5) return;
    // A frequent word alone under the title is a heading or a payment's kind ("Cash", "Copy").
    const Word& first = words_[second];
    if (last == second && isFrequent(first) && !(first.flags & kOrgFlags)) return;
    // A person's name under the title: "Receipt" over "Maria Santos".
    if (last > second && (first.flags & kLexGiven) && !(first.flags & kOrgFlags) &&
        (words_[second + 1].flags & (kLexSurname | kLexPersonName)) &&
        !(words_[second + 1].flags & kOrgFlags)) {
        return;
    }
    for (std::size_t k = second; k <= last; ++k) {
        const Word& w = words_[k];
        if (k > second && (w.flags & kLexMajorPlace) && !(w.flags & kLexCountry) &&
            !(w.flags & kOrgFlags)) {
            break;
        }
        if (!w.decided) set(k, NameType::Organisation);
    }
}

// "Hardware Haven" over "Tax invoice 2231", "PLN" over "Tagihan Listrik": a short name alone on
// a document's first line, above a line that opens with a bill's or a statement's word, is the
// issuer's letterhead, whether or not a list knows it. A heading there ("Customer Copy",
// "ORIGINAL", "Monthly Report"), a person ("Maria Santos" over "Invoice 12") or a town alone
// ("Lisbon" over "Receipt") is no issuer.
void Rules::tagIssuerAbove() {
    // The paper's title may also follow the name on its line, after a separator ("Kafe Umoja –
    // Receipt #12", "Hardware Haven | Tax invoice").
    std::size_t second = 0;
    bool sameLine = false;
    while (second < words_.size() && words_[second].line == 0) {
        if (second > 0) {
            const std::string_view g = gap(second - 1);
            if (g == " | " || g == " - " || g == " \u2013 " || g == " \u2014 " || g == " \u00b7 ") {
                sameLine = true;
                break;
            }
        }
        ++second;
    }
    if (second == 0 || second > 6 || second >= words_.size() ||
        (!sameLine && words_[second].line != 1)) {
        return;
    }
    // The cheap questions of the first line first: a heading with digits, a label or a lower-case
    // word is no letterhead.
    for (std::size_t k = 0; k < second; ++k) {
        const Word& w = words_[k];
        if (w.blocked || w.hasDigit || w.camel ||
            (w.lower && !isParticle(k) && !isOneOf(w.key, kLegalForms)))
            return;
    }
    // The paper's word opens the second line, after at most two words of its kind ("Tax
    // invoice", "Credit card statement", "M-PESA statement"), or the third line under the
    // issuer's address ("Kafe Umoja" over "12 Moi Avenue, Nairobi" over "Receipt").
    std::size_t paperLine = second;
    if (!sameLine && lines_.size() > 2) {
        std::size_t third = second;
        bool address = false;
        while (third < words_.size() && words_[third].line == 1) {
            address = address ||
                      (words_[third].hasDigit && third + 1 < words_.size() &&
                       words_[third + 1].line == 1) ||
                      (third > second && gap(third - 1).starts_with(","));
            ++third;
        }
        const std::string_view line =
            text_.substr(words_[second].begin, words_[third - 1].end - words_[second].begin);
        const bool paperFirst =
            isPaperWord(words_[second].key) || isOneOf(words_[second].key, kMorePapers);
        if (address && !paperFirst && line.find(':') == std::string_view::npos &&
            third < words_.size() && words_[third].line == 2) {
            paperLine = third;
        }
    }
    bool paper = false;
    const std::size_t lineOfPaper = words_[paperLine].line;
    for (std::size_t k = paperLine;
         k < words_.size() && k < paperLine + 4 && words_[k].line == lineOfPaper; ++k) {
        const Word& w = words_[k];
        if (w.hasDigit || (k > paperLine && !joined(k - 1))) break;
        // The paper's word may be a label's ("Fiş no: 0442", "Invoice No: 17").
        if (isPaperWord(w.key) || isOneOf(w.key, kMorePapers) ||
            (w.key == "hoa" && k + 1 < words_.size() && words_[k + 1].key == "don") ||
            (w.key == "estado" && k + 2 < words_.size() && words_[k + 2].key == "cuenta")) {
            paper = true;
            break;
        }
        if (w.decided) break;
    }
    if (!paper) return;
    const std::string_view first = text_.substr(0, words_[second - 1].end);
    if (first.find_first_of(":#@/") != std::string_view::npos) return;
    std::size_t names = 0;
    std::size_t last = 0;
    for (std::size_t k = 0; k < second; ++k) {
        const Word& w = words_[k];
        if (w.blocked || w.hasDigit || w.letters == 0 || w.camel) return;
        if (w.decided && w.type != NameType::Organisation) return;
        if (isPaperWord(w.key) || isOneOf(w.key, kHeadingWords) || isMonthOrDay(w) || isTitle(w)) {
            return;
        }
        if (!shaped(w) && !isParticle(k) && !isOneOf(w.key, kLegalForms)) return;
        if (shaped(w)) ++names;
        last = k;
        if (k + 1 == second) break;
        const std::string_view g = gap(k);
        if (g.find_first_of(",|") != std::string_view::npos ||
            g.find(" - ") != std::string_view::npos) {
            break;
        }
        if (!joined(k)) return;
    }
    if (names == 0 || names > 4) return;
    // On one line with its paper, as file names are written, common words alone are a title
    // more often than a shop ("Team Lunch - Receipt"): a word must name something.
    if (sameLine) {
        bool named = false;
        for (std::size_t k = 0; k <= last; ++k) {
            named = named || (words_[k].flags & kOrgFlags) ||
                    (shaped(words_[k]) && !isOrdinary(words_[k]));
        }
        if (!named) return;
    }
    const Word& head = words_[0];
    // A town opens a branch's or an office's heading ("Nairobi Office" over "Invoice 2024-11").
    if ((head.flags & kPlaceFlags) && !(head.flags & kOrgFlags)) return;
    if (last == 0 && !(head.flags & kOrgFlags)) {
        // One word alone: no frequent word ("SOLD", "Copy") nor a known person, and no compound
        // of a paper's word ("Zahlungserinnerung", "Rechnungsadresse").
        if (isFrequent(head) || (head.flags & kNameFlags)) return;
        for (const auto& ending : kPaperEndings) {
            if (head.key.find(ending) != std::string::npos) return;
        }
    }
    if (last > 0 && (head.flags & kLexGiven) && !(head.flags & kOrgFlags) &&
        (words_[1].flags & (kLexSurname | kLexPersonName | kLexGiven)) &&
        !(words_[1].flags & kOrgFlags)) {
        return;
    }
    for (std::size_t k = 0; k <= last; ++k) {
        if (!words_[k].decided) set(k, NameType::Organisation);
    }
}

// "dewa bill al quoz", "Banerjee: CESC bill paid", "Posti – lähetys", "Bolt ride receipt": a
// word that opens a clause and is followed, within two lower-case words, by a bill, a ticket or
// a service that a business issues names that business, whether or not a list knows it. A
// common word there is the bill's kind ("Water bill", "Monthly statement"), a given name or a
// town the paper's owner or place ("amina receipt", "Lisbon invoice").
void Rules::tagIssuerBeforePaper() {
    static constexpr auto kSortedMorePapers = sortedList(kMorePapers);
    // Bills, tickets and parcels of more languages, which open no letterhead's next line.
    static constexpr char kBilledThings[][15] = {
        "bills",     "tickets", "tokens",    "szamla", "racun",      "rekins",        "saskaita",
        "jizdenka",  "lippu",   "biljett",   "pasaje", "vyuctovani", "lahetys",       "zasilka",
        "encomenda", "entrega", "traghetto", "guia",   "e-ticket",   "ekkatharistiko"};
    // What a customer does pays for anything ("Airtime purchase", "POS payment"); what a business
    // issues names it.
    static constexpr char kPayments[][9] = {"payment", "purchase", "refund"};
    const auto billed = [&](const Word& w) {
        return (isOneOf(w.key, kIssuedPapers) || isOneOfSorted(w.key, kSortedMorePapers) ||
                (isOneOf(w.key, kServiceWords) && !isOneOf(w.key, kPayments)) ||
                isOneOf(w.key, kBilledThings)) &&
               !w.hasDigit;
    };
    // A capitalised word that no list knows, before a paper of its own language, is as often
    // that language's adjective ("Fiskalni račun", "Votre facture", "Aviso recibo"): it names a
    // business before an English bill or service only ("Shohoz tickets", "Matatu receipt").
    static constexpr char kEnglishBills[][10] = {"invoice", "receipt", "statement", "bill",
                                                 "bills",   "ticket",  "tickets",   "tokens"};
    static constexpr char kCurrencies[][4] = {
        "eur", "usd", "gbp", "chf", "pln", "czk", "huf", "sek", "nok", "dkk", "ron", "inr",
        "kes", "ngn", "zar", "jpy", "cny", "aud", "cad", "aed", "sar", "ghs", "egp", "try"};
    const auto english = [&](const Word& w) {
        return isOneOf(w.key, kEnglishBills) ||
               (isOneOf(w.key, kServiceWords) && w.key != "plan" && w.key != "card");
    };
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& w = words_[i];
        if (w.decided || w.blocked || w.hasDigit || w.letters < 2) continue;
        const bool unknown = !w.lower && !w.allCaps && !w.camel && !(w.flags & kTypeFlags);
        if (i > 0) {
            const std::string_view g = gap(i - 1);
            const bool opens = hasNewline(g) || g.ends_with(": ") || g == " \u2013 " ||
                               g == " - " || g == " | " || g == " \u2014 ";
            if (!opens) continue;
        }
        if (w.lower ? !lines_[w.line].lowercase : !shaped(w) && !w.camel) continue;
        // The flags first, as they cost no search: a frequent word names a business only where
        // the lists know it well ("Shell", "Boots").
        const std::uint16_t bodyFlags =
            isFrequent(w) ? std::uint16_t{kLexKnownOrganisation} : kOrgFlags;
        if (isOrdinary(w) && !(w.flags & bodyFlags)) continue;
        if ((w.flags & (kNameFlags | kPlaceFlags)) && !(w.flags & kOrgFlags)) continue;
        // A currency's code names the account's money, not its bank ("EUR Statement").
        if (w.allCaps && w.letters == 3 && isOneOf(w.key, kCurrencies)) continue;
        if (isFunctionWord(w) || isMonthOrDay(w) || isTitle(w) || billed(w) || isPaperWord(w.key) ||
            isOneOf(w.key, kHeadingWords) || isOneOf(w.key, kGreetings) ||
            isOneOf(w.key, kSignOffs) || isOneOf(w.key, kFeasts) || isOneOf(w.key, kLegalForms) ||
            isOrgHead(w.key)) {
            continue;
        }
        // The paper: right after the word, after a dash, or after up to two lower-case words
        // of the service ("prepaid token", "home loan").
        std::size_t k = i + 1;
        bool paper = false;
        if (k < words_.size() && !spaced(i)) {
            const std::string_view g = gap(i);
            paper = (g == " \u2013 " || g == " - " || g == " | ") && billed(words_[k]) &&
                    (!unknown || english(words_[k]));
        } else {
            while (k < words_.size() && k - i <= 3 && spaced(k - 1)) {
                const Word& next = words_[k];
                if (billed(next)) {
                    paper = !unknown || english(next);
                    break;
                }
                if (!next.lower || next.hasDigit || next.decided || next.blocked ||
                    isFunctionWord(next) || isParticle(k) || isMonthOrDay(next) ||
                    (next.flags & kTypeFlags)) {
                    break;
                }
                ++k;
            }
        }
        if (paper) set(i, NameType::Organisation);
    }
}

// "From: Rightmove", "From: Helsana <info@helsana.ch>": people send mail under their full
// names, so a sender that is one name, no given name and no town, is the business that writes,
// with at most the desk that answers after it ("Grab Support", "Zoopla Alerts").
void Rules::tagMailSenders() {
    static constexpr char kFromLabels[][5] = {"from", "von", "van", "de", "fra", "fran", "od"};
    static constexpr char kDesks[][14] = {"support", "team",     "billing",  "notifications",
                                          "care",    "customer", "service",  "services",
                                          "help",    "helpdesk", "accounts", "sales",
                                          "updates", "alerts",   "news",     "newsletter"};
    for (std::size_t i = 1; i < words_.size(); ++i) {
        const Word& label = words_[i - 1];
        if (!label.lineStart || !label.capitalised || !isOneOf(label.key, kFromLabels)) continue;
        const std::string_view g = gap(i - 1);
        if (g != ": " && g != " : " && g != ":") continue;
        const Word& w = words_[i];
        if (w.decided || w.line != label.line || w.hasDigit || w.letters < 2 ||
            !(shaped(w) || w.camel)) {
            continue;
        }
        // Three capitals are an airport's code on a boarding pass ("From: AKL", "To: SYD").
        if ((w.flags & (kNameFlags | kPlaceFlags)) && !(w.flags & kOrgFlags)) continue;
        const std::uint16_t bodyFlags =
            isFrequent(w) ? std::uint16_t{kLexKnownOrganisation} : kOrgFlags;
        if (isOrdinary(w) && !(w.flags & bodyFlags)) continue;
        if (isFunctionWord(w) || isTitle(w) || isMonthOrDay(w) || isOneOf(w.key, kDesks) ||
            isOneOf(w.key, kHeadingWords) || (w.allCaps && w.letters <= 3)) {
            continue;
        }
        // The name ends the line or stands before the address, after its desk's words.
        std::size_t k = i;
        while (k + 1 < words_.size() && k - i < 2 && spaced(k) && words_[k + 1].line == w.line &&
               shaped(words_[k + 1]) && isOneOf(words_[k + 1].key, kDesks)) {
            ++k;
        }
        const bool closes = k + 1 >= words_.size() || words_[k + 1].line != w.line ||
                            gap(k).find('<') != std::string_view::npos;
        if (closes) set(i, NameType::Organisation);
    }
}

// "Kafe Umoja <hello@kafeumoja.co.ke>", "Umurava Team <team@umurava.africa>": a display name
// whose words, run together, spell the domain of its e-mail address names the body that owns
// the domain. A person's name is spelt by the mailbox, not the domain ("Amina Yusuf
// <amina@gmail.com>"), and a shared mail service's domain spells no name.
void Rules::tagMailDomainOwners() {
    if (text_.find('@') == std::string_view::npos) return;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const Word& w = words_[i];
        if (w.blocked || !shaped(w)) continue;
        std::size_t p = w.end;
        while (p < text_.size() && (text_[p] == ' ' || text_[p] == '"')) ++p;
        if (p >= text_.size() || text_[p] != '<') continue;
        const std::size_t close = text_.find('>', p);
        const std::size_t at = text_.find('@', p);
        if (close == std::string_view::npos || at == std::string_view::npos || at > close) continue;
        std::string label;
        for (std::size_t q = at + 1; q < close && text_[q] != '.'; ++q) {
            const char c = text_[q];
            if (c >= 'A' && c <= 'Z') {
                label.push_back(static_cast<char>(c - 'A' + 'a'));
            } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
                label.push_back(c);
            }
        }
        if (label.size() < 3) continue;
        // The display name: up to four words before the address on its line.
        std::size_t first = i;
        while (first > 0 && i - first < 3 && words_[first - 1].line == w.line &&
               !words_[first - 1].blocked &&
               (spaced(first - 1) || joined(first - 1) || gap(first - 1) == " \"" ||
                gap(first - 1) == ": \"")) {
            --first;
        }
        // From the display name's first word: a personal domain spells the surname alone
        // ("Grace Hopper <grace@hopper.dev>").
        for (std::size_t a = first; a == first; ++a) {
            std::string spelt;
            for (std::size_t b = a; b <= i && spelt.size() < label.size(); ++b) {
                for (const char c : words_[b].key) {
                    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) spelt.push_back(c);
                }
                if (spelt != label) continue;
                bool free = true;
                for (std::size_t k = a; k <= b; ++k) {
                    free = free && shaped(words_[k]) &&
                           (!words_[k].decided || words_[k].type == NameType::Organisation);
                }
                if (free) {
                    for (std::size_t k = a; k <= b; ++k) set(k, NameType::Organisation);
                }
                break;
            }
        }
    }
}

std::size_t Rules::bodyRunAfter(std::size_t from) const {
    std::size_t k = from;
    while (k < words_.size() && k - from < 3 && usable(k)) {
        const Word& w = words_[k];
        if (!w.capitalised || w.hasDigit || w.letters < 2 || isFunctionWord(w) || isMonthOrDay(w) ||
            isTitle(w) || isOrdinary(w) || nounShaped(w)) {
            break;
        }
        if (k == from && (w.flags & (kPlaceFlags | kNameFlags)) && !(w.flags & kOrgFlags)) break;
        ++k;
        if (!joined(k - 1)) break;
    }
    return k;  // one past the run
}

void Rules::tagBodiesByContext() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& w = words_[i];
        if (!spaced(i)) continue;
        const std::string_view key = w.key;
        std::size_t from = 0;
        if (w.key == "at" && i > 0 && spaced(i - 1) &&
            (isOneOf(words_[i - 1].key, kJobWords) || isOneOf(words_[i - 1].key, kWorkVerbs))) {
            from = i + 1;
        } else if ((w.key == "joined" || w.key == "by") && i > 0 && spaced(i - 1) &&
                   (w.key == "joined" || isOneOf(words_[i - 1].key, kDoneByBodies))) {
            from = i + 1;
        } else if (w.lower && (key == "at" || key == "with" || key == "from") && i > 0 &&
                   spaced(i - 1) && isOneOf(words_[i - 1].key, kCustomerVerbs)) {
            // "Thank you for shopping at Kafe Umoja", "banking with Zuri".
            from = i + 1;
        } else if (key == "choosing" && i > 0 && words_[i - 1].key == "for" && spaced(i - 1)) {
            from = i + 1;
        } else if (w.key == "your" && w.lower) {
            from = i + 1;
            const std::size_t end = bodyRunAfter(from);
            if (end == from || end >= words_.size() || !spaced(end - 1) || !words_[end].lower ||
                !isOneOf(words_[end].key, kServiceWords)) {
                continue;
            }
            for (std::size_t k = from; k < end; ++k) set(k, NameType::Organisation);
            i = end;
            continue;
        } else {
            continue;
        }
        const std::size_t end = bodyRunAfter(from);
        for (std::size_t k = from; k < end; ++k) set(k, NameType::Organisation);
        if (end > from) i = end - 1;
    }
    const bool copyright = text_.find("\u00a9") != std::string_view::npos;
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& w = words_[i];
        if (!w.capitalised && !copyright) continue;
        std::size_t from = 0;
        if (std::string_view(w.key) == "copyright" ||
            (copyright && i > 0 && gap(i - 1).find("\u00a9") != std::string_view::npos)) {
            // "© 2024 Zuri Labs", "Copyright (c) 2023 Kibanda Ltd": the holder after the year.
            from = std::string_view(w.key) == "copyright" ? i + 1 : i;
            while (from < words_.size() && from - i < 3 &&
                   (words_[from].hasDigit || words_[from].key == "c")) {
                ++from;
            }
            if (from >= words_.size() || words_[from].line != w.line) continue;
        } else if (w.capitalised && gap(i) == ", " && i > 0 && spaced(i - 1) &&
                   words_[i - 1].capitalised && isOneOf(w.key, kJobWords)) {
            // A signature's role and its body: "Operations Manager, Zuri Logistics", the body
            // closing the line.
            from = i + 1;
        } else {
            continue;
        }
        const std::size_t end = bodyRunAfter(from);
        if (end == from) continue;
        // The name closes the line or the clause: "Data Analyst, Umurava (2019–2021)".
        if (end < words_.size() && !hasNewline(gap(end - 1)) &&
            gap(end - 1).find_first_of(".,|(") == std::string_view::npos &&
            gap(end - 1).find(" \u2013 ") == std::string_view::npos &&
            gap(end - 1).find(" - ") == std::string_view::npos) {
            continue;
        }
        const Word& first = words_[from];
        if ((first.flags & kLexGiven) && end > from + 1 &&
            (words_[from + 1].flags & (kLexSurname | kLexPersonName))) {
            continue;
        }
        for (std::size_t k = from; k < end; ++k) set(k, NameType::Organisation);
        i = end - 1;
    }
    // A contract's party with its defined role after it: 'Zuri ("the Supplier")', 'Kibanda
    // Books (the "Company")'. Roles that people hold ("the Employee", "the Tenant") say nothing.
    if (text_.find("(") != std::string_view::npos) {
        static constexpr char kBodyRoles[][11] = {"company",    "supplier", "provider", "vendor",
                                                  "employer",   "licensor", "lender",   "bank",
                                                  "contractor", "insurer",  "carrier",  "agency"};
        for (std::size_t i = 0; i + 2 < words_.size(); ++i) {
            if (!shaped(words_[i]) || words_[i].hasDigit) continue;
            const std::string_view g = gap(i);
            if (g.find('(') == std::string_view::npos || hasNewline(g)) continue;
            std::size_t role = i + 1;
            if (words_[role].key == "the" || words_[role].key == "hereinafter") ++role;
            if (role < words_.size() && words_[role].key == "the") ++role;
            if (role >= words_.size() || !isOneOf(words_[role].key, kBodyRoles)) continue;
            // The party's name: up to four words back to the line's start, a colon, a comma or
            // "between" / "and".
            std::size_t start = i;
            while (start > 0 && i - start < 3 && joined(start - 1) && usable(start - 1) &&
                   shaped(words_[start - 1])) {
                --start;
            }
            // Its first word names something ("Kibanda Books"), and is no person's name.
            if (bodyRunAfter(start) == start &&
                !(words_[i].decided && words_[i].type == NameType::Organisation)) {
                continue;
            }
            for (std::size_t k = start; k <= i; ++k) {
                if (usable(k)) set(k, NameType::Organisation);
            }
        }
    }
    // "Kafe Umoja is hiring", "Zuri Logistics are recruiting": a job ad's employer before its
    // call; the run back from the verb must open its line or follow a separator.
    for (std::size_t i = 1; i + 1 < words_.size(); ++i) {
        const std::string_view key = words_[i].key;
        if ((key != "is" && key != "are") || !words_[i].lower || !spaced(i) || !spaced(i - 1))
            continue;
        const std::string_view next = words_[i + 1].key;
        if (next != "hiring" && next != "recruiting") continue;
        std::size_t start = i;
        while (start > 0 && i - start < 3 && usable(start - 1) && shaped(words_[start - 1]) &&
               (start == i || joined(start - 1))) {
            --start;
        }
        if (start == i || bodyRunAfter(start) != i) continue;
        if (start > 0 && !hasNewline(gap(start - 1)) &&
            gap(start - 1).find_first_of(":|!.") == std::string_view::npos) {
            continue;
        }
        for (std::size_t k = start; k < i; ++k) set(k, NameType::Organisation);
    }
    // A statement line's payee after a card payment or a direct debit ("CARD PAYMENT TO KAFE
    // UMOJA", "Direct debit Fjordkraft"): a business, up to a reference, a date or a number; a
    // town after it is the place of the shop ("LIDL SWANSEA"). A transfer names a person as often
    // and is left to the other rules.
    // A statement's own code of a card payment or a debit says the same in capitals before the
    // payee: "POS DEDEMAN PITESTI", "DD SKY DIGITAL", "IMPS PAYTM", "CB PHARMACIE".
    static constexpr char kPaymentCodes[][7] = {"pos", "dd", "upi", "imps", "cb", "eftpos"};
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const std::string_view key = words_[i].key;
        const std::string_view before = i > 0 ? std::string_view(words_[i - 1].key) : "";
        const bool code = words_[i].allCaps && words_[i + 1].allCaps &&
                          isOneOf(key, kPaymentCodes) && (spaced(i) || gap(i) == "/");
        const bool payment = ((key == "payment" && (before == "card" || before == "contactless")) ||
                              (key == "debit" && before == "direct") ||
                              (key == "purchase" && (before == "pos" || before == "card"))) &&
                             spaced(i - 1) && spaced(i);
        if (!payment && !code) continue;
        std::size_t from = i + 1;
        if ((words_[from].key == "to" || words_[from].key == "at") && spaced(from)) ++from;
        std::size_t end = from;
        while (end < words_.size() && end - from < 4 && usable(end)) {
            const Word& w = words_[end];
            if (!shaped(w) || w.hasDigit || w.letters < 2 || isFunctionWord(w) || isMonthOrDay(w) ||
                w.key == "ref" || w.key == "reference") {
                break;
            }
            // The shop's town closes the name.
            if (end > from && (w.flags & kPlaceFlags) && !(w.flags & (kOrgFlags | kNameFlags)))
                break;
            ++end;
            if (!spaced(end - 1)) break;
        }
        if (end == from) continue;
        const Word& first = words_[from];
        // "CARD PAYMENT TO KOFI MENSAH": a person's name.
        if ((first.flags & kLexGiven) && !(first.flags & kOrgFlags) && end > from + 1 &&
            (words_[from + 1].flags & (kLexSurname | kLexPersonName))) {
            continue;
        }
        if (!payment) {
            // After a bare code, a given name opens a transfer ("UPI/RAVI"), and a common word
            // the code's own wording ("POS PURCHASE", "DD MANDATE").
            if ((first.flags & kLexGiven) && !(first.flags & kOrgFlags)) continue;
            if (isOrdinary(first) && !(first.flags & kOrgFlags)) continue;
        }
        for (std::size_t k = from; k < end; ++k) set(k, NameType::Organisation);
        if (end < words_.size() && usable(end) && shaped(words_[end]) &&
            (words_[end].flags & kPlaceFlags) && !(words_[end].flags & (kOrgFlags | kNameFlags))) {
            set(end, NameType::Place);
        }
        i = end;
    }
    // "Parties: Kigali Fintech Labs and Umurava", "between Acme Ltd and Zuri": the other party
    // beside a body is one too, when its name closes the line or the clause. Either side may be
    // the known one.
    const auto closes = [&](std::size_t end) {
        if (end >= words_.size()) return true;
        const std::string_view g = gap(end - 1);
        return hasNewline(g) || g.find_first_of(",;|().") != std::string_view::npos;
    };
    static constexpr char kAnds[][4] = {"and", "und", "et", "y",   "e", "en",
                                        "och", "og",  "i",  "dan", "na"};
    const auto isAnd = [&](const Word& w) { return w.lower && isOneOf(w.key, kAnds); };
    for (std::size_t i = 1; i + 1 < words_.size(); ++i) {
        if (!isAnd(words_[i]) || !spaced(i - 1) || !spaced(i)) continue;
        const Word& before = words_[i - 1];
        if (before.decided && before.type == NameType::Organisation) {
            const std::size_t end = bodyRunAfter(i + 1);
            if (end == i + 1 || !closes(end)) continue;
            for (std::size_t k = i + 1; k < end; ++k) set(k, NameType::Organisation);
            i = end - 1;
            continue;
        }
        if (!words_[i + 1].decided || words_[i + 1].type != NameType::Organisation) continue;
        // The run before "and", opening its line or clause.
        std::size_t start = i;
        while (start > 0 && i - start < 3 && usable(start - 1) && (start == i || joined(start - 1)))
            --start;
        if (start == i) continue;
        if (start > 0 && !hasNewline(gap(start - 1)) &&
            gap(start - 1).find_first_of(":,;|(") == std::string_view::npos &&
            words_[start - 1].key != "between") {
            continue;
        }
        if (bodyRunAfter(start) != i) continue;
        for (std::size_t k = start; k < i; ++k) set(k, NameType::Organisation);
    }
}

void Rules::tagBodyColumns() {
    const std::vector<std::size_t> column = csvColumns();
    if (column.empty()) return;
    // Per column: cells holding a body, a person or a place, as the rules decided them.
    struct Counts {
        std::size_t bodies = 0;
        std::size_t persons = 0;
        std::size_t places = 0;
    };
    std::vector<Counts> counts;
    for (std::size_t a = 0; a < words_.size();) {
        std::size_t b = a;
        while (b + 1 < words_.size() && words_[b + 1].line == words_[a].line &&
               column[b + 1] == column[a]) {
            ++b;
        }
        if (words_[a].line > 0) {
            if (counts.size() <= column[a]) counts.resize(column[a] + 1);
            bool body = false, person = false, place = false;
            for (std::size_t k = a; k <= b; ++k) {
                body = body || (words_[k].decided && words_[k].type == NameType::Organisation);
                person = person || (words_[k].decided && words_[k].type == NameType::Person);
                place = place || (words_[k].decided && words_[k].type == NameType::Place);
            }
            counts[column[a]].bodies += body;
            counts[column[a]].persons += person;
            counts[column[a]].places += place;
        }
        a = b + 1;
    }
    for (std::size_t a = 0; a < words_.size();) {
        std::size_t b = a;
        while (b + 1 < words_.size() && words_[b + 1].line == words_[a].line &&
               column[b + 1] == column[a]) {
            ++b;
        }
        const std::size_t c = column[a];
        // Two cells of bodies at least, and no more persons or places than bodies.
        const bool bodies = words_[a].line > 0 && c < counts.size() && counts[c].bodies >= 2 &&
                            counts[c].persons + counts[c].places < counts[c].bodies;
        bool free = bodies && b - a < 4;
        for (std::size_t k = a; free && k <= b; ++k) {
            const Word& w = words_[k];
            free = !w.decided && !w.blocked && !w.hasDigit && shaped(w) && w.letters >= 2 &&
                   !isMonthOrDay(w) && !isTitle(w) && (k == a || joined(k - 1));
        }
        // A cell of common words alone is a kind or a status ("Groceries", "ATM WITHDRAWAL").
        bool common = true;
        for (std::size_t k = a; free && k <= b; ++k) {
            common = common && isOrdinary(words_[k]) && !(words_[k].flags & kTypeFlags);
        }
        if (common) free = false;
        if (free) {
            for (std::size_t k = a; k <= b; ++k) set(k, NameType::Organisation);
        }
        a = b + 1;
    }
}

// A body named by its kind and "of" takes the place that opens its name, a region's word
// included: "Tver Oblast Ministry of Education", "Lagos State Ministry of Health". After "in"
// or "at" the place is where the body sits: "a workshop in Kisumu Ministry of Health offices"
// keeps "Kisumu".
void Rules::tagSeatsBeforeBodies() {
    static constexpr char kRegionWords[][14] = {"state",    "oblast",    "county",    "province",
                                                "region",   "district",  "city",      "krai",
                                                "regional", "municipal", "provincial"};
    // "City of Cape Town" names its town after "of".
    static constexpr char kLocalGovernments[][13] = {"city", "town", "municipality", "borough",
                                                     "shire"};
    for (std::size_t i = 1; i + 1 < words_.size(); ++i) {
        const Word& head = words_[i];
        if (head.type != NameType::Organisation || words_[i - 1].type == NameType::Organisation ||
            words_[i + 1].key != "of" || !isOneOf(head.key, kOrgHeadsOf) ||
            isOneOf(head.key, kLocalGovernments) || !spaced(i - 1)) {
            continue;
        }
        if (!head.capitalised) continue;
        const auto fits = [](const Word& w) { return !w.blocked && !w.hasDigit && w.capitalised; };
        std::size_t k = i - 1;
        if (fits(words_[k]) && !words_[k].decided && isOneOf(words_[k].key, kRegionWords)) {
            if (k == 0 || !spaced(k - 1)) continue;
            --k;
        }
        const auto place = [&](std::size_t j) {
            const Word& w = words_[j];
            return fits(w) && (w.decided ? w.type == NameType::Place
                                         : (w.flags & kPlaceFlags) && !isOrdinary(w));
        };
        if (!place(k)) continue;
        std::size_t first = k;
        while (first > 0 && spaced(first - 1) && words_[first].decided &&
               words_[first - 1].type == NameType::Place && place(first - 1)) {
            --first;
        }
        if (first > 0 && spaced(first - 1) &&
            (words_[first - 1].key == "in" || words_[first - 1].key == "at")) {
            continue;
        }
        for (std::size_t j = first; j < i; ++j) set(j, NameType::Organisation);
    }
    // A Romance body that another rule found closes with "de" and its place as well: "Agencia
    // Tributaria de Andalucía", "Conselho Tutelar de Olinda".
    static constexpr auto kSortedOpeners = sortedList(kOrgOpeners);
    static constexpr auto kSortedMoreOpeners = sortedList(kMoreOrgOpeners);
    for (std::size_t a = 0; a < words_.size(); ++a) {
        if (words_[a].type != NameType::Organisation) continue;
        std::size_t b = a;
        while (b + 1 < words_.size() && words_[b + 1].type == NameType::Organisation) ++b;
        if (b + 2 < words_.size() && words_[b + 1].lower && words_[a].capitalised &&
            (isOneOfSorted(words_[a].key, kSortedOpeners) ||
             isOneOfSorted(words_[a].key, kSortedMoreOpeners))) {
            const std::size_t last = romanceSeatAfter(b);
            for (std::size_t j = b + 1; j <= last; ++j) set(j, NameType::Organisation);
            b = last;
        }
        a = b;
    }
}

// A sports team is its town and the team's word: "Edmonton Oilers", "Wigan Warriors", "Kwara
// United", "Toronto Maple Leafs". The town must be a known place and the word one that names
// teams, plural nicknames mostly; "United Kingdom" and "United States" stay places.
void Rules::tagTeams() {
    static constexpr char kTeamWords[][13] = {
        "united",      "rovers",     "wanderers", "athletic",   "warriors",    "sharks",
        "eagles",      "lions",      "tigers",    "bears",      "bulls",       "kings",
        "knights",     "giants",     "rangers",   "jets",       "flames",      "oilers",
        "senators",    "canucks",    "leafs",     "blues",      "chiefs",      "crusaders",
        "highlanders", "hurricanes", "rams",      "crows",      "ducks",       "pillars",
        "cranes",      "steelers",   "indians",   "strikers",   "seagulls",    "hawks",
        "stars",       "dragons",    "panthers",  "wolves",     "falcons",     "raiders",
        "titans",      "royals",     "pirates",   "hornets",    "bucks",       "celtics",
        "lakers",      "rockets",    "suns",      "wizards",    "cavaliers",   "mavericks",
        "nuggets",     "pelicans",   "clippers",  "grizzlies",  "pistons",     "pacers",
        "raptors",     "knicks",     "penguins",  "bruins",     "sabres",      "predators",
        "islanders",   "blackhawks", "canadiens", "packers",    "cowboys",     "patriots",
        "broncos",     "chargers",   "dolphins",  "seahawks",   "vikings",     "saints",
        "spartans",    "sixers",     "thunder",   "capitals",   "dynamos",     "rockies",
        "mariners",    "orioles",    "yankees",   "dodgers",    "cubs",        "padres",
        "brewers",     "twins",      "astros",    "marlins",    "roosters",    "rabbitohs",
        "magpies",     "swans",      "bombers",   "dockers",    "hotspur",     "albion",
        "argonauts",   "stampeders", "alouettes", "redblacks",  "jaguars",     "leopards",
        "cheetahs",    "stormers",   "reds",      "brumbies",   "waratahs",    "lancers",
        "vipers",      "cobras",     "sunrisers", "superkings", "challengers", "gladiators",
        "qalandars",   "zalmi",      "sultans",   "frontale",   "marinos",     "antlers",
        "reysol",      "cerezo",     "sanfrecce", "tigres",     "pumas",       "aguilas"};
    static constexpr auto kSortedTeamWords = sortedList(kTeamWords);
    static constexpr char kUnitedPlaces[][10] = {"states", "kingdom",   "nations",
                                                 "arab",   "provinces", "republic"};
    // A club's own name that no list knows: "Kaizer Chiefs", "kaizer chiefs". An unknown word
    // stands for a town as well as a town does, once the team's word follows it.
    const auto unknownName = [&](std::size_t j) {
        const Word& w = words_[j];
        return !w.blocked && !w.hasDigit && w.letters >= 4 && !isOrdinary(w) &&
               !(w.flags & (kNameFlags | kPlaceFlags)) && !isFunctionWord(w) &&
               (!w.decided || w.type == NameType::Organisation);
    };
    for (std::size_t i = 1; i < words_.size(); ++i) {
        const Word& team = words_[i];
        // The cheap questions first: a word no rule decided, a place just before, and only then
        // a name no list knows before a team's word.
        const auto placeBit = [&](std::size_t j) {
            return words_[j].type == NameType::Place || (words_[j].flags & kPlaceFlags) != 0;
        };
        if (team.decided || team.blocked || team.hasDigit || !spaced(i - 1)) continue;
        const bool lowerLine = team.lower && lines_[team.line].lowercase;
        if (!team.capitalised && !lowerLine) continue;
        if (!(placeBit(i - 1) || (i >= 2 && placeBit(i - 2))) &&
            !((unknownName(i - 1) || (i >= 2 && unknownName(i - 2))) &&
              isOneOfSorted(team.key, kSortedTeamWords))) {
            continue;
        }
        const auto fits = [&](const Word& w) {
            return !w.blocked && !w.hasDigit && (lowerLine ? w.lower : w.capitalised);
        };
        const auto town = [&](std::size_t j) {
            const Word& w = words_[j];
            return fits(w) && ((w.decided ? w.type == NameType::Place
                                          : (w.flags & kPlaceFlags) && !isOrdinary(w)) ||
                               unknownName(j));
        };
        if (!isOneOfSorted(team.key, kSortedTeamWords)) continue;
        if (i + 1 < words_.size() && spaced(i) && isOneOf(words_[i + 1].key, kUnitedPlaces))
            continue;
        // One word may stand between the town and the team's word: "Toronto Maple Leafs".
        std::size_t k = i - 1;
        if (!town(k) && k > 0 && spaced(k - 1) && fits(words_[k]) && !words_[k].decided &&
            !isFunctionWord(words_[k]) && !isOneOfSorted(words_[k].key, kSortedTeamWords) &&
            town(k - 1)) {
            --k;
        }
        if (!town(k)) continue;
        std::size_t first = k;
        // "Fukuoka Softbank Hawks": the town before the club's own name.
        if (first > 0 && spaced(first - 1) && !words_[first - 1].decided && unknownName(first) &&
            town(first - 1) && !unknownName(first - 1)) {
            --first;
        }
        while (first > 0 && spaced(first - 1) && words_[first].decided &&
               words_[first - 1].type == NameType::Place && town(first - 1)) {
            --first;
        }
        for (std::size_t j = first; j <= i; ++j) set(j, NameType::Organisation);
    }
}

// "Hammarby IF", "Harlow AC", "Hamburger SV": a club's abbreviation in capitals after its
// town's or its own name. The word before is a name, never a common word ("Room AC", "Cabin
// SK"), and the abbreviation stands in capitals, never an English "If".
void Rules::tagClubAbbreviations() {
    static constexpr char kClubAbbreviations[][4] = {"if", "ik", "bk", "fk", "sk",  "ac",
                                                     "sc", "hc", "sv", "cf", "aif", "gif"};
    for (std::size_t i = 1; i < words_.size(); ++i) {
        const Word& club = words_[i];
        if (!club.allCaps || club.decided || club.blocked || !spaced(i - 1) ||
            !isOneOf(club.key, kClubAbbreviations)) {
            continue;
        }
        const auto nameWord = [&](std::size_t j) {
            const Word& w = words_[j];
            return shaped(w) && !w.blocked && !w.hasDigit && w.letters >= 3 && !isOrdinary(w) &&
                   !isFunctionWord(w) && !isTitle(w) && !isMonthOrDay(w) &&
                   (!w.decided || w.type == NameType::Place || w.type == NameType::Organisation);
        };
        // A brand before it names a product's air conditioner: "Samsung AC".
        if (!nameWord(i - 1) || (words_[i - 1].flags & kOrgFlags)) continue;
        // The name is one word, or two where the first is a town's ("Upplands Väsby IF"); any
        // other word before it is a paper's or a heading's ("Biljett Hammarby IF").
        std::size_t first = i - 1;
        if (first > 0 && spaced(first - 1) && nameWord(first - 1) &&
            (words_[first - 1].type == NameType::Place ||
             (words_[first - 1].flags & kPlaceFlags))) {
            --first;
        }
        for (std::size_t k = first; k <= i; ++k) set(k, NameType::Organisation);
    }
}

// "Orange Polska", "Zain Jordan", "orange polska faktura": a body the lists know and the country
// of its national company, before the pair rules read a given name and a surname in them or a
// place of two words. Another capitalised word after the country makes it a longer name, which
// other rules read.
void Rules::tagBodiesOfCountries() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& body = words_[i];
        if (!(body.flags & kOrgFlags) || body.decided || body.blocked || body.hasDigit ||
            !spaced(i)) {
            continue;
        }
        const Word& country = words_[i + 1];
        if (!(country.flags & kLexCountry) || country.decided || country.blocked ||
            country.hasDigit || (body.flags & kLexCountry)) {
            continue;
        }
        const bool lowerPair = body.lower && country.lower && lines_[body.line].lowercase;
        if (!lowerPair && !(shaped(body) && country.capitalised)) continue;
        if (i + 2 < words_.size() && spaced(i + 1) && shaped(words_[i + 2])) continue;
        if (i > 0 && spaced(i - 1) && shaped(words_[i - 1]) && !words_[i - 1].sentenceStart &&
            !lowerPair) {
            continue;
        }
        set(i, NameType::Organisation);
        set(i + 1, NameType::Organisation);
        ++i;
    }
}

}  // namespace names::tagger
