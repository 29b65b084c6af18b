#include "names/ner.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "names/ner_lexicon.h"
#include "names/ner_text.h"
#include "platform/text.h"

namespace names {

using platform::isLetterMarkOrNumber;

namespace {

constexpr std::uint16_t kNameFlags = kLexGiven | kLexSurname | kLexPersonName;
constexpr std::uint16_t kPlaceFlags = kLexPlace | kLexMajorPlace;
constexpr std::uint16_t kOrgFlags = kLexOrganisation | kLexKnownOrganisation;
constexpr std::uint16_t kTypeFlags = kNameFlags | kPlaceFlags | kOrgFlags;
constexpr std::uint16_t kWordFlags = kLexWord | kLexFrequentWord;
constexpr std::size_t kLongestPhraseWords = 5;

// What a form label or a CSV column header says its values are.
// A role ("Customer", "Owner") is held by people more often than by companies, so its value is
// a person's name only if it reads as one.
enum class FieldKind : std::uint8_t { None, Person, Role, Organisation, Place, Address };

struct Word {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string key;  // folded
    std::uint16_t flags = 0;
    std::size_t line = 0;
    std::size_t letters = 0;
    bool capitalised = false;  // first letter upper case
    bool allCaps = false;      // two or more letters, all upper case
    bool lower = false;        // no upper-case letter
    bool hasDigit = false;
    bool camel = false;  // an upper-case letter after a lower-case one: an identifier
    bool blocked = false;
    bool lineStart = false;
    bool sentenceStart = false;
    bool decided = false;
    NameType type = NameType::None;
    // Set by the document-structure pass: the word is the value of a form field or a CSV cell
    // of a known kind, and which one (words of one field share the number).
    FieldKind field = FieldKind::None;
    std::size_t fieldId = 0;
    bool speaker = false;  // a name before a colon opening a chat line
    // Which of the often asked lists were searched for the word, and which hold it.
    mutable std::uint8_t listsSearched = 0;
    mutable std::uint8_t listsHolding = 0;
};

enum WordList : std::uint8_t { kListFunctionWords, kListTitles, kListMonthsAndDays };

struct Line {
    bool headline = false;   // capitalisation tells nothing: a title, a file name, a heading
    bool lowercase = false;  // no upper-case letter at all
    bool code = false;
};

// The word lists are fixed-width character arrays rather than arrays of string views: they hold
// no pointers, so a program start has nothing of them to relocate (every relocated page is
// written, and a page written at start-up is a page fault).
template <std::size_t N, std::size_t Width>
bool isOneOf(std::string_view key, const char (&set)[N][Width]) {
    if (key.empty() || key.size() >= Width) return false;
    for (const auto& entry : set) {
        if (entry[0] != key[0] || entry[key.size()] != '\0') continue;
        std::size_t k = 1;
        while (k < key.size() && entry[k] == key[k]) ++k;
        if (k == key.size()) return true;
    }
    return false;
}

// Months, week days and feasts: capitalised, often given names, never names in a title.
constexpr char kMonthsAndDays[][12] = {
    "january", "february", "march", "april", "may", "june", "july", "august", "september",
    "october", "november", "december", "jan", "feb", "mar", "apr", "jun", "jul", "aug", "sep",
    "sept", "oct", "nov", "dec", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday",
    "sunday", "easter", "christmas", "xmas", "halloween", "ramadan", "diwali", "hanukkah",
    // German, French, Spanish, Dutch, Italian, Portuguese, Nordic, Polish and Turkish forms.
    "januar", "februar", "marz", "juni", "juli", "oktober", "dezember", "montag", "dienstag",
    "mittwoch", "donnerstag", "freitag", "samstag", "sonntag", "janvier", "fevrier", "mars",
    "avril", "mai", "juin", "juillet", "aout", "septembre", "octobre", "novembre", "decembre",
    "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche", "enero", "febrero",
    "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "setiembre", "octubre",
    "noviembre", "diciembre", "lunes", "martes", "miercoles", "jueves", "viernes", "sabado",
    "domingo", "januari", "februari", "maart", "mei", "augustus", "maandag", "dinsdag", "woensdag",
    "donderdag", "vrijdag", "zaterdag", "zondag", "gennaio", "febbraio", "aprile", "maggio",
    "giugno", "luglio", "settembre", "ottobre", "dicembre", "lunedi", "martedi", "mercoledi",
    "giovedi", "venerdi", "janeiro", "fevereiro", "marco", "maio", "junho", "julho", "setembro",
    "outubro", "novembro", "dezembro", "augusti", "maj", "mandag", "tirsdag", "onsdag", "torsdag",
    "fredag", "lordag", "sondag", "tisdag", "styczen", "luty", "marzec", "kwiecien", "czerwiec",
    "lipiec", "sierpien", "wrzesien", "pazdziernik", "listopad", "grudzien", "ocak", "subat",
    "mart", "nisan", "mayıs", "haziran", "temmuz", "agustos", "eylul", "aralık"};

constexpr char kTitles[][11] = {
    "mr",       "mrs",       "ms",      "miss",   "mx",    "dr",     "prof",       "professor",
    "sir",      "dame",      "lord",    "lady",   "madam", "madame", "mme",        "monsieur",
    "herr",     "frau",      "senor",   "senora", "sra",   "queen",  "king",       "prince",
    "princess", "president", "captain", "capt",   "judge", "rev",    "reverend",   "mister",
    "sgt",      "dhr",       "mevrouw", "mw",     "mlle",  "sr",     "councillor", "aunty"};

constexpr char kGreetings[][10] = {"dear", "hi", "hello", "hey", "attn", "attention"};

constexpr char kSignOffs[][13] = {"regards",   "sincerely",    "cheers", "thanks",
                                  "best",      "yours",        "love",   "warmly",
                                  "cordially", "respectfully", "wishes", "faithfully"};

constexpr char kLegalForms[][12] = {
    "inc",  "ltd",         "llc",     "gmbh",    "ag",    "se",       "plc", "sa",   "nv",   "bv",
    "corp", "corporation", "limited", "company", "group", "holdings", "llp", "pty",  "kg",   "spa",
    "srl",  "oy",          "ab",      "kk",      "lp",    "bhd",      "pvt", "sarl", "sas",  "sac",
    "eirl", "ltda",        "sl",      "slu",     "bvba",  "aps",      "asa", "oyj",  "kft",  "zrt",
    "doo",  "spzoo",       "tbk",     "co",      "sasu",  "gbr",      "ohg", "ev",   "sprl", "as"};

constexpr char kOrgHeads[][16] = {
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
    "logistics",      "pharma"};

// Legal forms that close a name in lower-case text too ("acme corp invoice"); the short ones
// are too often other words there.
constexpr char kLowerLegalForms[][12] = {"inc",  "ltd",     "llc",  "gmbh",       "plc",
                                         "corp", "limited", "pty",  "llp",        "bhd",
                                         "pvt",  "sarl",    "ltda", "corporation"};

// Heads that are common words after common words ("Customer Service", "Energy Board"): the run
// before them needs a word that is no common word.
constexpr char kWeakOrgHeads[][15] = {
    "centre",      "center",     "commission",  "authority",    "service",        "forum",
    "union",       "stores",     "warehouse",   "police",       "board",          "fund",
    "bureau",      "network",    "publishing",  "press",        "auto",           "foods",
    "software",    "systems",    "solutions",   "partners",     "consulting",     "agency",
    "trust",       "club",       "group",       "technologies", "communications", "logistics",
    "insurance",   "motors",     "labs",        "studios",      "ventures",       "associates",
    "enterprises", "industries", "electronics", "telecom",      "company",        "hotel",
    "restaurant",  "pharmacy",   "library",     "gallery",      "theatre",        "theater",
    "temple",      "power",      "water",       "gas",          "rail",           "railways",
    "wireless",    "mobile",     "telekom",     "media"};

// Papers that belong to one person: a file name that opens with two names and then one of
// these is a person's ("reza tehrani marriage certificate", "Chidinma Okoro CV").
constexpr char kPersonalPapers[][12] = {
    "cv",   "resume", "passport", "payslip",    "transcript", "diploma",    "certificate",
    "visa", "birth",  "marriage", "enrollment", "enrolment",  "internship", "payslips"};

// Heads that take "of" and a name after them: "University of Chicago", "Bank of Ireland".
constexpr char kOrgHeadsOf[][12] = {
    "university",  "bank",   "institute",  "college",   "school",     "ministry",
    "department",  "museum", "academy",    "council",   "federation", "society",
    "association", "church", "commission", "authority", "office"};

// Heads that open a name: "Hotel Adlon", "Bank Mellat", "Gemeente Utrecht", "Comune di
// Bologna", "Fundação Calouste Gulbenkian". Mostly the continental order of trade and body words.
constexpr char kOrgOpeners[][15] = {
    "hotel",         "bank",       "banco",       "banque",       "gemeente",       "comune",
    "ministerie",    "ministerio", "ministere",   "ville",        "mairie",         "universidad",
    "universidade",  "universita", "universite",  "universiteit", "politechnika",   "uniwersytet",
    "instituto",     "institut",   "fundacao",    "fundacion",    "fondation",      "fondazione",
    "stiftung",      "museo",      "musee",       "hopital",      "hospital",       "clinica",
    "basisschool",   "ecole",      "escuela",     "colegio",      "lycee",          "college",
    "gymnasium",     "hochschule", "stadtwerke",  "sparkasse",    "genossenschaft", "grupo",
    "groupe",        "brasserie",  "boulangerie", "tipografia",   "piekarnia",      "inversiones",
    "distribuidora", "farmacia",   "pharmacie",   "apotheke",     "restaurante",    "cafe",
    "club",          "clube",      "stichting",   "vereniging",   "verein"};

// Name particles between an opener and the name: "Comune di Bologna", "Banque de France".
constexpr char kParticles[][6] = {"de", "di", "du",  "des", "del", "della", "van", "der", "den",
                                  "la", "le", "les", "da",  "do",  "dos",   "das", "y"};

// Natural features and other places named after a head word: "Lake Bled", "Mount Kenya".
constexpr char kPlaceOpeners[][7] = {"lake", "mount",  "mt",    "river", "loch",
                                     "lac",  "lago",   "monte", "mont",  "cape",
                                     "isle", "gunung", "wadi",  "bukit", "pulau"};

// "Victoria Falls", "North Shore", "Central Park".
constexpr char kPlaceHeads[][10] = {
    "mountains", "islands", "falls",  "valley", "island", "bay",  "beach",   "peninsula",
    "desert",    "forest",  "canyon", "coast",  "shore",  "park", "heights", "gardens"};

// Streets named after their kind word: "rue des Martyrs", "Calle Mayor", "ul. Długa".
constexpr char kStreetOpeners[][10] = {
    "rue",      "avenue", "av",      "avda",  "avenida", "calle",     "via",   "viale",
    "corso",    "piazza", "rua",     "ul",    "ulica",   "boulevard", "bd",    "blvd",
    "chaussee", "paseo",  "carrera", "jalan", "jl",      "strada",    "calea", "allee"};

// Street words written as one word with the name: "Hauptstraße", "Hornsgatan", "Keizersgracht".
constexpr char kStreetWordEndings[][8] = {"strasse", "gatan", "gata",   "gracht", "weg",   "allee",
                                          "laan",    "vej",   "gade",   "katu",   "vagen", "veien",
                                          "plein",   "kade",  "straat", "steeg"};

// Street suffixes that also close names of other things ("Google Drive", "Abbey Road" aside):
// only with a house number before them.
constexpr char kWeakStreetSuffixes[][8] = {"way",  "place",   "court", "close",  "row",
                                           "hill", "gardens", "drive", "square", "plaza"};

// Labels of form fields and CSV columns whose values are names of one kind. Folded, the words
// of the label joined by one space.
struct FieldLabel {
    char label[24];
    FieldKind kind;
};
constexpr FieldKind kP = FieldKind::Person;
constexpr FieldKind kR = FieldKind::Role;
constexpr FieldKind kO = FieldKind::Organisation;
constexpr FieldKind kL = FieldKind::Place;
constexpr FieldKind kA = FieldKind::Address;
constexpr FieldLabel kFieldLabels[] = {{"name", kP},
                                       {"full name", kP},
                                       {"first name", kP},
                                       {"last name", kP},
                                       {"given name", kP},
                                       {"given names", kP},
                                       {"surname", kP},
                                       {"forename", kP},
                                       {"forenames", kP},
                                       {"middle name", kP},
                                       {"first", kP},
                                       {"last", kP},
                                       {"middle", kP},
                                       {"family name", kP},
                                       {"nom", kP},
                                       {"prenom", kP},
                                       {"prenoms", kP},
                                       {"nom de famille", kP},
                                       {"nom complet", kP},
                                       {"nombre", kP},
                                       {"nombre completo", kP},
                                       {"apellidos", kP},
                                       {"apellido", kP},
                                       {"nombres", kP},
                                       {"nachname", kP},
                                       {"vorname", kP},
                                       {"vornamen", kP},
                                       {"familienname", kP},
                                       {"naam", kP},
                                       {"achternaam", kP},
                                       {"voornaam", kP},
                                       {"voornamen", kP},
                                       {"fornamn", kP},
                                       {"efternamn", kP},
                                       {"cognome", kP},
                                       {"nome", kP},
                                       {"nazwisko", kP},
                                       {"imie", kP},
                                       {"author", kR},
                                       {"owner", kR},
                                       {"customer", kR},
                                       {"customer name", kR},
                                       {"employee", kR},
                                       {"employee name", kR},
                                       {"manager", kR},
                                       {"contact", kR},
                                       {"contact name", kR},
                                       {"contact person", kR},
                                       {"contactpersoon", kR},
                                       {"player", kR},
                                       {"student", kR},
                                       {"student name", kR},
                                       {"patient", kR},
                                       {"patient name", kR},
                                       {"guest", kR},
                                       {"applicant", kR},
                                       {"consultant", kR},
                                       {"teilnehmer", kR},
                                       {"declarant", kR},
                                       {"bailleur", kR},
                                       {"locataire", kR},
                                       {"cashier", kR},
                                       {"kassor", kR},
                                       {"caissiere", kR},
                                       {"caissier", kR},
                                       {"werknemer", kR},
                                       {"account holder", kR},
                                       {"passenger", kR},
                                       {"passenger name", kR},
                                       {"traveller", kR},
                                       {"traveler", kR},
                                       {"tenant", kR},
                                       {"landlord", kR},
                                       {"name of individual", kP},
                                       {"nom de lenfant", kP},
                                       {"child name", kP},
                                       {"naam kind", kP},
                                       {"reported by", kR},
                                       {"signed by", kR},
                                       {"volunteer", kR},
                                       {"attendee", kR},
                                       {"participant", kR},
                                       {"company", kO},
                                       {"employer", kO},
                                       {"current employer", kO},
                                       {"employeur", kO},
                                       {"werkgever", kO},
                                       {"arbeitsgivare", kO},
                                       {"arbeitgeber", kO},
                                       {"empresa", kO},
                                       {"societe", kO},
                                       {"organisation", kO},
                                       {"organization", kO},
                                       {"organisatie", kO},
                                       {"publisher", kO},
                                       {"club", kO},
                                       {"school", kO},
                                       {"ecole", kO},
                                       {"schule", kO},
                                       {"bank", kO},
                                       {"krankenkasse", kO},
                                       {"insurer", kO},
                                       {"vendor", kO},
                                       {"supplier", kO},
                                       {"merchant", kO},
                                       {"business", kO},
                                       {"carrier", kO},
                                       {"airline", kO},
                                       {"firma", kO},
                                       {"university", kO},
                                       {"city", kL},
                                       {"town", kL},
                                       {"ort", kL},
                                       {"ville", kL},
                                       {"ciudad", kL},
                                       {"woonplaats", kL},
                                       {"country", kL},
                                       {"pays", kL},
                                       {"pais", kL},
                                       {"state", kL},
                                       {"county", kL},
                                       {"region", kL},
                                       {"province", kL},
                                       {"lieu de naissance", kL},
                                       {"geboorteplaats", kL},
                                       {"place of birth", kL},
                                       {"country of citizenship", kL},
                                       {"country of residence", kL},
                                       {"datacenter", kL},
                                       {"station", kL},
                                       {"client city", kL},
                                       {"zuzug aus", kL},
                                       {"address", kA},
                                       {"adresse", kA},
                                       {"adres", kA},
                                       {"domicilio", kA},
                                       {"anschrift", kA},
                                       // More languages and the usual variants.
                                       {"ten name van", kP},
                                       {"nome completo", kP},
                                       {"nome e cognome", kP},
                                       {"imie i nazwisko", kP},
                                       {"ad soyad", kP},
                                       {"soyad", kP},
                                       {"soyadi", kP},
                                       {"etternavn", kP},
                                       {"fornavn", kP},
                                       {"sukunimi", kP},
                                       {"etunimi", kP},
                                       {"prijmeni", kP},
                                       {"jmeno", kP},
                                       {"full names", kP},
                                       {"father name", kP},
                                       {"mother name", kP},
                                       {"spouse name", kP},
                                       {"next of kin", kR},
                                       {"emergency contact", kR},
                                       {"spouse", kR},
                                       {"pupil", kR},
                                       {"member", kR},
                                       {"beneficiary", kR},
                                       {"payee", kR},
                                       {"recipient", kR},
                                       {"sender", kR},
                                       {"buyer", kR},
                                       {"seller", kR},
                                       {"kontoinhaber", kR},
                                       {"ansprechpartner", kR},
                                       {"empfanger", kR},
                                       {"absender", kR},
                                       {"auftraggeber", kR},
                                       {"titulaire", kR},
                                       {"destinataire", kR},
                                       {"expediteur", kR},
                                       {"titular", kR},
                                       {"remitente", kR},
                                       {"destinatario", kR},
                                       {"rekeninghouder", kR},
                                       {"ontvanger", kR},
                                       {"afzender", kR},
                                       {"unternehmen", kO},
                                       {"entreprise", kO},
                                       {"bedrijf", kO},
                                       {"organizacion", kO},
                                       {"organisme", kO},
                                       {"institution", kO},
                                       {"versicherung", kO},
                                       {"krankenversicherung", kO},
                                       {"insurance", kO},
                                       {"issuer", kO},
                                       {"college", kO},
                                       {"universidad", kO},
                                       {"universite", kO},
                                       {"hochschule", kO},
                                       {"wohnort", kL},
                                       {"geburtsort", kL},
                                       {"stadt", kL},
                                       {"land", kL},
                                       {"plz ort", kL},
                                       {"citta", kL},
                                       {"cidade", kL},
                                       {"localidad", kL},
                                       {"municipio", kL},
                                       {"provincia", kL},
                                       {"plaats", kL},
                                       {"stad", kL},
                                       {"kommune", kL},
                                       {"sehir", kL},
                                       {"destination", kL},
                                       {"birthplace", kL},
                                       {"country of birth", kL},
                                       {"pays de naissance", kL},
                                       {"ville de naissance", kL},
                                       {"lugar de nacimiento", kL},
                                       {"bundesland", kL},
                                       {"kanton", kL},
                                       {"departement", kL},
                                       {"strasse", kA},
                                       {"street", kA},
                                       {"street address", kA},
                                       {"address line 1", kA},
                                       {"address line", kA},
                                       {"direccion", kA},
                                       {"indirizzo", kA},
                                       {"endereco", kA},
                                       {"adresa", kA},
                                       {"home address", kA},
                                       {"postal address", kA},
                                       {"billing address", kA},
                                       {"shipping address", kA},
                                       {"delivery address", kA},
                                       {"current address", kA},
                                       {"permanent address", kA}};

constexpr char kStreetSuffixes[][10] = {
    "street",  "st",      "road",      "rd",    "avenue",  "ave",     "terrace",
    "lane",    "ln",      "boulevard", "blvd",  "drive",   "way",     "place",
    "court",   "square",  "crescent",  "close", "highway", "parkway", "plaza",
    "strasse", "str",     "weg",       "gasse", "allee",   "platz",   "row",
    "hill",    "gardens", "caddesi",   "sokak", "sokagi",  "bulvari", "marg"};

constexpr char kPlacePrepositions[][9] = {"in",    "to",      "from",     "near",   "via",
                                          "visit", "visited", "visiting", "towards"};

constexpr char kStateCodes[][3] = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS",
    "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY",
    "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV",
    "WI", "WY", "DC", "ON", "QC", "BC", "AB", "MB", "SK", "NS", "NB", "NL", "PE", "YT", "NT"};

// Words that are names in the lists but never stand alone as one in running text.
// Articles, conjunctions and prepositions of English and the other languages of forms.
constexpr char kNeverAlone[][6] = {
    "i",    "a",   "an",   "the", "and",   "of",  "la",   "le",   "de",   "van",  "von",
    "der",  "al",  "el",   "ok",  "no",    "un",  "una",  "une",  "il",   "lo",   "gli",
    "los",  "las", "les",  "des", "du",    "het", "een",  "und",  "oder", "mit",  "fur",
    "zum",  "zur", "dem",  "den", "das",   "die", "ein",  "eine", "et",   "ou",   "avec",
    "pour", "sur", "dans", "y",   "con",   "por", "para", "en",   "sin",  "per",  "og",
    "och",  "med", "na",   "del", "della", "di",  "da",   "do",   "dos",  "voor", "bij"};

// Function words: a capitalised "To" or "Date" in a form is never part of a name.
constexpr char kFunctionWords[][6] = {
    "to",  "and",  "or",  "the", "of",   "for",  "from",  "with", "by",   "at",
    "in",  "on",   "is",  "are", "was",  "be",   "as",    "it",   "this", "that",
    "not", "no",   "yes", "all", "our",  "your", "my",    "his",  "her",  "we",
    "you", "they", "he",  "she", "date", "due",  "total", "page", "per",  "an"};

// The rules ask these of the same words many times: each list is searched once per word.
template <std::size_t N, std::size_t Width>
bool inList(const Word& w, WordList list, const char (&set)[N][Width]) {
    const auto bit = static_cast<std::uint8_t>(1u << list);
    if (!(w.listsSearched & bit)) {
        w.listsSearched |= bit;
        if (isOneOf(w.key, set)) w.listsHolding |= bit;
    }
    return (w.listsHolding & bit) != 0;
}

bool isFunctionWord(const Word& w) { return inList(w, kListFunctionWords, kFunctionWords); }
bool isTitle(const Word& w) { return inList(w, kListTitles, kTitles); }
bool isMonthOrDay(const Word& w) { return inList(w, kListMonthsAndDays, kMonthsAndDays); }
bool isOrdinary(const Word& w) { return (w.flags & kWordFlags) != 0; }
bool isFrequent(const Word& w) { return (w.flags & kLexFrequentWord) != 0; }
bool shaped(const Word& w) { return w.capitalised || w.allCaps; }

char32_t decodeAt(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((cont & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

// Word tokens: runs of letters, marks and digits; an apostrophe between two letters stays
// inside the word ("O'Brien", "McDonald's").
std::vector<Word> splitWords(std::string_view text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t next = i;
        const char32_t c = decodeAt(text, next);
        if (!isLetterMarkOrNumber(c)) {
            i = next;
            continue;
        }
        Word w;
        w.begin = i;
        std::size_t upper = 0;
        std::size_t lower = 0;
        bool previousLower = false;
        bool firstLetterSeen = false;
        std::size_t pos = i;
        while (pos < text.size()) {
            std::size_t after = pos;
            char32_t ch = decodeAt(text, after);
            if (isApostrophe(ch) && after < text.size()) {
                std::size_t peek = after;
                const char32_t following = decodeAt(text, peek);
                if (pos > w.begin && isLetterMarkOrNumber(following) &&
                    !(following >= U'0' && following <= U'9')) {
                    pos = after;
                    previousLower = false;
                    continue;
                }
                break;
            }
            if (!isLetterMarkOrNumber(ch)) break;
            if (ch >= U'0' && ch <= U'9') {
                w.hasDigit = true;
            } else if (isUpperCaseLetter(ch)) {
                ++upper;
                if (!firstLetterSeen) w.capitalised = true;
                if (previousLower) w.camel = true;
                previousLower = false;
                firstLetterSeen = true;
            } else if (isLowerCaseLetter(ch)) {
                ++lower;
                previousLower = true;
                firstLetterSeen = true;
            }
            pos = after;
        }
        w.end = pos;
        w.letters = upper + lower;
        w.allCaps = upper >= 2 && lower == 0;
        w.lower = upper == 0;
        if (w.camel) {
            // Mc, Mac and O' start ordinary surnames.
            const std::string_view raw = text.substr(w.begin, w.end - w.begin);
            if ((raw.starts_with("Mc") || raw.starts_with("Mac")) && upper == 2) w.camel = false;
        }
        std::string_view raw = text.substr(w.begin, w.end - w.begin);
        if (raw.size() > 2 && (raw.ends_with("'s") || raw.ends_with("'S"))) {
            raw.remove_suffix(2);
        } else if (raw.size() > 4 && raw.ends_with("\u2019s")) {
            raw.remove_suffix(4);
        }
        w.key = foldForLookup(raw);
        words.push_back(std::move(w));
        i = pos;
    }
    return words;
}

bool hasNewline(std::string_view s) { return s.find('\n') != std::string_view::npos; }

class Tagger {
   public:
    Tagger(std::string_view text) : text_(text), words_(splitWords(text)) {}

    std::vector<NameToken> run() {
        markLinesAndSentences();
        markBlocked();
        for (Word& w : words_) {
            if (w.blocked || w.hasDigit) {
                w.decided = true;
            } else if (!w.lower || lines_[w.line].lowercase) {
                // A lower-case word in text that has capitals is never a name nor starts one, so
                // it needs no look-up; each look-up touches pages of the table, which a short
                // run of the program pays for.
                w.flags = lexiconFlags(w.key);
            }
        }
        markDocumentStructure();
        tagPhrases();
        tagOrganisationOpeners();
        tagOrganisationStructure();
        tagStreetAddresses();
        tagPlacePatterns();
        tagFields();
        tagPaperOwners();
        tagAfterTitlesAndSignOffs();
        tagPersonPairs();
        tagPlaceContext();
        tagSingleWords();
        std::vector<NameToken> out;
        out.reserve(words_.size());
        for (const Word& w : words_) out.push_back({w.begin, w.end, w.type});
        return out;
    }

   private:
    std::string_view gap(std::size_t i) const {
        return text_.substr(words_[i].end, words_[i + 1].begin - words_[i].end);
    }
    // The two words stand side by side on one line, with only spaces between them.
    bool spaced(std::size_t i) const {
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        return !g.empty() && g.size() <= 3 && g.find_first_not_of(" \t") == std::string_view::npos;
    }
    // Joined as parts of one name: "Coca-Cola", "AT&T", "Marks & Spencer", "N.A.".
    bool joined(std::size_t i) const {
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        return !g.empty() && g.size() <= 3 &&
               g.find_first_not_of(" \t-&.'") == std::string_view::npos;
    }
    bool commaOrSpaced(std::size_t i) const {
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        return !g.empty() && g.size() <= 3 && g.find_first_not_of(" \t,") == std::string_view::npos;
    }
    bool usable(std::size_t i) const { return i < words_.size() && !words_[i].decided; }
    void set(std::size_t i, NameType type) {
        words_[i].decided = true;
        words_[i].type = type;
    }

    void markLinesAndSentences() {
        std::size_t line = 0;
        std::size_t scanned = 0;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            Word& w = words_[i];
            const std::string_view before = text_.substr(scanned, w.begin - scanned);
            const std::size_t newlines =
                static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
            line += newlines;
            w.line = line;
            w.lineStart = i == 0 || newlines > 0;
            if (w.lineStart) {
                w.sentenceStart = true;
            } else if (before.find_first_of("!?:;") != std::string_view::npos) {
                w.sentenceStart = true;
            } else if (before.find('.') != std::string_view::npos) {
                const Word& previous = words_[i - 1];
                // "Dr. Osei" and "John F. Kennedy" go on; "version 2.1. As" starts anew.
                w.sentenceStart = previous.letters != 1 && !isTitle(previous);
            }
            scanned = w.end;
        }
        lines_.assign(line + 1, Line{});
        std::vector<std::size_t> total(line + 1, 0);
        std::vector<std::size_t> capitals(line + 1, 0);
        std::vector<bool> anyUpper(line + 1, false);
        static constexpr char kSmallWords[][5] = {"of", "and", "the", "to",   "in", "for", "a",
                                                  "an", "at",  "on",  "with", "de", "y",   "von"};
        for (const Word& w : words_) {
            if (!w.lower) anyUpper[w.line] = true;
            if (w.letters == 0 || w.hasDigit || isOneOf(w.key, kSmallWords)) continue;
            ++total[w.line];
            if (shaped(w)) ++capitals[w.line];
        }
        for (std::size_t l = 0; l <= line; ++l) {
            lines_[l].headline = capitals[l] >= 2 && capitals[l] * 10 >= total[l] * 6;
            lines_[l].lowercase = !anyUpper[l];
        }
    }

    static bool looksLikeCode(std::string_view line) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) return false;
        line.remove_prefix(first);
        while (!line.empty() &&
               (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        static constexpr char kCodeStarts[][11] = {
            "import ",  "def ",      "#include", "return ",    "const ", "let ",
            "var ",     "function ", "package ", "func ",      "fn ",    "public ",
            "private ", "static ",   "using ",   "namespace ", "@",      "//",
            "/*",       "}",         "#!",       "class "};
        for (std::string_view start : kCodeStarts) {
            if (line.starts_with(start)) return true;
        }
        if (line.starts_with("from ") && line.find(" import ") != std::string_view::npos)
            return true;
        if (line.ends_with(";") || line.ends_with("{")) return true;
        static constexpr char kCodeMarks[][4] = {" = ", "==", "=>", "->", "::"};
        for (std::string_view mark : kCodeMarks) {
            if (line.find(mark) != std::string_view::npos) return true;
        }
        return false;
    }

    // "S.r.l.", "o.o.", "e.V.": short letter groups between dots abbreviate words.
    static bool isDottedAbbreviation(std::string_view chunk) {
        std::size_t run = 0;
        bool dot = false;
        for (const char c : chunk) {
            if (c == '.') {
                if (run == 0 || run > 2) return false;  // bytes: "à" is two
                run = 0;
                dot = true;
            } else if (std::isalpha(static_cast<unsigned char>(c)) ||
                       static_cast<unsigned char>(c) >= 0x80) {
                ++run;
            } else {
                return false;
            }
        }
        return dot && run <= 2;
    }

    static bool isCodeChunk(std::string_view chunk) {
        if (isDottedAbbreviation(chunk)) return false;
        if (chunk.find_first_of("@/\\_=<>{}[]|`$") != std::string_view::npos) return true;
        if (chunk.find("://") != std::string_view::npos || chunk.starts_with("www.")) return true;
        for (std::size_t k = 1; k + 1 < chunk.size(); ++k) {
            const auto prev = static_cast<unsigned char>(chunk[k - 1]);
            const auto next = static_cast<unsigned char>(chunk[k + 1]);
            if (chunk[k] == '(' && std::isalnum(prev)) return true;
            // A dot inside a word followed by a lower-case letter: a file, a host, a member.
            if (chunk[k] == '.' && std::isalnum(prev) && next >= 'a' && next <= 'z') return true;
        }
        return false;
    }

    // Double-quoted string literals of a code line: [begin, end) of the text between the
    // quotes. Single quotes are left out: they hold SQL values and characters as often as text.
    void addStringLiterals(std::size_t lineStart, std::size_t lineEnd,
                           std::vector<std::pair<std::size_t, std::size_t>>& literals) const {
        for (std::size_t k = lineStart; k < lineEnd; ++k) {
            if (text_[k] != '"') continue;
            const std::size_t close = text_.find('"', k + 1);
            if (close == std::string_view::npos || close >= lineEnd) break;
            literals.emplace_back(k + 1, close);
            k = close;
        }
    }

    void markBlocked() {
        // Code lines: nothing on them is a name, except in their string literals
        // (name="Ngozi Okafor").
        std::vector<std::pair<std::size_t, std::size_t>> literals;
        std::size_t lineStart = 0;
        std::size_t lineIndex = 0;
        while (lineStart <= text_.size()) {
            std::size_t lineEnd = text_.find('\n', lineStart);
            if (lineEnd == std::string_view::npos) lineEnd = text_.size();
            if (lineIndex < lines_.size()) {
                lines_[lineIndex].code =
                    looksLikeCode(text_.substr(lineStart, lineEnd - lineStart));
                if (lines_[lineIndex].code) addStringLiterals(lineStart, lineEnd, literals);
            }
            ++lineIndex;
            lineStart = lineEnd + 1;
        }
        const auto literalAround =
            [&](std::size_t at) -> const std::pair<std::size_t, std::size_t>* {
            for (const auto& literal : literals) {
                if (literal.first <= at && at < literal.second) return &literal;
            }
            return nullptr;
        };
        // Chunks between white space and commas (the cells of a CSV line): addresses, paths,
        // identifiers.
        std::size_t w = 0;
        std::size_t i = 0;
        while (i < text_.size() && w < words_.size()) {
            while (i < text_.size() &&
                   (std::isspace(static_cast<unsigned char>(text_[i])) || text_[i] == ','))
                ++i;
            const std::size_t begin = i;
            while (i < text_.size() && !std::isspace(static_cast<unsigned char>(text_[i])) &&
                   text_[i] != ',')
                ++i;
            const bool code = isCodeChunk(text_.substr(begin, i - begin));
            while (w < words_.size() && words_[w].begin < i) {
                if (const auto* literal = literalAround(words_[w].begin)) {
                    const std::size_t from = std::max(begin, literal->first);
                    const std::size_t to = std::min(i, literal->second);
                    if (isCodeChunk(text_.substr(from, to - from))) words_[w].blocked = true;
                } else if (code || lines_[words_[w].line].code) {
                    words_[w].blocked = true;
                }
                ++w;
            }
        }
    }

    static FieldKind fieldKindOf(std::string_view label) {
        for (const FieldLabel& f : kFieldLabels) {
            if (!label.empty() && label.size() < sizeof f.label && f.label[0] == label[0] &&
                f.label[label.size()] == '\0' &&
                std::memcmp(f.label, label.data(), label.size()) == 0) {
                return f.kind;
            }
        }
        return FieldKind::None;
    }

    // A CSV column header: the whole header, or "<kind> name" ("company_name", "contact name").
    static FieldKind columnKind(std::string_view header) {
        const FieldKind whole = fieldKindOf(header);
        if (whole != FieldKind::None) return whole;
        const std::size_t space = header.rfind(' ');
        if (space == std::string_view::npos) return FieldKind::None;
        const std::string_view last = header.substr(space + 1);
        if (last != "name" && last != "names") return FieldKind::None;
        const FieldKind rest = fieldKindOf(header.substr(0, space));
        return rest == FieldKind::None ? FieldKind::Person : rest;
    }

    static std::size_t csvCommas(std::string_view line) {
        std::size_t commas = 0;
        bool quoted = false;
        for (const char c : line) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) ++commas;
        }
        return commas;
    }

    // CSV exports and "Label: value" forms. Header cells and labels are never names; the cells
    // and values under a label that names a kind ("Surname", "Employer", "Town") are names of
    // that kind, and a lone name before a colon opens a chat message ("Kawika: surf at noon?").
    void markDocumentStructure() {
        std::vector<std::string_view> lines;
        std::vector<std::size_t> lineBegins;
        for (std::size_t begin = 0; begin <= text_.size();) {
            std::size_t end = text_.find('\n', begin);
            if (end == std::string_view::npos) end = text_.size();
            lines.push_back(text_.substr(begin, end - begin));
            lineBegins.push_back(begin);
            begin = end + 1;
        }
        std::size_t columns = 0;
        if (lines.size() >= 2) {
            const std::size_t c0 = csvCommas(lines[0]);
            const bool header =
                c0 >= 2 || (c0 == 1 && lines[0].find(' ') == std::string_view::npos);
            if (header && csvCommas(lines[1]) == c0) columns = c0 + 1;
        }
        std::vector<FieldKind> columnKinds;
        std::size_t nextField = 1;
        std::size_t w = 0;
        for (std::size_t l = 0; l < lines.size() && l < lines_.size(); ++l) {
            const std::size_t first = w;
            while (w < words_.size() && words_[w].line == l) ++w;
            const std::size_t end = w;  // words [first, end) lie on line l
            if (first == end || lines_[l].code) continue;
            if (columns > 0 && csvCommas(lines[l]) + 1 == columns) {
                // Cell index of each word: the commas before it on its line.
                std::vector<std::string> headers(l == 0 ? columns : 0);
                for (std::size_t k = first; k < end; ++k) {
                    const std::size_t cell =
                        csvCommas(text_.substr(lineBegins[l], words_[k].begin - lineBegins[l]));
                    if (l == 0) {
                        words_[k].blocked = true;
                        words_[k].decided = true;
                        if (cell < headers.size()) {
                            if (!headers[cell].empty()) headers[cell] += ' ';
                            headers[cell] += words_[k].key;
                        }
                    } else if (cell < columnKinds.size()) {
                        words_[k].field = columnKinds[cell];
                        words_[k].fieldId = nextField + cell;
                    }
                }
                if (l == 0) {
                    for (const std::string& header : headers)
                        columnKinds.push_back(columnKind(header));
                }
                nextField += columns;
                continue;
            }
            markLabel(first, end, nextField);
            ++nextField;
        }
    }

    // "Label: value" at the start of a line, words [first, end) of the line.
    void markLabel(std::size_t first, std::size_t end, std::size_t fieldId) {
        std::size_t k = first;
        // A chat line may start with a time: "[12:04] Kwame: ..."
        while (k < end && words_[k].hasDigit && words_[k].letters == 0) ++k;
        const std::size_t labelStart = k;
        for (; k < end && k - labelStart < 4; ++k) {
            const Word& w = words_[k];
            if (w.hasDigit || w.blocked || w.camel) return;
            const std::size_t after = w.end;
            const std::size_t colon = text_.find_first_not_of(' ', after);
            if (colon != std::string_view::npos && colon - after <= 1 && text_[colon] == ':' &&
                (colon + 1 >= text_.size() || text_[colon + 1] == ' ' || text_[colon + 1] == '\n' ||
                 text_[colon + 1] == '\t' || text_[colon + 1] == '\r')) {
                break;
            }
            if (k + 1 >= end) return;
            const std::string_view g = gap(k);
            if (g.empty() || g.size() > 2 ||
                g.find_first_not_of(" '/-.()") != std::string_view::npos)
                return;
        }
        if (k >= end || k - labelStart >= 4) return;
        std::string label;
        for (std::size_t j = labelStart; j <= k; ++j) {
            if (j > labelStart) label += ' ';
            label += words_[j].key;
        }
        const FieldKind kind = fieldKindOf(label);
        Word& head = words_[labelStart];
        // A chat line: a time, then a name ("[12:04] Kwame: ..."), or a given name and a message
        // that reads on in lower case ("Leilani: too crowded"). A foreign label with a lower-case
        // value ("Ocupación: comerciante") looks the same, so only known given names count there.
        const bool timed = labelStart > first;
        const bool message = k + 1 < end && words_[k + 1].lower && !words_[k + 1].hasDigit;
        if (k == labelStart && kind == FieldKind::None && head.capitalised && !head.allCaps &&
            head.letters >= 2 &&
            ((timed && ((head.flags & kLexGiven) || !isOrdinary(head))) ||
             (message && (head.flags & kLexGiven) && !isFrequent(head)))) {
            head.speaker = true;
            return;
        }
        // Words after the first must read as a label ("Full name", "Bill To"), not a name.
        if (kind == FieldKind::None) {
            for (std::size_t j = labelStart + 1; j <= k; ++j) {
                const Word& w = words_[j];
                if (!w.lower && !isFunctionWord(w) && w.letters > 3 && !isOrdinary(w)) return;
            }
        }
        for (std::size_t j = labelStart; j <= k; ++j) {
            words_[j].blocked = true;
            words_[j].decided = true;
        }
        if (kind == FieldKind::None) return;
        for (std::size_t j = k + 1; j < end; ++j) {
            words_[j].field = kind;
            words_[j].fieldId = fieldId;
        }
    }

    // The values of labelled fields and CSV columns of a known kind.
    void tagFields() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            if (words_[i].speaker && !words_[i].decided) set(i, NameType::Person);
        }
        for (std::size_t a = 0; a < words_.size();) {
            if (words_[a].field == FieldKind::None) {
                ++a;
                continue;
            }
            std::size_t b = a;
            while (b + 1 < words_.size() && words_[b + 1].fieldId == words_[a].fieldId) ++b;
            tagField(a, b);
            a = b + 1;
        }
    }

    void tagField(std::size_t a, std::size_t b) {
        FieldKind kind = words_[a].field;
        if (kind == FieldKind::Role) {
            // "Customer: Globex" names no person; "Customer: Maria Lopez" and "Cashier: Linnea" do.
            std::size_t words = 0;
            bool known = false;
            for (std::size_t k = a; k <= b; ++k) {
                if (words_[k].letters == 0 || isTitle(words_[k])) continue;
                ++words;
                known = known || (words_[k].flags & (kLexGiven | kLexSurname)) != 0;
            }
            if (!known && words < 2) return;
            kind = FieldKind::Person;
        }
        // Titles ("Mme", "M. Rousseau") open a name without being part of it.
        while (a <= b &&
               (isTitle(words_[a]) || (words_[a].key == "m" && a < b && gap(a).starts_with(".")))) {
            ++a;
        }
        if (a > b) return;
        if (kind == FieldKind::Person) {
            // "ThinkPad X1 Carbon" under "name" is a product, not a person.
            for (std::size_t k = a; k <= b; ++k) {
                if (words_[k].camel || (words_[k].hasDigit && words_[k].letters > 0)) return;
            }
        }
        std::size_t shapedFrom = a;
        // "van den Berg": particles before the family name.
        while (kind == FieldKind::Person && shapedFrom < b && isParticle(shapedFrom) &&
               words_[shapedFrom].lower) {
            ++shapedFrom;
        }
        const Word& first = words_[shapedFrom];
        if (kind != FieldKind::Address && !shaped(first) && !first.decided) return;
        std::size_t taken = 0;
        for (std::size_t k = a; k <= b && taken < 6; ++k) {
            Word& w = words_[k];
            if (k > a) {
                const std::string_view g = gap(k - 1);
                if (g.find_first_of("(|;") != std::string_view::npos) break;
                // "Deutsche Bank AG, Frankfurt am Main": the place after the body; "Carlos
                // Mendoza, Guadalajara": after a whole name ("Özdemir, Cem" is one).
                if (g.find(',') != std::string_view::npos &&
                    ((kind == FieldKind::Organisation && !isOneOf(w.key, kLegalForms)) ||
                     (kind == FieldKind::Person && taken >= 2))) {
                    break;
                }
            }
            if (w.blocked) break;
            if (w.hasDigit || w.letters == 0) {
                if (kind == FieldKind::Person || kind == FieldKind::Organisation) break;
                continue;
            }
            ++taken;
            // "NG" under "Country": a code, not a name.
            if (kind == FieldKind::Place && w.allCaps && w.letters <= 2 &&
                !(w.flags & kLexCountry)) {
                continue;
            }
            switch (kind) {
                case FieldKind::Person:
                    if (isTitle(w)) continue;
                    if (w.lower && isOrdinary(w) && !lines_[w.line].lowercase && !isParticle(k))
                        return;
                    // "Plumber Dave", "Mum": a common word that no name list holds is no name.
                    if (isOrdinary(w) && !(w.flags & kNameFlags) && !isParticle(k)) continue;
                    if (!w.decided) set(k, NameType::Person);
                    break;
                case FieldKind::Organisation:
                    set(k, NameType::Organisation);
                    break;
                case FieldKind::Place:
                case FieldKind::Address:
                    if (!w.decided || w.type == NameType::Person || w.type == NameType::None)
                        set(k, NameType::Place);
                    break;
                case FieldKind::Role:
                case FieldKind::None:
                    break;
            }
        }
    }

    NameType phraseType(std::uint16_t flags) const {
        if (flags & kLexKnownOrganisation) return NameType::Organisation;
        if (flags & kLexMajorPlace) return NameType::Place;
        if (flags & kLexOrganisation) return NameType::Organisation;
        if (flags & kLexPlace) return NameType::Place;
        if (flags & kNameFlags) return NameType::Person;
        return NameType::None;
    }

    // Known names of several words, longest first.
    void tagPhrases() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            if (!usable(i) || !(words_[i].flags & kLexPhraseStart)) continue;
            std::string key = words_[i].key;
            std::size_t last = i;
            std::size_t bestEnd = i;
            std::uint16_t bestFlags = 0;
            bool allFrequent = isFrequent(words_[i]);
            bool bestAllFrequent = false;
            while (last + 1 < words_.size() && last + 1 - i < kLongestPhraseWords && joined(last) &&
                   usable(last + 1)) {
                ++last;
                key += ' ';
                key += words_[last].key;
                allFrequent = allFrequent && (isFrequent(words_[last]) || words_[last].letters < 2);
                const std::uint16_t flags = lexiconFlags(key);
                if (flags & kTypeFlags) {
                    bestEnd = last;
                    bestFlags = flags;
                    bestAllFrequent = allFrequent;
                }
            }
            if (bestEnd == i) continue;
            const Word& first = words_[i];
            const Word& end = words_[bestEnd];
            const bool capitalisedPhrase = !first.lower && !end.lower;
            const bool lowerPlace =
                lines_[first.line].lowercase && (bestFlags & kLexMajorPlace) && !bestAllFrequent;
            if (!capitalisedPhrase && !lowerPlace) continue;
            // Phrases of common words ("Open Source") need a well-known entry behind them.
            if (bestAllFrequent && !(bestFlags & (kLexKnownOrganisation | kLexMajorPlace)))
                continue;
            const NameType type = phraseType(bestFlags);
            for (std::size_t k = i; k <= bestEnd; ++k) set(k, type);
            i = bestEnd;
        }
    }

    bool isParticle(std::size_t i) const {
        return i < words_.size() && isOneOf(words_[i].key, kParticles) && !words_[i].hasDigit;
    }

    // A name word after an opener: capitalised, not a common word unless a list knows it as a
    // name ("Gemeente Utrecht", but not "Hotel Booking"). Streets and natural features are named
    // with common words too ("Calle Mayor", "Mount Pleasant").
    bool nameWordAfterOpener(std::size_t i, bool commonWords = false) const {
        if (i >= words_.size()) return false;
        const Word& w = words_[i];
        const std::string_view raw = text_.substr(w.begin, w.end - w.begin);
        // "Boulevard d'Anfa", "Rue de l'Église".
        const bool elided = raw.size() > 2 && (raw[0] == 'd' || raw[0] == 'l') && raw[1] == '\'' &&
                            std::isupper(static_cast<unsigned char>(raw[2]));
        if (w.blocked || w.hasDigit || w.camel || !(shaped(w) || elided) || isMonthOrDay(w) ||
            w.letters < 2) {
            return false;
        }
        if (w.decided && w.type != NameType::Place && w.type != NameType::Organisation)
            return false;
        if (commonWords) return !isFunctionWord(w);
        return !isOrdinary(w) || (w.flags & (kLexMajorPlace | kOrgFlags)) != 0;
    }

    // The end of the name after an opener at `h`: particles and up to three name words.
    std::size_t nameAfterOpener(std::size_t h, bool commonWords = false) const {
        std::size_t k = h;
        std::size_t names = 0;
        while (names < 3 && spacedOrApostrophe(k)) {
            std::size_t next = k + 1;
            while (isParticle(next) && spacedOrApostrophe(next) && next - k < 3) ++next;
            if (!nameWordAfterOpener(next, commonWords)) break;
            k = next;
            ++names;
        }
        return k;
    }

    bool spacedOrApostrophe(std::size_t i) const {
        if (spaced(i)) return true;
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        return g == "'" || g == "\u2019";
    }

    void tagOrganisationOpeners() {
        for (std::size_t h = 0; h + 1 < words_.size(); ++h) {
            const Word& head = words_[h];
            if (head.decided || !head.capitalised || !isOneOf(head.key, kOrgOpeners)) continue;
            const std::size_t last = nameAfterOpener(h);
            if (last == h) continue;
            for (std::size_t k = h; k <= last; ++k) set(k, NameType::Organisation);
            h = last;
        }
    }

    // A house number, a postcode: digits, at most one letter group ("4B", "BS1").
    bool looksLikePostcode(std::size_t i) const {
        const Word& w = words_[i];
        if (!w.hasDigit || w.blocked) return false;
        const std::string_view raw = text_.substr(w.begin, w.end - w.begin);
        if (raw.size() < 4 || raw.size() > 5) return false;
        if (raw.find_first_not_of("0123456789") != std::string_view::npos) return false;
        // "#4411", "No 4411" number documents, not places.
        if (w.begin > 0 && text_[w.begin - 1] == '#') return false;
        // Years are no postcodes.
        return !(raw.size() == 4 && (raw.starts_with("19") || raw.starts_with("20")));
    }

    void tagPlacePatterns() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            Word& w = words_[i];
            // "80331 München", "75009 Paris", "1016 DV Amsterdam": the town after a postcode.
            if (looksLikePostcode(i) && spaced(i)) {
                std::size_t k = i + 1;
                if (k < words_.size() && spaced(k) &&
                    ((words_[k].allCaps && words_[k].letters == 2) ||
                     (words_[k].hasDigit && words_[k].letters == 0 &&
                      words_[k].end - words_[k].begin <= 3))) {
                    ++k;
                }
                std::size_t taken = 0;
                // Four digits are often other numbers ("Ticket 0031 Caisse"): then only a town
                // the lists know. So are five after a word ("Invoice 20391 Acme"): a postcode
                // opens its line or follows a comma or a separator.
                const std::size_t previous = w.begin == 0
                                                 ? std::string_view::npos
                                                 : text_.find_last_not_of(" ", w.begin - 1);
                // The last byte of "·" is 0xB7.
                const bool addressPosition = w.lineStart || previous == std::string_view::npos ||
                                             text_[previous] == ',' || text_[previous] == '|' ||
                                             text_[previous] == '\xb7' ||
                                             (i > 0 && words_[i - 1].hasDigit);
                const bool fiveDigits = w.end - w.begin == 5 && addressPosition;
                while (
                    k < words_.size() && taken < 2 && usable(k) && words_[k].capitalised &&
                    !words_[k].hasDigit && !isMonthOrDay(words_[k]) && !isFunctionWord(words_[k]) &&
                    ((fiveDigits && !isFrequent(words_[k])) || (words_[k].flags & kPlaceFlags))) {
                    set(k, NameType::Place);
                    ++taken;
                    if (!spaced(k)) break;
                    ++k;
                }
                continue;
            }
            if (w.decided || w.blocked) continue;
            // "Lake Bled", "Mount Kenya", "River Thames".
            if (w.capitalised && isOneOf(w.key, kPlaceOpeners)) {
                const std::size_t last = nameAfterOpener(i, true);
                if (last > i) {
                    for (std::size_t k = i; k <= last; ++k) set(k, NameType::Place);
                    i = last;
                }
                continue;
            }
            // "rue des Martyrs", "Calle Mayor", "ul. Długa": lower case is usual for some.
            const bool lowerStreet = w.key == "rue" || w.key == "calle" || w.key == "ul" ||
                                     w.key == "avenida" || w.key == "rua" || w.key == "jalan";
            if ((w.capitalised || (w.lower && lowerStreet)) && isOneOf(w.key, kStreetOpeners)) {
                // "ul. Długa", "Av. Arequipa".
                const std::size_t last =
                    i + 1 < words_.size() && gap(i) == ". " && nameWordAfterOpener(i + 1, true)
                        ? nameAfterOpener(i + 1, true)
                        : nameAfterOpener(i, true);
                if (last > i) {
                    for (std::size_t k = i; k <= last; ++k) set(k, NameType::Place);
                    i = last;
                }
                continue;
            }
            // "Hauptstraße", "Hornsgatan", "Keizersgracht".
            if (w.capitalised && !w.allCaps && !(w.flags & kTypeFlags) && !isOrdinary(w)) {
                bool street = false;
                for (std::string_view ending : kStreetWordEndings) {
                    street =
                        street || (w.key.size() >= ending.size() + 3 && w.key.ends_with(ending));
                }
                if (street) {
                    set(i, NameType::Place);
                    continue;
                }
            }
            // "Victoria Falls", "North Shore": a capitalised run before a feature word.
            if (w.capitalised && isOneOf(w.key, kPlaceHeads) && i > 0) {
                std::size_t start = i;
                while (start > 0 && i - start < 2 && spaced(start - 1) && usable(start - 1) &&
                       shaped(words_[start - 1]) && !isMonthOrDay(words_[start - 1]) &&
                       !words_[start - 1].hasDigit && !isFunctionWord(words_[start - 1])) {
                    --start;
                }
                while (start < i && words_[start].sentenceStart && isFrequent(words_[start]) &&
                       start + 1 < i) {
                    ++start;
                }
                // "Minjun Park" is a person: a given name before a head that is also a surname.
                const bool person = i - start == 1 && (words_[start].flags & kLexGiven) &&
                                    !isOrdinary(words_[start]) && (w.flags & kNameFlags);
                if (start < i && !person &&
                    !(words_[start].sentenceStart && isFrequent(words_[start]) &&
                      !(words_[start].flags & kTypeFlags))) {
                    for (std::size_t k = start; k <= i; ++k) set(k, NameType::Place);
                }
                continue;
            }
        }
    }

    // "Co." or "Co" before another legal form ("Co. Ltd", "& Co KG"), never "Co-founder".
    bool coCloses(std::size_t i) const {
        const Word& co = words_[i];
        if (co.allCaps) return false;
        if (i + 1 >= words_.size()) return true;
        const std::string_view g = gap(i);
        if (g.starts_with(".")) return true;
        return !g.starts_with("-") && isOneOf(words_[i + 1].key, kLegalForms);
    }

    // "Trinity College Dublin", "Cleveland Clinic Abu Dhabi": a place right after a body's head
    // word names its seat, as part of the name; not after an airline ("British Airways London to
    // Paris") nor before an airport or a station ("Hilton Amsterdam Airport").
    std::size_t placeClosingName(std::size_t h) {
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

    // A capitalised run that ends in a legal form or an organisation's head word; "X of Y".
    void tagOrganisationStructure() {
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
                    if (isOneOf(key, kLegalForms) || key == "na") {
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
            if (head.lower && !lowerLine && headEnd == h) continue;
            const bool legal = (isOneOf(headKey, kLegalForms) || headKey == "na") &&
                               (!lowerLine || isOneOf(headKey, kLowerLegalForms)) &&
                               (headKey != "as" || headEnd > h ||
                                (head.allCaps && h > 0 && !words_[h - 1].allCaps)) &&
                               (headKey != "co" || coCloses(headEnd));
            // "Technical University of Munich" is left to the "of" rule below.
            const bool followedByOf =
                h + 1 < words_.size() && words_[h + 1].key == "of" && isOneOf(headKey, kOrgHeadsOf);
            const bool orgHead =
                headEnd == h && !head.lower && isOneOf(headKey, kOrgHeads) && !followedByOf;
            if (legal || orgHead) {
                if (head.decided && head.type != NameType::Organisation) continue;
                std::size_t start = h;
                while (start > 0 && h - start < 4 && joined(start - 1)) {
                    const Word& w = words_[start - 1];
                    if (lowerLine) {
                        if (w.blocked || w.hasDigit || isFunctionWord(w) || isFrequent(w) ||
                            h - start >= 2) {
                            break;
                        }
                        --start;
                        continue;
                    }
                    if (w.blocked || w.hasDigit || !shaped(w) || isMonthOrDay(w) || isTitle(w))
                        break;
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
                    while (named < h && isOrdinary(words_[named]) &&
                           !(words_[named].flags & (kPlaceFlags | kOrgFlags)) &&
                           words_[named].type == NameType::None) {
                        ++named;
                    }
                    if (named < h) start = named;
                }
                // "Science Museum" keeps its first word, as the name has no other.
                while (start + 1 < h && words_[start].sentenceStart && isFrequent(words_[start]) &&
                       !(words_[start].flags & kTypeFlags) &&
                       words_[start].type == NameType::None) {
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
                if (!legal && isOneOf(headKey, kWeakOrgHeads)) {
                    // Capitals alone do not make a name of common words: job titles and
                    // headings are written so too ("Social Media Lead").
                    bool named = false;
                    for (std::size_t k = start; k < h; ++k) {
                        named = named || (!isFunctionWord(words_[k]) &&
                                          (!isOrdinary(words_[k]) ||
                                           (words_[k].flags & (kPlaceFlags | kOrgFlags)) != 0));
                    }
                    if (!named) continue;
                }
                if (start < h || afterCommaOrg) {
                    for (std::size_t k = start; k <= headEnd; ++k) set(k, NameType::Organisation);
                    h = headEnd;
                    if (orgHead) h = placeClosingName(h);
                    continue;
                }
            }
            if (isOneOf(head.key, kOrgHeadsOf) && !head.decided && h + 2 < words_.size() &&
                spaced(h) && words_[h + 1].key == "of") {
                std::size_t nameStart = h + 2;
                if (words_[nameStart].key == "the" && spaced(h + 1) &&
                    nameStart + 1 < words_.size()) {
                    ++nameStart;
                }
                std::size_t last = nameStart;
                if (!spaced(nameStart - 1) || !usable(nameStart) || !shaped(words_[nameStart]) ||
                    words_[nameStart].hasDigit) {
                    continue;
                }
                while (last + 1 < words_.size() && last - nameStart < 2 && spaced(last) &&
                       usable(last + 1) && words_[last + 1].capitalised &&
                       !words_[last + 1].hasDigit) {
                    ++last;
                }
                std::size_t start = h;
                while (start > 0 && h - start < 3 && spaced(start - 1) && usable(start - 1) &&
                       words_[start - 1].capitalised && !words_[start - 1].sentenceStart) {
                    --start;
                }
                for (std::size_t k = start; k <= last; ++k) set(k, NameType::Organisation);
                h = last;
            }
        }
    }

    // "742 Evergreen Terrace, Springfield": the street and the places after it.
    void tagStreetAddresses() {
        for (std::size_t s = 1; s < words_.size(); ++s) {
            const Word& suffix = words_[s];
            if (suffix.decided || !suffix.capitalised || !isOneOf(suffix.key, kStreetSuffixes))
                continue;
            std::size_t start = s;
            while (start > 0 && s - start < 3 && spaced(start - 1) && usable(start - 1) &&
                   words_[start - 1].capitalised) {
                --start;
            }
            if (start == s) continue;
            const Word* number = start > 0 && spaced(start - 1) ? &words_[start - 1] : nullptr;
            const bool numbered = number != nullptr && number->begin < number->end &&
                                  std::isdigit(static_cast<unsigned char>(text_[number->begin]));
            // "Queen Street", "Moi Avenue": a street without its number, if the suffix names
            // nothing else.
            if (!numbered && isOneOf(suffix.key, kWeakStreetSuffixes)) continue;
            for (std::size_t k = start; k <= s; ++k) set(k, NameType::Place);
            // Town, region and postcode follow on the same line: after a house number or a
            // comma ("Kirkstall Road, Leeds"), not in "Wall Street Journal".
            if (!numbered && !(s + 1 < words_.size() && gap(s).starts_with(","))) continue;
            std::size_t k = s;
            std::size_t taken = 0;
            while (k + 1 < words_.size() && taken < 5 && commaOrSpaced(k)) {
                ++k;
                Word& w = words_[k];
                if (w.hasDigit) continue;
                if (w.blocked || !shaped(w) || (w.decided && w.type != NameType::Place)) break;
                set(k, NameType::Place);
                ++taken;
            }
            s = k;
        }
    }

    void tagPaperOwners() {
        for (std::size_t c = 2; c < words_.size(); ++c) {
            if (!isOneOf(words_[c].key, kPersonalPapers)) continue;
            const std::size_t a = c - 2;
            if (!words_[a].lineStart || words_[a].line != words_[c].line || !spaced(a) ||
                !spaced(a + 1)) {
                continue;
            }
            const auto nameLike = [&](const Word& w) {
                return !w.decided && !w.blocked && !w.hasDigit && !w.camel && w.letters >= 2 &&
                       !isFunctionWord(w) && !isMonthOrDay(w) && !isTitle(w) &&
                       !isOneOf(w.key, kOrgHeads) && !isOneOf(w.key, kLegalForms) &&
                       (!isOrdinary(w) || (w.flags & (kLexGiven | kLexSurname))) &&
                       (!(w.flags & (kPlaceFlags | kOrgFlags)) || (w.flags & kNameFlags));
            };
            const Word& first = words_[a];
            const Word& second = words_[a + 1];
            const bool sameShape =
                (first.capitalised && !first.allCaps && second.capitalised && !second.allCaps) ||
                (first.lower && second.lower && lines_[first.line].lowercase);
            if (sameShape && nameLike(first) && nameLike(second)) {
                set(a, NameType::Person);
                set(a + 1, NameType::Person);
            }
        }
    }

    // Up to three name words after position `from`; the first one that is an ordinary word
    // must at least be a known given name.
    void tagNameAfter(std::size_t from) {
        std::size_t k = from;
        std::size_t taken = 0;
        while (k < words_.size() && taken < 3) {
            const Word& w = words_[k];
            // "Dhr. Pieter de Vries".
            if (taken > 0 && w.lower && isParticle(k) && usable(k) && spaced(k) && usable(k + 1) &&
                words_[k + 1].capitalised && !isFrequent(words_[k + 1])) {
                set(k, NameType::Person);
                ++k;
                continue;
            }
            if (!usable(k) || !shaped(w) || isMonthOrDay(w) || isTitle(w) || w.camel) break;
            if (w.letters == 1) {
                // An initial: "John F. Kennedy".
                if (taken == 0 || k + 1 >= words_.size() ||
                    gap(k).find('.') == std::string_view::npos)
                    break;
            } else if (isOrdinary(w)) {
                const std::uint16_t needed = taken == 0 ? std::uint16_t{kLexGiven} : kNameFlags;
                if (!(w.flags & needed)) break;
            } else if ((w.flags & kLexKnownOrganisation) ||
                       ((w.flags & kLexMajorPlace) && !(w.flags & kNameFlags))) {
                break;
            }
            set(k, NameType::Person);
            ++taken;
            if (k + 1 >= words_.size()) break;
            const std::string_view g = gap(k);
            const bool next = spaced(k) || (w.letters == 1 && (g == ". " || g == "."));
            if (!next) break;
            ++k;
        }
    }

    void tagAfterTitlesAndSignOffs() {
        for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
            const Word& w = words_[i];
            if (w.blocked || !shaped(w)) continue;
            const std::string_view g = gap(i);
            if (isTitle(w) || (isOneOf(w.key, kGreetings) && w.sentenceStart)) {
                std::size_t k = i + 1;
                if (hasNewline(g) || g.size() > 3 ||
                    g.find_first_not_of(" .") != std::string_view::npos)
                    continue;
                while (k + 1 < words_.size() && isTitle(words_[k]) &&
                       gap(k).find('\n') == std::string_view::npos && gap(k).size() <= 2) {
                    ++k;
                }
                tagNameAfter(k);
            } else if (isOneOf(w.key, kSignOffs) &&
                       (g.find(',') != std::string_view::npos ||
                        g.find('\n') != std::string_view::npos) &&
                       g.find_first_not_of(" ,!\r\n") == std::string_view::npos) {
                tagNameAfter(i + 1);
            }
        }
    }

    // A given name, then more given names, initials or a surname: "Maria Santos", "ahmed khan".
    void tagPersonPairs() {
        for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
            const Word& first = words_[i];
            if (!usable(i) || first.camel || isFunctionWord(first)) continue;
            // A name of the untyped list counts as a given name before a surname, or before
            // another such name when neither is anything else ("Tariq Mahmood").
            const std::uint16_t otherKinds = kWordFlags | kPlaceFlags | kOrgFlags;
            // Family name first, as East Asian names and forms write them: "Tanaka Haruto".
            const bool surnameFirst = (first.flags & kLexSurname) && !isOrdinary(first) &&
                                      i + 1 < words_.size() && (words_[i + 1].flags & kLexGiven) &&
                                      !isOrdinary(words_[i + 1]) &&
                                      !(words_[i + 1].flags & (kPlaceFlags | kOrgFlags));
            const bool givenLike =
                surnameFirst || (first.flags & kLexGiven) ||
                ((first.flags & kLexPersonName) && !isOrdinary(first) && i + 1 < words_.size() &&
                 ((words_[i + 1].flags & kLexSurname) ||
                  ((words_[i + 1].flags & kLexPersonName) && !(first.flags & otherKinds) &&
                   !(words_[i + 1].flags & otherKinds))));
            if (!givenLike) {
                // An unknown given name before a known surname: "Thabo Nkosi", "Giorgos
                // Papadopoulos".
                if (first.flags == 0 && first.capitalised && !first.allCaps && first.letters >= 3 &&
                    spaced(i) && usable(i + 1) && words_[i + 1].capitalised &&
                    !words_[i + 1].allCaps && !isMonthOrDay(words_[i + 1]) &&
                    !isFunctionWord(words_[i + 1]) &&
                    (words_[i + 1].flags & (kLexSurname | kLexPersonName)) &&
                    !(words_[i + 1].flags & (kWordFlags | kOrgFlags | kLexMajorPlace))) {
                    set(i, NameType::Person);
                    set(i + 1, NameType::Person);
                    ++i;
                }
                continue;
            }
            const bool lowerPair = first.lower && lines_[first.line].lowercase;
            if (!first.capitalised && !lowerPair && !first.allCaps) continue;
            // "peter" is also a verb, "grace" and "bill" are common words: a lower-case given
            // name that is a word needs a surname after it that is none.
            if (lowerPair && isOrdinary(first) &&
                (isFrequent(first) || i + 1 >= words_.size() ||
                 !(words_[i + 1].flags & kLexSurname) || isOrdinary(words_[i + 1]))) {
                continue;
            }
            std::size_t last = i;
            while (last + 1 < words_.size() && last - i < 3 && usable(last + 1)) {
                const Word& current = words_[last];
                const Word& next = words_[last + 1];
                const std::string_view g = gap(last);
                const bool initial = current.letters == 1 && current.capitalised &&
                                     (g == ". " || g == ".") && last > i;
                if (!spaced(last) && !initial) break;
                // "Pieter de Vries", "Saeed bin Hamad": particles inside a name.
                if (!lowerPair && next.lower && isParticle(last + 1) && spaced(last + 1) &&
                    last + 2 < words_.size() && usable(last + 2) && words_[last + 2].capitalised &&
                    !words_[last + 2].allCaps && !isFrequent(words_[last + 2]) &&
                    !words_[last + 2].hasDigit) {
                    last += 2;
                    continue;
                }
                if (next.camel || isMonthOrDay(next) || isTitle(next) || next.letters == 0 ||
                    isFunctionWord(next)) {
                    break;
                }
                if (lowerPair) {
                    if (!next.lower || isFrequent(next) || !(next.flags & kNameFlags)) break;
                    if (isOrdinary(next) && !(next.flags & kLexSurname)) break;
                } else {
                    if (!shaped(next) || (first.allCaps != next.allCaps)) break;
                    if (next.letters == 1) {
                        if (last + 2 >= words_.size() ||
                            gap(last + 1).find('.') == std::string_view::npos)
                            break;
                    } else if (isOrdinary(next)) {
                        if (!(next.flags & (kLexSurname | kLexPersonName))) break;
                    } else if (!(next.flags & kNameFlags) &&
                               (next.flags & (kLexMajorPlace | kLexKnownOrganisation))) {
                        break;
                    } else if (isOneOf(next.key, kOrgHeads) || isOneOf(next.key, kLegalForms)) {
                        break;
                    }
                }
                ++last;
            }
            while (last > i && words_[last].letters == 1) --last;  // never end on an initial
            if (last == i || modelAfter(last)) continue;
            if (isMonthOrDay(first) && !(words_[i + 1].flags & kLexSurname)) continue;
            // "Kenya Power": a country before a common word names no person.
            if ((first.flags & kLexCountry) && isOrdinary(words_[i + 1]) &&
                !(words_[i + 1].flags & kLexSurname)) {
                continue;
            }
            // An ordinary word opening a sentence is a name only before a real surname.
            if (isOrdinary(first) && first.sentenceStart && lines_[first.line].headline &&
                isOrdinary(words_[last]) && !(words_[last].flags & kLexSurname)) {
                continue;
            }
            // A common word before a word no list knows opens a foreign phrase as often as a
            // name ("Gentile Cliente", "Winter Tyres").
            if (isFrequent(first) && first.sentenceStart && last == i + 1 &&
                !(words_[last].flags & kTypeFlags) && !isOrdinary(words_[last])) {
                continue;
            }
            // A run of three or more ordinary words is a title, not a name: "Summer Holiday Ideas".
            bool allOrdinary = true;
            for (std::size_t k = i; k <= last; ++k)
                allOrdinary = allOrdinary && isOrdinary(words_[k]);
            if (allOrdinary && last - i >= 2) continue;
            for (std::size_t k = i; k <= last; ++k) set(k, NameType::Person);
            i = last;
        }
    }

    void tagPlaceContext() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const Word& w = words_[i];
            if (!usable(i) || !w.capitalised || isMonthOrDay(w) || w.letters < 2) continue;
            // A word no list knows, written as a name: a district, a small town.
            const auto unknownName = [&](const Word& x) {
                return x.capitalised && !x.allCaps && !x.camel && !x.hasDigit && x.letters >= 4 &&
                       !(x.flags & kTypeFlags) && !isOrdinary(x);
            };
            // "Reading Berkshire", "Nice, France", "Shinjuku, Tokyo": a place next to a larger
            // one.
            if (((w.flags & kPlaceFlags) || (unknownName(w) && !spaced(i))) &&
                i + 1 < words_.size() && commaOrSpaced(i) &&
                (usable(i + 1) || words_[i + 1].type == NameType::Place) &&
                words_[i + 1].capitalised && (words_[i + 1].flags & kLexMajorPlace) &&
                !isOrdinary(words_[i + 1])) {
                set(i, NameType::Place);
                set(i + 1, NameType::Place);
                continue;
            }
            // "Berlin Kreuzberg", "Zürich Oerlikon": a city, then its district, where an address
            // puts it: at the end of a line or before a comma (not "Munich Oktoberfest budget").
            if ((w.flags & kLexMajorPlace) && !isOrdinary(w) && spaced(i) && usable(i + 1) &&
                unknownName(words_[i + 1])) {
                const bool last =
                    i + 2 >= words_.size() || hasNewline(gap(i + 1)) || gap(i + 1).starts_with(",");
                if (last) {
                    set(i, NameType::Place);
                    set(i + 1, NameType::Place);
                    ++i;
                    continue;
                }
            }
            // "Reading station", "Nice airport".
            if ((w.flags & kPlaceFlags) && spaced(i) &&
                (words_[i + 1].key == "station" || words_[i + 1].key == "airport" ||
                 words_[i + 1].key == "hbf")) {
                set(i, NameType::Place);
                if (words_[i + 1].capitalised && usable(i + 1)) {
                    set(i + 1, NameType::Place);
                    // "Amsterdam Airport Schiphol".
                    if (spaced(i + 1) && usable(i + 2) && words_[i + 2].capitalised &&
                        !isOrdinary(words_[i + 2])) {
                        set(i + 2, NameType::Place);
                    }
                }
                continue;
            }
            if (i == 0 || !spaced(i - 1)) continue;
            const Word& previous = words_[i - 1];
            if (!previous.lower || !isOneOf(previous.key, kPlacePrepositions)) continue;
            if (w.flags & kLexKnownOrganisation) continue;
            if (w.flags & kPlaceFlags) {
                set(i, NameType::Place);
            } else if (!(w.flags & kTypeFlags) && !isOrdinary(w) && !w.camel && !w.allCaps &&
                       w.letters >= 4 && previous.key == "in") {
                set(i, NameType::Place);
            }
        }
        // "Amsterdam Airport Schiphol"; "Denver, CO".
        for (std::size_t i = 1; i < words_.size(); ++i) {
            Word& w = words_[i];
            const Word& previous = words_[i - 1];
            const bool placeBefore = previous.type == NameType::Place ||
                                     (!previous.decided && previous.capitalised &&
                                      (previous.flags & kLexMajorPlace) && !isOrdinary(previous));
            if (w.decided || !placeBefore) continue;
            if ((w.key == "airport" || w.key == "station") && w.capitalised && spaced(i - 1)) {
                set(i - 1, NameType::Place);
                set(i, NameType::Place);
                if (i + 1 < words_.size() && spaced(i) && usable(i + 1) &&
                    words_[i + 1].capitalised && !isOrdinary(words_[i + 1])) {
                    set(i + 1, NameType::Place);
                }
            } else if (w.allCaps && w.letters == 2 && (gap(i - 1) == ", " || gap(i - 1) == ",")) {
                const std::string_view raw = text_.substr(w.begin, w.end - w.begin);
                if (isOneOf(raw, kStateCodes)) set(i, NameType::Place);
            }
        }
    }

    // A product model after a brand or a name: "Jordan 1", "Pixel 8", "Galaxy S24".
    bool modelAfter(std::size_t i) const {
        if (!spaced(i)) return false;
        const Word& next = words_[i + 1];
        if (!next.hasDigit) return false;
        const std::string_view raw = text_.substr(next.begin, next.end - next.begin);
        if (raw.size() > 4) return false;
        if (raw.size() == 4 && raw.find_first_not_of("0123456789") == std::string_view::npos)
            return false;  // a year
        return next.letters > 0 || raw.size() <= 2;
    }

    void tagSingleWords() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            Word& w = words_[i];
            if (w.decided || !(w.flags & kTypeFlags) || w.letters < 2) continue;
            if (isMonthOrDay(w) || isTitle(w) || isFunctionWord(w) || isOneOf(w.key, kNeverAlone) ||
                isOneOf(w.key, kLegalForms) || isOneOf(w.key, kOrgHeads)) {
                continue;
            }
            const Line& line = lines_[w.line];
            const bool known = (w.flags & kLexKnownOrganisation) != 0;
            // A model number after a brand or a name ("Jordan 1"), but a postcode after a town
            // ("Leeds LS4").
            const bool placeOnly = (w.flags & kPlaceFlags) && !(w.flags & kNameFlags);
            if (!known && !placeOnly && modelAfter(i)) continue;
            // Countries are places wherever they stand, unless a model number follows them
            // ("Jordan 1 Retro").
            if ((w.flags & kLexCountry) && !w.lower && !w.camel && !known && !modelAfter(i)) {
                set(i, NameType::Place);
                continue;
            }
            if (w.lower) {
                // All-lower-case text such as a file name: only names that are no English word.
                if (!line.lowercase || isOrdinary(w) || w.key.size() < 4) continue;
                if (!(w.flags & (kLexMajorPlace | kLexKnownOrganisation))) {
                    // A given name alone: "amina school report".
                    if ((w.flags & kLexGiven) && !(w.flags & (kPlaceFlags | kOrgFlags)) &&
                        !modelAfter(i)) {
                        set(i, NameType::Person);
                    }
                    continue;
                }
            } else if (w.camel) {
                if (!known) continue;
            } else if (w.allCaps && w.letters <= 4) {
                // Short capitals are mostly abbreviations ("IBAN", "SWIFT"); trust only
                // well-known names.
                if (!known || isOrdinary(w)) continue;
            } else if (w.allCaps && !known && !(w.flags & (kNameFlags | kPlaceFlags))) {
                // Brand lists hold words that are written in capitals as plain terms ("README").
                continue;
            } else if (isOrdinary(w)) {
                const bool uninformative = w.sentenceStart || line.headline || w.allCaps;
                if (uninformative && !(known && !isFrequent(w))) continue;
            }
            NameType type = NameType::None;
            if (known) {
                type = NameType::Organisation;
                // "Shoprite Nigeria", "Carrefour Maroc": a company's arm in a country.
                if (spaced(i) && usable(i + 1) && words_[i + 1].capitalised &&
                    (words_[i + 1].flags & kLexCountry)) {
                    set(i + 1, NameType::Organisation);
                }
            } else if (w.flags & kLexMajorPlace) {
                type = NameType::Place;
            } else if (w.flags & kLexOrganisation) {
                type = NameType::Organisation;
            } else if (w.flags & (kLexGiven | kLexSurname)) {
                if (modelAfter(i)) continue;
                type = NameType::Person;
            } else if (w.flags & kLexPersonName) {
                // Names only the untyped people list holds are too often something else alone,
                // unless a small place of the same name makes a name likely.
                if (!(w.flags & kLexPlace)) continue;
                type = NameType::Person;
            } else if (w.flags & kLexPlace) {
                type = NameType::Place;
            }
            set(i, type);
        }
    }

    std::string_view text_;
    std::vector<Word> words_;
    std::vector<Line> lines_;
};

}  // namespace

std::vector<NameToken> tagNames(std::string_view text) { return Tagger(text).run(); }

}  // namespace names
