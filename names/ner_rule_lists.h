#pragma once
#include "names/ner_words.h"

// The word lists of the name tagger's rules, folded: legal forms, heads and openers of
// organisations and places, street words, greetings and sign-offs, the words never a name alone.
namespace names::tagger {

inline constexpr std::size_t kLongestPhraseWords = 5;

// Titles of papers that a business issues: the line under such a title names the issuer.
inline constexpr char kIssuedPapers[][12] = {
    "invoice", "receipt",  "statement", "bill",       "kvitto",  "kassenbon", "rechnung",
    "facture", "factura",  "fattura",   "factuur",    "faktura", "rachunek",  "quittung",
    "recu",    "recibo",   "boleta",    "kvittering", "ticket",  "afschrift", "kontoauszug",
    "releve",  "estratto", "extracto",  "kuitti",     "lasku",   "fatura",    "makbuz"};

inline constexpr char kGreetings[][16] = {
    "dear",     "hi",        "hello",     "hey",        "attn",    "attention", "congratulations",
    "congrats", "morning",   "afternoon", "evening",    "bonjour", "hola",      "hallo",
    "ciao",     "salut",     "habari",    "jambo",      "salaam",  "namaste",   "hej",
    "hoi",      "talofa",    "bula",      "aloha",      "shalom",  "merhaba",   "sawubona",
    "sannu",    "mingalaba", "annyeong",  "konnichiwa", "ola",     "oi",        "hei",
    "moin",     "servus",    "ahoj",      "czesc",      "szia",    "salve"};

// Feasts, after which a word names a greeting or a thing, not a person ("Ramadan Kareem", "Eid
// Mubarak", "Christmas Carol").
inline constexpr char kFeasts[][12] = {"ramadan", "eid",      "christmas", "xmas",   "easter",
                                       "diwali",  "hanukkah", "navidad",   "noel",   "holi",
                                       "nowruz",  "kwanzaa",  "vesak",     "pesach", "purim"};

inline constexpr char kSignOffs[][13] = {"regards",   "sincerely",    "cheers", "thanks",
                                         "best",      "yours",        "love",   "warmly",
                                         "cordially", "respectfully", "wishes", "faithfully"};

inline constexpr char kLegalForms[][12] = {
    "inc",  "ltd",  "llc",         "gmbh",    "ag",      "se",    "plc",      "sa",   "nv",
    "bv",   "corp", "corporation", "limited", "company", "group", "holdings", "llp",  "pty",
    "kg",   "spa",  "srl",         "oy",      "ab",      "kk",    "lp",       "bhd",  "pvt",
    "sarl", "sas",  "sac",         "eirl",    "ltda",    "sl",    "slu",      "bvba", "aps",
    "asa",  "oyj",  "kft",         "zrt",     "doo",     "spzoo", "tbk",      "co",   "sasu",
    "gbr",  "ohg",  "ev",          "sprl",    "as",      "lda"};

inline constexpr char kOrgHeads[][16] = {
    "museum",         "gallery",         "centre",       "center",
    "commission",     "authority",       "service",      "forum",
    "union",          "cooperative",     "theatre",      "theater",
    "library",        "hotel",           "hotels",       "restaurant",
    "pharmacy",       "stores",          "warehouse",    "police",
    "municipality",   "board",           "fund",         "bureau",
    "network",        "publishing",      "press",        "mosque",
    "temple",         "cathedral",       "universitet",  "universiteit",
    "institut",       "power",           "water",        "gas",
    "rail",           "railways",        "wireless",     "mobile",
    "telekom",        "media",           "university",   "bank",
    "institute",      "airlines",        "airways",      "foundation",
    "association",    "hospital",        "college",      "school",
    "insurance",      "motors",          "technologies", "systems",
    "labs",           "laboratories",    "partners",     "consulting",
    "solutions",      "agency",          "council",      "ministry",
    "society",        "trust",           "club",         "federation",
    "organisation",   "organization",    "academy",      "industries",
    "enterprises",    "pharmaceuticals", "electronics",  "telecom",
    "communications", "studios",         "ventures",     "associates",
    "bancorp",        "airline",         "software",     "foods",
    "clinic",         "church",          "energy",       "auto",
    "logistics",      "pharma",          "bakery",       "brewery",
    "winery",         "farms",           "foodbank",     "hospice",
    "surgery",        "studio",          "garage",       "salon"};

// Heads of public bodies, practices and trades that close a name as the heads above do:
// "Embassy of Ghana", "Riverside Dental Practice", "ABC Legal Services".
inline constexpr char kMoreOrgHeads[][16] = {
    "embassy", "consulate", "parliament", "tribunal", "polytechnic", "conservatory", "seminary",
    "kindergarten", "services", "practice", "cinema", "cinemas", "inn", "motel", "resort", "hostel",
    "fitness", "brewing", "investments", "finance", "properties", "realty", "construction",
    "engineering", "manufacturing", "chemicals", "textiles", "trading", "exports", "freight",
    "couriers", "supermarket", "supermarkets", "polyclinic", "dispensary", "hypermarket",
    // Governments and the offices of the state ("Kilifi County Government", "Accra Metropolitan
    // Assembly", "Manchester Royal Infirmary").
    "government", "assembly", "administration", "secretariat", "directorate", "inspectorate",
    "infirmary",
    // Turkish heads after the name ("Istanbul Teknik Üniversitesi") and the clubs' "FC".
    "universitesi", "belediyesi", "hastanesi", "bankası", "lisesi", "okulu", "fc", "afc",
    // Institutions, orchestras, legislatures and rugby clubs ("Brookings Institution", "Almaty
    // Philharmonic", "Moscow City Duma", "Ballymena RFC").
    "institution", "philharmonic", "orchestra", "duma", "legislature", "rfc"};

// Trades and the shops and practices of a small town: heads that close a name ("Kauri
// Builders", "Lakeshore Dental", "Baxendale Solicitors"), and weak heads as well, since they are
// common words after common words ("Home Supplies").
inline constexpr char kTradeHeads[][13] = {
    // Trades named in the plural or by their work ("Ferri Plumbing").
    "builders", "plumbing", "plumbers", "electrical", "electricians", "roofing", "joinery",
    "carpentry", "landscaping", "removals", "movers", "contractors", "decorators", "supplies",
    "traders", "merchants", "outfitters", "opticians", "florists", "tailors", "glazing", "haulage",
    "rentals", "upholstery", "locksmiths", "mechanics",
    // Shops and practices of a small town ("Mutiso Hardware").
    "dental", "hardware", "bistro", "grill", "catering", "laundry", "bookshop", "designs",
    "interiors", "architects", "accountants", "solicitors", "lawyers", "attorneys", "vets",
    "veterinary", "dentistry"};

// Businesses named by what they sell or do, after a name of their own ("Ndalo Coffee", "Kaluma
// Solar", "Nilgiri Robotics", "Daewoo Express", "Kigali Kraft"): weak heads, since the words are
// common nouns in headings ("Coffee Break", "Solar Panels"), so the name before them must be a
// word no list knows as a common word, or a town. A town after them is the branch's ("Bamburi
// Cement Mombasa"), not part of the name.
inline constexpr char kBusinessHeads[][13] = {
    // Food, drink and shops.
    "coffee", "cafe", "kitchen", "sweets", "bakes", "eatery", "deli", "diner", "mart", "minimart",
    "bookstore", "bookstores", "boutique", "jewellers", "jewelers", "chemists", "drugstore",
    "cosmetics", "karaoke", "candles", "crafts", "kraft", "gifts",
    // Carriers and travel.
    "express", "courier", "cargo", "ferries", "travels", "tours", "transport", "metro", "marine",
    // Industry and technology.
    "cement", "steel", "mills", "robotics", "analytics", "digital", "solar", "electric",
    "petroleum", "mining", "agro", "dairy", "poultry", "packaging", "printers", "printing",
    "plastics",
    // Services.
    "legal", "housing", "assurance", "securities", "microfinance", "payments", "consultants",
    "advisory", "cleaning", "cleaners", "electricals", "retail", "runners"};

// The trades and the businesses as one ordered list: every capitalised word asks it.
template <std::size_t N, std::size_t M, std::size_t Width>
constexpr std::array<std::array<char, Width>, N + M> sortedUnion(const char (&a)[N][Width],
                                                                 const char (&b)[M][Width]) {
    std::array<std::array<char, Width>, N + M> out{};
    for (std::size_t i = 0; i < N + M; ++i) {
        for (std::size_t k = 0; k < Width; ++k) out[i][k] = i < N ? a[i][k] : b[i - N][k];
    }
    std::sort(out.begin(), out.end());
    return out;
}
inline constexpr auto kSortedTradesAndBusinesses = sortedUnion(kTradeHeads, kBusinessHeads);

inline bool isOrgHead(std::string_view key) {
    // Every capitalised word is asked: the long lists are searched by halves.
    static constexpr auto kSortedHeads = sortedList(kOrgHeads);
    static constexpr auto kSortedMoreHeads = sortedList(kMoreOrgHeads);
    return isOneOfSorted(key, kSortedHeads) || isOneOfSorted(key, kSortedMoreHeads) ||
           isOneOfSorted(key, kSortedTradesAndBusinesses);
}

// Legal forms that close a name in lower-case text too ("acme corp invoice"); the short ones
// are too often other words there.
inline constexpr char kLowerLegalForms[][12] = {"inc",  "ltd",     "llc",  "gmbh",       "plc",
                                                "corp", "limited", "pty",  "llp",        "bhd",
                                                "pvt",  "sarl",    "ltda", "corporation"};

// Heads that are common words after common words ("Customer Service", "Energy Board"): the run
// before them needs a word that is no common word.
inline constexpr char kWeakOrgHeads[][15] = {
    "centre",      "center",        "commission",  "authority",    "service",        "forum",
    "union",       "stores",        "warehouse",   "police",       "board",          "fund",
    "bureau",      "network",       "publishing",  "press",        "auto",           "foods",
    "software",    "systems",       "solutions",   "partners",     "consulting",     "agency",
    "trust",       "club",          "group",       "technologies", "communications", "logistics",
    "insurance",   "motors",        "labs",        "studios",      "ventures",       "associates",
    "enterprises", "industries",    "electronics", "telecom",      "company",        "hotel",
    "restaurant",  "pharmacy",      "library",     "gallery",      "theatre",        "theater",
    "temple",      "power",         "water",       "gas",          "rail",           "railways",
    "wireless",    "mobile",        "telekom",     "media",        "bakery",         "farms",
    "surgery",     "studio",        "garage",      "salon",        "services",       "practice",
    "cinema",      "cinemas",       "inn",         "resort",       "hostel",         "fitness",
    "brewing",     "investments",   "finance",     "properties",   "realty",         "construction",
    "engineering", "manufacturing", "chemicals",   "textiles",     "trading",        "exports",
    "freight",     "couriers",      "supermarket", "supermarkets", "motel",          "energy",
    "institution", "orchestra"};
// "Local Government", "General Assembly": the state's heads after common words.
inline constexpr char kWeakStateHeads[][15] = {"government", "assembly", "administration"};

inline bool isWeakOrgHead(std::string_view key) {
    return isOneOf(key, kWeakOrgHeads) || isOneOfSorted(key, kSortedTradesAndBusinesses) ||
           isOneOf(key, kWeakStateHeads);
}

// Papers that belong to one person: a file name that opens with two names and then one of
// these is a person's ("reza tehrani marriage certificate", "Chidinma Okoro CV").
inline constexpr char kPersonalPapers[][12] = {
    "cv",   "resume", "passport", "payslip",    "transcript", "diploma",    "certificate",
    "visa", "birth",  "marriage", "enrollment", "enrolment",  "internship", "payslips"};

// Kinds of papers that German, Dutch and Nordic write as one word, often the last of a
// compound ("Steuerrechnung", "Dauerkarte", "Mietvertrag"): such a word ends a name.
inline constexpr char kPaperEndings[][11] = {
    "rechnung", "quittung", "karte",      "vertrag", "angebot",   "bescheid",
    "brief",    "schein",   "auftrag",    "beleg",   "factuur",   "offerte",
    "kvitto",   "faktura",  "bestellung", "mahnung", "erinnerung"};

[[nodiscard]] inline bool isPaperWord(std::string_view key) {
    if (isOneOf(key, kIssuedPapers) || isOneOf(key, kPersonalPapers)) return true;
    for (const auto& ending : kPaperEndings) {
        const std::string_view e(ending);
        if (key.size() >= e.size() && key.substr(key.size() - e.size()) == e) return true;
    }
    return false;
}

// Bills and statements of more languages that open the line under an issuer's name ("PLN" over
// "Tagihan Listrik", "Enel" over "Bolletta luce").
inline constexpr char kMorePapers[][18] = {"tagihan",      "kwitansi",
                                           "struk",        "faktur",
                                           "bolletta",     "nota",
                                           "quotation",    "quote",
                                           "payslip",      "remittance",
                                           "tilisiirto",   "kontoudtog",
                                           "kontoutdrag",  "rekeningafschrift",
                                           "fis",          "scontrino",
                                           "ricevuta",     "comprobante",
                                           "cupom",        "tiquete",
                                           "kassenzettel", "billete",
                                           "biglietto",    "bilet",
                                           "billet",       "boleto"};

// Words of a heading, which a document's first line holds rather than its issuer's name
// ("Customer Copy", "ORIGINAL", "Monthly Report").
inline constexpr char kHeadingWords[][13] = {
    "copy",         "original",  "duplicate",   "report",       "summary",    "notes",
    "update",       "draft",     "final",       "reminder",     "notice",     "confirmation",
    "payment",      "order",     "details",     "overview",     "page",       "monthly",
    "annual",       "quarterly", "weekly",      "daily",        "your",       "my",
    "our",          "thank",     "thanks",      "welcome",      "tax",        "vat",
    "gst",          "sales",     "purchase",    "proforma",     "simplified", "official",
    "electronic",   "new",       "customer",    "account",      "itinerary",  "agenda",
    "minutes",      "booking",   "reservation", "paid",         "unpaid",     "overdue",
    "urgent",       "important", "private",     "confidential", "personal",   "test",
    "sample",       "example",   "project",     "happy",        "merry",      "dear",
    "hello",        "hi",        "re",          "fwd",          "subject",    "attached",
    "scan",         "scanned",   "photo",       "backup",       "form",       "application",
    "registration", "request",   "enrolment",   "enrollment",   "admission",  "record",
    "profile",      "contact",   "contacts",    "list",         "sheet",      "log"};

// Head words written in lower case after the name: "Umeå universitet", "Oslo kommune".
inline constexpr char kLowerOrgHeads[][14] = {
    "universitet", "universiteit",  "hogskola",      "hogskole",  "hojskole",
    "kommune",     "kommun",        "sykehus",       "sjukhus",   "sygehus",
    "bibliotek",   "kirke",         "kyrka",         "gymnasiet", "fylkeskommune",
    "ulikool",     "linnavalitsus", "vallavalitsus", "energi"};

// Adjectives that open the names of public bodies: "Royal Mail", "National Gallery".
inline constexpr char kBodyAdjectives[][14] = {
    "royal",      "national", "central",  "general", "federal",  "international", "united",
    "imperial",   "state",    "city",     "county",  "regional", "municipal",     "metropolitan",
    "provincial", "public",   "memorial", "high",    "supreme"};

// Vietnamese family names, and the middle names most Vietnamese names carry.
inline constexpr char kVietFamilies[][7] = {
    "nguyen", "tran", "le",    "pham",  "hoang", "huynh", "phan", "vu",     "vo",
    "dang",   "bui",  "do",    "ho",    "ngo",   "duong", "ly",   "truong", "dinh",
    "doan",   "lam",  "trinh", "luong", "mai",   "cao",   "ta",   "quach"};
inline constexpr char kVietMiddles[][6] = {"van",   "thi",  "duc",  "ngoc",  "minh", "quang",
                                           "thanh", "huu",  "xuan", "hoang", "kim",  "anh",
                                           "cong",  "dinh", "tuan", "thu",   "bao",  "gia"};

// Korean family names that are English words too.
inline constexpr char kWordSurnames[][5] = {"park", "song", "moon", "han", "hong", "ma", "bang"};

// Jobs and work that a body's name follows after "at": "Data Analyst role at Northwind".
inline constexpr char kJobWords[][15] = {
    "role",       "position",  "job",        "internship",     "intern",     "engineer",
    "analyst",    "developer", "manager",    "designer",       "consultant", "officer",
    "director",   "scientist", "accountant", "lead",           "specialist", "coordinator",
    "assistant",  "associate", "researcher", "lecturer",       "placement",  "apprentice",
    "trainee",    "volunteer", "cashier",    "clerk",          "technician", "administrator",
    "programmer", "architect", "executive",  "representative", "advisor",    "adviser",
    "careers",    "jobs",      "vacancies",  "vacancy",        "openings"};
inline constexpr char kWorkVerbs[][9] = {"work",   "works",    "worked",  "working", "employed",
                                         "intern", "interned", "studied", "studying"};

// What a body does for a customer, which names the body after "by": "Operated by Arriva",
// "Sold by Umoja Crafts", "Underwritten by Sanlam".
inline constexpr char kDoneByBodies[][13] = {
    "employed",  "hired",       "operated",     "sold",       "issued",    "provided",
    "supplied",  "shipped",     "fulfilled",    "dispatched", "insured",   "underwritten",
    "powered",   "distributed", "manufactured", "published",  "listed",    "marketed",
    "regulated", "licensed",    "sponsored",    "funded",     "accredited"};

// What a customer does with a body: "shopping at Kafe Umoja", "banking with Zuri".
inline constexpr char kCustomerVerbs[][10] = {"shopping", "shop",      "banking", "flying",
                                              "ordering", "dining",    "booked",  "ordered",
                                              "bought",   "purchased", "insured", "saving"};

// What a customer has with a body: "your Revolut account", "your Bolt receipt".
inline constexpr char kServiceWords[][13] = {
    "account",     "subscription", "order",  "booking",  "membership", "statement", "receipt",
    "invoice",     "card",         "parcel", "delivery", "policy",     "plan",      "ride",
    "reservation", "trip",         "loan",   "refund",   "payment",    "purchase",  "package"};

// Journeys, whose "to" and "from" lead to places: "bus to Kisii", "ferry from Hirtshals".
inline constexpr char kJourneys[][11] = {
    "flight", "flights", "trip",   "train", "bus",        "ferry",    "travel",  "journey",
    "drive",  "move",    "moving", "ride",  "taxi",       "transfer", "route",   "road",
    "fly",    "flying",  "trains", "buses", "relocation", "commute",  "tickets", "ticket"};

// Stays and outings, which a town's name opens or follows in a file name ("bukittinggi trip
// itinerary", "hotel zakopane").
inline constexpr char kTravelWords[][12] = {
    "itinerary", "holiday", "holidays",  "vacation",    "tour",    "visit", "weekend",
    "hotel",     "hostel",  "airbnb",    "guide",       "map",     "hike",  "trek",
    "honeymoon", "getaway", "excursion", "sightseeing", "walking", "day"};

// Heads that take "of" and a name after them: "University of Chicago", "Bank of Ireland".
inline constexpr char kOrgHeadsOf[][13] = {
    "university", "bank", "institute", "college", "school", "ministry", "department", "museum",
    "academy", "council", "federation", "society", "association", "church", "commission",
    "authority", "office", "embassy", "consulate", "court", "parliament", "tribunal", "chamber",
    "bureau", "club",
    // Bodies named by their kind and their country: "Public Health Foundation of India", "Atomic
    // Energy Organization of Iran", "Municipal Corporation of Greater Mumbai".
    "foundation", "corporation", "organization", "organisation", "institution",
    // Local governments that bill and write as bodies: "City of Cape Town", "Town of Canmore".
    "city", "town", "municipality", "borough", "shire"};

// Heads that open a name: "Hotel Adlon", "Bank Mellat", "Gemeente Utrecht", "Comune di
// Bologna", "Fundação Calouste Gulbenkian". Mostly the continental order of trade and body words.
inline constexpr char kOrgOpeners[][16] = {
    "hotel", "bank", "banco", "banque", "gemeente", "comune", "ministerie", "ministerio",
    "ministere", "ville", "mairie", "universidad", "universidade", "universita", "universite",
    "universiteit", "politechnika", "uniwersytet", "instituto", "institut", "fundacao", "fundacion",
    "fondation", "fondazione", "stiftung", "museo", "musee", "hopital", "hospital", "clinica",
    "basisschool", "ecole", "escuela", "colegio", "lycee", "college", "gymnasium", "hochschule",
    "stadtwerke", "sparkasse", "genossenschaft", "grupo", "groupe", "brasserie", "boulangerie",
    "tipografia", "piekarnia", "inversiones", "distribuidora", "farmacia", "pharmacie", "apotheke",
    "restaurante", "cafe", "club", "clube", "stichting", "vereniging", "verein", "liceo", "liceum",
    "scuola", "escola", "universitas", "sekolah", "klinik", "klinikum", "clinique", "ospedale",
    "krankenhaus", "embajada", "ambassade", "consulado", "consulat", "banca", "caja", "cooperativa",
    "sociedad", "companhia", "compania", "empresa", "editorial", "editora", "ayuntamiento",
    "prefeitura", "municipalidad", "gobierno", "governo", "generalitat", "landratsamt", "agence",
    "agencia", "akademie", "akademia", "szkola", "collegio", "teatro", "biblioteca", "bibliotheque",
    "galerie", "galleria", "autohaus", "kanzlei", "hostal", "albergo", "supermercado", "metro",
    "supermercados", "farmacias", "drogaria", "apotek", "warung", "consorcio", "riad", "pousada",
    "ryokan", "auberge", "agriturismo", "gasthaus", "gasthof", "posada",
    // Trades, shops and public bodies of more languages: "Elektro Huber", "Stolarnia
    // Dąbrowski", "Panificio Gatti", "Gmina Wieliczka", "Halmashauri ya Wilaya ya Moshi",
    // "SMA Negeri 1", and the sports clubs' "FC Porto", "KS Warta Poznań".
    "elektro", "backerei", "baeckerei", "metzgerei", "kaffeerosterei", "schreinerei", "tischlerei",
    "friseur", "kunsthaus", "gemeinde", "stadtverwaltung", "buchhandlung", "optik",
    "hausverwaltung", "stolarnia", "gmina", "urzad", "szpital", "apteka", "sklep", "zaklad",
    "przychodnia", "starostwo", "hurtownia", "warsztat", "cukiernia", "nemocnice", "univerzita",
    "lekarna", "idraulica", "panificio", "macelleria", "ferramenta", "pasticceria", "trattoria",
    "osteria", "pizzeria", "ristorante", "gelateria", "officina", "autofficina", "azienda",
    "studio", "igreja", "iglesia", "convento", "padaria", "panaderia", "mercearia", "ferreteria",
    "carniceria", "papeleria", "libreria", "livraria", "drogueria", "optica", "policlinica",
    "parroquia", "paroquia", "boucherie", "patisserie", "librairie", "quincaillerie", "bakkerij",
    "slagerij", "apotheek", "ziekenhuis", "kapsalon", "sjukhus", "sygehus", "bageri", "halmashauri",
    "shule", "chuo", "hospitali", "benki", "kampuni", "wizara", "kanisa", "msikiti", "sma", "smp",
    "smk", "puskesmas", "toko", "gereja", "masjid", "fc", "sc", "ks", "ac", "cf", "cd", "sv", "vfb",
    "vfl", "afc",
    // Shops and trades of languages that write their nouns in lower case, which open the
    // owner's or the place's name ("Ottica Benvenuti", "Papeterie Lemaire", "Kwiaciarnia
    // Róża"); German ones would take the nouns after them ("Druckerei Angebot").
    "ottica", "cartoleria", "tabaccheria", "profumeria", "enoteca", "salumeria", "calzoleria",
    "lavanderia", "fioreria", "papeterie", "fleuriste", "cordonnerie", "droguerie", "menuiserie",
    "plomberie", "carrosserie", "imprimerie", "epicerie", "zapateria", "floristeria", "peluqueria",
    "tintoreria", "pasteleria", "pastelaria", "sapataria", "drukkerij", "bloemisterij", "drukarnia",
    "kwiaciarnia", "pracownia", "duka", "construcciones", "construcoes", "costruzioni",
    "transportes", "transporti", "servicios", "servizi", "instalaciones", "reformas",
    "inmobiliaria", "imobiliaria", "immobiliare", "tuinbouw", "bouwbedrijf", "hovenier"};

// Public bodies, churches, schools and firms of more languages that open the name: "Technische
// Universität München", "Câmara Municipal de Aveiro", "Conseil départemental du Morbihan",
// "Junta de Freguesia de Arroios", "Parafia św. Jadwigi", "Przedszkole Samorządowe nr 7".
inline constexpr char kMoreOrgOpeners[][16] = {
    "universitat", "technische", "conseil", "camara", "junta", "secretaria", "tesoreria", "museu",
    "musei", "parafia", "przedszkole", "spoldzielnia", "eglise", "despacho", "bufete", "kancelaria",
    "primaria", "spitalul", "directia", "kancelar", "sociedade", "servicio", "instituut",
    "hogeschool", "politecnico", "universitatea", "zespol", "gimnazjum", "weingut", "stadthalle",
    "volksschule", "gymnazium", "zakladni", "obecni", "mestsky", "okresni", "kulturhaus", "amicale",
    "collectif", "syndicat", "mutuelle", "polleria", "scoil", "coleg", "ysgol",
    // Town governments, councils and circles of Romance languages and a German town's
    // government: "Alcaldía de Medellín", "Commune de Bettembourg", "Conselho Tutelar de
    // Olinda", "Cercle Philatélique de Namur", "Stadt Memmingen".
    "alcaldia", "commune", "conselho", "prefecture", "cercle", "stadt", "tribunal", "societe",
    "conservatoire",
    // A doctor's practice: "Praxis Dr. med. Rüdiger Felber".
    "praxis"};

// The syllables of Mandarin in pinyin, without tones: a Chinese given name written in Latin
// letters is one or two of them ("Qiaoyu", "Zihan").
inline constexpr char kPinyinSyllables[][7] = {
    "a",     "ai",    "an",     "ang",   "ao",     "ba",    "bai",    "ban",   "bang",  "bao",
    "bei",   "ben",   "beng",   "bi",    "bian",   "biao",  "bie",    "bin",   "bing",  "bo",
    "bu",    "ca",    "cai",    "can",   "cang",   "cao",   "ce",     "cen",   "ceng",  "cha",
    "chai",  "chan",  "chang",  "chao",  "che",    "chen",  "cheng",  "chi",   "chong", "chou",
    "chu",   "chua",  "chuai",  "chuan", "chuang", "chui",  "chun",   "chuo",  "ci",    "cong",
    "cou",   "cu",    "cuan",   "cui",   "cun",    "cuo",   "da",     "dai",   "dan",   "dang",
    "dao",   "de",    "dei",    "den",   "deng",   "di",    "dian",   "diao",  "die",   "ding",
    "diu",   "dong",  "dou",    "du",    "duan",   "dui",   "dun",    "duo",   "e",     "ei",
    "en",    "eng",   "er",     "fa",    "fan",    "fang",  "fei",    "fen",   "feng",  "fo",
    "fou",   "fu",    "ga",     "gai",   "gan",    "gang",  "gao",    "ge",    "gei",   "gen",
    "geng",  "gong",  "gou",    "gu",    "gua",    "guai",  "guan",   "guang", "gui",   "gun",
    "guo",   "ha",    "hai",    "han",   "hang",   "hao",   "he",     "hei",   "hen",   "heng",
    "hong",  "hou",   "hu",     "hua",   "huai",   "huan",  "huang",  "hui",   "hun",   "huo",
    "ji",    "jia",   "jian",   "jiang", "jiao",   "jie",   "jin",    "jing",  "jiong", "jiu",
    "ju",    "juan",  "jue",    "jun",   "ka",     "kai",   "kan",    "kang",  "kao",   "ke",
    "ken",   "keng",  "kong",   "kou",   "ku",     "kua",   "kuai",   "kuan",  "kuang", "kui",
    "kun",   "kuo",   "la",     "lai",   "lan",    "lang",  "lao",    "le",    "lei",   "leng",
    "li",    "lia",   "lian",   "liang", "liao",   "lie",   "lin",    "ling",  "liu",   "long",
    "lou",   "lu",    "lv",     "luan",  "lue",    "lve",   "lun",    "luo",   "ma",    "mai",
    "man",   "mang",  "mao",    "me",    "mei",    "men",   "meng",   "mi",    "mian",  "miao",
    "mie",   "min",   "ming",   "miu",   "mo",     "mou",   "mu",     "na",    "nai",   "nan",
    "nang",  "nao",   "ne",     "nei",   "nen",    "neng",  "ni",     "nian",  "niang", "niao",
    "nie",   "nin",   "ning",   "niu",   "nong",   "nou",   "nu",     "nv",    "nuan",  "nue",
    "nve",   "nuo",   "o",      "ou",    "pa",     "pai",   "pan",    "pang",  "pao",   "pei",
    "pen",   "peng",  "pi",     "pian",  "piao",   "pie",   "pin",    "ping",  "po",    "pou",
    "pu",    "qi",    "qia",    "qian",  "qiang",  "qiao",  "qie",    "qin",   "qing",  "qiong",
    "qiu",   "qu",    "quan",   "que",   "qun",    "ran",   "rang",   "rao",   "re",    "ren",
    "reng",  "ri",    "rong",   "rou",   "ru",     "ruan",  "rui",    "run",   "ruo",   "sa",
    "sai",   "san",   "sang",   "sao",   "se",     "sen",   "seng",   "sha",   "shai",  "shan",
    "shang", "shao",  "she",    "shei",  "shen",   "sheng", "shi",    "shou",  "shu",   "shua",
    "shuai", "shuan", "shuang", "shui",  "shun",   "shuo",  "si",     "song",  "sou",   "su",
    "suan",  "sui",   "sun",    "suo",   "ta",     "tai",   "tan",    "tang",  "tao",   "te",
    "teng",  "ti",    "tian",   "tiao",  "tie",    "ting",  "tong",   "tou",   "tu",    "tuan",
    "tui",   "tun",   "tuo",    "wa",    "wai",    "wan",   "wang",   "wei",   "wen",   "weng",
    "wo",    "wu",    "xi",     "xia",   "xian",   "xiang", "xiao",   "xie",   "xin",   "xing",
    "xiong", "xiu",   "xu",     "xuan",  "xue",    "xun",   "ya",     "yan",   "yang",  "yao",
    "ye",    "yi",    "yin",    "ying",  "yo",     "yong",  "you",    "yu",    "yuan",  "yue",
    "yun",   "za",    "zai",    "zan",   "zang",   "zao",   "ze",     "zei",   "zen",   "zeng",
    "zha",   "zhai",  "zhan",   "zhang", "zhao",   "zhe",   "zhei",   "zhen",  "zheng", "zhi",
    "zhong", "zhou",  "zhu",    "zhua",  "zhuai",  "zhuan", "zhuang", "zhui",  "zhun",  "zhuo",
    "zi",    "zong",  "zou",    "zu",    "zuan",   "zui",   "zun",    "zuo"};

// True when `key` is made of `syllables` pinyin syllables exactly ("qiaoyu" of two).
[[nodiscard]] inline bool isPinyin(std::string_view key, std::size_t syllables) {
    static constexpr auto kSorted = sortedList(kPinyinSyllables);
    if (key.empty() || key.size() > 12 || key.size() > 6 * syllables) return false;
    // Fewest syllables that reach each position; 0 for none yet.
    std::array<std::size_t, 13> reach{};
    const std::size_t none = 100;
    reach.fill(none);
    reach[0] = 0;
    for (std::size_t at = 0; at < key.size(); ++at) {
        if (reach[at] == none) continue;
        for (std::size_t len = 1; len <= 6 && at + len <= key.size(); ++len) {
            if (isOneOfSorted(key.substr(at, len), kSorted)) {
                reach[at + len] = std::min(reach[at + len], reach[at] + 1);
            }
        }
    }
    return reach[key.size()] == syllables;
}

// Name particles between an opener and the name: "Comune di Bologna", "Banque de France".
inline constexpr char kParticles[][6] = {"de", "di", "du", "des", "del", "della", "van", "der",
                                         "den", "la", "le", "les", "da", "do", "dos", "das", "y",
                                         // Swahili: "Shule ya Msingi Mwenge", "Ngugi wa
                                         // Thiong'o", "Chuo Kikuu cha Dodoma".
                                         "ya", "wa", "cha"};

// Natural features and other places named after a head word: "Lake Bled", "Mount Kenya".
inline constexpr char kPlaceOpeners[][8] = {"lake", "mount", "mt", "river", "loch", "lac", "lago",
                                            "monte", "mont", "cape", "isle", "gunung", "wadi",
                                            "bukit", "pulau",
                                            // Stadiums are places: "Estádio do Dragão",
                                            // "Stade de France", "Stadion Narodowy".
                                            "estadio", "stadio", "stade", "stadion"};

// "Victoria Falls", "North Shore", "Central Park".
inline constexpr char kPlaceHeads[][10] = {
    "mountains", "islands", "falls",  "valley", "island", "bay",  "beach",   "peninsula",
    "desert",    "forest",  "canyon", "coast",  "shore",  "park", "heights", "gardens"};

// Streets named after their kind word: "rue des Martyrs", "Calle Mayor", "ul. Długa".
inline constexpr char kStreetOpeners[][10] = {
    "rue",      "avenue", "av",      "avda",   "avenida", "calle",     "via",   "viale",
    "corso",    "piazza", "rua",     "ul",     "ulica",   "boulevard", "bd",    "blvd",
    "chaussee", "paseo",  "carrera", "jalan",  "jl",      "strada",    "calea", "allee",
    "impasse",  "chemin", "quai",    "carrer", "passeig"};

// Street words written as one word with the name: "Hauptstraße", "Hornsgatan", "Keizersgracht".
inline constexpr char kStreetWordEndings[][8] = {
    "strasse", "gatan", "gata",  "gracht", "weg",   "allee", "laan",   "vej",
    "gade",    "katu",  "vagen", "veien",  "plein", "kade",  "straat", "steeg"};

// Street suffixes that also close names of other things ("Google Drive", "Abbey Road" aside):
// only with a house number before them.
inline constexpr char kWeakStreetSuffixes[][8] = {"way",  "place",   "court", "close",  "row",
                                                  "hill", "gardens", "drive", "square", "plaza"};

inline constexpr char kStreetSuffixes[][10] = {
    "street",  "st",      "road",      "rd",    "avenue",  "ave",     "terrace",
    "lane",    "ln",      "boulevard", "blvd",  "drive",   "way",     "place",
    "court",   "square",  "crescent",  "close", "highway", "parkway", "plaza",
    "strasse", "str",     "weg",       "gasse", "allee",   "platz",   "row",
    "hill",    "gardens", "caddesi",   "sokak", "sokagi",  "bulvari", "marg"};

// Divisions of a country, written after their name: "Kiambu County", "Kandal Province".
inline constexpr char kAdminHeads[][12] = {
    "county", "province", "region", "district", "prefecture", "governorate", "oblast",
    "state",  "canton",   "parish", "borough",  "territory",  "emirate",     "voivodeship"};

inline constexpr char kPlacePrepositions[][9] = {"in",    "to",      "from",     "near",    "via",
                                                 "visit", "visited", "visiting", "towards", "naar",
                                                 "vers",  "hacia",   "desde"};
// Prepositions of a journey's end or start in languages whose nouns are written in lower case,
// so that a capitalised word after them is a name ("naar Zoetermeer", "vers Plouhinec", "desde
// Tudela"). German writes every noun with a capital ("nach Vereinbarung"): not its "nach".
inline constexpr char kTowards[][6] = {"naar", "vers", "hacia", "desde"};

inline constexpr char kStateCodes[][3] = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS",
    "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY",
    "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV",
    "WI", "WY", "DC", "ON", "QC", "BC", "AB", "MB", "SK", "NS", "NB", "NL", "PE", "YT", "NT"};

// Endings that make a word no list knows a town's name in many languages ("Kranzelburg",
// "Solbergstad", "Rostgrad", "Kharkapur"), and endings of made-up names of firms ("Veltrasoft",
// "Nuvatech"). Ordinary words with these endings are in the word lists ("Software", "Verify");
// endings that ordinary words of other languages share ("-ingen", "-ia", "-io", "-stadt") and
// those of surnames as much as of towns ("-ton", "-berg") are left out.
inline constexpr char kTownEndings[][7] = {"burg", "bourg", "stad", "ville",  "abad",
                                           "pur",  "grad",  "dorf", "hausen", "gorod"};
inline constexpr char kFirmEndings[][8] = {"soft", "tech", "corp", "ify", "telecom"};
// Endings of surnames of Eastern Europe, the Caucasus and Central Asia ("Zhakupov",
// "Kovalenko", "Popescu", "Beridze", "Kapanadze", "Nowakowicz"), which towns share only in forms
// the lists know ("Rostov").
inline constexpr char kSurnameEndings[][8] = {"ov",     "ova", "ev",   "eva",  "enko", "escu",
                                              "shvili", "dze", "wicz", "ovic", "evic", "ovich",
                                              "yan",    "yev", "yeva", "uly",  "kyzy"};
// Sectors named like firms: "the Fintech sector", "Medtech Conference".
inline constexpr char kTechSectors[][8] = {
    "fin",     "bio",  "med",    "ed",     "clean", "agri", "ag",   "prop", "reg",   "insur",
    "legal",   "high", "food",   "health", "ad",    "mar",  "gov",  "deep", "green", "fem",
    "climate", "hr",   "retail", "space",  "sport", "auto", "agro", "nano", "info",  "low"};

// Words that are names in the lists but never stand alone as one in running text.
// Articles, conjunctions and prepositions of English and the other languages of forms.
// Points of the compass: parts of a place's name ("North Shore"), never a place alone
// ("Region: North").
inline constexpr char kCompassPoints[][10] = {
    "north",     "south",     "east",    "west",     "central",  "northeast", "northwest",
    "southeast", "southwest", "midwest", "northern", "southern", "eastern",   "western"};

inline constexpr char kNeverAlone[][6] = {
    "i",    "a",   "an",   "the", "and",   "of",  "la",   "le",   "de",   "van",  "von",
    "der",  "al",  "el",   "ok",  "no",    "un",  "una",  "une",  "il",   "lo",   "gli",
    "los",  "las", "les",  "des", "du",    "het", "een",  "und",  "oder", "mit",  "fur",
    "zum",  "zur", "dem",  "den", "das",   "die", "ein",  "eine", "et",   "ou",   "avec",
    "pour", "sur", "dans", "y",   "con",   "por", "para", "en",   "sin",  "per",  "og",
    "och",  "med", "na",   "del", "della", "di",  "da",   "do",   "dos",  "voor", "bij"};

}  // namespace names::tagger
