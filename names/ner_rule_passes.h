#pragma once
#include <cstddef>
#include <cstdint>

#include "names/ner_lines.h"

// The rule passes as one class whose passes live in several files: organisations
// (ner_rules_orgs.cpp), places (ner_rules_places.cpp), persons (ner_rules_persons.cpp), scripts
// without capitals (ner_rules_scripts.cpp) and the
// rest (ner_rules.cpp: known phrases, labelled fields, single words, and the helpers the others
// share). Only the rule files include this header.
namespace names::tagger {

class Rules : DocumentPass {
   public:
    explicit Rules(Document& document) : DocumentPass(document) {}

    // Each pass decides words the earlier ones left.
    void run();

   private:
    // Phrases, fields, single words and shared helpers (ner_rules.cpp).
    // The values of labelled fields and CSV columns of a known kind.
    void tagFields();
    void tagField(std::size_t a, std::size_t b, FieldKind kind);
    NameType phraseType(std::uint16_t flags) const;
    // Known names of several words, longest first.
    void tagPhrases();
    bool isParticle(std::size_t i) const;
    // A name word after an opener: capitalised, not a common word unless a list knows it as a
    // name ("Gemeente Utrecht", but not "Hotel Booking"). Streets and natural features are named
    // with common words too ("Calle Mayor", "Mount Pleasant").
    bool nameWordAfterOpener(std::size_t i, bool commonWords = false) const;
    // The end of the name after an opener at `h`: particles and up to three name words.
    static bool compoundOpener(const Word& w);
    std::size_t nameAfterOpener(std::size_t h, bool commonWords = false) const;
    bool spacedOrApostrophe(std::size_t i) const;
    // A product model after a brand or a name: "Jordan 1", "Pixel 8", "Galaxy S24".
    bool modelAfter(std::size_t i) const;
    void tagSingleWords();
    void tagNationalBranches();
    // Names that no list holds, told by their shape and their neighbours: the ending of a
    // town's or a firm's name, a known place beside it ("Hyderabad and Kharkapur").
    void tagUnknownNames();
    // A name found once is the same name wherever else the text mentions it, when no list
    // knows the word ("Veltrasoft asked for a refund" after "Invoice from Veltrasoft Ltd").
    void tagOtherMentions();
    // "Hollins & Pratt", "Okoro & Adebayo": two surnames joined by an ampersand name a firm;
    // two given names a couple ("Anna & Tom"), ordinary words a thing ("Fish & Chips").
    void tagAmpersandFirms();

    // Organisations (ner_rules_orgs.cpp).
    // Names in scripts without capitals (ner_rules_scripts.cpp).
    void tagCaselessWords();

    void tagOrganisationOpeners();
    // The end of a Romance body's name that closes with "de" and a known place, from the end
    // `last` of its name so far; `last` where none closes it.
    std::size_t romanceSeatAfter(std::size_t last) const;
    // The end of the name of the person a body is named after, right after its opener at `h`;
    // `h` where none follows.
    std::size_t namesakeAfterOpener(std::size_t h) const;
    // Bodies of other languages named by their kind: "Apteka pod Orłem", "Debreceni Egyetem",
    // "Základní škola Komenského", "Công ty TNHH Sao Mai", "Rigshospitalet".
    void tagBodiesByKind();
    bool namedCompound(std::size_t k) const;
    void tagLowerCaseBodies();
    // "Co." or "Co" before another legal form ("Co. Ltd", "& Co KG"), never "Co-founder".
    bool coCloses(std::size_t i) const;
    // "Royal", "National", "Federal": common words that, capitalised before a body's head
    // word, are part of its name ("Royal Ontario Museum", "National Gallery Singapore").
    bool namesBody(std::size_t i) const;
    // "Sultan", "Imam", "Bishop": a ruler's or a cleric's rank before the name of the holder a
    // body is named after ("Sultan Qaboos University").
    bool namesakeRank(std::size_t i) const;
    bool possessive(std::size_t i) const;
    // "Trinity College Dublin", "Cleveland Clinic Abu Dhabi": a place right after a body's head
    // word names its seat, as part of the name; not after an airline ("British Airways London to
    // Paris") nor before an airport or a station ("Hilton Amsterdam Airport").
    std::size_t placeClosingName(std::size_t h);
    // The last word of a body's fields joined by "and" after its "of" ("University of Science
    // and Technology"); `last` where none follow.
    std::size_t fieldsJoinedByAnd(std::size_t last, bool lowerLine) const;
    // A capitalised run that ends in a legal form or an organisation's head word; "X of Y".
    void tagOrganisationStructure();
    // The place that opens the name of a body named by its kind and "of": "Tver Oblast
    // Ministry of Education".
    void tagSeatsBeforeBodies();
    // A town and a team's word: "Edmonton Oilers", "Kwara United".
    void tagTeams();
    // A club's abbreviation after its town's or its own name: "Hammarby IF", "Harlow AC".
    void tagClubAbbreviations();
    // A body the lists know before its national company's country: "Orange Polska".
    void tagBodiesOfCountries();
    // "Receipt" over "Monoprix", "Kvitto" over "ICA Gruppen AB": the line under the title of a
    // bill or a statement names its issuer, a business whether or not a list knows it. The
    // line must be that name alone, up to a comma or a separator ("Bunnings Warehouse,
    // Alexandria NSW 2015"); a town after the name is the branch ("Starbucks Seattle").
    void tagIssuer();
    // A display name that spells its e-mail address's domain: "Kafe Umoja <hi@kafeumoja.com>".
    void tagMailDomainOwners();
    // The letterhead above the paper's title: "Hardware Haven" over "Tax invoice 2231".
    void tagIssuerAbove();
    // A word that opens a clause before its paper or service, within a few lower-case words:
    // "dewa bill al quoz", "Banerjee: CESC bill paid", "Posti – lähetys", "Bolt ride receipt".
    void tagIssuerBeforePaper();
    // A mail's sender that is one name no list knows as a person's: "From: Rightmove",
    // "From: Grab Support <help@grab.com>".
    void tagMailSenders();
    // A run of name words from `from`, capitalised and no common words, up to three: the body
    // that a context names. Words the lists know as places or persons end it unless they stand
    // inside the run ("Lagos Business School" is left to the head word rule).
    std::size_t bodyRunAfter(std::size_t from) const;
    // Bodies named by what is said of them: "Data Analyst role at Northwind", "worked at
    // Kibanda", "your Revolut account".
    void tagBodiesByContext();
    // A CSV column whose cells other rules found to be bodies holds bodies: the cells that no
    // rule decided, capitalised words alone, are bodies too ("Payee" over "Keells Super",
    // "Cargills", "Odel").
    // The column of each word of a CSV export (the unquoted commas before it on its line);
    // nothing when the text is none.
    std::vector<std::size_t> csvColumns() const;
    void tagBodyColumns();

    // Places (ner_rules_places.cpp).
    // A house number, a postcode: digits, at most one letter group ("4B", "BS1").
    bool looksLikePostcode(std::size_t i) const;
    void tagPlacePatterns();
    // The town after a street and its house number: "Via Roma 3, Cividale".
    void tagTownAfterStreet();
    // "742 Evergreen Terrace, Springfield": the street and the places after it.
    void tagStreetAddresses();
    // The parts of an address's line: "Nationwide House, Pipers Way, Swindon".
    void tagAddressLines();
    // The flat, the unit, the plot or the post box that opens an address: "Flat 3B, ...".
    void tagAddressUnits();
    // A place that a rule found or the lists know, not a given name.
    bool knownPlace(std::size_t k) const;
    // Whether a place or a postcode follows from `from` within `lines` lines more.
    bool placeFollows(std::size_t from, std::size_t lines) const;
    // A street named by a name alone before its house number: "Masarykova 14 Třebíč".
    void tagNumberedStreets();
    // A file name's line: all lower case, or a camera's prefix before lower-case words.
    bool fileNameLine(std::size_t i) const;
    // Places in a file name: "loch lomond", "kplc token receipt kitengela".
    void tagFileNamePlaces();
    // A place's quoted value in code: "WHERE city = 'Leeuwarden'".
    void tagCodeValuePlaces();
    // A station's word after its town: "Praha hl.n.", "Przemyśl Główny".
    void tagStationsAfterTowns();
    // A state's code after its town: "Richmond BC", "Kedron QLD 4031".
    void tagRegionCodes();
    void tagPlaceContext();
    // The stops of a route ("Alice Springs → Uluru", "Day 1: Cusco – Ollantaytambo").
    void tagRouteStops();
    // A route written with dashes on a line of words `a` to `b` ("Oviedo – León").
    void tagDashedRoute(std::size_t a, std::size_t b);
    // A lower-case file name that closes with a town: "wedding photos oban".
    bool closesFileName(std::size_t i) const;
    // Whether a place's value opens with a building's name: "Observatory Community Hall".
    bool namesBuilding(std::size_t a, std::size_t b) const;
    // The branch's district or town after a shop's name: "K-MARKET KALLIO 9,85".
    void tagBranchTowns();
    // A district after its town: "Andheri West", "Johar Town".
    void tagDistrictHeads();
    // "Black Forest cake", "Manila envelope": a place before a word of goods names a thing.
    void untagPlacesNamingThings();

    // Persons (ner_rules_persons.cpp).
    void tagPaperOwners();
    // Up to three name words after position `from`; the first one that is an ordinary word
    // must at least be a known given name.
    void tagNameAfter(std::size_t from);
    void tagAfterTitlesAndSignOffs();
    // "OKONKWO/CHIDI MR", "MENSAH/KWAME EMEKA MS": a ticket's passenger, family name first.
    void tagSlashedNames();
    // "Nguyen Thi Mai", "Le Van Hung": a Vietnamese family name, a middle name of the few that
    // most names carry, and the given name, whatever the lists say of each word ("Mai" is also
    // a month, "Le" an article).
    void tagVietnameseNames();
    // A given name, then more given names, initials or a surname: "Maria Santos", "ahmed khan".
    void tagPersonPairs();
    void tagInitials();
    void tagNamesInBodies();
    void tagPlacesTakenForPersons();
    // Places that the pairs' pass took into a name: "Vila Madalena", "Sofia Lindqvist Umeå".
    void tagPlacesAfterPersons();
    void blockSalutations();
    void untagListItems();
    void untagCodeRows();
    // Ordinary words of other languages that the lists hold as names: "Luz", "Neto", "Karta".
    void untagForeignWords();
    // A person's word alone in a CSV column of things: "Kama" among "Kohuke" and "Rukkileib".
    void untagThingColumns();
    // Pets: "Hund Bello", "Max (Labrador)", a lone name in a vet's bill.
    void untagPets();
    // Feasts: "Día de Reyes", "Durga Puja", "Canada Day".
    void untagFeasts();
    // A car's model after its maker: "Škoda Octavia", "Kia Sorento".
    void untagCarModels();
    // A given name that is also a word, listed among people ("Kofi, Ama and Yaw").
    void tagListedGivenNames();
    std::size_t listedPersonBeside(std::size_t k, int step) const;
    bool gaelicParticle(std::size_t i) const;
    // "Md. Saiful Islam", "Ma. Cristina Lualhati", "Mohd Rizal": a given name written short.
    bool shortGivenName(std::size_t i) const;
};

}  // namespace names::tagger
