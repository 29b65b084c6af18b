#!/usr/bin/env python3
"""Writes negatives.txt: made-up first lines of documents full of capitalised words that are no
names (headings, headers, form values, ordinary words of other languages, months, dishes, ...),
with a few marked names among them. Written before the rules it checks were changed.

    python3 make_negatives.py > negatives.txt && python3 make_sets.py negatives.txt > negatives.jsonl
"""
import random

R = random.Random(19)

HEAD = ["Annual Report", "Terms And Conditions", "Project Overview", "Quarterly Review", "Action Items",
        "Next Steps", "Table Of Contents", "Executive Summary", "Release Notes", "Known Issues",
        "Getting Started", "Payment Terms", "Delivery Address", "Billing Address", "Order Summary",
        "Personal Details", "Work Experience", "Emergency Contact", "Opening Balance", "Closing Balance",
        "Account Summary", "Boarding Pass", "Departure Gate", "Travel Insurance", "Health And Safety",
        "Risk Assessment", "Budget Forecast", "Cover Letter", "Reference Letter", "Notice Of Termination",
        "Service Agreement", "Rental Agreement", "Privacy Policy", "User Guide", "Quick Start Guide",
        "Lessons Learned", "Open Questions", "Key Findings", "Final Notice", "Price List"]
JOB = ["Senior Software Engineer", "Head Of Marketing", "Chief Financial Officer", "Project Manager",
       "Sales Representative", "Office Assistant", "Data Analyst", "Team Lead", "Account Executive",
       "Registered Nurse", "Primary School Teacher", "Chartered Accountant", "Warehouse Operative",
       "Customer Success Manager", "Graphic Designer", "Site Supervisor", "Legal Counsel", "Intern",
       "Gerente De Ventas", "Jefe De Proyecto", "Responsable Commercial", "Sachbearbeiterin",
       "Projectleider", "Kierownik Zespołu", "Satış Müdürü", "Manajer Keuangan", "Mhasibu"]
DEPT = ["Human Resources", "Finance", "Procurement", "Legal", "Customer Service", "Research And Development",
        "Operations", "Logistics", "Facilities", "Quality Assurance", "IT Support", "Marketing",
        "Buchhaltung", "Vertrieb", "Einkauf", "Ressources Humaines", "Comptabilité", "Recursos Humanos",
        "Contabilidad", "Risorse Umane", "Amministrazione", "Inkoop", "Personeelszaken", "Ekonomi",
        "Księgowość", "Muhasebe", "Keuangan", "Utawala"]
PROD = ["Wireless Mouse", "Standing Desk", "Ergonomic Chair", "Laptop Stand Pro", "Noise Cancelling Headphones",
        "Travel Adapter", "Steel Water Bottle", "Cotton Shirt", "Running Shoes", "Desk Lamp", "Coffee Grinder",
        "Espresso Machine", "Smart Watch Series 5", "Air Purifier Max", "Yoga Mat", "Rain Jacket",
        "Leather Wallet", "Phone Case Ultra", "Gaming Keyboard", "Baby Stroller", "Electric Kettle"]
COLOUR = ["Red", "Navy Blue", "Forest Green", "Charcoal", "Ivory", "Burgundy", "Olive", "Sand", "Coral",
          "Teal", "Silver", "Gold", "Rose", "Amber", "Jade", "Ruby", "Violet", "Sky Blue", "Black", "White",
          "Schwarz", "Weiß", "Rouge", "Bleu", "Negro", "Azul", "Rosso", "Verde", "Zwart", "Grijs"]
SIZE = ["Small", "Medium", "Large", "XL", "XXL", "One Size", "Regular", "King Size", "Petite"]
PAY = ["Credit Card", "Debit Card", "Cash", "Bank Transfer", "Direct Debit", "Cheque", "Mobile Money",
       "Cash On Delivery", "Gift Card", "Überweisung", "Lastschrift", "Virement", "Espèces",
       "Transferencia", "Efectivo", "Bonifico", "Contanti", "Overboeking", "Kontant", "Przelew",
       "Gotówka", "Havale", "Nakit", "Tunai", "Pesa Taslimu"]
STATUS = ["Pending", "Shipped", "Delivered", "Cancelled", "Refunded", "Paid", "Overdue", "Approved",
          "Rejected", "In Progress", "Completed", "On Hold", "Draft", "Open", "Closed", "Bezahlt",
          "Offen", "Storniert", "Payé", "En Attente", "Pagado", "Pendiente", "Pagato", "Betaald",
          "Betald", "Zapłacono", "Ödendi", "Lunas", "Imelipwa"]
MONTH = {
    "de": ["Januar", "Februar", "März", "Mai", "Juni", "Juli", "Oktober", "Dezember"],
    "nl": ["Januari", "Februari", "Maart", "Augustus", "Oktober", "December"],
    "fr": ["Janvier", "Février", "Mars", "Avril", "Juin", "Juillet", "Août", "Septembre", "Décembre"],
    "es": ["Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Octubre", "Diciembre"],
    "it": ["Gennaio", "Febbraio", "Aprile", "Maggio", "Giugno", "Luglio", "Settembre", "Ottobre", "Dicembre"],
    "pt": ["Janeiro", "Fevereiro", "Março", "Maio", "Junho", "Julho", "Setembro", "Outubro", "Dezembro"],
    "sv": ["Januari", "Februari", "Mars", "Maj", "Juni", "Augusti", "November"],
    "pl": ["Styczeń", "Luty", "Marzec", "Kwiecień", "Czerwiec", "Lipiec", "Sierpień", "Wrzesień", "Październik", "Grudzień"],
    "tr": ["Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"],
    "id": ["Januari", "Maret", "Mei", "Agustus", "Desember"],
    "sw": ["Januari", "Machi", "Aprili", "Julai", "Agosti", "Septemba", "Oktoba", "Desemba"],
}
DAY = {
    "de": ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"],
    "nl": ["Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag", "Zondag"],
    "fr": ["Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"],
    "es": ["Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"],
    "it": ["Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"],
    "pt": ["Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"],
    "sv": ["Måndag", "Tisdag", "Onsdag", "Torsdag", "Fredag", "Lördag", "Söndag"],
    "pl": ["Poniedziałek", "Wtorek", "Środa", "Czwartek", "Piątek", "Sobota", "Niedziela"],
    "tr": ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"],
    "id": ["Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"],
    "sw": ["Jumatatu", "Jumanne", "Jumatano", "Alhamisi", "Ijumaa", "Jumamosi", "Jumapili"],
}
# Capitalised ordinary words of each language: nouns, and the words of a document's heading.
WORD = {
    "de": ["Rechnung", "Lieferschein", "Bestellung", "Kunde", "Betrag", "Summe", "Anschrift", "Mitarbeiter",
           "Abteilung", "Gehalt", "Urlaub", "Besprechung", "Protokoll", "Teilnehmer", "Tagesordnung",
           "Ergebnis", "Frist", "Mahnung", "Vertrag", "Kündigung", "Wohnung", "Miete", "Nebenkosten",
           "Heizung", "Schlüssel", "Termin", "Arbeit", "Angebot", "Auftrag", "Lager", "Ware", "Kasse"],
    "nl": ["Factuur", "Bedrag", "Klant", "Betaling", "Vergadering", "Notulen", "Aanwezig", "Afwezig",
           "Huur", "Woning", "Offerte", "Bestelling", "Levering", "Bijlage", "Verzoek", "Afspraak"],
    "fr": ["Facture", "Montant", "Devis", "Règlement", "Échéance", "Réunion", "Compte", "Présents",
           "Excusés", "Loyer", "Quittance", "Livraison", "Commande", "Objet", "Pièce", "Relevé"],
    "es": ["Factura", "Importe", "Cliente", "Fecha", "Pago", "Reunión", "Acta", "Asistentes", "Alquiler",
           "Recibo", "Pedido", "Entrega", "Presupuesto", "Asunto", "Vencimiento", "Saldo"],
    "it": ["Fattura", "Importo", "Pagamento", "Riunione", "Verbale", "Presenti", "Affitto", "Ricevuta",
           "Ordine", "Consegna", "Preventivo", "Oggetto", "Scadenza", "Allegato", "Totale"],
    "pt": ["Fatura", "Valor", "Reunião", "Ata", "Aluguel", "Recibo", "Pedido", "Entrega", "Orçamento",
           "Assunto", "Vencimento", "Saldo", "Encomenda", "Morada"],
    "sv": ["Faktura", "Belopp", "Kund", "Betalning", "Möte", "Protokoll", "Närvarande", "Hyra", "Kvitto",
           "Beställning", "Leverans", "Offert", "Bilaga", "Ärende", "Förfallodag"],
    "pl": ["Faktura", "Kwota", "Klient", "Płatność", "Spotkanie", "Protokół", "Obecni", "Czynsz",
           "Paragon", "Zamówienie", "Dostawa", "Oferta", "Termin", "Załącznik", "Sprzedawca", "Nabywca"],
    "tr": ["Fatura", "Tutar", "Müşteri", "Tarih", "Ödeme", "Toplantı", "Tutanak", "Kira", "Makbuz",
           "Sipariş", "Teslimat", "Teklif", "Konu", "Toplam", "Satıcı", "Alıcı"],
    "id": ["Faktur", "Jumlah", "Pelanggan", "Tanggal", "Pembayaran", "Rapat", "Notulen", "Sewa", "Kuitansi",
           "Pesanan", "Pengiriman", "Penawaran", "Perihal", "Lampiran", "Catatan", "Harga"],
    "sw": ["Kiasi", "Mteja", "Tarehe", "Malipo", "Mkutano", "Kumbukumbu", "Kodi", "Risiti",
           "Oda", "Usafirishaji", "Bei", "Jumla", "Maelezo", "Mahudhurio"],
}
HOLIDAY = ["Christmas Eve", "New Year", "Easter Monday", "Black Friday", "Cyber Monday", "Boxing Day",
           "Halloween", "Thanksgiving", "Ramadan", "Eid", "Diwali", "Chinese New Year", "Valentine's Day",
           "Mother's Day", "Labour Day", "Independence Day", "Summer Sale", "Open Day",
           "Annual General Meeting", "Team Offsite", "Christmas Party", "Weihnachten", "Ostern",
           "Pfingsten", "Kerstmis", "Pasen", "Noël", "Pâques", "Toussaint", "Navidad", "Semana Santa",
           "Natale", "Pasqua", "Ferragosto", "Natal", "Carnaval", "Midsommar", "Wigilia", "Bayram",
           "Lebaran", "Sikukuu"]
FOOD = ["Chicken Tikka Masala", "Caesar Salad", "Beef Wellington", "Pad Thai", "Fish Tacos",
        "Margherita Pizza", "Spaghetti Carbonara", "Eggs Benedict", "Greek Salad", "Apple Pie", "Cheesecake",
        "Black Forest Gateau", "Pavlova", "Jollof Rice", "Fried Plantain", "Schnitzel", "Apfelstrudel",
        "Bitterballen", "Stroopwafel", "Croissant", "Ratatouille", "Paella", "Gazpacho", "Empanadas",
        "Risotto", "Tiramisù", "Lasagne", "Feijoada", "Kanelbulle", "Pierogi", "Bigos", "Baklava",
        "Köfte", "Nasi Goreng", "Rendang", "Sate Ayam", "Ugali", "Nyama Choma", "Chapati", "Pilau"]
BRAND_NOUN = ["Hoover", "Sellotape", "Jacuzzi", "Kleenex", "Velcro", "Thermos", "Tupperware", "Frisbee",
              "Jeep", "Biro", "Bubble Wrap", "Jet Ski"]
BUILDING = ["Main Entrance", "East Wing", "Ground Floor", "Car Park", "Reception", "Basement",
            "Conference Room B", "Lobby", "Loading Bay", "Block C", "Suite 4", "Unit 12", "Tower A",
            "Annex", "Rooftop Terrace", "Meeting Room Ocean", "Staff Canteen"]
UNIT = ["Euro", "Dollar", "Pound", "Yen", "Rupee", "Shilling", "Naira", "Rand", "Peso", "Kilogram",
        "Litre", "Metre", "Kilowatt Hour", "Kilometre", "Gallon"]
SOFT = ["Dockerfile", "Makefile", "README", "Config", "Settings", "Preferences", "Desktop", "Downloads",
        "Documents", "Backup", "Archive", "Untitled", "Final", "Draft", "Copy", "Screenshot", "Template",
        "Export", "Import", "Server", "Client", "Request", "Response", "Admin", "Root", "Timeout",
        "Exception", "Warning", "Debug", "Cache", "Worker", "Scheduler", "Pipeline", "Dashboard"]
CAPS = ["INVOICE", "RECEIPT", "TOTAL", "SUBTOTAL", "VAT", "TAX", "PAID", "URGENT", "CONFIDENTIAL", "DRAFT",
        "NOTE", "IMPORTANT", "FINAL NOTICE", "ATTENTION", "ORIGINAL", "COPY", "DUPLICATE", "RECHNUNG",
        "FACTURE", "FACTURA", "FATTURA", "FAKTURA", "FATURA", "KWITANSI", "RISITI", "QUITTANCE"]
STREETWORD = ["Street", "Road", "Avenue", "Lane", "Close", "Drive", "Court", "Terrace", "Boulevard",
              "Plaza", "Square", "Way", "Crescent", "Straße", "Weg", "Platz", "Rue", "Calle", "Via", "Rua",
              "Gatan", "Ulica", "Sokak", "Jalan", "Barabara"]

# Names of the kinds the tagger's lists hold, to stand among the hard negatives.
PERSON = ["Maria Santos", "Kwame Mensah", "Priya Sharma", "Jan Kowalski", "Ahmed Hassan", "Sofia Rossi",
          "Lars Nilsson", "Ayşe Yılmaz", "Budi Santoso", "Amina Juma", "Chen Jie", "Pieter de Vries",
          "Claire Dubois", "Javier Morales", "Anna Schmidt", "João Pereira", "Fatima Bello", "Hiroshi Tanaka"]
PLACE = ["Berlin", "Lagos", "Nairobi", "Jakarta", "Istanbul", "Stockholm", "Lima", "Rotterdam", "Lyon",
         "Valencia", "Kraków", "Porto", "Milan", "Mombasa", "Ankara", "Surabaya", "Gothenburg", "Seville"]
ORG = ["Siemens", "Unilever", "Deutsche Bahn", "Nestlé", "Safaricom", "Vodafone", "Heineken", "IKEA",
       "Turkish Airlines", "Garuda Indonesia"]


def c(xs):
    return R.choice(xs)


def lang():
    return c(sorted(WORD))


def P():
    return "[" + c(PERSON) + "|P]"


def L():
    return "[" + c(PLACE) + "|L]"


def O():
    return "[" + c(ORG) + "|O]"


def num():
    return str(R.randint(100, 99999))


def kinds():
    g = lang()
    w, m, d = WORD[g], MONTH[g], DAY[g]
    return [
        # invoices and receipts
        f"{c(CAPS)} {num()} | {c(w)} | {c(PROD)} {c(COLOUR)} {c(SIZE)} | {c(STATUS)}",
        f"{c(w)} Nr. {num()} vom {R.randint(1, 28)}. {c(m)} | {c(PAY)} | {c(STATUS)}",
        f"{c(CAPS)} | {c(FOOD)} x2 | {c(FOOD)} | {c(UNIT)} {R.randint(5, 90)} | Thank You",
        f"Order {num()}: {c(PROD)}, Colour: {c(COLOUR)}, Size: {c(SIZE)}, Payment: {c(PAY)}, Status: {c(STATUS)}",
        # forms and CVs
        f"Job Title: {c(JOB)} | Department: {c(DEPT)} | Start: {c(d)} {R.randint(1, 28)} {c(m)}",
        f"{c(w)}: {c(STATUS)} | {c(w)}: {c(PAY)} | {c(w)}: {c(DEPT)}",
        f"Curriculum Vitae | {c(JOB)} | Skills: {c(SOFT)}, {c(SOFT)}, {c(DEPT)}",
        f"Name: {P()} | Position: {c(JOB)} | Unit: {c(DEPT)} | Status: {c(STATUS)}",
        # tables and CSV exports
        f"Product,Colour,Size,Status,Payment\n{c(PROD)},{c(COLOUR)},{c(SIZE)},{c(STATUS)},{c(PAY)}",
        f"Employee,Department,Job Title,City\n{P()},{c(DEPT)},{c(JOB)},{L()}",
        f"{c(w)};{c(w)};{c(w)};{c(w)}\n{num()};{c(STATUS)};{c(PAY)};{c(UNIT)}",
        # headings, titles, letters
        f"{c(HEAD)} {c(m)} {R.randint(2019, 2026)} - {c(HEAD)}",
        f"{c(CAPS)}: {c(HEAD)} For {c(DEPT)}",
        f"Dear {P()}, please find the {c(HEAD)} attached. Kind Regards, {c(DEPT)} Team",
        f"{c(w)} {c(w)}. {c(w)} {c(d)}, {R.randint(1, 28)} {c(m)}",
        # itineraries and bank statements
        f"Itinerary | {c(d)} {R.randint(1, 28)} {c(m)}: Flight to {L()}, {c(BUILDING)}, Gate {R.randint(1, 40)}",
        f"Statement {c(m)} | Opening Balance {c(UNIT)} {num()} | {c(PAY)} {c(DEPT)} | {c(STATUS)}",
        f"{c(d)} {c(PAY)} {c(FOOD)} {c(UNIT)} {R.randint(5, 90)}",
        # meeting notes and chats
        f"Meeting Notes {c(d)}: Present: {P()}. Agenda: {c(HEAD)}, {c(HOLIDAY)}, {c(BUILDING)}",
        f"[10:{R.randint(10, 59)}] {P()}: {c(FOOD)} for {c(HOLIDAY)}? Bring the {c(BRAND_NOUN)}",
        f"{c(w)} {c(HOLIDAY)} {c(m)} - {c(FOOD)} und {c(FOOD)}",
        # file names, code and logs
        f"{c(SOFT)} {c(HEAD)} {c(m)} {c(SOFT)} v{R.randint(1, 9)}",
        f"ERROR [{c(SOFT)}] {c(SOFT)} While Reading {c(SOFT)} From {c(BUILDING)}",
        f"{c(w)} {c(w)} {c(m)} {R.randint(2019, 2026)} final",
        # addresses and buildings with a real place
        f"Deliver to {c(BUILDING)}, {c(DEPT)}, {L()} | {c(STATUS)}",
        f"{c(HEAD)} | {O()} {c(DEPT)} | {c(BUILDING)}",
        f"Sold by the {c(UNIT)}: {c(PROD)} in {c(COLOUR)}, {c(SIZE)}",
        f"{c(STREETWORD)} {c(STREETWORD)} {c(w)} | {c(COLOUR)} {c(BUILDING)}",
    ]


def main():
    print("# Made-up hard negatives of round 19: first lines of documents full of capitalised words that")
    print("# are no names, with a few marked names among them. Written by make_negatives.py before the")
    print("# round changed a rule. Marked up as in make_sets.py.")
    seen = set()
    while len(seen) < 330:
        line = c(kinds())
        if line in seen:
            continue
        seen.add(line)
        print(line.replace("\n", "\\n"))


main()
