#include "names/ner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "names/ner_lexicon.h"
#include "names/ner_text.h"

namespace {

char letter(names::NameType type) {
    switch (type) {
        case names::NameType::Person:
            return 'P';
        case names::NameType::Organisation:
            return 'O';
        case names::NameType::Place:
            return 'L';
        case names::NameType::None:
            break;
    }
    return '-';
}

// The tagged words of `text` as "word/P word/O word/L", in text order.
std::string taggedWords(std::string_view text) {
    std::string out;
    for (const names::NameToken& token : names::tagNames(text)) {
        if (token.type == names::NameType::None) continue;
        if (!out.empty()) out += ' ';
        out += std::string(text.substr(token.begin, token.end - token.begin)) + '/' +
               letter(token.type);
    }
    return out;
}

struct TagCase {
    std::string_view text;
    std::string_view expected;
};

std::ostream& operator<<(std::ostream& os, const TagCase& c) { return os << c.text; }

class NameTaggerRules : public testing::TestWithParam<TagCase> {};

TEST_P(NameTaggerRules, TagsTheExpectedWords) {
    EXPECT_EQ(taggedWords(GetParam().text), GetParam().expected) << "text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    CodeAddressesAndIdentifiers, NameTaggerRules,
    testing::Values(TagCase{"from flask import Flask, jsonify", ""},
                    TagCase{"app = Flask(__name__)", ""},
                    TagCase{"write to maria.santos@example.com today", ""},
                    TagCase{"see https://www.london.example.com/Paris for details", ""},
                    TagCase{"saved in /home/maria/Berlin/notes.txt", ""},
                    TagCase{"DATABASE_URL and os.environ.get", ""},
                    TagCase{"Fixed crash in ImageLoader when the URL is empty", ""},
                    TagCase{"const Sydney = require('sydney');", ""},
                    TagCase{"kubectl get pods -n tokyo-prod", ""},
                    TagCase{"deploy to lagos-edge-01 failed", ""},
                    TagCase{"git push origin berlin-office-map", ""},
                    TagCase{"sao-paulo office move", "sao/L paulo/L"},
                    // Comments are text; code before them is not.
                    TagCase{"x = 1  # set by Maria Santos", "Maria/P Santos/P"},
                    TagCase{"-- owner: Kofi Mensah", "Kofi/P Mensah/P"},
                    TagCase{"// TODO: fix the Parser when Config is empty", ""},
                    TagCase{"SELECT name FROM users WHERE city = 'London';", ""}));

INSTANTIATE_TEST_SUITE_P(KnownPhrasesLongestFirst, NameTaggerRules,
                         testing::Values(TagCase{"Coca-Cola sponsorship proposal", "Coca/O Cola/O"},
                                         TagCase{"Bank of America mortgage statement",
                                                 "Bank/O of/O America/O"},
                                         TagCase{"New York trip", "New/L York/L"},
                                         TagCase{"flights to Buenos Aires", "Buenos/L Aires/L"},
                                         TagCase{"Mobile phone bill\nAT&T", "AT/O T/O"}));

INSTANTIATE_TEST_SUITE_P(
    GivenNameAndSurname, NameTaggerRules,
    testing::Values(TagCase{"Tom Hardy fan letter", "Tom/P Hardy/P"},
                    TagCase{"ahmed khan payslip", "ahmed/P khan/P"},
                    TagCase{"Notes from Thabo Nkosi", "Thabo/P Nkosi/P"},
                    TagCase{"Speech by John F. Kennedy", "John/P F/P Kennedy/P"},
                    TagCase{"Thanks to Pavel Novák for the patch", "Pavel/P Novák/P"},
                    TagCase{"Attendees: Luis Ortega, Naomi Watanabe",
                            "Luis/P Ortega/P Naomi/P Watanabe/P"}));

INSTANTIATE_TEST_SUITE_P(
    OrganisationStructure, NameTaggerRules,
    testing::Values(TagCase{"INVOICE\nGlobex Corporation", "Globex/O Corporation/O"},
                    TagCase{"Wells Fargo Bank, N.A.", "Wells/O Fargo/O Bank/O N/O A/O"},
                    TagCase{"Prof. Jonathan Reyes, University of Chicago",
                            "Jonathan/P Reyes/P University/O of/O Chicago/O"},
                    TagCase{"between Infosys Limited and the client", "Infosys/O Limited/O"},
                    TagCase{"Invoice from Northwind Traders Ltd", "Northwind/O Traders/O Ltd/O"},
                    TagCase{"Bank statement", ""}));

INSTANTIATE_TEST_SUITE_P(StreetAddresses, NameTaggerRules,
                         testing::Values(TagCase{"742 Evergreen Terrace, Springfield",
                                                 "Evergreen/L Terrace/L Springfield/L"},
                                         TagCase{"Address: 55 Pine Street, Denver, CO 80202",
                                                 "Pine/L Street/L Denver/L CO/L"}));

INSTANTIATE_TEST_SUITE_P(Context, NameTaggerRules,
                         testing::Values(TagCase{"Dear Mr Schmidt,", "Schmidt/P"},
                                         TagCase{"Hi Bill,\nThanks for the report.", "Bill/P"},
                                         TagCase{"Can you check it?\nRegards, Amir", "Amir/P"},
                                         TagCase{"Sincerely,\nKatrin Vogel\nHuman Resources",
                                                 "Katrin/P Vogel/P"},
                                         TagCase{"the reign of Queen Victoria", "Victoria/P"},
                                         TagCase{"weekend in Porto plan", "Porto/L"},
                                         TagCase{"a flat in Nice, France", "Nice/L France/L"},
                                         TagCase{"Hotel: Hilton Amsterdam Airport Schiphol",
                                                 "Hilton/O Amsterdam/L Airport/L Schiphol/L"}));

INSTANTIATE_TEST_SUITE_P(
    SingleWords, NameTaggerRules,
    testing::Values(TagCase{"Netflix receipt", "Netflix/O"},
                    TagCase{"Can you check the invoice from Oracle?", "Oracle/O"},
                    TagCase{"Apple store receipt", "Apple/O"},
                    TagCase{"Cairo Egypt visa", "Cairo/L Egypt/L"},
                    TagCase{"Partnership with Telefónica", "Telefónica/O"},
                    TagCase{"Lufthansa booking Frankfurt", "Lufthansa/O Frankfurt/L"}));

INSTANTIATE_TEST_SUITE_P(
    HardNegatives, NameTaggerRules,
    testing::Values(TagCase{"team meeting notes", ""}, TagCase{"Team Meeting Notes", ""},
                    TagCase{"Will and testament template", ""}, TagCase{"bill of materials", ""},
                    TagCase{"march madness bracket", ""}, TagCase{"rent June", ""},
                    TagCase{"Budget Draft v3", ""}, TagCase{"Weekly Report", ""},
                    TagCase{"Summer Holiday Ideas", ""}, TagCase{"Grace period notice", ""},
                    TagCase{"Mark up the contract", ""}, TagCase{"Brown paper packaging order", ""},
                    TagCase{"We met in May.", ""},
                    TagCase{"Shopping list: eggs, milk, bread, oranges", ""},
                    TagCase{"Bill To: Homer Simpson", "Homer/P Simpson/P"},
                    TagCase{"The Junior Analyst role is open.", ""},
                    TagCase{"Thanks to Will Smith", "Will/P Smith/P"},
                    TagCase{"Venetian blinds 120 cm White", ""},
                    TagCase{"Dear Neighbour,\nThe fair is on Saturday.", ""},
                    TagCase{"Dear Grace,\nThanks for the notes.", "Grace/P"},
                    TagCase{"Ramadan Kareem greetings card template", ""},
                    TagCase{"Eid Mubarak to all", ""},
                    TagCase{"Talofa Sina,\nThe youth group arrives on Friday.", "Sina/P"}));

// Header rows and labels are never names; the cells and values under a label that names a kind
// of name are names of that kind.
INSTANTIATE_TEST_SUITE_P(
    CsvExportsAndForms, NameTaggerRules,
    testing::Values(
        TagCase{"Surname,Forename,Employer,Town\nWalsh,Niamh,Ryanair,Swords\n"
                "Byrne,Aoife,Kerry Group,Tralee",
                "Walsh/P Niamh/P Ryanair/O Swords/L Byrne/P Aoife/P Kerry/O Group/O Tralee/L"},
        TagCase{"Surname,Phone,Employer,Town\nWalsh,0871234567,,Swords", "Walsh/P Swords/L"},
        // A cell of free text opens with a capital, which names nothing: "Car" and "Pool" are
        // also regions' names. A place that is no common word stays one, at a cell's start too.
        TagCase{"date,description,amount\n2024-01-21,Car insurance,64.99\n"
                "2024-01-22,Pool cleaning,40.00\n2024-01-23,Taxi to Lisbon,18.00\n"
                "2024-01-24,Paris hotel,120.00",
                "Lisbon/L Paris/L"},
        TagCase{"first_name,email,city\nAiko,aiko.t@example.jp,Sapporo", "Aiko/P Sapporo/L"},
        TagCase{"sku,name,category,price\nTP-X1,ThinkPad X1 Carbon,Laptops,1899", ""},
        TagCase{"Name,Phone,Notes\nPlumber Dave,07700 900123,boiler\nMum,07700 900456,", "Dave/P"},
        TagCase{"Vorname: Anna\nNachname: Schmidt\nOrt: Leipzig", "Anna/P Schmidt/P Leipzig/L"},
        TagCase{"Achternaam: van den Berg", "van/P den/P Berg/P"},
        TagCase{"Employer: Econet Wireless", "Econet/O Wireless/O"},
        TagCase{"SWIFT: DEUTDEFF\nBank: Deutsche Bank AG, Frankfurt am Main",
                "Deutsche/O Bank/O AG/O Frankfurt/L am/L Main/L"},
        TagCase{"Address: 44 Mandela Drive, Soweto", "Mandela/L Drive/L Soweto/L"},
        TagCase{"Pet name: Max\nOwner: Ingrid Solberg", "Ingrid/P Solberg/P"},
        TagCase{"Ocupación: comerciante", ""}, TagCase{"Price: MXN 185,000", ""},
        TagCase{"Status: pending\nTotal: 45.00", ""},
        TagCase{"[12:04] Kwame: on my way\n[12:05] Efua: ok", "Kwame/P Efua/P"},
        TagCase{"Leilani: too crowded today", "Leilani/P"}));

// A property's value is no name, whatever the lists say of its words; a country stays a place.
INSTANTIATE_TEST_SUITE_P(
    PropertiesAreNoNames, NameTaggerRules,
    testing::Values(TagCase{"Name: Keller\nBeruf: Tischler", "Keller/P"},
                    TagCase{"Artikel: Winterjacke\nFarbe: Schwarz", ""},
                    TagCase{"Skills: Python, Java, Kubernetes\nLanguages: German, English", ""},
                    TagCase{"Colour: Rose\nMaterial: Linen", ""},
                    TagCase{"Position: Junior Developer\nStack: Go, Postgres, Kubernetes", ""},
                    TagCase{"Nationality: Kenya", "Kenya/L"},
                    TagCase{"Employee,Department,Language\nAmara Osei,Sales,French",
                            "Amara/P Osei/P"},
                    TagCase{"Ciudad: El Alto\nDepartamento: La Paz", "El/L Alto/L La/L Paz/L"},
                    TagCase{"Subject: Lunch with Maria Lopez", "Maria/P Lopez/P"}));

// A place's field that opens with a common word names a room or a building; a route joins two
// places.
INSTANTIATE_TEST_SUITE_P(RoomsAndRoutes, NameTaggerRules,
                         testing::Values(TagCase{"Location: Room Fjord, 3rd floor", ""},
                                         TagCase{"Location: Head Office, Nairobi", "Nairobi/L"},
                                         TagCase{"Location: Lake Como", "Lake/L Como/L"},
                                         TagCase{"Off-Peak Return\nShrewsbury to Aberystwyth",
                                                 "Shrewsbury/L Aberystwyth/L"},
                                         TagCase{"Mark to Paris on Friday", "Paris/L"}));

// Common nouns and holidays that open with a name ("China cabinet", "Victoria Day") name no one;
// the name alone, or opening a body's name, is still one.
INSTANTIATE_TEST_SUITE_P(
    CommonNounsNamedAfterNames, NameTaggerRules,
    testing::Values(TagCase{"China cabinet assembly instructions", ""},
                    TagCase{"victoria sponge recipe for saturday", ""},
                    TagCase{"Caesar salad 9.50", ""}, TagCase{"Brussels Sprouts recipe", ""},
                    TagCase{"Panama hat return", ""}, TagCase{"Victoria Day long weekend", ""},
                    TagCase{"Chelsea boots size 9 return", ""},
                    TagCase{"Menu\nCaesar Salad 9.50\nMargherita Pizza 12.00", ""},
                    TagCase{"Saint Patrick's Day flyer", ""},
                    TagCase{"Flights to China and Turkey", "China/L Turkey/L"},
                    TagCase{"Victoria Beckham interview", "Victoria/P Beckham/P"},
                    TagCase{"Trip to Panama City", "Panama/L City/L"},
                    TagCase{"Dinner with Caesar Mwangi", "Caesar/P Mwangi/P"},
                    TagCase{"Invoice from Panama Hat Company Ltd",
                            "Panama/O Hat/O Company/O Ltd/O"}));

// Languages and nationalities are no names alone; longer names that hold them are.
INSTANTIATE_TEST_SUITE_P(LanguagesAndNationalities, NameTaggerRules,
                         testing::Values(TagCase{"Fluent in German, Swahili and Zulu", ""},
                                         TagCase{"Mexican restaurant receipt", ""},
                                         TagCase{"Native Yoruba speaker, basic Hausa", ""},
                                         TagCase{"Turkish Airlines booking",
                                                 "Turkish/O Airlines/O"},
                                         TagCase{"Tamil Nadu trip", "Tamil/L Nadu/L"},
                                         TagCase{"Card from Sarah Welsh", "Sarah/P Welsh/P"},
                                         TagCase{"Invoice for Burak Akan", "Burak/P Akan/P"}));

// Forms, bodies, days and kinship words of more languages.
INSTANTIATE_TEST_SUITE_P(
    MoreLanguages, NameTaggerRules,
    testing::Values(
        TagCase{"Pazartesi Salı Çarşamba Perşembe Cuma", ""},
        TagCase{"Rapat hari Senin dan Kamis", ""},
        TagCase{"Author: Priya Raman\nDate: Mon Mar 3 10:12", "Priya/P Raman/P"},
        TagCase{"[21:02] Nonna Pina: venite domenica?", "Pina/P"},
        TagCase{"dinner at Grandma's on Sunday", ""}, TagCase{"Aunty Ama's jollof", "Ama/P"},
        TagCase{"Li Nan resume", "Li/P Nan/P"}, TagCase{"Region,Sales\nNorth,120\nSouth,98", ""},
        TagCase{"Elektro Huber, Rosenheim", "Elektro/O Huber/O Rosenheim/L"},
        TagCase{"Sprzedawca: Stolarnia Dąbrowski", "Stolarnia/O Dąbrowski/O"},
        TagCase{"FC Porto vs SC Braga", "FC/O Porto/O SC/O Braga/O"},
        TagCase{"AC adapter replacement", ""},
        TagCase{"Tischlerei Wagner Angebot", "Tischlerei/O Wagner/O"},
        TagCase{"Gemeinde Köniz Steuerrechnung", "Gemeinde/O Köniz/O"},
        TagCase{"Maria Schmidt Rechnung 2024", "Maria/P Schmidt/P"},
        TagCase{"Anna Berg Mietvertrag", "Anna/P Berg/P"},
        TagCase{"Istanbul Teknik Üniversitesi öğrenci belgesi",
                "Istanbul/O Teknik/O Üniversitesi/O"},
        TagCase{"Minutes of the Rotary Club of Nakuru meeting", "Rotary/O Club/O of/O Nakuru/O"},
        TagCase{"Nome: Beatriz\nSobrenome: Albuquerque\nCidade: Campina Grande",
                "Beatriz/P Albuquerque/P Campina/L Grande/L"},
        TagCase{"Emri,Mbiemri,Qyteti\nArben,Hoxha,Shkodër", "Arben/P Hoxha/P Shkodër/L"}));

INSTANTIATE_TEST_SUITE_P(CountriesAndStandAlonePlaces, NameTaggerRules,
                         testing::Values(TagCase{"Turkey residence permit renewal", "Turkey/L"},
                                         TagCase{"Portugal holiday costs", "Portugal/L"},
                                         TagCase{"residence permit Peru", "Peru/L"},
                                         TagCase{"Reading station parking receipt", "Reading/L"},
                                         TagCase{"Nice airport transfer voucher", "Nice/L"},
                                         TagCase{"Jordan 1 Retro size 10", ""},
                                         // A town in a lower-case file name, beside a city.
                                         TagCase{"bilbao getxo flat rental", "bilbao/L getxo/L"},
                                         TagCase{"getxo flat rental", ""},
                                         TagCase{"final draft notes", ""}));

INSTANTIATE_TEST_SUITE_P(
    ManyWordPlaces, NameTaggerRules,
    testing::Values(TagCase{"Loch Lomond cottage deposit", "Loch/L Lomond/L"},
                    TagCase{"Mount Kenya trek packing list", "Mount/L Kenya/L"},
                    TagCase{"River Thames boat tour tickets", "River/L Thames/L"},
                    TagCase{"Queen Street studio lease", "Queen/L Street/L"},
                    TagCase{"Müller & Söhne GmbH · Hauptstraße 12 · 80331 München",
                            "Müller/O Söhne/O GmbH/O Hauptstraße/L München/L"},
                    TagCase{"18 rue des Martyrs, 75009 Paris", "rue/L des/L Martyrs/L Paris/L"},
                    TagCase{"Starbucks Coffee Japan Ltd.\nShinjuku, Tokyo",
                            "Starbucks/O Coffee/O Japan/O Ltd/O Shinjuku/L Tokyo/L"},
                    TagCase{"Kirkstall Road, Leeds LS4 2AG", "Kirkstall/L Road/L Leeds/L"},
                    TagCase{"Wall Street Journal subscription", "Wall/L Street/L"},
                    TagCase{"Ticket 0031 Caisse 4", ""},
                    TagCase{"Invoice 20391 Acme Widgets", "Acme/O"},
                    TagCase{"Invoice #4411 Date: 04/05/2023", ""}));

// Divisions of a country after their name, or "County" before it in Ireland; the body that
// governs one is no place.
INSTANTIATE_TEST_SUITE_P(
    Divisions, NameTaggerRules,
    testing::Values(TagCase{"Land in Kiambu County title deed", "Kiambu/L County/L"},
                    TagCase{"Building permit Mukono District", "Mukono/L District/L"},
                    TagCase{"Holiday in County Kerry", "County/L Kerry/L"},
                    TagCase{"Lagos State tax clearance", "Lagos/L State/L"},
                    TagCase{"Nakuru County Government tender", "Nakuru/O County/O Government/O"},
                    TagCase{"Sales Region report", ""}, TagCase{"North District office", ""},
                    TagCase{"George Region", "George/P"}));

INSTANTIATE_TEST_SUITE_P(
    InstitutionsAndLegalForms, NameTaggerRules,
    testing::Values(
        TagCase{"Science Museum membership renewal", "Science/O Museum/O"},
        TagCase{"PAYMENT RECEIPT\nKenya Revenue Authority", "Kenya/O Revenue/O Authority/O"},
        TagCase{"Bank Mellat account statement", "Bank/O Mellat/O"},
        TagCase{"Werkgever: Gemeente Utrecht", "Gemeente/O Utrecht/O"},
        TagCase{"Comune di Bologna tassa rifiuti", "Comune/O di/O Bologna/O"},
        TagCase{"DIRECT DEBIT THAMES WATER", "THAMES/O WATER/O"},
        TagCase{"Tipografia Rossi S.r.l.", "Tipografia/O Rossi/O S/O r/O l/O"},
        TagCase{"Nordlys Design AS, Storgata 14, 0155 Oslo",
                "Nordlys/O Design/O AS/O Storgata/L Oslo/L"},
        TagCase{"acme corp q3 invoice", "acme/O corp/O"},
        TagCase{"Trinity College Dublin transcript", "Trinity/O College/O Dublin/O"},
        TagCase{"Cleveland Clinic Abu Dhabi medical report", "Cleveland/O Clinic/O Abu/O Dhabi/O"},
        TagCase{"British Airways London to Paris", "British/O Airways/O London/L Paris/L"},
        TagCase{"Please call Customer Service on Monday", ""}, TagCase{"Room Service menu", ""},
        TagCase{"Hotel Booking confirmation", ""},
        TagCase{"Jane Doe, Co-founder", "Jane/P Doe/P"}));

INSTANTIATE_TEST_SUITE_P(
    NamesFromEverywhere, NameTaggerRules,
    testing::Values(TagCase{"Tanaka Haruto visa application", "Tanaka/P Haruto/P"},
                    TagCase{"tanaka haruto visa application osaka", "tanaka/P haruto/P osaka/L"},
                    TagCase{"peter novak resume", "peter/P novak/P"},
                    TagCase{"amina school report term 2", "amina/P"},
                    TagCase{"maria jose garcia payslip may", "maria/P jose/P garcia/P"},
                    TagCase{"Tenzin Dorje permit", "Tenzin/P Dorje/P"},
                    TagCase{"Aigerim Nurlanovna contract", "Aigerim/P Nurlanovna/P"},
                    TagCase{"Letter to Dhr. Pieter de Vries", "Pieter/P de/P Vries/P"},
                    TagCase{"Notes from Tendai Chikwanha", "Tendai/P Chikwanha/P"},
                    TagCase{"Chad Smith drum lesson", "Chad/P Smith/P"},
                    TagCase{"Chidinma Okoro CV", "Chidinma/P Okoro/P"},
                    TagCase{"reza tehrani marriage certificate translated", "reza/P tehrani/P"},
                    TagCase{"Zorvex Qualtra contract", ""},
                    TagCase{"Yoga Alliance certificate", ""}, TagCase{"grace period notice", ""},
                    TagCase{"Kündigung des Mietvertrags zum 31. Mai", ""},
                    TagCase{"Bulletin de Salaire Janvier", ""},
                    TagCase{"Gentile Cliente, in allegato la Fattura di marzo.", ""}));

INSTANTIATE_TEST_SUITE_P(
    StringLiteralsInCode, NameTaggerRules,
    testing::Values(TagCase{R"(fixtures = [("Oksana Melnyk", "Lviv")])",
                            "Oksana/P Melnyk/P Lviv/L"},
                    TagCase{R"(path = "/home/maria/Berlin")", ""},
                    TagCase{"SELECT name FROM customers WHERE country = 'Germany';", ""}));

INSTANTIATE_TEST_SUITE_P(
    IssuerUnderTheTitle, NameTaggerRules,
    testing::Values(TagCase{"Receipt\nMonoprix\nTotal 12.00", "Monoprix/O"},
                    TagCase{"Donation receipt\nMédecins Sans Frontières\nDonor: Siddharth Rao",
                            "Médecins/O Sans/O Frontières/O Siddharth/P Rao/P"},
                    TagCase{"Receipt\nStarbucks Seattle\nLatte 4.50", "Starbucks/O Seattle/L"},
                    TagCase{"RECEIPT\nCash\nChange due 0.60", ""},
                    TagCase{"Receipt\nBoots\nTotal 4.50", "Boots/O"},
                    TagCase{"Invoice\nMaria Santos\nTotal 12.00", "Maria/P Santos/P"},
                    TagCase{"Receipt\nThank you for shopping with us", ""},
                    TagCase{"Invoice\nOrder 4401-22918", ""},
                    TagCase{"Notes\nQuarterly Planning", ""}));

INSTANTIATE_TEST_SUITE_P(
    BodiesWithoutLegalForm, NameTaggerRules,
    testing::Values(
        TagCase{"Royal Ontario Museum tickets", "Royal/O Ontario/O Museum/O"},
        TagCase{"National Gallery Singapore receipt", "National/O Gallery/O Singapore/O"},
        TagCase{"Arbetsgivare: Umeå universitet", "Umeå/O universitet/O"},
        TagCase{"Brev fra Bergen kommune om eiendomsskatt", "Bergen/O kommune/O"},
        TagCase{"university of nigeria nsukka transcript", "university/O of/O nigeria/O nsukka/O"},
        TagCase{"deutsche bahn ticket hamburg", "deutsche/O bahn/O hamburg/L"},
        TagCase{"Contract with Greenfield Farms", "Greenfield/O Farms/O"},
        TagCase{"We visited Vienna. Anna loved the Mozart museum.", "Vienna/L Anna/P Mozart/P"},
        TagCase{"bank of mum loan notes", ""}, TagCase{"General Manager report", ""},
        TagCase{"Public Holiday schedule", ""}));

INSTANTIATE_TEST_SUITE_P(
    BodiesAndPlacesByContext, NameTaggerRules,
    testing::Values(TagCase{"Applied for the Data Analyst role at Northwind last week",
                            "Northwind/O"},
                    TagCase{"Software Engineer at Paystack (2020-2023)", "Paystack/O"},
                    TagCase{"Your Revolut account statement is ready", "Revolut/O"},
                    TagCase{"ferry from Hirtshals to Kristiansand", "Hirtshals/L Kristiansand/L"},
                    TagCase{"Your Order Has Shipped", ""},
                    TagCase{"Manager at Paris office", "Paris/L"},
                    TagCase{"worked at Maria's bakery", "Maria/P"},
                    TagCase{"Letter from Kwabena", "Kwabena/P"}));

INSTANTIATE_TEST_SUITE_P(
    MoreLabels, NameTaggerRules,
    testing::Values(TagCase{"Policyholder: Ayodele Bankole", "Ayodele/P Bankole/P"},
                    TagCase{"Arbeidsgiver: Equinor ASA", "Equinor/O ASA/O"},
                    TagCase{"Hometown: Kumasi", "Kumasi/L"},
                    TagCase{"Ciudad: El Alto", "El/L Alto/L"}, TagCase{"Location: Remote", ""},
                    TagCase{"Country: Other", ""}, TagCase{"Location: Lisbon office", "Lisbon/L"},
                    TagCase{"Wohnort: Frankfurt am Main", "Frankfurt/L am/L Main/L"},
                    TagCase{"Attendees: Kofi, Ama, Yaw", "Kofi/P Ama/P Yaw/P"},
                    TagCase{"Attendees: Chen Jie (chair), Fatou Diop",
                            "Chen/P Jie/P Fatou/P Diop/P"},
                    TagCase{"Present: Finance team", ""}, TagCase{"Name: Finance team", ""},
                    TagCase{"Hola Lucía, te escribo por la reserva", "Lucía/P"},
                    TagCase{"Congratulations Amara! Your offer is attached.", "Amara/P"}));

INSTANTIATE_TEST_SUITE_P(
    NameOrdersAndChats, NameTaggerRules,
    testing::Values(TagCase{"Nguyen Thi Mai contract", "Nguyen/P Thi/P Mai/P"},
                    TagCase{"Le Van Hung invoice", "Le/P Van/P Hung/P"},
                    TagCase{"Park Jisoo resume", "Park/P Jisoo/P"},
                    TagCase{"Passenger: OKONKWO/CHIDI MR", "OKONKWO/P CHIDI/P"},
                    TagCase{"E-ticket MENSAH/KWAME MR seat 14C", "MENSAH/P KWAME/P"},
                    TagCase{"Ngozi Adeyemi  9:14 AM\nmorning all", "Ngozi/P Adeyemi/P"},
                    TagCase{"Will 10:02 AM\ncan you approve the PO?", "Will/P"},
                    TagCase{"<Dmitri> anyone seen the build logs?", "Dmitri/P"},
                    TagCase{"Central Park at 10 in May", "Central/L Park/L"},
                    TagCase{"Check TCP/IP settings", ""}, TagCase{"<div>Hello</div>", ""},
                    TagCase{"Standup 9:15 AM\nRetro 16:00", ""},
                    TagCase{"Paris 10:00\nBerlin 14:30", "Berlin/L"},
                    TagCase{"Registration 9:00 AM\nLunch 12:30", ""}));

// Bodies named by a head word without a legal form, with the common-word phrases that share
// those heads.
INSTANTIATE_TEST_SUITE_P(
    BodiesByHeadWord, NameTaggerRules,
    testing::Values(TagCase{"Letter from the Embassy of Ghana", "Embassy/O of/O Ghana/O"},
                    TagCase{"High Court of Kenya ruling", "High/O Court/O of/O Kenya/O"},
                    TagCase{"Riverside Dental Practice invoice", "Riverside/O Dental/O Practice/O"},
                    TagCase{"ABC Legal Services engagement letter", "ABC/O Legal/O Services/O"},
                    TagCase{"Liceo Scientifico Galilei", "Liceo/O Scientifico/O Galilei/O"},
                    TagCase{"Ayuntamiento de Madrid certificado", "Ayuntamiento/O de/O Madrid/O"},
                    TagCase{"Universitas Indonesia transcript", "Universitas/O Indonesia/O"},
                    TagCase{"Stay at Pousada Maravilha", "Pousada/O Maravilha/O"},
                    TagCase{"High Street shopping list", "High/L Street/L"},
                    TagCase{"Customer Services contact", ""}, TagCase{"Private Practice notes", ""},
                    TagCase{"Finance team update", ""},
                    TagCase{"Board of Directors meeting minutes", ""},
                    TagCase{"Agency of Record agreement", ""}, TagCase{"Free Shipping Code", ""},
                    TagCase{"Winter Resort packing list", ""}, TagCase{"Solar Energy Report", ""},
                    TagCase{"Renewable Energy Sources overview", ""},
                    TagCase{"Octopus Energy bill", "Octopus/O Energy/O"}));

// Towns, countries in other languages and bodies that only the lexicon knows, in positions that
// say nothing of them.
INSTANTIATE_TEST_SUITE_P(KnownTownsAndBodies, NameTaggerRules,
                         testing::Values(TagCase{"Aubenas market day photos", "Aubenas/L"},
                                         TagCase{"Keysborough tennis club fees", "Keysborough/L"},
                                         TagCase{"Flutterwave transfer receipt", "Flutterwave/O"},
                                         TagCase{"Payment to Kasikornbank", "Kasikornbank/O"},
                                         TagCase{"Kruidvat bonnetje", "Kruidvat/O"},
                                         TagCase{"Reserva confirmada para dos personas", ""},
                                         TagCase{"Umzug nach Tschechien Checkliste",
                                                 "Tschechien/L"},
                                         TagCase{"Boliwia wycieczka zdjęcia", "Boliwia/L"},
                                         TagCase{"Queen Victoria biography notes", "Victoria/P"}));

// Utilities, public services and schools that only the lexicon knows (the operators of
// networks and services, the academic domains' institutions), and a body whose name holds a
// place.
INSTANTIATE_TEST_SUITE_P(
    KnownOperatorsAndInstitutions, NameTaggerRules,
    testing::Values(TagCase{"Letter from Trafikverket", "Trafikverket/O"},
                    TagCase{"Ruhrverband Gebühren 2025", "Ruhrverband/O"},
                    TagCase{"Hydro Ottawa bill", "Hydro/O Ottawa/O"},
                    TagCase{"Sydney Trains timetable", "Sydney/O Trains/O"},
                    TagCase{"Ottawa hydro bill", "Ottawa/L"},
                    // Firms named after their founders; phrases of common words stay phrases.
                    TagCase{"Neiman Marcus gift card", "Neiman/O Marcus/O"},
                    TagCase{"Travis Perkins invoice 4471", "Travis/O Perkins/O"},
                    TagCase{"Coldwell Banker listing", "Coldwell/O Banker/O"},
                    TagCase{"Your Move checklist", ""}, TagCase{"Second Home ideas", ""},
                    TagCase{"Proper Job list", ""},
                    TagCase{"Meeting with Laura and Ashley", "Laura/P Ashley/P"},
                    TagCase{"Sydney trains are late", "Sydney/L"}));

// All-lower-case file names: places and bodies of several words that the lexicon holds, an
// opener and up to two names that are no English words (a known place or body ends the name),
// a name before a head; ordinary words and a given name alone stay what they are. A camera's
// prefix in capitals leaves the name lower case.
INSTANTIATE_TEST_SUITE_P(
    LowerCaseBodiesAndPlaces, NameTaggerRules,
    testing::Values(
        TagCase{"puerto varas cabin", "puerto/L varas/L"},
        TagCase{"IMG 2041 buenos aires", "buenos/L aires/L"},
        TagCase{"kerala state electricity board bill", "kerala/O state/O electricity/O board/O"},
        TagCase{"stadtwerke leipzig jahresabrechnung", "stadtwerke/O leipzig/O"},
        TagCase{"stadtwerke abschlag 2025", ""},
        TagCase{"fundacion mapfre beca solicitud", "fundacion/O mapfre/O"},
        TagCase{"clube regatas flamengo socio", "clube/O regatas/O flamengo/O"},
        TagCase{"saint mary's hospital discharge summary", "saint/O mary's/O hospital/O"},
        TagCase{"groote schuur hospital referral", "groote/O schuur/O hospital/O"},
        TagCase{"maria hospital visit", ""}, TagCase{"amina school report", "amina/P"},
        TagCase{"city hospital parking permit", ""}, TagCase{"new hospital wing plan", ""},
        TagCase{"cafe latte recipe", ""}, TagCase{"hotel booking confirmation", ""},
        TagCase{"bank holiday rota", ""}, TagCase{"club membership renewal", ""},
        TagCase{"grupo whatsapp familia", "whatsapp/O"}, TagCase{"IMG 2041", ""},
        TagCase{"PDF export settings", ""}, TagCase{"ikea MALM dresser manual", "ikea/O"},
        TagCase{"TODO fix login for jordan", ""}));

// Greek and Cyrillic follow the rules of capitals with the lexicon's names of those scripts and
// the labels of their forms; Chinese, Japanese, Korean and Arabic, without capitals, by the
// lexicon, the labels, the endings of bodies and places and a family name before a given name
// or a personal paper. Common words that end like places ("城市", "政府") and words of forms
// stay untagged.
INSTANTIATE_TEST_SUITE_P(
    OtherScripts, NameTaggerRules,
    testing::Values(
        TagCase{"Фамилия: Ковальчук\nИмя: Олена\nГород: Винница\nМесто работы: ПриватБанк",
                "Ковальчук/P Олена/P Винница/L ПриватБанк/O"},
        TagCase{"Иван Петров резюме", "Иван/P Петров/P"},
        TagCase{"Москва командировка", "Москва/L"}, TagCase{"Αθήνα ταξίδι", "Αθήνα/L"},
        TagCase{"Ονοματεπώνυμο: Νίκος Παπαδόπουλος\nΕπάγγελμα: Λογιστής", "Νίκος/P Παπαδόπουλος/P"},
        TagCase{"Отчёт за Январь 2025", ""}, TagCase{"Договор аренды квартиры", ""},
        TagCase{"Τιμολόγιο Ιανουάριος", ""},
        TagCase{"氏名: 佐藤 健太\n住所: 札幌市中央区\n勤務先: 北海道電力",
                "佐藤/P 健太/P 札幌市中央区/L 北海道電力/O"},
        TagCase{"张伟 简历 2024", "张伟/P"}, TagCase{"김민준 이력서", "김민준/P"},
        TagCase{"김민준 성적표", "김민준/P"}, TagCase{"张伟宸 报告", "张伟宸/P"},
        TagCase{"김치 레시피", ""}, TagCase{"이번주 일정", ""}, TagCase{"王国 历史", ""},
        TagCase{"东京 出差 报销", "东京/L"}, TagCase{"北京市朝阳区 发票", "北京市朝阳区/L"},
        TagCase{"ソニー株式会社 見積書", "ソニー株式会社/O"},
        TagCase{"서울대학교 성적표", "서울대학교/O"},
        TagCase{"شركة أرامكو السعودية", "أرامكو/O السعودية/L"}, TagCase{"城市 超市 政府 首都", ""},
        TagCase{"我们公司的报告", ""}, TagCase{"会議 メモ", ""}, TagCase{"قائمة الأسعار", ""}));

// Stadiums are places; a table of companies (a ticker, a sector, an industry beside the
// names) names companies under "name", a table of contacts people.
INSTANTIATE_TEST_SUITE_P(
    StadiumsAndCompanyTables, NameTaggerRules,
    testing::Values(TagCase{"Estadio Azteca tour", "Estadio/L Azteca/L"},
                    TagCase{"Stadion Narodowy koncert", "Stadion/L Narodowy/L"},
                    TagCase{"symbol,name,industry\nNSRGY,Nestle,Food\nORK,Orkla,Food",
                            "Nestle/O Orkla/O"},
                    TagCase{"name,email,phone\nAnna Berg,anna@example.se,0701", "Anna/P Berg/P"}));

// Turkish case endings after a name's apostrophe are no part of it; a chat speaker's full name
// or hyphenated given name; Swahili particles inside a body's name; Chinese names in pinyin.
INSTANTIATE_TEST_SUITE_P(
    EndingsSpeakersAndParticles, NameTaggerRules,
    testing::Values(TagCase{"Yarın İstanbul'da toplantı var", "İstanbul/L"},
                    TagCase{"Ayşe'nin doğum günü", "Ayşe/P"}, TagCase{"Rock'n'roll night", ""},
                    TagCase{"Emre Koç: Yarın geliyorum", "Emre/P Koç/P"},
                    TagCase{"[10:10] Joon-ho: see you", "Joon/P ho/P"},
                    TagCase{"[21:02] Nonna Pina: venite domenica?", "Pina/P"},
                    TagCase{"Grace Period: 30 days", ""},
                    TagCase{"Halmashauri ya Wilaya ya Moshi",
                            "Halmashauri/O ya/O Wilaya/O ya/O Moshi/O"},
                    TagCase{"Rosa ya llegó", ""},
                    // A Chinese family name and a given name of two pinyin syllables.
                    TagCase{"li qiaoyu lab notebook", "li/P qiaoyu/P"},
                    TagCase{"Wu Zihan thesis", "Wu/P Zihan/P"}, TagCase{"li bantam notes", ""},
                    TagCase{"ma bank statement", ""},
                    // Hyphenated given names.
                    TagCase{"Mei-Ling Chou", "Mei/P Ling/P Chou/P"},
                    TagCase{"Seo-yeon Park", "Seo/P yeon/P Park/P"},
                    TagCase{"Rose-Gold iPhone", ""},
                    // Initials and particles before a surname; a capital and a dot before a
                    // given name is a title.
                    TagCase{"signed by K. de Boer", "K/P de/P Boer/P"},
                    TagCase{"signed by J. Smith", "J/P Smith/P"},
                    TagCase{"Bailleur : M. Jean-Marc Rousseau", "Jean/P Marc/P Rousseau/P"}));

INSTANTIATE_TEST_SUITE_P(
    ThingsNamedWithNames, NameTaggerRules,
    testing::Values(TagCase{"Summer Sale Spring Collection Winter Coats", ""},
                    TagCase{"Swan Lake ballet programme notes", ""},
                    TagCase{"IBAN SWIFT BIC Reference", ""},
                    TagCase{"Tom Hardy fan letter", "Tom/P Hardy/P"},
                    TagCase{"Surname: KHAN\nGiven names: MUHAMMAD ALI", "KHAN/P MUHAMMAD/P ALI/P"},
                    // A name joined by particles to a lower-case word;
                    // names with particles inside.
                    TagCase{"Bon de commande", ""}, TagCase{"Nota de crédito cliente", ""},
                    TagCase{"Rosa de los vientos", ""},
                    TagCase{"Kevin de Bruyne interview", "Kevin/P de/P Bruyne/P"},
                    TagCase{"Anna van der Veen", "Anna/P van/P der/P Veen/P"},
                    TagCase{"Rosa de la Fuente", "Rosa/P de/P la/P Fuente/P"}));

// Bodies that the document's structure names: the letterhead above a bill's title, the parties
// of a contract, a statement line's payee, trades, what bodies do for their customers.
INSTANTIATE_TEST_SUITE_P(
    BodiesByDocumentStructure, NameTaggerRules,
    testing::Values(
        TagCase{"Hardware Haven\nTax invoice 2231", "Hardware/O Haven/O"},
        TagCase{"PLN\nTagihan Listrik\nID Pelanggan 5321", "PLN/O"},
        TagCase{"Bella Cucina\nReceipt #4471", "Bella/O Cucina/O"},
        // Headings, a person, a town, a compound of a paper's word, a frequent word alone.
        TagCase{"Customer Copy\nReceipt 0012", ""}, TagCase{"ORIGINAL\nTax invoice", ""},
        TagCase{"SOLD\nSubject to contract", ""}, TagCase{"Project Atlas\nInvoice 7", ""},
        TagCase{"Maria Santos\nInvoice 12", "Maria/P Santos/P"},
        TagCase{"Lisbon\nReceipt for taxi", "Lisbon/L"},
        TagCase{"Nairobi Office\nInvoice 2024-11", "Nairobi/L"},
        TagCase{"Rechnungsadresse\nRechnung 44", ""},
        TagCase{"Zahlungserinnerung\nRechnung 44", ""},
        TagCase{"Invoice #2024-118\nBill to: Green Valley Farms Pty Ltd",
                "Green/O Valley/O Farms/O Pty/O Ltd/O"},
        // Trades close a body's name; common words alone do not make one.
        TagCase{"Bill to: Kauri Builders", "Kauri/O Builders/O"},
        TagCase{"Quote from Moana Roofing for the garage", "Moana/O Roofing/O"},
        TagCase{"Kitchen Supplies and cleaning products", ""},
        TagCase{"Emergency plumbers near me", ""}, TagCase{"Bob the Builders", ""},
        TagCase{"Car hire: Britz", "Britz/O"},
        // The other party beside a body.
        TagCase{"Parties: Kigali Fintech Labs and Umurava", "Kigali/O Fintech/O Labs/O Umurava/O"},
        TagCase{"Parties: Umurava and Kigali Fintech Labs", "Umurava/O Kigali/O Fintech/O Labs/O"},
        TagCase{"This agreement is between Acme Ltd and Zuri.", "Acme/O Ltd/O Zuri/O"},
        TagCase{"Globex Corporation and Kwame Mensah", "Globex/O Corporation/O Kwame/P Mensah/P"},
        TagCase{"Globex Corporation and Marketing", "Globex/O Corporation/O"},
        TagCase{"Acme Ltd and Partners", "Acme/O Ltd/O"},
        // A statement's payee; a transfer to a person stays a person.
        TagCase{"2024-03-01,CARD PAYMENT TO KAFE UMOJA,12.50", "KAFE/O UMOJA/O"},
        TagCase{"03/02 Direct debit Fjordkraft 450.00", "Fjordkraft/O"},
        TagCase{"DIRECT DEBIT HMRC REF 7733", "HMRC/O"},
        TagCase{"CARD PAYMENT TO KOFI MENSAH", "KOFI/P MENSAH/P"},
        TagCase{"Card payment declined", ""}, TagCase{"Direct debit mandate\nReference: 4411", ""},
        TagCase{"Sold by Umoja Crafts and shipped by Sendle", "Umoja/O Crafts/O Sendle/O"},
        TagCase{"Published by Maria Santos", "Maria/P Santos/P"},
        TagCase{"Issued by Lagos", "Lagos/L"},
        // On one line with its paper after a separator, with a word that names something.
        TagCase{"Kafe Umoja – Receipt #12", "Kafe/O Umoja/O"}, TagCase{"Team Lunch - Receipt", ""},
        TagCase{"Lisbon – Receipt", "Lisbon/L"},
        TagCase{"Maria Santos - Invoice 12", "Maria/P Santos/P"},
        // Under the letterhead, the issuer's address, then the paper's word.
        TagCase{"Kafe Umoja\n12 Moi Avenue, Nairobi\nReceipt 0042",
                "Kafe/O Umoja/O Moi/L Avenue/L Nairobi/L"},
        TagCase{"Customer Copy\n12 Main St, Leeds\nReceipt", "Main/L St/L Leeds/L"},
        // What customers do with a body, a copyright's holder, a signature's body.
        TagCase{"Thank you for shopping at Kafe Umoja!", "Kafe/O Umoja/O"},
        TagCase{"Thanks for choosing Zuri Rentals", "Zuri/O Rentals/O"},
        TagCase{"Thank you for shopping with us", ""},
        TagCase{"Bought from Lagos market", "Lagos/L"},
        TagCase{"© 2024 Umurava Labs. All rights reserved.", "Umurava/O Labs/O"},
        TagCase{"Copyright (c) 2023 Kibanda", "Kibanda/O"},
        TagCase{"Copyright 2024 Maria Santos", "Maria/P Santos/P"},
        TagCase{"Operations Manager, Umurava", "Umurava/O"},
        TagCase{"Project Manager, Kofi Mensah", "Kofi/P Mensah/P"},
        TagCase{"Director, Nairobi", "Nairobi/L"},
        // A contract's party with a body's defined role; a person's role says nothing.
        TagCase{"Kibanda Books (the \"Company\") and Kwame Mensah (the \"Employee\")",
                "Kibanda/O Books/O Kwame/P Mensah/P"},
        TagCase{"made between Zuri (\"the Supplier\") and Amina Yusuf", "Zuri/O Amina/P Yusuf/P"},
        TagCase{"Maria Santos (\"the Company\")", "Maria/P Santos/P"},
        // A job ad's employer, a CV's employer after the role.
        TagCase{"Kafe Umoja is hiring!\nBarista, full time", "Kafe/O Umoja/O"},
        TagCase{"Maria is hiring a cleaner", ""},
        TagCase{"Nairobi is hiring teachers", "Nairobi/L"},
        TagCase{"Careers at Umurava\nBackend Engineer", "Umurava/O"},
        TagCase{"Data Analyst, Umurava (2019–2021)", "Umurava/O"},
        // A display name that spells its mail domain; a person's does not.
        TagCase{"From: Kafe Umoja <hello@kafeumoja.co.ke>", "Kafe/O Umoja/O"},
        TagCase{"From: Umurava Team <team@umurava.africa>", "Umurava/O"},
        TagCase{"From: Amina Yusuf <amina.yusuf@gmail.com>", "Amina/P Yusuf/P"},
        TagCase{"From: Grace Hopper <grace@hopper.dev>", "Grace/P Hopper/P"},
        // National societies of the Red Cross; a metro network before a particle.
        TagCase{"Volunteer: Lucy Chebet\nBranch: Kenya Red Cross",
                "Lucy/P Chebet/P Kenya/O Red/O Cross/O"},
        TagCase{"Metro de Medellín\nTarjeta Cívica", "Metro/O de/O Medellín/O"},
        TagCase{"Metro Manila traffic", "Metro/L Manila/L"},
        // Networks of public transport.
        TagCase{"Koleje Mazowieckie bilet", "Koleje/O Mazowieckie/O"},
        TagCase{"Metro de Barcelona T-casual", "Metro/O de/O Barcelona/O"}));

// Places that a route, a journey or a field names; names of other scripts in Latin letters.
INSTANTIATE_TEST_SUITE_P(
    RouteStopsAndJourneys, NameTaggerRules,
    testing::Values(
        TagCase{"Alice Springs → Uluru → Coober Pedy", "Alice/L Springs/L Uluru/L Coober/L Pedy/L"},
        TagCase{"Day 1: Cusco – Ollantaytambo", "Cusco/L Ollantaytambo/L"},
        TagCase{"Tag 1: München – Garmisch", "München/L Garmisch/L"},
        TagCase{"Kraków → Zakopane → Morskie Oko", "Kraków/L Zakopane/L Morskie/L Oko/L"},
        // No known place on the route, a dash outside a day line, a stop that mixes a place and
        // a word no list knows, persons, interface paths.
        TagCase{"Status: Draft → Review → Approved", ""}, TagCase{"Home > Products > Shoes", ""},
        TagCase{"Berlin – Angebot", "Berlin/L"}, TagCase{"Paris → Notes", "Paris/L"},
        TagCase{"Berlin → Kreuzberg Eis", "Berlin/L Kreuzberg/L"},
        TagCase{"Dublin → Grace Hopper", "Dublin/L"},
        TagCase{"Day 2: Lisbon – Free day", "Lisbon/L"},
        // A town the lexicon knows beside a journey's word in a lower-case file name.
        TagCase{"bukittinggi trip itinerary v2", "bukittinggi/L"},
        TagCase{"sintra day trip", "sintra/L"}, TagCase{"amina trip photos", "amina/P"},
        TagCase{"bray weekend", ""}, TagCase{"grace visit notes", ""},
        // Estates and areas of industry, with a name of their own.
        TagCase{"Hollyhill Industrial Estate, Dublin",
                "Hollyhill/L Industrial/L Estate/L Dublin/L"},
        TagCase{"Mombasa Road Industrial Area", "Mombasa/L Road/L Industrial/L Area/L"},
        TagCase{"The Industrial Area is closed", ""},
        // A square's or a lane's name before a house number; a town after a street, a house
        // number and a four-digit postcode.
        TagCase{"Hauptplatz 1, 4830 Hallstatt", "Hauptplatz/L Hallstatt/L"},
        TagCase{"Seestraße 12, 4830 Hallstatt", "Seestraße/L Hallstatt/L"},
        TagCase{"Parkplatz 3 Stunden", ""}, TagCase{"Arbeitsplatz 2024 Planung", ""},
        // A place's value alone in lower case; a common word there is none.
        TagCase{"Miejscowość: Zakopane\nWojewództwo: małopolskie", "Zakopane/L małopolskie/L"},
        TagCase{"City: köln", "köln/L"}, TagCase{"Location: remote", ""},
        // Greek and Cyrillic names written in Latin letters.
        TagCase{"Meeting with Panagiotis Vikelidis", "Panagiotis/P Vikelidis/P"},
        TagCase{"Moana Faleolo: see you at the airport", "Moana/P Faleolo/P"},
        // Both spellings of a letter with a stroke.
        TagCase{"wrocław walking tour", "wrocław/L"}));

// Names that no list holds, told by their shape and their neighbours, and the same name at its
// other mentions.
INSTANTIATE_TEST_SUITE_P(
    UnknownNamesByShapeAndNeighbours, NameTaggerRules,
    testing::Values(
        // Endings of towns and of firms, on a word alone.
        TagCase{"Shipping from Rostgrad to Vellaville", "Rostgrad/L Vellaville/L"},
        TagCase{"Kranzelburg office closing", "Kranzelburg/L"},
        TagCase{"Invoice from Veltrasoft for March licences", "Veltrasoft/O"},
        TagCase{"Contract with Nuvatech signed", "Nuvatech/O"},
        // Endings of surnames of Eastern Europe, the Caucasus and Central Asia, not at a
        // sentence's or a line's start; a firm's "-telecom".
        TagCase{"Meeting with Zhakupov from Kazakhtelecom in Astana",
                "Zhakupov/P Kazakhtelecom/O Astana/L"},
        TagCase{"Signed by Nowak and Beridze", "Nowak/P Beridze/P"},
        TagCase{"Watch the Supernova launch", ""},
        // A word no list knows joined by "and" to a person is a person.
        TagCase{"Report prepared by Tsereteli and Gelashvili", "Tsereteli/P Gelashvili/P"},
        TagCase{"Thanks to Kofi Mensah and Ekuwah", "Kofi/P Mensah/P Ekuwah/P"},
        // Ordinary words with those endings: sectors, words of other languages, English words,
        // a word inside a run of capitalised words, a label.
        TagCase{"The Fintech sector grew again; Biotech lagged", ""},
        TagCase{"Nasi Campur and Teh Manis", "Teh/P Manis/P"}, TagCase{"Purpur und Gold", ""},
        TagCase{"Simplify your workflow", ""}, TagCase{"Amplify Your Reach webinar", ""},
        TagCase{"Lindenburg Kreml Tickets", ""}, TagCase{"Wohnort: Berlin", "Berlin/L"},
        TagCase{"x = Kranzelburg(config)", ""},
        // A word alone beside a known place, joined by "and"; not a heading's word, not a
        // run that goes on.
        TagCase{"We visited Hyderabad and Kharkapur in May", "Hyderabad/L Kharkapur/L"},
        TagCase{"Offices: Ebersfeld and Hamburg", "Ebersfeld/L Hamburg/L"},
        TagCase{"Reisen nach Köln und Umland", "Köln/L"}, TagCase{"Paris and Beyond", "Paris/L"},
        TagCase{"Berlin and Brandenburg", "Berlin/L Brandenburg/L"},
        TagCase{"Toronto and Zentrix Solutions Group", "Toronto/L Zentrix/O Solutions/O Group/O"},
        // A name found once is the same name elsewhere in the text; known words are not.
        TagCase{"Order from Veltrasoft: 12 licences. Veltrasoft asked for a refund.",
                "Veltrasoft/O Veltrasoft/O"},
        TagCase{"The workshop in Brackleton went well; Brackleton hosts it again",
                "Brackleton/L Brackleton/L"},
        TagCase{"Lunch with Maria Kowarczyk.\nKowarczyk paid.", "Maria/P Kowarczyk/P Kowarczyk/P"},
        TagCase{"Dear Grace,\nGrace period ends Friday", "Grace/P"},
        // Two surnames joined by an ampersand are a firm; given names a couple, ordinary words
        // a thing, a title a person.
        TagCase{"Payment received from Hollins & Pratt", "Hollins/O Pratt/O"},
        TagCase{"Letter from Okoro & Adebayo, Lagos", "Okoro/O Adebayo/O Lagos/L"},
        TagCase{"Anna & Tom wedding photos", "Anna/P Tom/P"},
        TagCase{"Payment to Varga & Toth received", "Varga/O Toth/O"},
        TagCase{"Fish & Chips night", ""}, TagCase{"Salt & Pepper grinder", ""},
        TagCase{"Dear Mr Okoro & Mrs Adebayo", "Okoro/P Adebayo/P"},
        // A district before a known place of several words; a word no list knows after a
        // journey's preposition of a language that writes its nouns in lower case (not
        // German's "nach", before which nouns are capitalised).
        TagCase{"Kariakoo, Dar es Salaam", "Kariakoo/L Dar/L es/L Salaam/L"},
        TagCase{"Départ vers Plouhinec", "Plouhinec/L"},
        TagCase{"Envío desde Tudela hacia Ablitas", "Tudela/L Ablitas/L"},
        TagCase{"Lieferung nach Vereinbarung", ""},
        // Words that open places' names before a word no list knows; a place's common noun
        // after such a word. Common words after them are no names.
        TagCase{"Order shipped to Little Hadham", "Little/L Hadham/L"},
        TagCase{"South Kinondoni water board", "South/L Kinondoni/L"},
        TagCase{"Upper Management sync", ""}, TagCase{"Bad Request error", ""},
        TagCase{"North Ridge Partners", "North/O Ridge/O Partners/O"},
        TagCase{"we met at Mamelodi mall", "Mamelodi/L"},
        TagCase{"Jupyter station config", "Jupyter/O"},
        // A small town between a capitalised word and a model number is a product.
        TagCase{"Galaxy Tab A9 user manual", ""}, TagCase{"Leeds LS4 2AG", "Leeds/L"}));

// Shops of languages that write nouns in lower case open a name; a noun that its ending marks as
// a common noun of German, Dutch or a Romance language is no name after an opener, after "in"
// or as a name no list knows.
INSTANTIATE_TEST_SUITE_P(
    ShopsAndCommonNounsOfOtherLanguages, NameTaggerRules,
    testing::Values(TagCase{"Bank statement | Payee: Papeterie Lemaire", "Papeterie/O Lemaire/O"},
                    TagCase{"Fattura: Ottica Benvenuti", "Ottica/O Benvenuti/O"},
                    TagCase{"Bäckerei Bestellung für Montag", ""},
                    TagCase{"Schreinerei Obermaier Rechnung", "Schreinerei/O Obermaier/O"},
                    TagCase{"Termin in Vorbereitung", ""},
                    TagCase{"Factura | Construcciones Albarracín | Teruel",
                            "Construcciones/O Albarracín/O Teruel/L"},
                    TagCase{"Invoice | Ferreira & Filhos Lda | Viseu",
                            "Ferreira/O Filhos/O Lda/O Viseu/L"},
                    TagCase{"Hotel Sunview, Kalanpur", "Hotel/O Sunview/O Kalanpur/L"},
                    // Shops and practices of a small town after a name no list knows as a
                    // word; common words before them are a heading.
                    TagCase{"Contract between Lakeshore Dental and Dr. Priya Raman",
                            "Lakeshore/O Dental/O Priya/P Raman/P"},
                    TagCase{"Employer: Mutiso Hardware", "Mutiso/O Hardware/O"},
                    TagCase{"Computer Hardware and Software", ""},
                    TagCase{"Mixed Grill platter", ""}, TagCase{"Family Solicitors near me", ""}));

// The town after a street and its house number, where it closes its part of the line; a
// flat's or a floor's word with its number does not.
INSTANTIATE_TEST_SUITE_P(
    TownAfterStreet, NameTaggerRules,
    testing::Values(TagCase{"Fattura n. 12\nVia Roma 3, Cividale", "Via/L Roma/L Cividale/L"},
                    TagCase{"Facture: 12 rue du Moulin, Plouhinec",
                            "rue/L du/L Moulin/L Plouhinec/L"},
                    TagCase{"Rechnung: Dorfstraße 3, Aschau | Datum", "Dorfstraße/L Aschau/L"},
                    TagCase{"Via Roma 3, Interno 4", "Via/L Roma/L"},
                    TagCase{"12 rue du Moulin, Bâtiment C", "rue/L du/L Moulin/L"},
                    TagCase{"Hauptstraße 5, Rechnung folgt", "Hauptstraße/L"},
                    TagCase{"Kirchweg 4, Anna Schmidt", "Kirchweg/L Anna/P Schmidt/P"},
                    // An article opening the sentence is no part of a street's name.
                    TagCase{"The Ngong Road branch of Equity Bank closes at 4",
                            "Ngong/L Road/L Equity/O Bank/O"},
                    TagCase{"Nyali, Mombasa", "Nyali/L Mombasa/L"}));

// Bodies that open with their kind in another language, or with a compound that ends in it;
// a town closes the name, and the compound alone is a common noun.
INSTANTIATE_TEST_SUITE_P(
    Round22aBodyOpeners, NameTaggerRules,
    testing::Values(
        TagCase{"Befund | Hautarztpraxis Lindenhof | Termin", "Hautarztpraxis/O Lindenhof/O"},
        TagCase{"Anmeldung | Musikverein Harmonie Oberndorf",
                "Musikverein/O Harmonie/O Oberndorf/O"},
        TagCase{"Überweisung an Stadtkasse Regensburg Hundesteuer", "Stadtkasse/O Regensburg/O"},
        TagCase{"Zahnarztpraxis Sonnenschein Kemnath Rechnung",
                "Zahnarztpraxis/O Sonnenschein/O Kemnath/L"},
        TagCase{"Junta de Freguesia de Alvalade", "Junta/O de/O Freguesia/O de/O Alvalade/O"},
        TagCase{"Parafia Świętego Wojciecha", "Parafia/O Świętego/O Wojciecha/O"},
        TagCase{"Hausratversicherung Beitragsanpassung 2025", ""},
        TagCase{"Finanzamt gescannt", "Finanzamt/O"}, TagCase{"Schulhaus, Turnhalle", ""},
        TagCase{"Finanzamt Graz Bescheid", "Finanzamt/O Graz/O"}));

// A body and the country that closes its name: the national branch.
INSTANTIATE_TEST_SUITE_P(Round22aNationalBranches, NameTaggerRules,
                         testing::Values(TagCase{"Your bill from Vodafone Ghana is ready",
                                                 "Vodafone/O Ghana/O"},
                                         TagCase{"Vodafone roaming in Ghana", "Vodafone/O Ghana/L"},
                                         TagCase{"Vodafone, Ghana", "Vodafone/O Ghana/L"}));

// Local governments before "of", and a line's first word before a body's head and "of" when it
// is no common word of a heading; a title after the name is no part of it.
INSTANTIATE_TEST_SUITE_P(
    Round22aBodiesOf, NameTaggerRules,
    testing::Values(TagCase{"Rates notice from the City of Ballarat", "City/O of/O Ballarat/O"},
                    TagCase{"Town of Cochrane utility bill", "Town/O of/O Cochrane/O"},
                    TagCase{"The city of Lyon is lovely", "Lyon/L"},
                    TagCase{"Rotary Club of Nakuru fundraiser", "Rotary/O Club/O of/O Nakuru/O"},
                    TagCase{"Visit Museum of Anatolian Civilizations",
                            "Museum/O of/O Anatolian/O Civilizations/O"},
                    TagCase{"Dear Bank of Ireland,", "Bank/O of/O Ireland/O"},
                    TagCase{"Izmir Chamber of Commerce President Ayla Demir spoke",
                            "Izmir/O Chamber/O of/O Commerce/O Ayla/P Demir/P"}));

// Lower-case file names: a name and a common head of bodies, with at most one common word
// between; never after a person's name.
INSTANTIATE_TEST_SUITE_P(
    Round22aLowerCaseBodies, NameTaggerRules,
    testing::Values(TagCase{"kibera community school fees", "kibera/O community/O school/O"},
                    TagCase{"mwananchi savings cooperative minutes",
                            "mwananchi/O savings/O cooperative/O"},
                    TagCase{"lagos business school brochure", "lagos/O business/O school/O"},
                    TagCase{"ngozi okafor school report", "ngozi/P okafor/P"},
                    TagCase{"amina bello zenith bank statement", "amina/P bello/P zenith/O bank/O"},
                    TagCase{"reza karimi paper university of tehran",
                            "reza/P karimi/P university/O of/O tehran/O"},
                    TagCase{"new school uniform list", ""}));

// Places, round 22b. A dash joins two stops of a route when the lists know two of them as
// places; one known place beside a dash is a heading ("Paris – Notes"), and given names joined
// by dashes stay persons.
INSTANTIATE_TEST_SUITE_P(Round22bDashedRoutes, NameTaggerRules,
                         testing::Values(TagCase{"Bus: Oviedo – León 09:40", "Oviedo/L León/L"},
                                         TagCase{"Tickets Paris – London – Lisbon",
                                                 "Paris/L London/L Lisbon/L"},
                                         TagCase{"Paris – Notes from the kickoff", "Paris/L"},
                                         TagCase{"Berlin – Angebot 2025", "Berlin/L"},
                                         TagCase{"Anna – Maria – Sofia", "Anna/P Sofia/L"}));

// Places, round 22b. Parts of a town and public places named by a kind word before their name
// (Indonesian, Filipino, Vietnamese, Thai, Romanian, Latin American addresses), venues by a
// kind word after it. A brand or a body before the venue's name is no part of it; a ticket's
// seat ("Plaza") opens no place.
INSTANTIATE_TEST_SUITE_P(
    Round22bAreasAndVenues, NameTaggerRules,
    testing::Values(TagCase{"Kecamatan Tebet, Jakarta", "Kecamatan/L Tebet/L Jakarta/L"},
                    TagCase{"Alamat: Brgy. San Roque, Pasig", "Brgy/L San/L Roque/L Pasig/L"},
                    TagCase{"Meet me at Pasar Baru tomorrow", "Pasar/L Baru/L"},
                    TagCase{"Hotel in Zona Rosa tonight", "Zona/L Rosa/L"},
                    TagCase{"Str. Republicii 14, Brașov", "Str/L Republicii/L Brașov/L"},
                    TagCase{"Kickoff at Moi Stadium on Saturday", "Moi/L Stadium/L"},
                    TagCase{"Lost dog near Westgate Mall yesterday", "Westgate/L Mall/L"},
                    TagCase{"Protest at Tahrir Square this morning", "Tahrir/L Square/L"},
                    TagCase{"Stock up at Kariakoo Central Market", "Kariakoo/L Central/L Market/L"},
                    TagCase{"Zara City Mall has the jacket", "Zara/O City/L Mall/L"},
                    TagCase{"Appointment at Raffles Medical Holland Village",
                            "Holland/L Village/L"},
                    TagCase{"Billete Plaza Coche Clase Turista", ""}));

// Places, round 22b. Labels and columns of a town's parts; a common word under them is none.
INSTANTIATE_TEST_SUITE_P(
    Round22bPartsOfTownLabels, NameTaggerRules,
    testing::Values(
        TagCase{"Customer,Phone,Suburb\nTess Marlow,0412 555 019,Ponsonby",
                "Tess/P Marlow/P Ponsonby/L"},
        TagCase{"Customer,Phone,Notes\nTess Marlow,0412 555 019,Ponsonby", "Tess/P Marlow/P"},
        TagCase{"Kelurahan: Menteng Atas", "Menteng/L Atas/L"}, TagCase{"Ticket: Menteng Atas", ""},
        TagCase{"Area: Sales\nDistrict: North", ""}, TagCase{"Zone: B2 | Area: Finance", ""}));

// Places, round 22b. A lower-case file name that closes with a town the lists know, after the
// words of what the paper is; not inside the name, and not after a person's name.
INSTANTIATE_TEST_SUITE_P(Round22bTownClosingFileName, NameTaggerRules,
                         testing::Values(TagCase{"residence permit maastricht 2024",
                                                 "maastricht/L"},
                                         TagCase{"vet bill grenoble march", "grenoble/L"},
                                         TagCase{"maastricht treaty essay notes", ""},
                                         TagCase{"cv anna lund", "anna/P lund/P"}));

// Places, round 22b. Street words written in lower case after the name, with the house number
// that makes them an address; a weight's unit or the word alone is none.
INSTANTIATE_TEST_SUITE_P(
    Round22bLowerCaseStreetWords, NameTaggerRules,
    testing::Values(TagCase{"Rīga, Brīvības iela 3", "Rīga/L Brīvības/L iela/L"},
                    TagCase{"Nyugta | Szentendre Fő tér 3", "Szentendre/L Fő/L tér/L"},
                    TagCase{"Ljubljana, Slovenska cesta 5", "Ljubljana/L Slovenska/L cesta/L"},
                    TagCase{"Adresas: Vilniaus g. 14, Trakai", "Vilniaus/L g/L Trakai/L"},
                    TagCase{"Total Sugar g 5", ""}, TagCase{"Slovenska cesta je lepa", ""}));

// Round 22c: persons' names inside the names of bodies and venues, and names that the route or
// the body's seat makes places. Hard negatives: a person beside a body, a surname that is a
// venue's noun, a person whose name is a town away from a route.
INSTANTIATE_TEST_SUITE_P(
    R22cNamesInBodies, NameTaggerRules,
    testing::Values(
        TagCase{"Mensah Brothers Transport waybill 0931", "Mensah/O Brothers/O Transport/O"},
        TagCase{"Shree Ganesh Sweets | Order online", "Shree/O Ganesh/O Sweets/O"},
        TagCase{"Thanks for ordering from Auntie Jean's Bakery!", "Auntie/O Jean's/O Bakery/O"},
        TagCase{"Kwame Nkrumah University of Science and Technology | Office",
                "Kwame/O Nkrumah/O University/O of/O Science/O and/O Technology/O"},
        // A full name before a body is a person beside it.
        TagCase{"bilal chaudhry habib bank loan schedule", "bilal/P chaudhry/P habib/O bank/O"},
        TagCase{"Prepared by Kofi Mensah, Transport", "Kofi/P Mensah/P"},
        TagCase{"Anna Schmidt Rechnung", "Anna/P Schmidt/P"}));

INSTANTIATE_TEST_SUITE_P(
    R22cNamesInVenues, NameTaggerRules,
    testing::Values(TagCase{"Can someone drop me at Norman Manley Airport Friday?",
                            "Norman/L Manley/L Airport/L"},
                    TagCase{"Bolt ride to Jomo Kenyatta International Airport",
                            "Jomo/L Kenyatta/L International/L Airport/L"},
                    TagCase{"Leaving from Spencer Dock tonight", "Spencer/L Dock/L"},
                    TagCase{"start: Coco Beach at 5", "Coco/L Beach/L"},
                    TagCase{"Leaving from Victor Tedesco Stadium tonight",
                            "Victor/L Tedesco/L Stadium/L"},
                    // A lone given name before a noun that is also a surname.
                    TagCase{"Meeting with Minjun Park", "Minjun/P Park/P"}));

INSTANTIATE_TEST_SUITE_P(
    R22cPlacesTakenForPersons, NameTaggerRules,
    testing::Values(
        TagCase{"Expreso Bolivariano tiquete Cali – Popayán silla 17", "Cali/L Popayán/L"},
        TagCase{"Jetstar booking\nHobart → Melbourne", "Jetstar/O Hobart/L Melbourne/L"},
        TagCase{"Kwik Fit Southall", "Kwik/O Fit/O Southall/L"},
        // No route, no body: a person.
        TagCase{"Call Darwin about the invoice", "Darwin/P"},
        TagCase{"Dear Hobart Smith, thank you", "Hobart/P Smith/P"}));

// Salutations of other languages are no names, and make none of the word after them; titles of
// more languages.
INSTANTIATE_TEST_SUITE_P(
    R22cSalutations, NameTaggerRules,
    testing::Values(TagCase{"Szanowna Pani Małgorzata Rybak,", "Małgorzata/P Rybak/P"},
                    TagCase{"Liebe Frau Müller, vielen Dank", "Müller/P"},
                    TagCase{"Lieber Jonas, dein Befund ist da", "Jonas/P"},
                    TagCase{"Gentile Signora Bernasconi, la Clinica", "Bernasconi/P"},
                    TagCase{"Pengerusi: Encik Kamal Hassan", "Kamal/P Hassan/P"},
                    TagCase{"Liebe Grüße aus Wien", "Wien/L"},
                    TagCase{"Gentile Cliente, la informiamo", ""},
                    // Not at a sentence's start: a name.
                    TagCase{"Meeting with Liebe Schmidt", "Liebe/P Schmidt/P"}));

// Lines of items between dashes or dots: a name word opening an item before a lower-case word
// or an amount, or a word alone among items that are no names, is a thing; lists of people and
// a given name after a fare stay persons.
INSTANTIATE_TEST_SUITE_P(
    R22cListItems, NameTaggerRules,
    testing::Values(TagCase{"Kwiaciarnia – Róża czerwona x 5 – Wstążka – Kartka", ""},
                    TagCase{"Jollof Combo · Suya Wrap · Chapman · Zobo", ""},
                    TagCase{"Attendees · Kofi · Ama · Yaw", "Kofi/P Ama/P Yaw/P"},
                    TagCase{"R 312.40 · UberX · Sipho", "Sipho/P"},
                    TagCase{"Minutes – Anna Schmidt – Budget – Q3", "Anna/P Schmidt/P"}));

// Labels and CSV columns that name a body, in more languages, and two-word labels whose head
// names one ("Preferred supplier"); a person's label, a sender before its message, and a team's
// members keep their own reading.
INSTANTIATE_TEST_SUITE_P(
    Round23aBodyLabels, NameTaggerRules,
    testing::Values(
        TagCase{"Firm,Contact,City\nHollins Pratt,Anna Berg,Leeds",
                "Hollins/O Pratt/O Anna/P Berg/P Leeds/L"},
        TagCase{"Công ty: Minh Phat Logistics", "Minh/O Phat/O Logistics/O"},
        TagCase{"Angajator: Dacia Mioveni", "Dacia/O Mioveni/O"},
        TagCase{"Skola: Gimnazija Celje", "Gimnazija/O Celje/O"},
        TagCase{"Preferred supplier: Brightwell Foods", "Brightwell/O Foods/O"},
        TagCase{"Shipping carrier: Aramex", "Aramex/O"},
        TagCase{"Supplier,Preferred supplier,Amount\nBrightwell Foods,Kafe Umoja,200",
                "Brightwell/O Foods/O Kafe/O Umoja/O"},
        TagCase{"Company contact: Anna Berg", "Anna/P Berg/P"},
        TagCase{"CIH Bank: Virement de 2 000 MAD à SALMA BENJELLOUN", "SALMA/P BENJELLOUN/P"},
        TagCase{"Team: Idrissa Mahamat, Clara Joubert", "Idrissa/P Mahamat/P Clara/P Joubert/P"},
        TagCase{"Hotel,City,Rooms\nDouble,Lisbon,2", "Lisbon/L"}));

// A town opening a body's name before a head of the state's offices or a Nordic head written
// with a capital, and a lower-case part joined by a hyphen; the town alone, and a place before
// a common word that is no head, stay places.
INSTANTIATE_TEST_SUITE_P(
    Round23aTownsOpeningBodies, NameTaggerRules,
    testing::Values(
        TagCase{"Letter from Kilifi County Government", "Kilifi/O County/O Government/O"},
        TagCase{"Accra Metropolitan Assembly sanitation review",
                "Accra/O Metropolitan/O Assembly/O"},
        TagCase{"Manchester Royal Infirmary appointment", "Manchester/O Royal/O Infirmary/O"},
        TagCase{"Tartu Ülikool", "Tartu/O Ülikool/O"},
        TagCase{"Bill from Trondheim Energi", "Trondheim/O Energi/O"},
        TagCase{"Moshi Co-operative University", "Moshi/O Co/O operative/O University/O"},
        TagCase{"Local Government elections", ""},
        TagCase{"Flight to Kilifi on Monday", "Kilifi/L"}));

// A Romance body's kind in lower case between its opener and its name; English words there,
// and an opener with no name after its kind, make no body.
INSTANTIATE_TEST_SUITE_P(
    Round23aLowerCaseKinds, NameTaggerRules,
    testing::Values(
        TagCase{"Conseil départemental du Finistère", "Conseil/O départemental/O du/O Finistère/O"},
        TagCase{"Clinique vétérinaire des Alpes", "Clinique/O vétérinaire/O des/O Alpes/O"},
        TagCase{"Banque populaire Rives de Paris", "Banque/O populaire/O Rives/O de/O Paris/O"},
        TagCase{"Hotel booking Rome", "Rome/L"},
        TagCase{"Studio near Shibuya Station", "Shibuya/L Station/L"}));

// A known place of several words after a body's head and "of" is the body's name; the place
// alone stays a place.
INSTANTIATE_TEST_SUITE_P(
    Round23aBodiesOfKnownPlaces, NameTaggerRules,
    testing::Values(TagCase{"University of Cape Town", "University/O of/O Cape/O Town/O"},
                    TagCase{"Rates from the City of Cape Town", "City/O of/O Cape/O Town/O"},
                    TagCase{"Embassy of South Africa", "Embassy/O of/O South/O Africa/O"},
                    TagCase{"Holiday in Cape Town", "Cape/L Town/L"}));

// A title opens the name of a body named after a person, before a name and a head that names
// no trade; a title before a person's name alone stays a person's.
INSTANTIATE_TEST_SUITE_P(
    Round23aTitlesOpeningBodies, NameTaggerRules,
    testing::Values(TagCase{"King Abdulaziz University", "King/O Abdulaziz/O University/O"},
                    TagCase{"Queen Elizabeth Hospital Kowloon",
                            "Queen/O Elizabeth/O Hospital/O Kowloon/O"},
                    TagCase{"Meeting with Dr Amina Yusuf", "Amina/P Yusuf/P"}));

// A CSV column whose cells the rules found to be bodies: the cells no rule decided are bodies
// too; a cell of common words, and a column with as many persons as bodies, are left.
INSTANTIATE_TEST_SUITE_P(
    Round23aBodyColumns, NameTaggerRules,
    testing::Values(
        TagCase{
            "Date,Payee,Amount\n10/02,Shoprite Ltd,640\n11/02,Cargills Foods,120\n12/02,Odel,300",
            "Shoprite/O Ltd/O Cargills/O Foods/O Odel/O"},
        TagCase{"Date,Payee,Amount\n10/02,Shoprite Ltd,640\n11/02,Cargills Foods,120\n12/02,"
                "Groceries,300",
                "Shoprite/O Ltd/O Cargills/O Foods/O"},
        TagCase{
            "Date,Payee,Amount\n10/02,Maria Santos,640\n11/02,Cargills Foods,120\n12/02,Odel,300",
            "Maria/P Santos/P Cargills/O Foods/O"}));

// The branch after a shop's name on a card statement or a receipt: a town that no list need know
// when shop and branch are in capitals before the amount, a known town in mixed case; not a
// product after a brand, not a common word, not a shop's own second word.
INSTANTIATE_TEST_SUITE_P(
    R23bBranchTowns, NameTaggerRules,
    testing::Values(TagCase{"EFTPOS 04/05 WOOLWORTHS KORORA 41.20", "WOOLWORTHS/O KORORA/L"},
                    TagCase{"Date,Description,Amount\n03/02,DUNNES STORES CORK,-56.20",
                            "DUNNES/O STORES/O CORK/L"},
                    TagCase{"DEBIT 07/07 SAFEWAY SOLDOTNA AK 112.09", "SAFEWAY/O SOLDOTNA/L AK/L"},
                    TagCase{"Toyota Hilux 2.8 service invoice", "Toyota/O"},
                    TagCase{"Philips Sonicare", "Philips/O"},
                    TagCase{"TESCO STORES 3217 SWANSEA,-34.12", "TESCO/O STORES/O SWANSEA/L"},
                    TagCase{"POS 03/02 VODACOM DATA BUNDLE 99.00", "VODACOM/O"}));

// A district after its town, or after a name no list knows when the pair closes its phrase;
// not a body's name ("City Council"), a match's line, a person's surname or a longer name.
INSTANTIATE_TEST_SUITE_P(
    R23bDistrictHeads, NameTaggerRules,
    testing::Values(
        TagCase{"Water bill – Kotrud West", "Kotrud/L West/L"},
        TagCase{"Stall receipt Namche Bazaar", "Namche/L Bazaar/L"},
        TagCase{"meter reading durban north", "durban/L north/L"},
        TagCase{"Minutes of the Nairobi City Council meeting", "Nairobi/O City/O Council/O"},
        TagCase{"Stoke City 2 Burnley 1", ""}, TagCase{"Photos by Zarek West", ""},
        TagCase{"Kotrud West Residents Association", "Kotrud/O West/O Residents/O Association/O"}));

// A place before a word of food, drink, clothing or goods names the thing; a place after a
// preposition of place stays one, and a goods word the rules took into a body's name leaves it.
INSTANTIATE_TEST_SUITE_P(
    R23bPlacesNamingThings, NameTaggerRules,
    testing::Values(TagCase{"Black Forest gateau for Saturday", ""},
                    TagCase{"2 x Manila envelopes, A4", ""}, TagCase{"peking duck order", ""},
                    TagCase{"Menu: Bombay Duck · Java Mocha 250g", ""},
                    TagCase{"Visit to the tea estates in Darjeeling", "Darjeeling/L"},
                    TagCase{"We stayed in Kandy tea country", "Kandy/L"},
                    TagCase{"Flight to Nairobi, coffee at the lounge", "Nairobi/L"}));

// A row of short codes in capitals is a table's or a picker's row, not names; names in capitals
// beside such codes, or fewer codes, stay.
INSTANTIATE_TEST_SUITE_P(
    R23cCodeRows, NameTaggerRules,
    testing::Values(TagCase{"PLN CZK RON HUF EUR SEK", ""},
                    TagCase{"WAW KRK PRG OTP BUD RIX VNO", ""},
                    TagCase{"NG GH KE ZA IN PK BD LK", ""},
                    TagCase{"AMINA BELLO\nRON HUF EUR SEK PLN", "AMINA/P BELLO/P"},
                    TagCase{"Flights: WAW KRK BUD\nAnna Kowalska", "Anna/P Kowalska/P"}));

// Superscript digits of footnotes and affiliations are no part of the name they touch.
INSTANTIATE_TEST_SUITE_P(R23cSuperscripts, NameTaggerRules,
                         testing::Values(TagCase{"Anjali Menon¹, Ravi Kumar²",
                                                 "Anjali/P Menon/P Ravi/P Kumar/P"},
                                         TagCase{"Daria Volkova¹ ⁴", "Daria/P Volkova/P"}));

// The pronoun "I" with a verb after an apostrophe is no name; a name with an apostrophe is.
INSTANTIATE_TEST_SUITE_P(R23cPronounContractions, NameTaggerRules,
                         testing::Values(TagCase{"Best croissant I've had all year", ""},
                                         TagCase{"Best croissant I\u2019ve had", ""},
                                         TagCase{"Yes I'll call Kofi tomorrow", "Kofi/P"},
                                         TagCase{"Letter to Ian O'Brien", "Ian/P O'Brien/P"}));

// A frequent word before a particle and a word that no list knows is a form's label; a name
// goes on across particles.
INSTANTIATE_TEST_SUITE_P(
    R23cLabelsWithParticles, NameTaggerRules,
    testing::Values(TagCase{"Anmeldeformular\nName des Kindes :\nAllergien :", ""},
                    TagCase{"Name des Kindes : Lena Hartung", "Lena/P Hartung/P"},
                    TagCase{"Maria de Souza", "Maria/P de/P Souza/P"}));

// A German paper's noun after or before a person's name is no part of the name; a surname
// with such an ending that a list knows stays.
INSTANTIATE_TEST_SUITE_P(R23cPapersBesideNames, NameTaggerRules,
                         testing::Values(TagCase{"Goran Babić Überweisung", "Goran/P Babić/P"},
                                         TagCase{"Yuki Matsumoto Aufenthaltstitel Scan",
                                                 "Yuki/P Matsumoto/P"},
                                         TagCase{"Abiturzeugnis Paula Brandt", "Paula/P Brandt/P"},
                                         TagCase{"Lena Hartung", "Lena/P Hartung/P"},
                                         TagCase{"Anna Jung", "Anna/P Jung/P"}));

// A name of several words that opens an item, among items that are mostly no names, is a dish,
// a feast or a charge unless a known given name opens it; a name after its role inside an item
// stays. A name word alone after a capitalised word of its item names the thing with it; after
// a lower-case word or a joining sign it stays a person.
INSTANTIATE_TEST_SUITE_P(
    R23cListItemsOfSeveralWords, NameTaggerRules,
    testing::Values(TagCase{"Gallo Pinto · Casado · Tres Leches", ""},
                    TagCase{"Nochebuena – Navidad – Semana Santa – Todos", ""},
                    TagCase{"Precious Banda – Kamuzu University – admission",
                            "Precious/P Banda/P Kamuzu/O University/O"},
                    TagCase{"Trip to Cocody — CFA 3,200 — Driver Koffi Yao",
                            "Cocody/L Koffi/P Yao/P"},
                    TagCase{"Conta de Luz – Vencimento: 15/04 – Bandeira tarifária: Amarela", ""},
                    TagCase{"Minutes – call with Anna – Budget – Q3", "Anna/P"},
                    TagCase{"Reception of Priya & Rajesh · Taj Samudra Colombo · 6 pm",
                            "Priya/P Rajesh/P Colombo/L"}));

// A place before a noun of dishes or goods names their kind; the shop that sells them, or the
// place alone, stays a place.
INSTANTIATE_TEST_SUITE_P(R23cGoodsNamedAfterPlaces, NameTaggerRules,
                         testing::Values(TagCase{"Grocery list: Kobe beef, Fuji apples", ""},
                                         TagCase{"Menu | Peking Duck | Texas Toast | Chicken Kiev",
                                                 ""},
                                         TagCase{"manila folder labels template", ""},
                                         TagCase{"Lagos cake shop receipt", "Lagos/L"},
                                         TagCase{"Flight to Manila on Friday", "Manila/L"}));

// A word that opens a clause before a bill, a ticket or a service that a business issues is the
// issuer; a common word there is the bill's kind, a given name or a town its owner or place, and
// a capitalised word no list knows is another language's adjective before that language's paper.
INSTANTIATE_TEST_SUITE_P(
    R24aIssuersBeforePapers, NameTaggerRules,
    testing::Values(TagCase{"kivara prepaid token receipt june", "kivara/O"},
                    TagCase{"Paid the rent\nZembo – tickets for Saturday", "Zembo/O"},
                    TagCase{"Kojo Mensah: ZURIGAS bill paid", "Kojo/P Mensah/P ZURIGAS/O"},
                    TagCase{"Fiskalni račun", ""}, TagCase{"Votre facture du mois", ""},
                    TagCase{"Water bill March", ""}, TagCase{"Monthly statement", ""},
                    TagCase{"amina receipt", "amina/P"}, TagCase{"Lisbon invoice", "Lisbon/L"},
                    TagCase{"Airtime purchase of KES 100", ""}, TagCase{"Letni plan", ""},
                    TagCase{"Revolut Ltd\nEUR Statement", "Revolut/O Ltd/O"}));

// A mail's sender of one name that no list knows as a person's or a town's is a business, with
// the desk that answers after it; an airport's code on a boarding pass is no sender.
INSTANTIATE_TEST_SUITE_P(
    R24aMailSenders, NameTaggerRules,
    testing::Values(TagCase{"From: Kivuko\nSubject: Your parcel", "Kivuko/O"},
                    TagCase{"From: Tembo Support\nTo: Amina Bello", "Tembo/O Amina/P Bello/P"},
                    TagCase{"From: Amina Bello\nSubject: lunch", "Amina/P Bello/P"},
                    TagCase{"From: Accounts\nSubject: Payroll", ""},
                    TagCase{"Flight: NZ 103\nFrom: AKL\nTo: SYD", ""}));

// A statement's own code of a card payment or a debit before the payee in capitals; a given
// name after it opens a transfer, and a common word is the code's wording.
INSTANTIATE_TEST_SUITE_P(R24aPaymentCodes, NameTaggerRules,
                         testing::Values(TagCase{"03/02 DD ZURIGAS 45.00", "ZURIGAS/O"},
                                         TagCase{"PAGAMENTO POS KIBOKO 12,00", "KIBOKO/O"},
                                         TagCase{"28/02 CB PHARMACIE DU PORT 23,40",
                                                 "PHARMACIE/O DU/O PORT/O"},
                                         TagCase{"04/03 POS PURCHASE 12.00", ""},
                                         TagCase{"05/03 UPI/RAVI/PAYMENT 200.00", ""}));

// Places, round 24b. Labels of a firm's seat, a village, an island, a place of work and an
// address in more languages; their values are places, their common words are not.
INSTANTIATE_TEST_SUITE_P(
    Round24bPlaceLabels, NameTaggerRules,
    testing::Values(TagCase{"Firma: Tanaka Trading Ltd\nSitz: Pasig",
                            "Tanaka/O Trading/O Ltd/O Pasig/L"},
                    TagCase{"Pangalan: Rosa Dizon\nLokasyon: Tarlac", "Rosa/P Dizon/P Tarlac/L"},
                    TagCase{"Lokasi: Canggu", "Canggu/L"},
                    TagCase{"Village: Falealupo\nIsland: Savaii", "Falealupo/L Savaii/L"},
                    TagCase{"Place of work: Margaret River", "Margaret/L River/L"},
                    TagCase{"Aadress: Pikk 12, Haapsalu", "Pikk/L Haapsalu/L"},
                    TagCase{"Cyfeiriad: Maes y Dref, Llanrwst", "Maes/L y/L Dref/L Llanrwst/L"},
                    // Hard negatives: a label's value that is a common word, and the label's own
                    // word standing in a sentence.
                    TagCase{"Place of work: Remote", ""}, TagCase{"Village: Other", ""},
                    TagCase{"The village fete is on Sunday", ""}));

// A place's value of common words names a room unless a building's word closes it.
INSTANTIATE_TEST_SUITE_P(
    Round24bBuildingsAsValues, NameTaggerRules,
    testing::Values(TagCase{"Venue: Town Hall, Kitwe", "Town/L Hall/L Kitwe/L"},
                    TagCase{"Location: Riverside Sports Hall", "Riverside/L Sports/L Hall/L"},
                    TagCase{"Venue: Old Mill House", "Old/L Mill/L House/L"},
                    TagCase{"Location: Conference Room B", ""},
                    TagCase{"Location: Head Office, Nairobi", "Nairobi/L"},
                    TagCase{"Location: Main Hall Kitchen Store Room", ""}));

// A line of an address: its parts between commas are places once one part closes with a
// street's or a building's word and another is a street, a building or a known town.
INSTANTIATE_TEST_SUITE_P(
    Round24bAddressLines, NameTaggerRules,
    testing::Values(TagCase{"Quayside House, Ferrymead Way, Wellington",
                            "Quayside/L House/L Ferrymead/L Way/L Wellington/L"},
                    TagCase{"Rose Cottage, Mill Lane, Upper Wickham\nDear Mr Hale,",
                            "Rose/L Cottage/L Mill/L Lane/L Upper/L Wickham/L Hale/P"},
                    // Hard negatives: no street or building part, a CSV row, and a person's and
                    // a role's parts before a street.
                    TagCase{"Apples, Pears, Plums, Quinces", ""},
                    TagCase{"Venue,Court,Hall\nOpen,Closed,Open", ""},
                    TagCase{"Finance Director, Head Office, Manchester", "Manchester/L"}));

// A state's or a province's code after its town without a comma, where the address ends or
// its postcode follows; a code that is a word before a year or more words stays out.
INSTANTIATE_TEST_SUITE_P(
    Round24bRegionCodes, NameTaggerRules,
    testing::Values(
        TagCase{"Ship to: 12 Maple Crescent, Kelowna BC", "Maple/L Crescent/L Kelowna/L BC/L"},
        TagCase{"Auction: 4 Rowe Street, Toowoomba QLD 4350", "Rowe/L Street/L Toowoomba/L QLD/L"},
        TagCase{"SHELL 0412 HAMILTON ON 54.20", "HAMILTON/L ON/L"},
        TagCase{"TOUR: LONDON IN 2025", "LONDON/L"},
        TagCase{"Office opening: Dallas IN 2025", "Dallas/L"},
        TagCase{"Meet in Toronto ON Monday", "Toronto/L"},
        // A Nordic main station's letter after its town.
        TagCase{"Train: Uppsala C → Stockholm C 08:14", "Uppsala/L C/L Stockholm/L C/L"},
        TagCase{"Ferry from Bergen S. Larsen", "Bergen/L S/P Larsen/P"}));

// Two capitalised words after a chat's time stamp are the sender, from any region; words,
// countries and brands there are a feed's or a meeting's name.
INSTANTIATE_TEST_SUITE_P(
    R24cTimedChatSenders, NameTaggerRules,
    testing::Values(TagCase{"[18/02/2025, 12:44] Uche Ibe: Moniepoint POS at the shop",
                            "Uche/P Ibe/P Moniepoint/O"},
                    TagCase{"[02/09/2024, 16:30] Halima Said: tunakutana saa kumi",
                            "Halima/P Said/P"},
                    TagCase{"[09:00] Vodafone Ghana: your bundle expires", "Vodafone/O Ghana/O"},
                    TagCase{"[09:00] Board Meeting: agenda attached", ""},
                    TagCase{"[12:01] Tech Support: hello", ""}));

// A lower-case file name keeps the particle of a name after a known given name: Arabic ones
// before any word no list knows, those of Europe's languages only before a known name.
INSTANTIATE_TEST_SUITE_P(
    R24cLowerCaseNamesWithParticles, NameTaggerRules,
    testing::Values(TagCase{"omar al farsi labour card dubai", "omar/P al/P farsi/P dubai/L"},
                    TagCase{"youssef el amrani contrat de travail", "youssef/P el/P amrani/P"},
                    TagCase{"lucas da silva invoice", "lucas/P da/P silva/P"},
                    TagCase{"fatima zahra el idrissi attestation",
                            "fatima/P zahra/P el/P idrissi/P"},
                    TagCase{"billete ida y vuelta lunes", ""},
                    TagCase{"avis de résiliation contrat juin", "avis/O"},
                    TagCase{"omar al rent", "omar/P"}, TagCase{"anna de paris trip", "paris/L"}));

// A form's label opens with a frequent word and a German article; a name whose given name is
// a word too keeps its "de" or "van".
INSTANTIATE_TEST_SUITE_P(
    R24cParticlesAfterWordGivenNames, NameTaggerRules,
    testing::Values(TagCase{"Rose de Clercq", "Rose/P de/P Clercq/P"},
                    TagCase{"Signed: Mark van Bommel", "Mark/P van/P Bommel/P"},
                    TagCase{"Grace van Heerden, CEO", "Grace/P van/P Heerden/P"},
                    TagCase{"Anmeldeformular\nName des Kindes :\nAllergien :", ""},
                    TagCase{"Name der Mutter : Petra Lang", "Petra/P Lang/P"}));

// A given name that is a word too is a person among people of a list, not among things.
INSTANTIATE_TEST_SUITE_P(
    R24cGivenNamesListedWithPeople, NameTaggerRules,
    testing::Values(TagCase{"Kofi, Ama and Yaw", "Kofi/P Ama/P Yaw/P"},
                    TagCase{"Grace, Tendai and Farai", "Grace/P Tendai/P Farai/P"},
                    TagCase{"Attendees: Hope Banda, Will Smith, Joy",
                            "Hope/P Banda/P Will/P Smith/P Joy/P"},
                    TagCase{"Apples, Pears and Grace", ""},
                    TagCase{"Rice, Beans and Kofi Mensah", "Kofi/P Mensah/P"}));

// A boarding pass's surname and given name without a title, at the end of a line or a cell;
// codes of airports and currencies around a slash are no names.
INSTANTIATE_TEST_SUITE_P(R24cSlashedNamesWithoutTitles, NameTaggerRules,
                         testing::Values(TagCase{"Passenger DIMITRIOU/SOFIA",
                                                 "DIMITRIOU/P SOFIA/P"},
                                         TagCase{"SCHNEIDER/NAHUEL", "SCHNEIDER/P NAHUEL/P"},
                                         TagCase{"ZIELIŃSKI/ROBERT MR", "ZIELIŃSKI/P ROBERT/P"},
                                         TagCase{"Route LHR/JFK", ""}, TagCase{"EUR/USD rate", ""},
                                         TagCase{"AND/OR", ""}));

// The capitalised particles of Gaelic surnames belong to the name after a given name.
INSTANTIATE_TEST_SUITE_P(
    R24cGaelicParticles, NameTaggerRules,
    testing::Values(TagCase{"From: Seán Ó Briain", "Seán/P Ó/P Briain/P"},
                    TagCase{"To: Máire Ní Chonaill", "Máire/P Ní/P Chonaill/P"},
                    TagCase{"Liam Ó Súilleabháin, Galway", "Liam/P Ó/P Súilleabháin/P Galway/L"},
                    TagCase{"Mary Mac Giolla", "Mary/P Mac/P Giolla/P"}));

// After a title, bare or dotted initials open the name, and a surname that is a word too is
// the name; initials with no name after them are none.
INSTANTIATE_TEST_SUITE_P(R24cInitialsAndSurnamesAfterTitles, NameTaggerRules,
                         testing::Values(TagCase{"ABSA | Mr T Mahlangu | 15 Jacaranda Street",
                                                 "ABSA/O T/P Mahlangu/P Jacaranda/L Street/L"},
                                         TagCase{"Dear Mr J R Okafor", "J/P R/P Okafor/P"},
                                         TagCase{"Mr J. Smith", "J/P Smith/P"},
                                         TagCase{"Dear Mr. Smith,", "Smith/P"},
                                         TagCase{"Mr J. 5 tickets", ""},
                                         TagCase{"Plan B Mahlangu", "Mahlangu/P"},
                                         TagCase{"Dear Customer", ""}));

// A body's head word takes the whole capitalised run before it: a place the lists know as a
// phrase (whatever its words are alone), and "and" between two common words of its trades;
// a strong head counts in the plural too, and a natural feature opening the name stays in it.
// A hall alone is a building, "and" before a name lists two bodies, and plural heads after
// common words name kinds.
INSTANTIATE_TEST_SUITE_P(
    R25bHeadsTakeTheirRun, NameTaggerRules,
    testing::Values(
        TagCase{"Santo Domingo Jazz Club presents Yasmín Peralta",
                "Santo/O Domingo/O Jazz/O Club/O Yasmín/P Peralta/P"},
        TagCase{"Dear Resident, Sharjah Electricity and Water Authority will carry out works",
                "Sharjah/O Electricity/O and/O Water/O Authority/O"},
        TagCase{"Brookings Institution, Washington", "Brookings/O Institution/O Washington/L"},
        TagCase{"Moscow City Duma approves budget", "Moscow/O City/O Duma/O"},
        TagCase{"Almaty Philharmonic tours", "Almaty/O Philharmonic/O"},
        TagCase{"Tbilisi City Hall parking notice", "Tbilisi/O City/O Hall/O"},
        TagCase{"Venue: City Hall, Accra", "City/L Hall/L Accra/L"},
        TagCase{"Financial Institution details", ""},
        TagCase{"Hamilton City Council and Waikato Regional Council joint submission",
                "Hamilton/O City/O Council/O Waikato/O Regional/O Council/O"},
        TagCase{"Reserva Inkaterra Machu Picchu Pueblo Hotel",
                "Inkaterra/O Machu/O Picchu/O Pueblo/O Hotel/O"},
        TagCase{"Sapporo Breweries recalls cans", "Sapporo/O Breweries/O"},
        TagCase{"Corona Schools fees for the second term", "Corona/O Schools/O"},
        TagCase{"Partner Banks list", ""}, TagCase{"Top Universities ranking", ""},
        TagCase{"Mount Kenya Academy fees structure", "Mount/O Kenya/O Academy/O"},
        TagCase{"Mount Kenya hike", "Mount/L Kenya/L"}));

// A body named by its kind and "of" takes the place and the region's word that open its name,
// unless "in" or "at" makes the place the body's seat; foundations, corporations and
// organisations are named so too, with their country after "of".
INSTANTIATE_TEST_SUITE_P(
    R25bSeatsBeforeBodies, NameTaggerRules,
    testing::Values(TagCase{"Tver Oblast Ministry of Education approved the plan",
                            "Tver/O Oblast/O Ministry/O of/O Education/O"},
                    TagCase{"Lagos State Ministry of Health kick-off meeting",
                            "Lagos/O State/O Ministry/O of/O Health/O"},
                    TagCase{"workshop in Kisumu Ministry of Health offices",
                            "Kisumu/L Ministry/O of/O Health/O"},
                    TagCase{"Hamid Bahrami (Atomic Energy Organization of Iran)",
                            "Hamid/P Bahrami/P Atomic/O Energy/O Organization/O of/O Iran/O"},
                    TagCase{"Municipal Corporation of Greater Mumbai property tax bill",
                            "Municipal/O Corporation/O of/O Greater/O Mumbai/O"},
                    TagCase{"Trust of the Month", ""}));

// A town and a team's word name a team, one word between them at most; "United" before a
// state's word stays in the place, and a team's word alone is no name.
INSTANTIATE_TEST_SUITE_P(R25bTownsAndTeams, NameTaggerRules,
                         testing::Values(TagCase{"Edmonton Oilers beat Calgary Flames",
                                                 "Edmonton/O Oilers/O Calgary/O Flames/O"},
                                         TagCase{"Toronto Maple Leafs vs Ottawa Senators",
                                                 "Toronto/O Maple/O Leafs/O Ottawa/O Senators/O"},
                                         TagCase{"kwara united squad list", "kwara/O united/O"},
                                         TagCase{
                                             "Flights to the United States and the United Kingdom",
                                             "United/L States/L United/L Kingdom/L"},
                                         TagCase{"Sharks seen off Durban", "Durban/L"}));

// German and Dutch clubs, museums and district offices written as one compound, and a German
// town's government, take the town after them; the word alone names nothing.
INSTANTIATE_TEST_SUITE_P(
    R25bCompoundBodiesAndTheirTowns, NameTaggerRules,
    testing::Values(TagCase{"Hockeyclub Tilburg Jeugdnieuws", "Hockeyclub/O Tilburg/O"},
                    TagCase{"Gemeentemuseum Deventer opening hours", "Gemeentemuseum/O Deventer/O"},
                    TagCase{"Bezirkshauptmannschaft Bregenz Aktenzahl",
                            "Bezirkshauptmannschaft/O Bregenz/O"},
                    TagCase{"Stadt Salzburg Meldezettel", "Stadt/O Salzburg/O"},
                    TagCase{"Stadt und Land", ""}, TagCase{"Das Stadtmuseum ist geschlossen", ""}));

// A Romance body's opener, capitalised words that may be common ones, and "de" with a known
// place close one name, whichever rule found the body; without a place after "de" the body is
// named by its kind alone ("Escuela ... de Música"), and a common noun after an opener that is
// also an English word names nothing ("Commune living").
INSTANTIATE_TEST_SUITE_P(R25bRomanceBodiesAndTheirSeats, NameTaggerRules,
                         testing::Values(TagCase{"Escuela Normal Superior de Pasto circular",
                                                 "Escuela/O Normal/O Superior/O de/O Pasto/O"},
                                         TagCase{"Prefeitura Municipal de Ouro Preto convite",
                                                 "Prefeitura/O Municipal/O de/O Ouro/O Preto/O"},
                                         TagCase{"Alcaldía de Medellín impuesto predial",
                                                 "Alcaldía/O de/O Medellín/O"},
                                         TagCase{"Commune de Bettembourg collecte des déchets",
                                                 "Commune/O de/O Bettembourg/O"},
                                         TagCase{"Commune living is cheap", ""},
                                         TagCase{"Agencia Tributaria de Andalucía le comunica",
                                                 "Agencia/O Tributaria/O de/O Andalucía/O"},
                                         TagCase{"Société de Gymnastique de Morges fête cantonale",
                                                 "Société/O de/O Gymnastique/O de/O Morges/O"},
                                         TagCase{"Tribunal de Justiça de São Paulo intimação",
                                                 "Tribunal/O de/O Justiça/O de/O São/O Paulo/O"},
                                         TagCase{"Escuela Normal Superior de Música horario",
                                                 "Escuela/O Normal/O Superior/O de/O Música/O"}));

// A school, a practice or a shop named after a person: a known given name and another name,
// or any name after a doctor's title, with the partners after an ampersand; the town after a
// full name stays the seat, and a bank before a person is a payment's line.
INSTANTIATE_TEST_SUITE_P(
    R25bBodiesNamedAfterPersons, NameTaggerRules,
    testing::Values(
        TagCase{"Pupils of Lycée Jean Moulin planting trees", "Lycée/O Jean/O Moulin/O"},
        TagCase{"Open day at Lycée Jean Mermoz Abidjan", "Lycée/O Jean/O Mermoz/O Abidjan/L"},
        TagCase{"Terminbestätigung Praxis Dr. Lindqvist-Hartmann Dienstag",
                "Praxis/O Dr/O Lindqvist/O Hartmann/O"},
        TagCase{"Zahnarztpraxis Dr. med. Kellermann – Regensburg",
                "Zahnarztpraxis/O Dr/O med/O Kellermann/O Regensburg/L"},
        TagCase{"Termin in der Gemeinschaftspraxis Dr. Weiß & Kollegen am Freitag",
                "Gemeinschaftspraxis/O Dr/O Weiß/O Kollegen/O"},
        TagCase{"Banco Maria Silva transferencia", "Banco/O Maria/P Silva/P"}));

// Ordinary words of other languages that the lists hold as names or places are no names alone;
// a known name beside them, a title or a label of persons keeps them, and a large place is the
// word only where it opens a sentence before a lower-case word.
INSTANTIATE_TEST_SUITE_P(R25cOrdinaryWordsOfOtherLanguages, NameTaggerRules,
                         testing::Values(TagCase{"Karta Dużej Rodziny", ""},
                                         TagCase{"Pasek wynagrodzeń – luty 2025", ""},
                                         TagCase{"Réunion avec le comité – jeudi", ""},
                                         TagCase{"Keterangan: Lunas", ""},
                                         TagCase{"Neto Silva invoice", "Neto/P Silva/P"},
                                         TagCase{"Dear Mr Neto,", "Neto/P"},
                                         TagCase{"Flight to Campo Grande", "Campo/L Grande/L"},
                                         TagCase{"flight to Ankara on Monday", "Ankara/L"},
                                         TagCase{"Holiday photos Réunion 2024", "Réunion/L"},
                                         TagCase{"Estádio da Luz tour", "Estádio/L da/L Luz/L"}));

// Honorifics of Indonesia, Malaysia, the Philippines and Japan, councillors, Spanish doctors and
// Czech academic titles open a name and are no part of it; "Bu" ("Korle Bu") and "Tito" (a
// given name too) stay out.
INSTANTIATE_TEST_SUITE_P(
    R25cHonorificsOfOtherLanguages, NameTaggerRules,
    testing::Values(TagCase{"Hubungi Pak Slamet", "Slamet/P"},
                    TagCase{"Instructor: Sensei Okada", "Okada/P"},
                    TagCase{"Present: Cllr Mary Brennan", "Mary/P Brennan/P"},
                    TagCase{"Dra. Lucía Ferrán, Chamberí", "Lucía/P Ferrán/P Chamberí/L"},
                    TagCase{"Vedoucí: Mgr. Jana Dvořáková", "Jana/P Dvořáková/P"},
                    TagCase{"Korle Bu Teaching Hospital", "Korle/O Bu/O Teaching/O Hospital/O"},
                    TagCase{"Tito Puente live", "Tito/P Puente/P"}));

// A person's word alone in a CSV column of goods, months or charges is a thing; a column where
// a cell holds a whole name, or a title, holds people.
INSTANTIATE_TEST_SUITE_P(
    R25cThingColumns, NameTaggerRules,
    testing::Values(TagCase{"Toode,Kogus,Hind\nKama,1,2.10\nKohuke,4,0.89\nLeib,1,1.60", ""},
                    TagCase{"Month,Income\nEanáir,2100\nFeabhra,2000\nMárta,2250", ""},
                    TagCase{"Entry,Note\nKohuke,late\nTendai,ok\nLeib,ok", ""},
                    TagCase{"Entry,Note\nAna Kupu,late\nTendai,ok\nHemi Walker,ok",
                            "Ana/P Kupu/P Tendai/P Hemi/P Walker/P"},
                    TagCase{"Kelas,Wali\nXI IPA,Sulastri\nXI IPS,Pak Heru\nXII IPA,Belum ada\n"
                            "XII IPS,Tidak ada",
                            "Heru/P"}));

// A place's kind word before a name that the pairs' pass would take for a person, and a town
// after a whole name, are places; a kind word that is a given name too, and surnames the lists
// hold as names, stay persons.
INSTANTIATE_TEST_SUITE_P(
    R25cPlacesTakenIntoNames, NameTaggerRules,
    testing::Values(TagCase{"Moved to Vila Madalena last year", "Vila/L Madalena/L"},
                    TagCase{"Sunset at Playa El Tunco", "Playa/L El/L Tunco/L"},
                    TagCase{"Köpare: Sofia Lindqvist Umeå", "Sofia/P Lindqvist/P Umeå/L"},
                    TagCase{"Isla Macdonald, Year 9", "Isla/P Macdonald/P"},
                    TagCase{"Present: Mary Linehan Foley", "Mary/P Linehan/P Foley/P"},
                    TagCase{"Carmen Ruiz Toledo", "Carmen/P Ruiz/P Toledo/P"}));

// Malay and Arabic names keep "bin" and "binti" between capitalised words; a given name written
// short opens a name ("Ma" only with its full stop: "Ma Long" is a family name first).
INSTANTIATE_TEST_SUITE_P(
    R25cPatronymsAndShortGivenNames, NameTaggerRules,
    testing::Values(TagCase{"Ahmad Faris bin Zulkifli", "Ahmad/P Faris/P bin/P Zulkifli/P"},
                    TagCase{"Nur Aisyah binti Kamarul", "Nur/P Aisyah/P binti/P Kamarul/P"},
                    TagCase{"To Md. Saiful Islam", "Md/P Saiful/P Islam/P"},
                    TagCase{"Ma. Cristina Lualhati", "Ma/P Cristina/P Lualhati/P"},
                    TagCase{"Mohd Rizal bin Ahmad", "Mohd/P Rizal/P bin/P Ahmad/P"},
                    TagCase{"empty the recycle bin Monday", ""}));

// The colour, size, condition or style of goods names no one, in the languages of listings.
INSTANTIATE_TEST_SUITE_P(R25cPropertiesOfGoods, NameTaggerRules,
                         testing::Values(TagCase{"Kolor: Rosa\nRozmiar: M", ""},
                                         TagCase{"Style: Florence\nSize: 10", ""},
                                         TagCase{"Barva: Vera\nVelikost: L", ""},
                                         TagCase{"Name: Rosa Díaz\nKolor: Rosa", "Rosa/P Díaz/P"}));

// A pet is no person: a name beside its kind or breed, or a lone name in a vet's text; the
// owner's whole name, a greeted person and given names or surnames that spell a kind stay.
INSTANTIATE_TEST_SUITE_P(
    R25cPets, NameTaggerRules,
    testing::Values(TagCase{"Impfpass Hund Bruno", ""},
                    TagCase{"Rechnung Kater Moritz Impfung", ""},
                    TagCase{"Vaccination due for Bella (Labrador)", ""},
                    TagCase{"Sunnyvale Vet: Charlie is ready for pick-up", ""},
                    TagCase{"Kleintierpraxis Ost: Oscar kann abgeholt werden", ""},
                    TagCase{"Clinique vétérinaire facture chien Laure Hansen", "Laure/P Hansen/P"},
                    TagCase{"Hallo Thomas, die Tierarztpraxis hat angerufen", "Thomas/P"},
                    TagCase{"Kat Smith called", "Kat/P Smith/P"},
                    TagCase{"Mark Cane and Anna Hund", "Anna/P Hund/P"}));

// A feast is no person: the name after a feast's opener (across particles and a saint's word)
// or before its closer, "hari raya", a country before "Day"; "Doris Day" and "Hari Krishnan"
// are persons.
INSTANTIATE_TEST_SUITE_P(R25cFeasts, NameTaggerRules,
                         testing::Values(TagCase{"Recibo – Día de Reyes – Misa", ""},
                                         TagCase{"Festa de Santo António em Lisboa", "Lisboa/L"},
                                         TagCase{"Fiesta de San Fermín en Pamplona", "Pamplona/L"},
                                         TagCase{"Ganesh Chaturthi pooja list", ""},
                                         TagCase{"hari raya open house photos", ""},
                                         TagCase{"Australia Day long weekend", ""},
                                         TagCase{"Doris Day songs", "Doris/P Day/P"},
                                         TagCase{"Dia Mirza interview", "Dia/P Mirza/P"},
                                         TagCase{"Hari Krishnan, Chennai",
                                                 "Hari/P Krishnan/P Chennai/L"},
                                         TagCase{"flights from Canada daily", "Canada/L"}));

// A car's model after its maker is no person and no place; the maker is a body. A maker that
// ends a person's name, or stands under a label of persons, is the name.
INSTANTIATE_TEST_SUITE_P(R25cCarModels, NameTaggerRules,
                         testing::Values(TagCase{"Fahrzeug: Škoda Octavia", "Škoda/O"},
                                         TagCase{"Kia Sorento and Hyundai Tucson",
                                                 "Kia/O Hyundai/O"},
                                         TagCase{"Renault Clio rental", "Renault/O"},
                                         TagCase{"Ford Ranger in Nairobi", "Ford/O Nairobi/L"},
                                         TagCase{"Harrison Ford interview", "Harrison/P Ford/P"},
                                         TagCase{"Landlord: Suzuki Hiroko", "Suzuki/P Hiroko/P"}));

// The flat, the unit, the plot or the post box that opens an address is the address's, when a
// place or a postcode follows past a comma or on the next line; a unit that names a course, a
// level or a CSV column's cells does not open one.
INSTANTIATE_TEST_SUITE_P(
    R26cAddressUnits, NameTaggerRules,
    testing::Values(TagCase{"Send it to P.O. Box 2202, Accra", "P/L O/L Box/L Accra/L"},
                    TagCase{"Bank of Botswana\nPrivate Bag 154, Gaborone",
                            "Bank/O of/O Botswana/O Private/L Bag/L Gaborone/L"},
                    TagCase{"Unit 4, Cranbrook Business Park, Leicester LE4 6EP",
                            "Unit/L Cranbrook/L Business/L Park/L Leicester/L"},
                    TagCase{"Level 2 certificate in Leeds", "Leeds/L"},
                    TagCase{"Unit 3 exam results", ""},
                    TagCase{"a resident of Purok 3, San Isidro, Antipolo City",
                            "Purok/L San/L Isidro/L Antipolo/L City/L"},
                    TagCase{"Postfach 1120\n80331 München", "Postfach/L München/L"},
                    TagCase{"Moo 5 is the best", ""},
                    TagCase{"Ref,Suite,Floor\nC-01,Suite 101,1", ""}));

// A street named by a name alone, before its house number and the postcode or the town; not a
// word numbered again in the text (a series), nor one before a weight or a version.
INSTANTIATE_TEST_SUITE_P(
    R26cNumberedStreets, NameTaggerRules,
    testing::Values(TagCase{"Dodavatel: Pekárna U Lípy\nMasarykova 14 Třebíč",
                            "Pekárna/O U/O Lípy/O Masarykova/L Třebíč/L"},
                    TagCase{"Bill to: Hana Novotná, Vinohradská 48, 120 00 Praha 2",
                            "Hana/P Novotná/P Vinohradská/L Praha/L"},
                    TagCase{"Return to:\nInnrain 48\n6020 Innsbruck", "Innrain/L Innsbruck/L"},
                    TagCase{"Giorno 1 Palermo – Giorno 2 Cefalù", "Palermo/L"},
                    TagCase{"Coffee: Colombia Supremo 250g", "Colombia/L"},
                    TagCase{"Windows 11 Berlin", "Berlin/L"}));

// French and Catalan street words in lower case after the house number, a Portuguese street
// with its particle after the abbreviation; the common noun elsewhere stays.
INSTANTIATE_TEST_SUITE_P(
    R26cRomanceStreets, NameTaggerRules,
    testing::Values(
        TagCase{"Collège Victor Hugo\n12 avenue de la République\n21000 Dijon",
                "Collège/O Victor/O Hugo/O avenue/L de/L la/L République/L Dijon/L"},
        TagCase{"5 impasse des Lilas, 44300 Nantes", "impasse/L des/L Lilas/L Nantes/L"},
        TagCase{"Av. da Liberdade 190 1250-146 Lisboa", "Av/L da/L Liberdade/L Lisboa/L"},
        TagCase{"an avenue of trees", ""}));

// A route's stops after the route's label; a workflow's arrows join no places.
INSTANTIATE_TEST_SUITE_P(R26cLabelledRoutes, NameTaggerRules,
                         testing::Values(TagCase{"Itinerary: Athens → Delphi → Meteora → Kalambaka",
                                                 "Athens/L Delphi/L Meteora/L Kalambaka/L"},
                                         TagCase{"Reiserute: Bergen → Flåm → Geiranger",
                                                 "Bergen/L Flåm/L Geiranger/L"},
                                         TagCase{"Status: Draft -> Review -> Done", ""}));

// Places in file names: a feature's word before its name, the town that closes a receipt's or
// a photo's name; common words there are none.
INSTANTIATE_TEST_SUITE_P(
    R26cFileNamePlaces, NameTaggerRules,
    testing::Values(TagCase{"IMG 3320 loch lomond", "loch/L lomond/L"},
                    TagCase{"kplc token receipt kitengela", "kplc/O kitengela/L"},
                    TagCase{"wedding photos oban", "oban/L"}, TagCase{"receipt final 2024", ""},
                    TagCase{"lake view apartment", ""}, TagCase{"bill payment confirmation", ""}));

// The quoted value of a key that names a place, in code and records; a status or a constant
// in capitals under such a key is none.
INSTANTIATE_TEST_SUITE_P(
    R26cCodeValuePlaces, NameTaggerRules,
    testing::Values(TagCase{"INSERT INTO branches SET city = 'Leeuwarden';", "Leeuwarden/L"},
                    TagCase{"User(name=\"Parisa Moradi\", city=\"Kumasi\")", "Kumasi/L"},
                    TagCase{"{\"city\": \"New York\", \"zip\": \"10025\"}", "New/L York/L"},
                    TagCase{"state = \"Pending\"", ""},
                    TagCase{"SELECT * FROM shops WHERE town = 'Leeuwarden'", ""},
                    TagCase{"city = \"ERROR\"", ""}));

// A station's word after its town, with the word of which station between them.
INSTANTIATE_TEST_SUITE_P(
    R26cStationsAfterTowns, NameTaggerRules,
    testing::Values(TagCase{"RegioJet\nBratislava hl.st. → Košice",
                            "Bratislava/L hl/L st/L Košice/L"},
                    TagCase{"Kyiv → Przemyśl Główny", "Kyiv/L Przemyśl/L Główny/L"},
                    TagCase{"Tallinn Balti jaam – Viljandi", "Tallinn/L Balti/L jaam/L Viljandi/L"},
                    TagCase{"Milano Centrale", "Milano/L Centrale/L"},
                    TagCase{"Abfahrt Hbf 10:42 Gleis 5", ""}));

struct Range {
    std::size_t begin;
    std::size_t end;
};

TEST(NameTagger, ReportsEveryWordInOrderWithByteRanges) {
    const std::string_view text = "Dear Zoë,\n« Müller & Søn » 2024-05-01!";
    const auto tokens = names::tagNames(text);
    const Range expected[] = {{0, 4}, {5, 9}, {14, 21}, {24, 28}, {32, 36}, {37, 39}, {40, 42}};
    ASSERT_EQ(tokens.size(), std::size(expected));
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(tokens[i].begin, expected[i].begin) << "token " << i;
        EXPECT_EQ(tokens[i].end, expected[i].end) << "token " << i;
    }
}

TEST(NameTagger, KeepsApostrophesInsideWords) {
    EXPECT_EQ(taggedWords("Letter to Seán O'Brien"), "Seán/P O'Brien/P");
    const auto tokens = names::tagNames("McDonald's menu");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].end, 10u);
    // A person's name ends before the possessive, in either apostrophe.
    EXPECT_EQ(taggedWords("Callum's class trip"), "Callum/P");
    EXPECT_EQ(taggedWords("Callum\u2019s class trip"), "Callum/P");
}

TEST(NameTagger, SurvivesEmptyAndInvalidText) {
    EXPECT_TRUE(names::tagNames("").empty());
    EXPECT_TRUE(names::tagNames(" \n\t,.;").empty());
    const std::string invalid = "Paris \xff\xfe London \xe2\x82";
    const auto tokens = names::tagNames(invalid);
    for (const auto& token : tokens) {
        EXPECT_LE(token.begin, token.end);
        EXPECT_LE(token.end, invalid.size());
    }
}

TEST(NameLexicon, FoldsLikeTheTable) {
    const TagCase cases[] = {
        {"Telefónica", "telefonica"},
        {"ÅNGSTRÖM", "angstrom"},
        {"O'Brien", "obrien"},
        {"Straße", "strasse"},
        {"ŁÓDŹ", "lodz"},
        {"Tromsø", "tromso"},
        {"Diyarbakır", "diyarbakir"},
        {"Đà Nẵng", "da nang"},
        {"Cæsar", "caesar"},
        {"MÜNCHEN", "munchen"},
        // Greek loses its accents, Cyrillic its breve; Hangul syllables stay whole, kana lose
        // their voicing marks as accents go.
        {"Θεσσαλονίκη", "θεσσαλονικη"},
        {"Зайцев", "заицев"},
        {"서울대학교", "서울대학교"},
        {"ガス", "カス"},
    };
    for (const TagCase& c : cases) EXPECT_EQ(names::foldForLookup(c.text), c.expected) << c.text;
}

TEST(NameLexicon, FindsKeysAndPhrasesOnly) {
    EXPECT_NE(names::lexiconFlags("london") & names::kLexMajorPlace, 0);
    EXPECT_NE(names::lexiconFlags("new york") & names::kLexMajorPlace, 0);
    EXPECT_NE(names::lexiconFlags("new") & names::kLexPhraseStart, 0);
    EXPECT_NE(names::lexiconFlags("oracle") & names::kLexKnownOrganisation, 0);
    EXPECT_NE(names::lexiconFlags("turkey") & names::kLexCountry, 0);
    EXPECT_NE(names::lexiconFlags("peru") & names::kLexCountry, 0);
    EXPECT_EQ(names::lexiconFlags("london") & names::kLexCountry, 0);
    EXPECT_NE(names::lexiconFlags("haruto") & names::kLexGiven, 0);
    // Small towns only where no other list knows the name, and none of personal names and
    // common words alone.
    EXPECT_NE(names::lexiconFlags("aubenas") & names::kLexPlace, 0);
    EXPECT_NE(names::lexiconFlags("tschechien") & names::kLexCountry, 0);
    EXPECT_NE(names::lexiconFlags("kruidvat") & names::kLexOrganisation, 0);
    // Towns and brands that are common words of other languages are left out.
    EXPECT_EQ(names::lexiconFlags("salida") & (names::kLexPlace | names::kLexMajorPlace), 0);
    EXPECT_EQ(names::lexiconFlags("prezzo") & names::kLexOrganisation, 0);
    EXPECT_EQ(names::lexiconFlags("june park") & (names::kLexPlace | names::kLexMajorPlace), 0);
    EXPECT_EQ(names::lexiconFlags("londo"), 0);
    EXPECT_EQ(names::lexiconFlags(""), 0);
    EXPECT_EQ(names::lexiconFlags("London"), 0);  // keys are folded
}

}  // namespace

// Round 25a: bodies of other languages named by their kind. The kind opens the name, closes it,
// or stands inside it; a kind alone, a heading before it and a product are no bodies.
INSTANTIATE_TEST_SUITE_P(
    R25aKindOpensTheName, NameTaggerRules,
    testing::Values(
        TagCase{"Účtenka: Kavárna Modrý Slon, Olomouc", "Kavárna/O Modrý/O Slon/O Olomouc/L"},
        TagCase{"Paragon fiskalny Apteka pod Orłem", "Apteka/O pod/O Orłem/O"},
        TagCase{"Przedszkole nr 7 w Łomży – opłata", "Przedszkole/O nr/O 7/O w/O Łomży/O"},
        TagCase{"Confirmare rezervare Pensiunea Casa Bunicii", "Pensiunea/O Casa/O Bunicii/O"},
        TagCase{"Conferma prenotazione Agriturismo Il Poggio", "Agriturismo/O Il/O Poggio/O"},
        TagCase{"Amtsgericht München Ladung Termin", "Amtsgericht/O München/O"},
        TagCase{"Ysgol Gynradd Gymraeg Caerffili", "Ysgol/O Gynradd/O Gymraeg/O Caerffili/O"},
        TagCase{"Ir a la tienda mañana", ""}, TagCase{"Un caffè e un cornetto", ""},
        // The seat after the kind's adjectives is in the name; a town after a name
        // is the branch's, another kind another body.
        TagCase{"Urząd Skarbowy Warszawa-Mokotów zaksięgował zwrot",
                "Urząd/O Skarbowy/O Warszawa/O Mokotów/O"},
        TagCase{"Nadawca: Hurtownia Elektryczna Volt Kielce",
                "Hurtownia/O Elektryczna/O Volt/O Kielce/L"},
        TagCase{"Colégio Estadual Rui Barbosa", "Colégio/O Estadual/O Rui/O Barbosa/O"},
        TagCase{"Potwierdzenie rezerwacji Hotel Pod Wawelem", "Hotel/O Pod/O Wawelem/O"},
        TagCase{"Gemeinde Kloten Wohnsitzbestätigung", "Gemeinde/O Kloten/O"},
        // Saints, given names and linkers inside the name; a person after a preposition's name
        // is no part of it.
        TagCase{"Paaralan: Mababang Paaralan ng San Isidro",
                "Mababang/O Paaralan/O ng/O San/O Isidro/O"},
        TagCase{"Colégio São Lucas", "Colégio/O São/O Lucas/O"},
        TagCase{"Collège Victor Hugo, 12 avenue", "Collège/O Victor/O Hugo/O"},
        TagCase{"Shule ya Msingi Mwenge", "Shule/O ya/O Msingi/O Mwenge/O"},
        TagCase{"Grundschule am Lindenhof Leonie Schäfer",
                "Grundschule/O am/O Lindenhof/O Leonie/P Schäfer/P"},
        // The kind's adjectives that are English words too, the patron after "im.", partners
        // after an ampersand.
        TagCase{"Entidade: Câmara Municipal de Aveiro", "Câmara/O Municipal/O de/O Aveiro/O"},
        TagCase{"Szkoła Podstawowa nr 12 im. Marii Skłodowskiej-Curie – opłata",
                "Szkoła/O Podstawowa/O nr/O 12/O im/O Marii/O Skłodowskiej/O Curie/O"},
        TagCase{"Despacho Jurídico Villaseñor & Asociados – honorarios",
                "Despacho/O Jurídico/O Villaseñor/O Asociados/O"},
        // A school's number after its grade, and its town after them.
        TagCase{"Instansi: SMA Negeri 2 Purwokerto", "SMA/O Negeri/O 2/O Purwokerto/O"},
        TagCase{"Szkoła Podstawowa 12 w Łomży", "Szkoła/O Podstawowa/O 12/O w/O Łomży/O"},
        TagCase{"Hotel Pod Wawelem 12 pokoi", "Hotel/O Pod/O Wawelem/O"},
        // Lower-case adjectives between the kind and its name; none without a name after them.
        TagCase{"Z poważaniem Biuro rachunkowe Bilans", "Biuro/O rachunkowe/O Bilans/O"},
        TagCase{"La clinique vétérinaire est fermée", ""},
        // Lower-case file names: the kinds and their articles open the name there too, and a
        // word no list knows after the kind alone is a common word.
        TagCase{"touati ordonnance clinique el yasmine", "clinique/O el/O yasmine/O"},
        TagCase{"tienda de ropa barata", ""}));

INSTANTIATE_TEST_SUITE_P(
    R25aKindClosesTheName, NameTaggerRules,
    testing::Values(
        TagCase{"Debreceni Egyetem – tandíj", "Debreceni/O Egyetem/O"},
        TagCase{"Palkkalaskelma: Oulun kaupunki", "Oulun/O kaupunki/O"},
        TagCase{"Vilniaus universitetas – mokesčio", "Vilniaus/O universitetas/O"},
        TagCase{"Základní škola Komenského, Písek", "Základní/O škola/O Komenského/O Písek/L"},
        TagCase{"Jízdenka České dráhy", "České/O dráhy/O"},
        TagCase{"Valsts ieņēmumu dienests – paziņojums", "Valsts/O ieņēmumu/O dienests/O"},
        TagCase{"Paziņojums: Valsts ieņēmumu dienests", "Valsts/O ieņēmumu/O dienests/O"},
        TagCase{"Saņēmām no Valsts ieņēmumu dienests", ""},
        TagCase{"Varausvahvistus Hotelli Arctic", "Hotelli/O Arctic/O"},
        TagCase{"Ankara Ticaret Odası üyelik", "Ankara/O Ticaret/O Odası/O"},
        TagCase{"afspraak in het Maasstad Ziekenhuis vandaag", "Maasstad/O Ziekenhuis/O"},
        TagCase{"Öffnungszeiten Apotheke", ""}, TagCase{"Koulu alkaa huomenna", ""}));

INSTANTIATE_TEST_SUITE_P(
    R25aKindInsideOneWord, NameTaggerRules,
    testing::Values(
        TagCase{"Tid til behandling – Rigshospitalet", "Rigshospitalet/O"},
        TagCase{"Asiakas: Savonia-ammattikorkeakoulu", "Savonia/O ammattikorkeakoulu/O"},
        TagCase{"Steuerberatung Huber Rechnung", "Steuerberatung/O Huber/O"},
        TagCase{"Skolen er lukket i dag", ""},
        TagCase{"Avsändare: Glasbruket i Kosta", "Glasbruket/O i/O Kosta/O"},
        TagCase{"Příjemce: Kovovýroba Dvořák", "Kovovýroba/O Dvořák/O"},
        TagCase{"Hodně práce. Firmaservis byl zavřený", ""},
        // The owner's titles inside a practice's name; his surname closes it.
        TagCase{"Praxis Dr. med. Rüdiger Felber Facharzt für Innere Medizin",
                "Praxis/O Dr/O med/O Rüdiger/O Felber/O"},
        TagCase{"Zahnarztpraxis Dr. Kellermann – Regensburg",
                "Zahnarztpraxis/O Dr/O Kellermann/O Regensburg/L"},
        TagCase{"Công ty TNHH Thực phẩm Sao Mai", "Công/O ty/O TNHH/O Thực/O phẩm/O Sao/O Mai/O"}));

// A body named by its kind and "of" names its fields with "and" between them; a name or a head
// after "and" opens another body or place.
INSTANTIATE_TEST_SUITE_P(
    R26aFieldsJoinedByAnd, NameTaggerRules,
    testing::Values(TagCase{"Offer from Hanoi University of Science and Technology",
                            "Hanoi/O University/O of/O Science/O and/O Technology/O"},
                    TagCase{"Ministry of Health and Population circular",
                            "Ministry/O of/O Health/O and/O Population/O"},
                    TagCase{"Ministry of Health and Samoa Red Cross",
                            "Ministry/O of/O Health/O Samoa/O Red/O Cross/O"},
                    TagCase{"Ministry of Finance and Treasury Board", "Ministry/O of/O Finance/O"},
                    TagCase{"Bank of Ghana and Ecobank", "Bank/O of/O Ghana/O Ecobank/O"},
                    TagCase{"University of Nairobi and Kenyatta Hospital",
                            "University/O of/O Nairobi/O Kenyatta/O Hospital/O"}));

// The adjective of a nation or a great region opens a body's name, at a line's start too;
// alone, or before a lower-case noun, it is no name.
INSTANTIATE_TEST_SUITE_P(
    R26aNationOpensBody, NameTaggerRules,
    testing::Values(
        TagCase{"Saudi Electricity Company bill", "Saudi/O Electricity/O Company/O"},
        TagCase{"Great Ormond Street Hospital, London",
                "Great/O Ormond/O Street/O Hospital/O London/L"},
        TagCase{"Seller: Georgian Hazelnut Export LLC", "Georgian/O Hazelnut/O Export/O LLC/O"},
        TagCase{"Booked with Pacific Reef Hotels yesterday", "Pacific/O Reef/O Hotels/O"},
        TagCase{"lab booking with Thai Red Cross Society blood bank",
                "Thai/O Red/O Cross/O Society/O"},
        TagCase{"Kyrgyz-Turkish Manas University", "Kyrgyz/O Turkish/O Manas/O University/O"},
        TagCase{"Mei Tanaka, Inter-American Development Bank",
                "Mei/P Tanaka/P Inter/O American/O Development/O Bank/O"},
        TagCase{"We need an Italian Restaurant for Friday", ""},
        TagCase{"Mexican restaurant receipt", ""}, TagCase{"Fluent in German and Thai", ""},
        TagCase{"Social Media Lead", ""}));

// The legal forms of more countries close a body's name; a file size is no legal form.
INSTANTIATE_TEST_SUITE_P(
    R26aMoreLegalForms, NameTaggerRules,
    testing::Values(
        TagCase{"invoice from Baltic Yarn Traders OÜ today", "Baltic/O Yarn/O Traders/O OÜ/O"},
        TagCase{"Advokatbyrån Sjöberg Lindahl KB", "Advokatbyrån/O Sjöberg/O Lindahl/O KB/O"},
        TagCase{"Fattura: Idraulica Santoro s.n.c.", "Idraulica/O Santoro/O s/O n/O c/O"},
        TagCase{"Refaccionaria Los Pinos S.A. de C.V.",
                "Refaccionaria/O Los/O Pinos/O S/O A/O de/O C/O V/O"},
        TagCase{"invoice from Acme Widgets s.r.o. today", "Acme/O Widgets/O s/O r/O o/O"},
        TagCase{"Attachment size 512 KB", ""}, TagCase{"Storage: 20 KB free", ""}));

// A ruler's or a cleric's rank opens the name of a body named after its holder; before a
// body's head alone it is no name of the body's own.
INSTANTIATE_TEST_SUITE_P(
    R26aNamesakeRanks, NameTaggerRules,
    testing::Values(TagCase{"Admission letter from Sultan Qaboos University today",
                            "Sultan/O Qaboos/O University/O"},
                    TagCase{"Imam Khomeini Relief Foundation winter aid",
                            "Imam/O Khomeini/O Relief/O Foundation/O"},
                    TagCase{"at King's College Lagos and", "King's/O College/O Lagos/O"},
                    TagCase{"uniform for Queen's Royal College? Size 14.",
                            "Queen's/O Royal/O College/O"},
                    TagCase{"King Fahd University of Petroleum and Minerals",
                            "King/O Fahd/O University/O of/O Petroleum/O and/O Minerals/O"},
                    TagCase{"Dear King Hospital", ""}));

// A country whose known name holds "and" opens a body's name whole; alone it stays a place.
INSTANTIATE_TEST_SUITE_P(
    R26aCountryWithAnd, NameTaggerRules,
    testing::Values(TagCase{"Antigua and Barbuda Transport Board notice",
                            "Antigua/O and/O Barbuda/O Transport/O Board/O"},
                    TagCase{"Bosnia and Herzegovina Football Federation",
                            "Bosnia/O and/O Herzegovina/O Football/O Federation/O"},
                    TagCase{"Trips to Trinidad and Tobago", "Trinidad/L and/L Tobago/L"}));

// Round 26b: organisations of two or three words that no list knows. A business's trade after
// its own name or its town, a craft or a shop of another language before its owner's name, and
// sports clubs; common words before a trade, a craft word before common words and a brand before
// an abbreviation are no bodies.
INSTANTIATE_TEST_SUITE_P(
    R26bTradeAfterName, NameTaggerRules,
    testing::Values(TagCase{"Shoutout to Ndalo Coffee in Windhoek", "Ndalo/O Coffee/O Windhoek/L"},
                    TagCase{"Tuesday 2pm: call with Kaluma Solar about installs in Kasungu",
                            "Kaluma/O Solar/O Kasungu/L"},
                    TagCase{"Nilgiri Robotics is hiring", "Nilgiri/O Robotics/O"},
                    TagCase{"Invoice from Kigali Kraft", "Kigali/O Kraft/O"},
                    // The branch's town after the trade stays a place.
                    TagCase{"Site visit Bamburi Cement Mombasa", "Bamburi/O Cement/O Mombasa/L"},
                    TagCase{"Tax Invoice", ""}, TagCase{"Product Launch Night", ""},
                    TagCase{"Coffee Break at 10", ""},
                    TagCase{"Solar Panels and Cement Prices", ""},
                    TagCase{"Free Shipping on all orders", ""}));

INSTANTIATE_TEST_SUITE_P(
    R26bCraftBeforeOwner, NameTaggerRules,
    testing::Values(
        TagCase{"Rechnung Haustechnik Gruber", "Haustechnik/O Gruber/O"},
        TagCase{"Termin bei Hörakustik Nussbaum", "Hörakustik/O Nussbaum/O"},
        TagCase{"Ungmennafélag Grindavíkur", "Ungmennafélag/O Grindavíkur/O"},
        TagCase{"Police appeal after break-in at Juwelier Kronberger", "Juwelier/O Kronberger/O"},
        TagCase{"Free shipping on orders over €50 – Maison Duret", "Maison/O Duret/O"},
        TagCase{"Kafe Pyay menu", "Kafe/O Pyay/O"}, TagCase{"Haustechnik und Heizung", ""},
        TagCase{"Kundenservice Montag bis Freitag", ""}, TagCase{"Boutique hotel rooms", ""}));

INSTANTIATE_TEST_SUITE_P(
    R26bClubs, NameTaggerRules,
    testing::Values(TagCase{"Kaizer Chiefs beat Orlando Pirates",
                            "Kaizer/O Chiefs/O Orlando/O Pirates/O"},
                    TagCase{"kaizer chiefs tickets soweto", "kaizer/O chiefs/O soweto/L"},
                    TagCase{"Atletica Brescia tesseramento", "Atletica/O Brescia/O"},
                    TagCase{"Harlow AC membership renewal", "Harlow/O AC/O"},
                    // The paper's word before the club's town is no part of it.
                    TagCase{"Biljett Hammarby IF – AIK", "Hammarby/O IF/O"},
                    // The town before the club's own name.
                    TagCase{"Fukuoka Softbank Hawks 2021", "Fukuoka/O Softbank/O Hawks/O"},
                    TagCase{"Samsung AC remote", "Samsung/O"}, TagCase{"Room AC repair", ""},
                    TagCase{"What If Analysis", ""}));

INSTANTIATE_TEST_SUITE_P(R26bBodiesOfCountries, NameTaggerRules,
                         testing::Values(TagCase{"Orange Jordan bill", "Orange/O Jordan/O"},
                                         TagCase{"Zain Jordan invoice", "Zain/O Jordan/O"},
                                         TagCase{"orange polska faktura", "orange/O polska/O"},
                                         TagCase{"Michael Jordan shoes", "Michael/P Jordan/P"}));
