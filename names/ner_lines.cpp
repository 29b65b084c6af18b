/*
 * Marks what holds for each line of a tokenized document before the name rules run: line numbers,
 * sentence starts, headline and lower-case lines, code lines and code-like chunks, hyphenated
 * identifiers, CSV columns, "Label: value" fields and chat speakers. LineMarker works on the
 * document's words and lines through DocumentPass and keeps nothing between calls, so each step
 * hands its results on in Word and Line fields. markLines runs before tagNames looks words up in
 * the lexicon. markDocumentStructure runs after that look-up, because its hyphen, speaker and
 * label tests read each word's lexicon flags.
 */
#include "names/ner_lines.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "names/ner_lexicon.h"

namespace names::tagger {

namespace {

// Labels of form fields and CSV columns whose values are names of one kind. Folded, the words
// of the label joined by one space.
struct FieldLabel {
    // A fixed char array keeps the table constexpr with no pointers. A label must fit in 23 bytes
    // plus its terminator, and the bytes after it are zero, which fieldKindIn uses to test that
    // the lengths are equal.
    char label[24];
    FieldKind kind;
};
struct WideFieldLabel {
    // Wider than FieldLabel because Cyrillic, Greek and Arabic letters take two bytes in UTF-8 and
    // CJK and Hangul take three, so a label of eleven Cyrillic letters needs 23 bytes.
    char label[28];
    FieldKind kind;
};
// One-letter aliases keep the table rows short. People marks labels over lists of people
// ("attendees", "cc"). Role marks a person named by their part ("tenant", "signed by"). Thing
// marks properties whose values markThing blocks.
constexpr FieldKind kP = FieldKind::Person;
constexpr FieldKind kM = FieldKind::People;
constexpr FieldKind kR = FieldKind::Role;
constexpr FieldKind kO = FieldKind::Organisation;
constexpr FieldKind kL = FieldKind::Place;
constexpr FieldKind kA = FieldKind::Address;
constexpr FieldKind kT = FieldKind::Thing;
// Searched from the top by fieldKindIn, and the first row that matches decides. A row matches only
// the whole folded label that markLabel or a CSV header builds from word keys joined by one space,
// so each row must be written folded, without accents and in lower case.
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
                                       {"permanent address", kA},
                                       // People a form or a ticket names by their part.
                                       {"client", kR},
                                       {"card holder", kR},
                                       {"cardholder", kR},
                                       {"policy holder", kR},
                                       {"policyholder", kR},
                                       {"insured", kR},
                                       {"driver", kR},
                                       {"guardian", kR},
                                       {"parent", kR},
                                       {"witness", kR},
                                       {"prepared by", kR},
                                       {"approved by", kR},
                                       {"submitted by", kR},
                                       {"requested by", kR},
                                       {"assigned to", kR},
                                       {"assignee", kR},
                                       {"reporter", kR},
                                       {"requester", kR},
                                       {"reviewer", kR},
                                       {"organiser", kR},
                                       {"organizer", kR},
                                       {"host", kR},
                                       {"chair", kR},
                                       {"teacher", kR},
                                       {"doctor", kR},
                                       {"agent", kR},
                                       {"mieter", kR},
                                       {"vermieter", kR},
                                       {"inquilino", kR},
                                       {"arrendador", kR},
                                       {"huurder", kR},
                                       {"verhuurder", kR},
                                       {"attendees", kM},
                                       {"attendee list", kM},
                                       {"participants", kM},
                                       {"present", kM},
                                       {"apologies", kM},
                                       {"absent", kM},
                                       {"guests", kM},
                                       {"members", kM},
                                       {"team members", kM},
                                       {"cc", kM},
                                       {"teilnehmende", kM},
                                       {"anwesend", kM},
                                       {"participants presents", kM},
                                       {"presents", kM},
                                       {"asistentes", kM},
                                       {"aanwezig", kM},
                                       {"deelnemers", kM},
                                       {"property address", kA},
                                       {"premises", kA},
                                       // Bodies.
                                       {"provider", kO},
                                       {"service provider", kO},
                                       {"lender", kO},
                                       {"store", kO},
                                       {"shop", kO},
                                       {"retailer", kO},
                                       {"manufacturer", kO},
                                       {"courier", kO},
                                       {"hospital", kO},
                                       {"clinic", kO},
                                       {"agency", kO},
                                       {"sponsor", kO},
                                       {"arbetsgivare", kO},
                                       {"arbeidsgiver", kO},
                                       {"arbejdsgiver", kO},
                                       {"pracodawca", kO},
                                       {"empleador", kO},
                                       {"empregador", kO},
                                       {"datore di lavoro", kO},
                                       {"werkgever naam", kO},
                                       {"isveren", kO},
                                       {"tyonantaja", kO},
                                       {"zaklad pracy", kO},
                                       {"banque", kO},
                                       {"banco", kO},
                                       {"assureur", kO},
                                       {"aseguradora", kO},
                                       {"verzekeraar", kO},
                                       {"mutuelle", kO},
                                       {"escuela", kO},
                                       {"school name", kO},
                                       // Places.
                                       {"location", kL},
                                       {"residence", kL},
                                       {"place of residence", kL},
                                       {"hometown", kL},
                                       {"home town", kL},
                                       {"city of birth", kL},
                                       {"town of birth", kL},
                                       {"luogo di nascita", kL},
                                       {"local de nascimento", kL},
                                       {"miejsce urodzenia", kL},
                                       {"dogum yeri", kL},
                                       {"fodelseort", kL},
                                       {"fodested", kL},
                                       {"lieu", kL},
                                       {"lugar", kL},
                                       {"localite", kL},
                                       {"gemeinde", kL},
                                       {"comune", kL},
                                       {"poblacion", kL},
                                       {"woonplaats kind", kL},
                                       {"origin", kL},
                                       {"departure city", kL},
                                       {"arrival city", kL},
                                       {"ort datum", kL},
                                       // More languages: Portuguese, Albanian, Swahili, Indonesian,
                                       // Turkish, Czech and Polish.
                                       {"sobrenome", kP},
                                       {"apelido", kP},
                                       {"nome proprio", kP},
                                       {"emri", kP},
                                       {"mbiemri", kP},
                                       {"jina", kP},
                                       {"jina kamili", kP},
                                       {"nama", kP},
                                       {"nama lengkap", kP},
                                       {"nama siswa", kP},
                                       {"adi soyadi", kP},
                                       {"jmeno a prijmeni", kP},
                                       {"imiona", kP},
                                       {"morada", kA},
                                       {"alamat", kA},
                                       {"adresa", kA},
                                       {"adres zamieszkania", kA},
                                       {"miasto", kL},
                                       // Parts of a town, in the address columns of delivery,
                                       // club and customer lists.
                                       {"suburb", kL},
                                       {"area", kL},
                                       {"zone", kL},
                                       {"district", kL},
                                       {"neighbourhood", kL},
                                       {"neighborhood", kL},
                                       {"barangay", kL},
                                       {"lungsod", kL},
                                       {"kecamatan", kL},
                                       {"kelurahan", kL},
                                       {"kabupaten", kL},
                                       {"bairro", kL},
                                       {"barrio", kL},
                                       {"colonia", kL},
                                       {"wijk", kL},
                                       {"stadtteil", kL},
                                       {"quartier", kL},
                                       {"miejscowosc", kL},
                                       {"obec", kL},
                                       {"mesto", kL},
                                       {"qyteti", kL},
                                       {"kota", kL},
                                       {"commune", kL},
                                       {"localidade", kL},
                                       {"wojewodztwo", kL},
                                       {"kraj", kL},
                                       {"negara", kL},
                                       // Where a firm sits, a person lives or works, and the
                                       // village, island or area of a form, in the languages of
                                       // the forms: "Sitz: Makati", "Lokasyon: Cabanatuan",
                                       // "Place of work: Wilyabrup", "Ceantar: Corca Dhuibhne".
                                       {"sitz", kL},
                                       {"firmensitz", kL},
                                       {"sede", kL},
                                       {"sede legale", kL},
                                       {"siege", kL},
                                       {"siege social", kL},
                                       {"zetel", kL},
                                       {"village", kL},
                                       {"desa", kL},
                                       {"banjar", kL},
                                       {"island", kL},
                                       {"lokasyon", kL},
                                       {"lokasi", kL},
                                       {"lokalizacja", kL},
                                       {"locality", kL},
                                       {"comuna", kL},
                                       {"distrito", kL},
                                       {"provinsi", kL},
                                       {"ceantar", kL},
                                       {"ardal", kL},
                                       {"venue", kL},
                                       {"place of work", kL},
                                       {"work location", kL},
                                       {"job location", kL},
                                       {"lieu de travail", kL},
                                       {"arbeitsort", kL},
                                       {"lugar de trabajo", kL},
                                       {"luogo di lavoro", kL},
                                       {"ish joyi", kL},
                                       {"kaupunki", kL},
                                       {"paikkakunta", kL},
                                       {"linn", kL},
                                       {"pilseta", kL},
                                       {"miestas", kL},
                                       {"grad", kL},
                                       {"mjesto", kL},
                                       {"postort", kL},
                                       {"poststed", kL},
                                       {"wohnsitz", kA},
                                       {"adresse fiscale", kA},
                                       {"aadress", kA},
                                       {"osoite", kA},
                                       {"adrese", kA},
                                       {"adresas", kA},
                                       {"naslov", kA},
                                       {"heimilisfang", kA},
                                       {"seoladh", kA},
                                       {"cyfeiriad", kA},
                                       {"dieythynsi", kA},
                                       {"manzil", kA},
                                       {"klub", kO},
                                       {"zamestnavatel", kO},
                                       {"perusahaan", kO},
                                       {"mwajiri", kO},
                                       {"azienda", kO},
                                       {"sirket", kO},
                                       // Who a service is bought from ("Car hire: Britz").
                                       {"car hire", kO},
                                       {"car rental", kO},
                                       {"hire company", kO},
                                       {"rental company", kO},
                                       {"tour operator", kO},
                                       {"energy supplier", kO},
                                       {"electricity supplier", kO},
                                       {"gas supplier", kO},
                                       {"internet provider", kO},
                                       {"broadband provider", kO},
                                       {"mobile provider", kO},
                                       {"estate agent", kO},
                                       {"letting agent", kO},
                                       {"removal company", kO},
                                       {"catering", kO},
                                       {"caterer", kO},
                                       {"datore di lavoro", kO},
                                       {"werkgever naam", kO},
                                       // Bodies that a form or a table names in more languages: who
                                       // sells, supplies, employs, insures, banks or teaches.
                                       {"firm", kO},
                                       {"company name", kO},
                                       {"supplier name", kO},
                                       {"brand", kO},
                                       {"charity", kO},
                                       {"funder", kO},
                                       {"exhibitor", kO},
                                       {"affiliation", kO},
                                       {"outlet", kO},
                                       {"biller", kO},
                                       {"operator", kO},
                                       {"church", kO},
                                       {"restaurant", kO},
                                       {"fournisseur", kO},
                                       {"proveedor", kO},
                                       {"fornecedor", kO},
                                       {"fornitore", kO},
                                       {"leverancier", kO},
                                       {"lieferant", kO},
                                       {"leverantor", kO},
                                       {"leverandor", kO},
                                       {"toimittaja", kO},
                                       {"tarnija", kO},
                                       {"piegadatajs", kO},
                                       {"tiekejas", kO},
                                       {"szallito", kO},
                                       {"dostawca", kO},
                                       {"dodavatel", kO},
                                       {"dobavitelj", kO},
                                       {"dobavljac", kO},
                                       {"furnizor", kO},
                                       {"prodejce", kO},
                                       {"elado", kO},
                                       {"saljare", kO},
                                       {"angajator", kO},
                                       {"poslodavac", kO},
                                       {"munkaltato", kO},
                                       {"tooandja", kO},
                                       {"delodajalec", kO},
                                       {"darba devejs", kO},
                                       {"darbdavys", kO},
                                       {"cyflogwr", kO},
                                       {"entidade patronal", kO},
                                       {"cong ty", kO},
                                       {"syarikat", kO},
                                       {"spolecnost", kO},
                                       {"tvrtka", kO},
                                       {"ceg", kO},
                                       {"yritys", kO},
                                       {"ettevote", kO},
                                       {"uznemums", kO},
                                       {"imone", kO},
                                       {"podjetje", kO},
                                       {"selskap", kO},
                                       {"foretag", kO},
                                       {"virksomhed", kO},
                                       {"societa", kO},
                                       {"compania", kO},
                                       {"companhia", kO},
                                       {"banka", kO},
                                       {"pank", kO},
                                       {"banc", kO},
                                       {"bankas", kO},
                                       {"skola", kO},
                                       {"skole", kO},
                                       {"kool", kO},
                                       {"scoil", kO},
                                       {"iskola", kO},
                                       {"szkola", kO},
                                       {"koulu", kO},
                                       {"clinique", kO},
                                       {"klinik", kO},
                                       {"klinika", kO},
                                       {"versicherer", kO},
                                       {"ubezpieczyciel", kO},
                                       {"pojistovna", kO},
                                       {"asigurator", kO},
                                       {"einrichtung", kO},
                                       {"etablissement", kO},
                                       // Properties: their values are no names.
                                       {"occupation", kT},
                                       {"profession", kT},
                                       {"job title", kT},
                                       {"position", kT},
                                       {"role", kT},
                                       {"beruf", kT},
                                       {"berufsbezeichnung", kT},
                                       {"tatigkeit", kT},
                                       {"beroep", kT},
                                       {"functie", kT},
                                       {"ocupacion", kT},
                                       {"profesion", kT},
                                       {"puesto", kT},
                                       {"metier", kT},
                                       {"poste", kT},
                                       {"fonction", kT},
                                       {"professione", kT},
                                       {"nationality", kT},
                                       {"nationalite", kT},
                                       {"staatsangehorigkeit", kT},
                                       {"nationalitat", kT},
                                       {"nacionalidad", kT},
                                       {"nationaliteit", kT},
                                       {"nazionalita", kT},
                                       {"language", kT},
                                       {"languages", kT},
                                       {"sprache", kT},
                                       {"sprachen", kT},
                                       {"langue", kT},
                                       {"langues", kT},
                                       {"idioma", kT},
                                       {"idiomas", kT},
                                       {"taal", kT},
                                       {"talen", kT},
                                       {"lingua", kT},
                                       {"skills", kT},
                                       {"kenntnisse", kT},
                                       {"competences", kT},
                                       {"colour", kT},
                                       {"color", kT},
                                       {"farbe", kT},
                                       {"couleur", kT},
                                       {"kleur", kT},
                                       {"colore", kT},
                                       {"size", kT},
                                       {"grosse", kT},
                                       {"taille", kT},
                                       {"talla", kT},
                                       {"maat", kT},
                                       {"material", kT},
                                       {"materiaal", kT},
                                       {"status", kT},
                                       {"statut", kT},
                                       {"category", kT},
                                       {"kategorie", kT},
                                       {"categorie", kT},
                                       {"categoria", kT},
                                       {"genre", kT},
                                       {"gender", kT},
                                       {"sex", kT},
                                       {"geschlecht", kT},
                                       {"sexe", kT},
                                       {"sexo", kT},
                                       {"geslacht", kT},
                                       {"marital status", kT},
                                       {"familienstand", kT},
                                       {"etat civil", kT},
                                       {"estado civil", kT},
                                       {"burgerlijke staat", kT},
                                       {"department", kT},
                                       {"dept", kT},
                                       {"abteilung", kT},
                                       {"afdeling", kT},
                                       {"plan", kT},
                                       {"tier", kT},
                                       {"religion", kT},
                                       {"blood group", kT},
                                       {"blood type", kT},
                                       {"currency", kT},
                                       {"wahrung", kT},
                                       {"devise", kT},
                                       {"moneda", kT},
                                       {"valuta", kT},
                                       {"payment method", kT},
                                       {"zahlungsart", kT},
                                       {"mode de paiement", kT},
                                       {"forma de pago", kT},
                                       {"betaalwijze", kT},
                                       {"fuel", kT},
                                       {"priority", kT},
                                       {"frequency", kT},
                                       {"format", kT},
                                       {"type", kT},
                                       {"ocupacao", kT},
                                       {"profissao", kT},
                                       {"zawod", kT},
                                       {"stanowisko", kT},
                                       {"povolani", kT},
                                       {"meslek", kT},
                                       {"bolum", kT},
                                       {"pekerjaan", kT},
                                       {"jabatan", kT},
                                       {"kazi", kT},
                                       {"funcao", kT},
                                       {"stack", kT},
                                       {"tech stack", kT},
                                       {"tools", kT},
                                       {"technologies", kT},
                                       {"frameworks", kT},
                                       {"cargo", kT},
                                       // The properties of goods in listings and orders of
                                       // other languages: colour, size, condition, style.
                                       {"style", kT},
                                       {"condition", kT},
                                       {"zustand", kT},
                                       {"farve", kT},
                                       {"farge", kT},
                                       {"farg", kT},
                                       {"storrelse", kT},
                                       {"storlek", kT},
                                       {"tilstand", kT},
                                       {"skick", kT},
                                       {"vari", kT},
                                       {"koko", kT},
                                       {"kunto", kT},
                                       {"varv", kT},
                                       {"suurus", kT},
                                       {"krasa", kT},
                                       {"spalva", kT},
                                       {"dydis", kT},
                                       {"szin", kT},
                                       {"meret", kT},
                                       {"allapot", kT},
                                       {"kolor", kT},
                                       {"rozmiar", kT},
                                       {"barva", kT},
                                       {"velikost", kT},
                                       {"boja", kT},
                                       {"velicina", kT},
                                       {"culoare", kT},
                                       {"marime", kT},
                                       {"taglia", kT},
                                       {"cor", kT},
                                       {"tamanho", kT},
                                       {"renk", kT},
                                       {"beden", kT},
                                       {"warna", kT},
                                       {"ukuran", kT},
                                       {"kulay", kT}};

// Labels of Russian, Ukrainian, Greek, Japanese, Chinese, Korean and Arabic forms, in a table of
// their own: wider entries, searched only for a label that opens with a letter beyond ASCII, so
// that a run on Latin text touches no more of the program than before.
constexpr WideFieldLabel kOtherScriptLabels[] = {
    {"фамилия", kP},     {"имя", kP},      {"отчество", kP},      {"фио", kP},
    {"прізвище", kP},    {"імя", kP},      {"город", kL},         {"місто", kL},
    {"страна", kL},      {"адрес", kA},    {"адреса", kA},        {"место работы", kO},
    {"организация", kO}, {"компания", kO}, {"ονοματεπωνυμο", kP}, {"ονομα", kP},
    {"επωνυμο", kP},     {"πολη", kL},     {"διευθυνση", kA},     {"εταιρεια", kO},
    {"επαγγελμα", kT},   {"氏名", kP},     {"名前", kP},          {"姓名", kP},
    {"名字", kP},        {"住所", kA},     {"地址", kA},          {"城市", kL},
    {"勤務先", kO},      {"会社名", kO},   {"公司", kO},          {"单位", kO},
    {"工作单位", kO},    {"이름", kP},     {"성명", kP},          {"주소", kA},
    {"회사", kO},        {"직장", kO},     {"الاسم", kP},         {"المدينة", kL},
    {"العنوان", kA},     {"الشركة", kO}};

// Declares no fields of its own. markLines and markDocumentStructure each build a fresh marker
// over the same Document, so anything one step leaves for a later one travels in Word::line,
// blocked, decided, field, fieldId and speaker and in Line::code, headline and lowercase.
class LineMarker : DocumentPass {
   public:
    explicit LineMarker(Document& document) : DocumentPass(document) {}

    // Words must be in text order and must not overlap: each word's gap is the text from the
    // previous word's end to its own begin. The first loop gives out line numbers and sentence
    // starts. The second loop rates each line for the headline and lowercase flags.
    void markLinesAndSentences() {
        std::size_t line = 0;
        std::size_t scanned = 0;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            Word& w = words_[i];
            const std::string_view before = text_.substr(scanned, w.begin - scanned);
            // Only newlines in the gaps are counted, so a run of blank lines raises the line
            // number by several and leaves numbers that no word carries.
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
                // words_[i - 1] always exists here, because word 0 takes the lineStart branch.
                // When a gap holds none of these marks, sentenceStart is left as the word already
                // had it.
                const Word& previous = words_[i - 1];
                // "Dr. Osei" and "John F. Kennedy" go on; "version 2.1. As" starts anew.
                w.sentenceStart = previous.letters != 1 && !isTitle(previous);
            }
            // The next gap starts at this word's end, so every byte between words is looked at
            // once for newlines and stops.
            scanned = w.end;
        }
        // One Line for each number up to the last word's line; text lines after the last word get
        // none, which markBlocked and markDocumentStructure check before indexing. With no words,
        // a single empty Line is made.
        lines_.assign(line + 1, Line{});
        std::vector<std::size_t> total(line + 1, 0);
        std::vector<std::size_t> capitals(line + 1, 0);
        // Per line: 1 when a word has capitals, 2 when one is in lower case.
        std::vector<std::uint8_t> cases(line + 1, 0);
        // Small joining words are left out of the headline counts. For "Bank of England", "of" is
        // skipped and total is 2; if both other words pass shaped(), capitals is 2, 20 >= 12, and
        // the line is a headline.
        static constexpr char kSmallWords[][5] = {"of", "and", "the", "to",   "in", "for", "a",
                                                  "an", "at",  "on",  "with", "de", "y",   "von"};
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const Word& w = words_[i];
            // A camera's or a scanner's prefix in capitals before its number ("IMG 3318 valle
            // d'aosta", "DSC_0042") and a short model name inside ("ikea MALM dresser") leave a
            // file name lower case; a log level or an abbreviation opening the line ("TODO fix
            // login for jordan") does not.
            const bool opensLine = i == 0 || words_[i - 1].line != w.line;
            const bool shortCaps =
                w.allCaps && w.letters <= 4 &&
                (!opensLine || (i + 1 < words_.size() && words_[i + 1].line == w.line &&
                                words_[i + 1].hasDigit && words_[i + 1].letters == 0));
            // Short all-caps words inside a line never set bit 1, so "ikea MALM dresser" stays
            // lower case.
            if (!w.lower && !shortCaps) cases[w.line] |= 1;
            // A word with no letters sets neither bit through this line, so digits do not make a
            // line lower case on their own.
            if (w.lower && w.letters > 0) cases[w.line] |= 2;
            // Words with no letters, with digits, or in kSmallWords still set the case bits above
            // but are left out of the headline ratio.
            if (w.letters == 0 || w.hasDigit || isOneOf(w.key, kSmallWords)) continue;
            ++total[w.line];
            if (shaped(w)) ++capitals[w.line];
        }
        for (std::size_t l = 0; l <= line; ++l) {
            // At least two shaped words, and at least 60 percent of the counted words. With 3 of 5
            // words shaped, 30 >= 30 and the line is a headline; with 2 of 4, 20 < 24 and it is
            // not.
            lines_[l].headline = capitals[l] >= 2 && capitals[l] * 10 >= total[l] * 6;
            // Exactly 2: some word is in lower case and none but the shortCaps ones has capitals.
            // tagNames reads this flag to skip lexicon look-ups, and markHyphenatedIdentifiers
            // reads it to choose its lines.
            lines_[l].lowercase = cases[l] == 2;
        }
    }

    // A blank or empty line is never code. Trailing blanks and a carriage return are cut first, so
    // lines with Windows endings still meet the ";" and "{" tests. Any line that holds " = ",
    // "==", "=>", "->" or "::" counts as code, whatever its other words.
    static bool looksLikeCode(std::string_view line) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) return false;
        line.remove_prefix(first);
        while (!line.empty() &&
               (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        // Each entry needs room for its terminator, which is why the rows are 11 bytes: "namespace
        // " takes ten.
        static constexpr char kCodeStarts[][11] = {
            "import ",  "def ",      "#include", "return ",    "const ", "let ",
            "var ",     "function ", "package ", "func ",      "fn ",    "public ",
            "private ", "static ",   "using ",   "namespace ", "@",      "//",
            "/*",       "}",         "#!",       "class "};
        for (std::string_view start : kCodeStarts) {
            if (line.starts_with(start)) return true;
        }
        // "from" opens many sentences, so it marks code only together with " import " later on the
        // line.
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
        // Counts the bytes of each run between dots. "S.r.l." gives runs 1, 1, 1 and an empty run
        // at the end, so it is true. "etc." has a run of 3 and is false. "U.S.A" ends in a run of
        // 1 and is true. A chunk with no dot is false.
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

    // "MENSAH/KWAME": a family name and given names in capitals, as tickets and passports
    // print them. Paths are rarely written in capitals.
    static bool isSlashedName(std::string_view chunk) {
        // When the slash is found, it needs at least two bytes before it and two after:
        // "MENSAH/KWAME" has its slash at 6 of 12 bytes and passes, "A/B" fails. Every other byte
        // must be A to Z, a hyphen, an apostrophe or a byte of a non-ASCII letter, so a second
        // slash fails.
        const std::size_t slash = chunk.find('/');
        if (slash < 2 || slash + 3 > chunk.size()) return false;
        for (std::size_t k = 0; k < chunk.size(); ++k) {
            const auto c = static_cast<unsigned char>(chunk[k]);
            if (k != slash && !(c >= 'A' && c <= 'Z') && c < 0x80 && c != '-' && c != '\'') {
                return false;
            }
        }
        return true;
    }

    // "<Dmitri>": a speaker in a chat log, not a markup tag (those are lower case).
    static bool isBracketedName(std::string_view chunk) {
        // At least three bytes between the brackets, the first an ASCII capital and the rest
        // letters or non-ASCII bytes: "<Dmitri>" passes, "<div>" fails on its lower-case initial
        // and "<Bo>" is too short.
        if (chunk.size() < 5 || chunk.front() != '<' || chunk.back() != '>') return false;
        const auto initial = static_cast<unsigned char>(chunk[1]);
        if (!(initial >= 'A' && initial <= 'Z')) return false;
        for (std::size_t k = 2; k + 1 < chunk.size(); ++k) {
            const auto c = static_cast<unsigned char>(chunk[k]);
            if (!std::isalpha(c) && c < 0x80) return false;
        }
        return true;
    }

    // The three name shapes are tested first, because each holds a character ('.', '/', '<' or
    // '>') that the tests below would count as code.
    static bool isCodeChunk(std::string_view chunk) {
        if (isDottedAbbreviation(chunk) || isSlashedName(chunk) || isBracketedName(chunk))
            return false;
        // Any of these characters anywhere in the chunk makes it code: emails, paths, snake_case,
        // assignments, markup, shell variables.
        if (chunk.find_first_of("@/\\_=<>{}[]|`$") != std::string_view::npos) return true;
        if (chunk.find("://") != std::string_view::npos || chunk.starts_with("www.")) return true;
        // Positions run from 1 to size - 2, so neither the first nor the last byte is tested. A
        // sentence's final dot ("Accra.") and an opening bracket ("(Ghana") are never code.
        // "print(" and "file.txt" are code, while "Dr.Osei" is not, because a capital follows the
        // dot.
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
    // A comment is text too ("// Thanks to Mei-Ling Chou", "# owner: Kofi Mensah"), from its
    // mark to the line's end; and the values of an SQL insert are single-quoted
    // ("VALUES (7, 'Ngozi', 'Eze')").
    void addStringLiterals(std::size_t lineStart, std::size_t lineEnd,
                           std::vector<std::pair<std::size_t, std::size_t>>& literals) const {
        // Appends [begin, end) ranges to `literals`, and the ranges of every code line pile up in
        // the one vector. The comment range starts after the mark and its space (two bytes for "#
        // ", three for "// " and "-- ") and runs to lineEnd, taking in any carriage return.
        const std::string_view line = text_.substr(lineStart, lineEnd - lineStart);
        std::size_t codeEnd = lineEnd;
        // Stops at k + 2 < size, so a mark in the last two bytes of the line is not found and a
        // comment needs at least one byte after its space. "# " and "-- " count only at the line
        // start or after a blank. "// " does not count right after a colon.
        for (std::size_t k = 0; k + 2 < line.size(); ++k) {
            const bool atSpace = k == 0 || line[k - 1] == ' ' || line[k - 1] == '\t';
            const bool slashes = line.substr(k, 3) == "// " && (k == 0 || line[k - 1] != ':');
            const bool hash = line.substr(k, 2) == "# " && atSpace;
            const bool dashes = line.substr(k, 3) == "-- " && atSpace;
            if (slashes || hash || dashes) {
                // The quote scan below stops at codeEnd, so quotes inside a comment are not paired
                // as literals.
                codeEnd = lineStart + k;
                literals.emplace_back(codeEnd + (hash ? 2 : 3), lineEnd);
                break;
            }
        }
        bool sqlValues = false;
        // The whole line is searched, comment included, and only "VALUES" or "values" count:
        // "Values" leaves single quotes unread.
        for (std::size_t k = 0; k + 6 <= line.size() && !sqlValues; ++k) {
            sqlValues = (line[k] == 'V' || line[k] == 'v') &&
                        (line.substr(k, 6) == "VALUES" || line.substr(k, 6) == "values");
        }
        // Quotes are paired left to right. A quote whose partner lies past codeEnd (perhaps on a
        // later line, since the search runs on the whole text) or is missing ends the scan, and
        // later quotes on the line give nothing.
        for (std::size_t k = lineStart; k < codeEnd; ++k) {
            const char quote = text_[k];
            if (quote != '"' && !(sqlValues && quote == '\'')) continue;
            const std::size_t close = text_.find(quote, k + 1);
            if (close == std::string_view::npos || close >= codeEnd) break;
            literals.emplace_back(k + 1, close);
            // The loop's ++k then starts the next search one byte past the closing quote.
            k = close;
        }
    }

    // Needs lines_ from markLinesAndSentences. Lines are split here at every '\n', the same way
    // newlines were counted there, so lineIndex matches Word::line. The first phase sets
    // Line::code and gathers literals; the second walks comma- and space-separated chunks and
    // blocks words.
    void markBlocked() {
        // Code lines: nothing on them is a name, except in their string literals
        // (name="Ngozi Okafor").
        std::vector<std::pair<std::size_t, std::size_t>> literals;
        std::size_t lineStart = 0;
        std::size_t lineIndex = 0;
        // `<=` visits the part after a final newline too; the loop ends when lineStart reaches
        // size + 1.
        while (lineStart <= text_.size()) {
            std::size_t lineEnd = text_.find('\n', lineStart);
            if (lineEnd == std::string_view::npos) lineEnd = text_.size();
            // Text lines after the last word's line have no Line and are neither rated nor
            // searched for literals.
            if (lineIndex < lines_.size()) {
                lines_[lineIndex].code =
                    looksLikeCode(text_.substr(lineStart, lineEnd - lineStart));
                if (lines_[lineIndex].code) addStringLiterals(lineStart, lineEnd, literals);
            }
            ++lineIndex;
            lineStart = lineEnd + 1;
        }
        // Returns the first gathered range that holds `at`. It is a linear search, so the cost
        // grows as words times literals.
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
        // Each word belongs to the chunk in which it begins. Commas split chunks as white space
        // does, so each CSV cell is tested alone.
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
                // Inside a literal only the chunk's part within the literal is tested. For
                // name="Ngozi, the chunk holds '=' and '"' but its part in the literal is "Ngozi",
                // which is not code, so the word stays open. "name" begins before the literal and
                // is blocked by its code line.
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

    // Exact match only. The label must be non-empty and shorter than the field, share the first
    // byte, have the row's terminator right at label.size(), which the zero fill makes an
    // equal-length test, and then match byte for byte. "first" against the "first name" row finds
    // ' ' at index 5 and fails.
    template <typename Label, std::size_t N>
    static FieldKind fieldKindIn(std::string_view label, const Label (&labels)[N]) {
        for (const Label& f : labels) {
            if (!label.empty() && label.size() < sizeof f.label && f.label[0] == label[0] &&
                f.label[label.size()] == '\0' &&
                std::memcmp(f.label, label.data(), label.size()) == 0) {
                return f.kind;
            }
        }
        return FieldKind::None;
    }

    static FieldKind fieldKindOf(std::string_view label) {
        // Only a label whose first byte is non-ASCII reaches the wide table. Latin labels touch
        // only kFieldLabels, and a non-ASCII label missing from the wide table is still tried
        // there.
        if (!label.empty() && static_cast<unsigned char>(label[0]) >= 0x80) {
            const FieldKind kind = fieldKindIn(label, kOtherScriptLabels);
            if (kind != FieldKind::None) return kind;
        }
        return fieldKindIn(label, kFieldLabels);
    }

    // An English label ends in its head: "Preferred supplier", "Shipping carrier", "Insurance
    // company" name a body as the head alone does. Only bodies are read so, as a person's label
    // keeps its kind in the words before ("Company contact"). The caller asks whether the first
    // word is a common word: "CIH Bank: Virement de 2 000 MAD" is a sender and its message.
    static FieldKind bodyLabelKind(std::string_view label) {
        // An exact match wins. Otherwise only labels of exactly two words are read by their head,
        // since rfind and find must give the same space: "preferred supplier" finds "supplier" as
        // Organisation, "company contact" finds Role and stays None, and "shipping carrier name"
        // has two spaces and stays None.
        const FieldKind kind = fieldKindOf(label);
        if (kind != FieldKind::None) return kind;
        const std::size_t space = label.rfind(' ');
        if (space == std::string_view::npos || label.find(' ') != space) return kind;
        const FieldKind head = fieldKindIn(label.substr(space + 1), kFieldLabels);
        return head == FieldKind::Organisation ? head : kind;
    }

    // A CSV column header: the whole header, or "<kind> name" ("company_name", "contact name").
    static FieldKind columnKind(std::string_view header) {
        // Tried in turn: the whole header, then its head through bodyLabelKind, then "<x> name".
        // "vendor name" is not a row and its head "name" is Person, not Organisation, so it falls
        // through; "vendor" gives Organisation. "billing name" has an unknown first part and gives
        // Person.
        const FieldKind whole = bodyLabelKind(header);
        if (whole != FieldKind::None) return whole;
        const std::size_t space = header.rfind(' ');
        if (space == std::string_view::npos) return FieldKind::None;
        const std::string_view last = header.substr(space + 1);
        if (last != "name" && last != "names") return FieldKind::None;
        const FieldKind rest = fieldKindOf(header.substr(0, space));
        return rest == FieldKind::None ? FieldKind::Person : rest;
    }

    // A table of listed companies or of suppliers ("ticker,name,sector", "name,industry,
    // employees"): its "name" column holds companies, not people.
    static void companyColumns(const std::vector<std::string>& headers,
                               std::vector<FieldKind>& kinds) {
        // If any header is exactly one of these, every column headed exactly "name" or "names"
        // becomes Organisation, replacing the Person that columnKind gave it, so this must run
        // after columnKinds is filled. A row needs room for its terminator: "headquarters" takes
        // 13 bytes.
        static constexpr char kCompanyHeaders[][14] = {
            "ticker",    "symbol",  "sector",       "industry", "isin", "exchange",   "market cap",
            "employees", "revenue", "headquarters", "founded",  "ceo",  "vat number", "vat id"};
        bool companies = false;
        for (const std::string& header : headers)
            companies = companies || isOneOf(header, kCompanyHeaders);
        if (!companies) return;
        for (std::size_t c = 0; c < headers.size() && c < kinds.size(); ++c) {
            if (headers[c] == "name" || headers[c] == "names") kinds[c] = FieldKind::Organisation;
        }
    }

    // A double quote switches quoting on or off, so commas inside quotes are not counted: `"Smith,
    // J",Accra` gives 1. A doubled quote switches twice and changes nothing, and an unclosed quote
    // hides every later comma on the line.
    static std::size_t csvCommas(std::string_view line) {
        std::size_t commas = 0;
        bool quoted = false;
        for (const char c : line) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) ++commas;
        }
        return commas;
    }

    // "tokyo-prod", "lagos-edge-01", "berlin-office-map": in lower-case text, words joined by
    // hyphens alone, one of them digits, one letter or a word that no list knows as a name,
    // make a host, a branch or a package, never a name; names written with hyphens are names
    // of every part or known as a whole ("jean-marc", "sao-paulo"). Text with capitals needs no
    // such test: its lower-case words are never names.
    void markHyphenatedIdentifiers() {
        // Each run is the longest row of words whose gaps are exactly "-". A single word, or a run
        // whose first word's line is not lower case, is passed over. Needs the lexicon flags that
        // tagNames set before this pass.
        for (std::size_t i = 0; i < words_.size();) {
            std::size_t j = i;
            while (j + 1 < words_.size() && gap(j) == "-") ++j;
            if (j == i || !lines_[words_[i].line].lowercase) {
                i = j + 1;
                continue;
            }
            bool weak = false;
            std::string key;
            for (std::size_t k = i; k <= j; ++k) {
                const Word& w = words_[k];
                // One part with a digit, a single letter, or no kTypeFlags and no function-word
                // status is enough. Example: in "lagos-edge-01", "01" has a digit.
                weak = weak || w.hasDigit || w.letters == 1 ||
                       (!(w.flags & kTypeFlags) && !isFunctionWord(w));
                if (k > i) key += ' ';
                key += w.key;
            }
            // The parts joined by spaces are also looked up whole, so "sao-paulo" is saved by a
            // "sao paulo" entry. "lagos edge 01" has no entry, so all three words are blocked and
            // decided, which also keeps them from being labels or speakers later.
            if (weak && !(lexiconFlags(key) & kTypeFlags)) {
                for (std::size_t k = i; k <= j; ++k) {
                    words_[k].blocked = true;
                    words_[k].decided = true;
                }
            }
            i = j + 1;
        }
    }

    // CSV exports and "Label: value" forms. Header cells and labels are never names; the cells
    // and values under a label that names a kind ("Surname", "Employer", "Town") are names of
    // that kind, and a lone name before a colon opens a chat message ("Kawika: surf at noon?").
    void markDocumentStructure() {
        // Splits lines the same way markBlocked does, so index l here is Word::line.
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
        // A CSV needs a first line with two or more unquoted commas, or one comma and no space,
        // and a second line with the same count. "name,city\nAma,Kumasi" gives 2 columns; "Hello,
        // world\nFoo, bar" has a space and is not a table.
        if (lines.size() >= 2) {
            const std::size_t c0 = csvCommas(lines[0]);
            const bool header =
                c0 >= 2 || (c0 == 1 && lines[0].find(' ') == std::string_view::npos);
            if (header && csvCommas(lines[1]) == c0) columns = c0 + 1;
        }
        std::vector<FieldKind> columnKinds;
        // Field ids tell values apart: each label line uses one id, and each CSV line uses
        // `columns` ids so that cells of different rows never share one. Skipped lines use none.
        std::size_t nextField = 1;
        std::size_t w = 0;
        // Only lines that carry a Line are visited; later text lines have no words.
        for (std::size_t l = 0; l < lines.size() && l < lines_.size(); ++l) {
            const std::size_t first = w;
            while (w < words_.size() && words_[w].line == l) ++w;
            const std::size_t end = w;  // words [first, end) lie on line l
            // Wordless lines and code lines are neither rows nor labels.
            if (first == end || lines_[l].code) continue;
            // Only a line with the header's comma count is a row. Other lines, even amid the
            // table, are read as chat or label lines.
            if (columns > 0 && csvCommas(lines[l]) + 1 == columns) {
                // Cell index of each word: the commas before it on its line.
                std::vector<std::string> headers(l == 0 ? columns : 0);
                for (std::size_t k = first; k < end; ++k) {
                    // The cell index is the number of unquoted commas from the line's start to the
                    // word, so commas inside quoted cells do not move words into the next column.
                    const std::size_t cell =
                        csvCommas(text_.substr(lineBegins[l], words_[k].begin - lineBegins[l]));
                    // Header words are blocked and decided, and their keys are joined per column:
                    // "Last Name" gives "last name".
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
                        if (columnKinds[cell] == FieldKind::Thing) markThing(words_[k]);
                        // A cell of free text opens with a capital as a sentence does ("Car
                        // insurance", "Pool cleaning"): the capital says nothing of a name.
                        const bool opensCell =
                            k == first ||
                            csvCommas(text_.substr(words_[k - 1].end,
                                                   words_[k].begin - words_[k - 1].end)) > 0;
                        // Only untyped columns get this; a typed cell's first word keeps its
                        // sentenceStart.
                        if (columnKinds[cell] == FieldKind::None && opensCell) {
                            words_[k].sentenceStart = true;
                        }
                    }
                }
                // Kinds are fixed once the whole header line is read, since a header may span
                // several words.
                if (l == 0) {
                    for (const std::string& header : headers)
                        columnKinds.push_back(columnKind(header));
                    companyColumns(headers, columnKinds);
                }
                // Header and row lines alike take `columns` ids.
                nextField += columns;
                continue;
            }
            // A line is tested as a timed speaker first; if it is one, it is not also read as a
            // label.
            if (!markTimedSpeaker(first, end, lineBegins[l] + lines[l].size())) {
                markLabel(first, end, nextField);
            }
            ++nextField;
        }
    }

    // A clock time and nothing after it, from `at` to `lineEnd`: "9:14", "10:02 AM", "21:05".
    bool isTimeToLineEnd(std::size_t at, std::size_t lineEnd) const {
        // Blanks and a carriage return are cut on both ends. Then one or two digits, a colon and
        // two digits, then optionally one space and AM, PM, am or pm. "9:14" and "12:30 pm" pass;
        // "9:14:30", "9:5" and "10:02  AM" with two spaces fail.
        std::string_view rest = text_.substr(at, lineEnd - at);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r' || rest.back() == '\t'))
            rest.remove_suffix(1);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        std::size_t k = 0;
        while (k < rest.size() && k < 2 && std::isdigit(static_cast<unsigned char>(rest[k]))) ++k;
        // The tests run in order, so each index is checked against the size before it is read.
        if (k == 0 || k >= rest.size() || rest[k] != ':' || k + 3 > rest.size() ||
            !std::isdigit(static_cast<unsigned char>(rest[k + 1])) ||
            !std::isdigit(static_cast<unsigned char>(rest[k + 2]))) {
            return false;
        }
        rest.remove_prefix(k + 3);
        if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        return rest.empty() || rest == "AM" || rest == "PM" || rest == "am" || rest == "pm";
    }

    // Chat exports that put the speaker on a line of its own before the message, with the time
    // after the name ("Ngozi Adeyemi  9:14 AM", "Will 10:02 AM"), or in angle brackets
    // ("<Dmitri> anyone seen the logs?"). Agenda lines look the same ("Lunch 12:30"), so the
    // words must be names by the lists or no common words.
    bool markTimedSpeaker(std::size_t first, std::size_t end, std::size_t lineEnd) {
        // Takes up to three name-shaped words from the line's start and stops early at the first
        // word with a digit. For "Ngozi Adeyemi 9:14 AM" it stops at "9". With four name words
        // before the time, the time test starts at the fourth word and fails.
        std::size_t k = first;
        while (k < end && k - first < 3 && !words_[k].hasDigit) {
            const Word& w = words_[k];
            if (!w.capitalised || w.allCaps || w.camel || w.blocked || w.letters < 2 ||
                isFunctionWord(w) || isMonthOrDay(w) || isTitle(w) ||
                (isOrdinary(w) && !(w.flags & kLexGiven))) {
                return false;
            }
            // Name words must be split by exactly one space, so "Ngozi  Adeyemi" with two spaces
            // is not a speaker.
            if (k > first && text_.substr(words_[k - 1].end, w.begin - words_[k - 1].end) != " ")
                return false;
            ++k;
        }
        if (k == first) return false;
        // "<" right before the first word at the text start or a line's start, and ">" right after
        // the last one. The bracketed form skips the time and known-name tests. markBlocked leaves
        // such chunks open through isBracketedName, and blocked words would fail above.
        const bool bracketed =
            words_[first].begin > 0 && text_[words_[first].begin - 1] == '<' &&
            (words_[first].begin == 1 || text_[words_[first].begin - 2] == '\n') &&
            text_.substr(words_[k - 1].end, 1) == ">";
        if (!bracketed) {
            if (!isTimeToLineEnd(words_[k - 1].end, lineEnd)) return false;
            // A given name that is no large place ("Will"), or a given name and a family name
            // ("Ngozi Adeyemi"); never an unknown word alone ("Standup 9:15").
            const Word& given = words_[first];
            // "Will 10:02 AM" passes as known. "Standup 9:15" fails: no given-name flag. A first
            // word that is a given name and a major place passes only as a pair.
            const bool known = (given.flags & kLexGiven) && !(given.flags & kLexMajorPlace);
            // The second word must carry kNameFlags and none of kPlaceFlags or kOrgFlags.
            const bool pair = k - first >= 2 && (given.flags & kLexGiven) &&
                              (words_[first + 1].flags & kNameFlags) &&
                              !(words_[first + 1].flags & (kPlaceFlags | kOrgFlags));
            if (!known && !pair) return false;
        }
        for (std::size_t j = first; j < k; ++j) words_[j].speaker = true;
        return true;
    }

    // A property's value ("Colour: Rose", "Languages: German") is no name whatever the lists
    // say of its words; a country there is still a place ("Nationality: Kenya").
    static void markThing(Word& w) {
        // Words of a country stay undecided so the rules can still tag them.
        if (w.flags & kLexCountry) return;
        w.blocked = true;
        w.decided = true;
    }

    // "Label: value" at the start of a line, words [first, end) of the line.
    void markLabel(std::size_t first, std::size_t end, std::size_t fieldId) {
        // Digit-only words at the line's start are skipped: "[12:04] Kwame:" gives the words 12
        // and 04, and labelStart then points at Kwame. When any were skipped, the line counts as
        // timed.
        std::size_t k = first;
        // A chat line may start with a time: "[12:04] Kwame: ..."
        while (k < end && words_[k].hasDigit && words_[k].letters == 0) ++k;
        const std::size_t labelStart = k;
        // Looks for a colon after one of the first four words. Example: "Full name: Ama Owusu":
        // after "Full" comes a space, then "n", so the loop goes on; after "name" comes the colon,
        // and k stops there.
        for (; k < end && k - labelStart < 4; ++k) {
            const Word& w = words_[k];
            if (w.hasDigit || w.blocked || w.camel) return;
            const std::size_t after = w.end;
            const std::size_t colon = text_.find_first_not_of(' ', after);
            // One space before the colon is allowed ("Nom : Diallo"). The colon must be followed
            // by white space or the text's end, so "10:30" and "http:" never end a label.
            if (colon != std::string_view::npos && colon - after <= 1 && text_[colon] == ':' &&
                (colon + 1 >= text_.size() || text_[colon + 1] == ' ' || text_[colon + 1] == '\n' ||
                 text_[colon + 1] == '\t' || text_[colon + 1] == '\r')) {
                break;
            }
            // No word left on the line, so no colon was found and the line is no label.
            if (k + 1 >= end) return;
            const std::string_view g = gap(k);
            // Between label words only one or two bytes of space, apostrophe, slash, hyphen, dot
            // or brackets are allowed: "Date of birth", "Name/Nom", "D.O.B." can pass; a comma
            // ends the search.
            if (g.empty() || g.size() > 2 ||
                g.find_first_not_of(" '/-.()") != std::string_view::npos)
                return;
        }
        // Four words without a colon: the line is no label.
        if (k >= end || k - labelStart >= 4) return;
        std::string label;
        for (std::size_t j = labelStart; j <= k; ++j) {
            if (j > labelStart) label += ' ';
            label += words_[j].key;
        }
        // Only two-word labels whose first word isOrdinary and not all caps are read by their
        // head. "CIH Bank" has an all-caps first word and must match whole.
        const FieldKind kind =
            k == labelStart + 1 && isOrdinary(words_[labelStart]) && !words_[labelStart].allCaps
                ? bodyLabelKind(label)
                : fieldKindOf(label);
        Word& head = words_[labelStart];
        // A chat line: a time, then a name ("[12:04] Kwame: ..."), or a given name and a message
        // that reads on in lower case ("Leilani: too crowded"). A foreign label with a lower-case
        // value ("Ocupación: comerciante") looks the same, so only known given names count there.
        const bool timed = labelStart > first;
        // The value opens in lower case with no digit, as a chat message does.
        const bool message = k + 1 < end && words_[k + 1].lower && !words_[k + 1].hasDigit;
        // A single-word speaker. After a time it may be any given name or a word that is not
        // ordinary ("[12:04] Kwame:"). Without a time it must be a known, not frequent given name
        // followed by a lower-case message. It returns before the blocking below, so the name
        // stays open.
        if (k == labelStart && kind == FieldKind::None && head.capitalised && !head.allCaps &&
            head.letters >= 2 &&
            ((timed && ((head.flags & kLexGiven) || !isOrdinary(head))) ||
             (message && (head.flags & kLexGiven) && !isFrequent(head)))) {
            head.speaker = true;
            return;
        }
        // A speaker's full name ("Emre Koç: Yarın …", a known given name and a word no list
        // knows as a common word) or a hyphenated given name after a time ("[10:10] Joon-ho:").
        if (k == labelStart + 1 && kind == FieldKind::None && head.capitalised && !head.allCaps &&
            head.letters >= 2) {
            // Reached only for two-word labels with no kind whose first word is capitalised, not
            // all caps, with at least two letters.
            const Word& second = words_[k];
            // No time is needed here, but both words must look like a name: the first a known, not
            // frequent given name and not a title, the second capitalised, not ordinary and not a
            // function word.
            const bool fullName = gap(labelStart) == " " && second.capitalised && !second.allCaps &&
                                  second.letters >= 2 && (head.flags & kLexGiven) &&
                                  !isFrequent(head) && !isTitle(head) && !isOrdinary(second) &&
                                  !isFunctionWord(second);
            // A hyphenated given name splits into two words with a "-" gap; after a time that is
            // enough.
            const bool hyphenated = timed && gap(labelStart) == "-" && second.letters >= 2;
            // After a chat's time stamp two capitalised words before the colon are the sender,
            // whatever region the name comes from ("[18/02/2025, 12:44] Uche Ibe: ..."): a known
            // given name may go with a surname that is also a word ("Halima Said"); otherwise
            // neither word may be a word, a country or a brand ("[09:00] Vodafone Ghana: ...").
            const auto unnamed = [](const Word& w) {
                // "Vodafone Ghana" fails: Ghana is a country. A word with organisation flags
                // passes only if it also has a personal-name flag.
                return !isOrdinary(w) && !(w.flags & (kLexCountry | kLexMajorPlace)) &&
                       (!(w.flags & (kLexOrganisation | kLexKnownOrganisation)) ||
                        (w.flags & (kLexGiven | kLexSurname | kLexPersonName)));
            };
            // After a time, a known given name takes any capitalised second word ("Halima Said").
            // Otherwise both words must pass unnamed and neither may be frequent.
            const bool timedName = timed && gap(labelStart) == " " && second.capitalised &&
                                   !second.allCaps && second.letters >= 2 && !isFrequent(head) &&
                                   !isTitle(head) && !isFunctionWord(second) &&
                                   ((head.flags & kLexGiven) ||
                                    (unnamed(head) && unnamed(second) && !isFrequent(second)));
            if (fullName || hyphenated || timedName) {
                head.speaker = true;
                words_[k].speaker = true;
                return;
            }
        }
        // Words after the first must read as a label ("Full name", "Bill To"), not a name.
        if (kind == FieldKind::None) {
            // A later label word that is not lower case, not a function word, longer than three
            // letters and not ordinary makes the line no label, and nothing is blocked. "Bill To:"
            // passes, as "To" has only two letters.
            for (std::size_t j = labelStart + 1; j <= k; ++j) {
                const Word& w = words_[j];
                if (!w.lower && !isFunctionWord(w) && w.letters > 3 && !isOrdinary(w)) return;
            }
        }
        // Label words are blocked even when the label names no kind ("Notes: ..."); their values
        // are then left as they are.
        for (std::size_t j = labelStart; j <= k; ++j) {
            words_[j].blocked = true;
            words_[j].decided = true;
        }
        if (kind == FieldKind::None) return;
        // Every word after the colon up to the line's end takes the kind and the line's field id.
        for (std::size_t j = k + 1; j < end; ++j) {
            words_[j].field = kind;
            words_[j].fieldId = fieldId;
            if (kind == FieldKind::Thing) markThing(words_[j]);
        }
    }
};

}  // namespace

// markLinesAndSentences must run first: it builds lines_, which markBlocked then marks as code.
void markLines(Document& document) {
    LineMarker marker(document);
    marker.markLinesAndSentences();
    marker.markBlocked();
}

// Runs after the lexicon flags are set. Hyphenated identifiers are blocked first, so
// markTimedSpeaker and markLabel, which both refuse blocked words, never take them as speakers or
// labels. markDocumentStructure also reads the Line::code flags that markLines set.
void markDocumentStructure(Document& document) {
    LineMarker marker(document);
    marker.markHyphenatedIdentifiers();
    marker.markDocumentStructure();
}

}  // namespace names::tagger
