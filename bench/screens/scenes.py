"""The scenes of the corpus: one desktop each, with the application in front, its window and what
the window shows. Each scene function takes the theme and returns the page body; the record next
to it says what a person sees: the menu-bar application, the window title, the website and the
kind of content."""

from desktop import (CLOCKS, avatar, favicon, icon, lights, menu_bar, t, window)

BROWSER_MENUS = {
    "Safari": ["File", "Edit", "View", "History", "Bookmarks", "Window", "Help"],
    "Chrome": ["File", "Edit", "View", "History", "Bookmarks", "Profiles", "Tab", "Window",
               "Help"],
    "Firefox": ["File", "Edit", "View", "History", "Bookmarks", "Tools", "Window", "Help"],
    "Microsoft Edge": ["File", "Edit", "View", "History", "Favorites", "Tab", "Window", "Help"],
}


# The title of the tab in front in the last browser drawn: the browser's window title.
LAST_TAB = [None]


def browser(style, tabs, url, web, x, y, w, h, darkweb=False):
    """A browser window: Chrome-like (buttons and tabs on one row, address bar below) or
    Safari-like (buttons, navigation and address on one row, tabs below)."""
    LAST_TAB[0] = next(title for _, title, on in tabs if on)
    tab_html = "".join(
        f'<div class="tab{" on" if on else ""}">{favicon(fav)}{t(title)}'
        f'<span class="x">{icon("plus", 10)}</span></div>' for fav, title, on in tabs)
    webcls = "web darkweb" if darkweb else "web"
    lock = icon("lock", 12)
    if style == "safari":
        head = (f'<div class="titlerow tall" style="justify-content:center;padding-left:0">'
                f'{lights()}<span class="tools left">{icon("sidebar")}{icon("back")}'
                f'{icon("fwd")}</span><div class="url" style="flex:none;width:560px;'
                f'justify-content:center;font-weight:400">{lock}{t(url)}'
                f'</div><span class="tools">{icon("share")}{icon("plus")}{icon("grid")}'
                f'</span></div><div class="tabs" style="padding-left:8px;height:34px">'
                f'{tab_html}</div>')
    else:
        head = (f'<div class="tabs">{lights()}{tab_html}<span style="margin:0 0 8px 8px">'
                f'{icon("plus", 14)}</span></div><div class="addr">{icon("back")}'
                f'{icon("fwd")}{icon("reload")}<div class="url">{lock}{t(url)}</div>'
                f'{icon("star")}{icon("menu")}</div>')
    return window(x, y, w, h, head + f'<div class="{webcls}">{web}</div>')


def rows(items, style=""):
    return "".join(f'<div class="row" style="{style}">{item}</div>' for item in items)


# --- browsers ---------------------------------------------------------------------------------

def github(theme):
    files = [("folder", "src", "Tokenise the input before the parser sees it", "2 days ago"),
             ("folder", "tests", "Cover empty and one-line files", "last week"),
             ("folder", "docs", "Explain the configuration keys", "3 weeks ago"),
             ("doc", ".gitignore", "Ignore the build folders", "2 months ago"),
             ("doc", "CMakeLists.txt", "Build the library as a static one", "last week"),
             ("doc", "README.md", "Add the installation steps for Debian", "yesterday")]
    table = "".join(
        f'<div class="row" style="padding:9px 16px;color:#1f2328;border-color:#d0d7de">'
        f'<span style="color:#54aeff">{icon(ic)}</span>'
        f'{t(name, style="width:200px;display:inline-block")}'
        f'{t(msg, "muted", "color:#59636e;width:430px;display:inline-block")}'
        f'{t(when, style="margin-left:auto;color:#59636e")}</div>' for ic, name, msg, when in files)
    web = f"""
<div style="background:#f6f8fa;border-bottom:1px solid #d0d7de;padding:14px 32px 0">
 <div style="display:flex;align-items:center;gap:8px;font-size:20px">{favicon('github')}
  {t('lindqvist-lab / tokenfold', style='color:#0969da')}
  <span class="btn" style="font-size:12px;margin-left:10px;color:#59636e">{t('Public')}</span></div>
 <div style="display:flex;gap:26px;font-size:14px;margin-top:16px;padding-bottom:10px">
  {t('Code', style='font-weight:600')}{t('Issues')}<span class="badge grey" style="margin-left:-18px">{t('12')}</span>
  {t('Pull requests')}{t('Actions')}{t('Wiki')}{t('Security')}{t('Insights')}</div></div>
<div style="display:flex;gap:24px;padding:20px 32px">
 <div style="flex:1;border:1px solid #d0d7de;border-radius:6px;overflow:hidden">
  <div class="row" style="background:#f6f8fa;border-color:#d0d7de">{avatar('#8250df', 22)}
   {t('elin-lindqvist', style='font-weight:600')}{t('Tokenise the input before the parser sees it', style='color:#59636e')}
   {t('214 commits', style='margin-left:auto')}</div>{table}</div>
 <div style="width:260px;font-size:14px">
  {t('About', style='font-weight:600;font-size:16px;display:block;margin-bottom:10px')}
  {t('A small tokeniser for config files', tag='div')}
  {t('MIT license', 'muted', 'display:block;margin-top:12px;color:#59636e')}
  {t('38 stars', 'muted', 'display:block;margin-top:6px;color:#59636e')}
  {t('4 forks', 'muted', 'display:block;margin-top:6px;color:#59636e')}</div></div>"""
    tabs = [("github", "lindqvist-lab/tokenfold: A small tokeniser", True),
            ("blank", "Inbox (3)", False)]
    return browser("safari", tabs, "github.com/lindqvist-lab/tokenfold", web, 0, 25, 1440, 875)


def youtube(theme):
    side = "".join(f'<div style="display:flex;gap:12px;margin-bottom:14px">'
                   f'<div style="width:168px;height:94px;border-radius:8px;flex:none;'
                   f'background:linear-gradient(135deg,{c1},{c2})"></div><div style="font-size:13px">'
                   f'{t(a, tag="div", style="font-weight:600;margin-bottom:4px")}'
                   f'{t(b, tag="div", style="color:#aaa;font-size:12px")}'
                   f'{t(v, tag="div", style="color:#aaa;font-size:12px")}</div></div>'
                   for c1, c2, a, b, v in [
                       ("#c0392b", "#f39c12", "Tortilla de patatas perfecta", "Cocina con Lucía",
                        "1,2 M de visualizaciones"),
                       ("#16a085", "#2c3e50", "Gazpacho andaluz en 10 minutos", "Sabores del Sur",
                        "486 K visualizaciones"),
                       ("#8e44ad", "#e67e22", "Crema catalana casera", "Cocina con Lucía",
                        "302 K visualizaciones"),
                       ("#2980b9", "#27ae60", "Pan de pueblo sin amasar", "El Horno de Pepe",
                        "2,4 M de visualizaciones")])
    web = f"""
<div style="display:flex;align-items:center;height:56px;padding:0 20px;gap:18px">{icon('menu', 20)}
 {favicon('youtube')}<div style="flex:none;margin-left:260px;width:520px;height:38px;border:1px solid #444;
 border-radius:20px;display:flex;align-items:center;padding:0 16px;color:#888">{t('Buscar', style='font-size:15px')}</div>
 {icon('mic', 20)}<span style="margin-left:auto">{icon('bell', 20)}</span>{avatar('#d35400', 30)}</div>
<div style="display:flex;gap:24px;padding:8px 24px">
 <div style="width:880px">
  <div style="height:495px;border-radius:12px;background:radial-gradient(circle at 40% 45%,#f5b041,#a04000 60%,#3b1600);
   position:relative"><div style="position:absolute;bottom:10px;left:16px;display:flex;gap:14px;color:#fff;align-items:center">
   {icon('pause', 18)}{icon('next', 18)}{t('4:12 / 18:37', style='font-size:13px')}</div></div>
  {t('Cómo preparar paella valenciana: receta tradicional', tag='div', style='font-size:20px;font-weight:700;margin:12px 0 10px')}
  <div style="display:flex;align-items:center;gap:12px">{avatar('#c0392b', 40)}<div>
   {t('Cocina con Lucía', tag='div', style='font-weight:600;font-size:15px')}
   {t('1,38 M de suscriptores', tag='div', style='color:#aaa;font-size:12px')}</div>
   <span style="background:#f1f1f1;color:#0f0f0f;border-radius:18px;padding:8px 16px;font-size:14px;font-weight:600;margin-left:20px">{t('Suscribirme')}</span>
   <span style="background:#272727;border-radius:18px;padding:8px 16px;font-size:14px;margin-left:auto">{t('Compartir')}</span></div>
 </div><div style="flex:1">{side}</div></div>"""
    tabs = [("youtube", "Cómo preparar paella valenciana - YouTube", True),
            ("wiki", "Arroz - Wikipedia, la enciclopedia libre", False)]
    return browser("chrome", tabs, "youtube.com/watch?v=q8Hn2fLpX0c", web, 0, 25, 1440, 875,
                   darkweb=True)


def wikipedia(theme):
    paragraphs = [
        "Schloss Neuschwanstein steht oberhalb von Hohenschwangau bei Füssen im",
        "südöstlichen bayerischen Allgäu. Der Bau wurde ab 1869 für König Ludwig II.",
        "von Bayern als idealisierte Vorstellung einer Ritterburg aus der Zeit des",
        "Mittelalters errichtet. Der König wollte sich mit dem Bauwerk in eine",
        "Welt zurückziehen, die er sich aus Sagen und Opern erträumte.",
    ]
    para = "".join(t(p, tag="div", style="line-height:1.6") for p in paragraphs)
    para2 = "".join(t(p, tag="div", style="line-height:1.6") for p in [
        "Das Schloss gehört zu den meistbesuchten Sehenswürdigkeiten Deutschlands",
        "und wird jährlich von etwa 1,4 Millionen Menschen besichtigt.",
    ])
    toc = "".join(t(s, tag="div", style="margin:6px 0;color:#3366cc") for s in
                  ["Anfang", "Lage", "Geschichte", "Architektur", "Rezeption", "Literatur",
                   "Weblinks"])
    web = f"""
<div style="display:flex;align-items:center;height:60px;padding:0 24px;gap:16px;border-bottom:1px solid #eaecf0">
 {icon('menu', 20)}{favicon('wiki')}{t('WIKIPEDIA', style='font-family:Liberation Serif;font-size:20px;letter-spacing:2px')}
 {t('Die freie Enzyklopädie', style='font-size:12px;color:#54595d')}
 <div class="field" style="width:420px;margin-left:40px;background:#fff;border:1px solid #a2a9b1">{icon('search', 14)}{t('Wikipedia durchsuchen')}</div>
 {t('Spenden', style='margin-left:auto;font-size:14px;color:#3366cc')}{t('Anmelden', style='font-size:14px;color:#3366cc')}</div>
<div style="display:flex;padding:18px 24px;gap:36px">
 <div style="width:200px;font-size:14px">{t('Inhaltsverzeichnis', tag='div', style='font-weight:700;margin-bottom:8px')}{toc}</div>
 <div style="flex:1;font-size:15px;color:#202122">
  {t('Schloss Neuschwanstein', tag='div', style='font-family:Liberation Serif;font-size:30px;border-bottom:1px solid #a2a9b1;padding-bottom:6px;margin-bottom:10px')}
  <div style="display:flex;gap:20px;font-size:14px;color:#3366cc;margin-bottom:14px">{t('Artikel')}{t('Diskussion')}
   {t('Lesen', style='margin-left:auto')}{t('Bearbeiten')}{t('Versionsgeschichte')}</div>
  {t('aus Wikipedia, der freien Enzyklopädie', tag='div', style='font-size:13px;color:#54595d;margin-bottom:12px')}
  <div style="display:flex;gap:24px"><div style="flex:1">{para}
  {t('Lage', tag='div', style='font-family:Liberation Serif;font-size:23px;border-bottom:1px solid #a2a9b1;margin:18px 0 8px')}{para2}</div>
  <div style="width:280px;border:1px solid #a2a9b1;background:#f8f9fa;padding:8px;font-size:13px">
   <div style="height:180px;background:linear-gradient(180deg,#9cc3e6,#dfe9f3 60%,#6b8e4e 61%,#3d5a2a)"></div>
   {t('Ansicht von Südwesten (2012)', tag='div', style='margin-top:6px;color:#54595d')}
   {t('Bauherr: Ludwig II.', tag='div', style='margin-top:8px')}{t('Baubeginn: 1869', tag='div', style='margin-top:4px')}</div></div>
 </div></div>"""
    tabs = [("wiki", "Schloss Neuschwanstein – Wikipedia", True),
            ("blank", "Füssen: Öffnungszeiten", False), ("gmail", "Posteingang (4)", False)]
    return browser("chrome", tabs, "de.wikipedia.org/wiki/Schloss_Neuschwanstein", web,
                   70, 60, 1300, 780)


def gmail(theme):
    mails = [("Céline Moreau", "Réunion de lundi", "Bonjour à tous, voici l'ordre du jour pour la réunion", "09:12", True),
             ("SNCF Connect", "Votre billet Paris – Lyon", "Départ le 19 décembre à 07 h 56, voiture 14", "08:47", True),
             ("Hélène Dubois", "Re: Devis pour la rénovation", "Merci pour votre retour rapide, je vous envoie", "hier", False),
             ("Banque Populaire", "Relevé de compte disponible", "Votre relevé du mois de novembre est en ligne", "hier", False),
             ("Théo Lambert", "Photos du week-end à Annecy", "Les photos sont enfin prêtes, regarde le dossier", "14 déc.", False),
             ("La Poste", "Votre colis est arrivé", "Votre colis 6A1234 vous attend au bureau de poste", "13 déc.", False),
             ("Amélie Roux", "Anniversaire de François", "On se retrouve samedi soir chez Amélie à 20 h", "12 déc.", False)]
    rows_html = "".join(
        f'<div class="row" style="padding:9px 16px;border-color:#e8eaed;color:#202124;'
        f'{"font-weight:700;background:#fff" if unread else "background:#f2f6fc"}">'
        f'<span style="color:#c4c7c5">{icon("star", 14)}</span>'
        f'{t(who, style="width:190px;display:inline-block")}{t(subj)}'
        f'{t(prev, style="color:#5f6368;font-weight:400")}'
        f'{t(when, style="margin-left:auto")}</div>' for who, subj, prev, when, unread in mails)
    nav = "".join(
        f'<div style="display:flex;align-items:center;gap:14px;padding:6px 16px;border-radius:0 16px 16px 0;'
        f'{"background:#d3e3fd;font-weight:700" if on else ""}">{icon(ic)}{t(name)}'
        f'{t(n, style="margin-left:auto") if n else ""}</div>'
        for ic, name, n, on in [("mail", "Boîte de réception", "2", True), ("star", "Messages suivis", "", False),
                                ("clock", "En attente", "", False), ("share", "Messages envoyés", "", False),
                                ("doc", "Brouillons", "3", False), ("trash", "Corbeille", "", False)])
    web = f"""
<div style="display:flex;align-items:center;height:62px;padding:0 18px;gap:18px;background:#f6f8fc">{icon('menu', 20)}
 {favicon('gmail')}{t('Gmail', style='font-size:22px;color:#5f6368')}
 <div style="margin-left:110px;width:700px;height:46px;border-radius:24px;background:#eaf1fb;display:flex;align-items:center;gap:14px;padding:0 18px;color:#444">
 {icon('search', 18)}{t('Rechercher dans les messages', style='font-size:16px')}</div>{avatar('#1a73e8', 32)}</div>
<div style="display:flex;background:#f6f8fc;height:100%">
 <div style="width:250px;font-size:14px;color:#202124">
  <div style="margin:8px 12px 14px;background:#c2e7ff;border-radius:16px;padding:16px 20px;display:inline-flex;gap:12px;font-weight:600">{icon('pencil')}{t('Nouveau message')}</div>{nav}</div>
 <div style="flex:1;background:#fff;border-radius:16px;margin-right:14px;font-size:14px">
  <div style="display:flex;gap:40px;padding:14px 16px;border-bottom:1px solid #e8eaed;color:#5f6368">
   {t('Principale', style='color:#0b57d0;font-weight:600')}{t('Promotions')}{t('Réseaux sociaux')}{t('1-50 sur 1 204', style='margin-left:auto;font-size:12px')}</div>{rows_html}</div></div>"""
    tabs = [("gmail", "Boîte de réception (2) - celine.moreau@gmail.com", True),
            ("docs", "Compte rendu - Google Docs", False)]
    return browser("chrome", tabs, "mail.google.com/mail/u/0/#inbox", web, 0, 25, 1440, 875)


def stackoverflow(theme):
    code = ["with open(path, encoding=\"utf-8\") as f:", "    rows = [line.split(\";\") for line in f]",
            "print(rows[0])"]
    code_html = "".join(t(c, "mono", "display:block;font-size:13px;line-height:1.5") for c in code)
    related = "".join(t(q, tag="div", style="color:#0063bf;font-size:13px;margin:8px 0") for q in [
        "Read a CSV file with semicolons in Python", "UnicodeDecodeError when reading a file",
        "How do I split a string on several characters?", "Why does print show the BOM?"])
    web = f"""
<div style="display:flex;align-items:center;height:52px;padding:0 24px;gap:18px;border-top:3px solid #f48225;box-shadow:0 1px 2px #ccc">
 {favicon('so')}{t('stack overflow', style='font-size:18px;color:#232629')}{t('Products', style='font-size:13px;color:#525960')}
 <div class="field" style="width:560px;background:#fff;border:1px solid #babfc4">{icon('search', 14)}{t('Search…')}</div>
 <span class="btn" style="margin-left:auto;color:#39739d;background:#e1ecf4">{t('Log in')}</span><span class="btn primary">{t('Sign up')}</span></div>
<div style="padding:24px 40px;color:#232629;display:flex;gap:28px"><div style="flex:1">
 {t('Python reads the first column of a CSV file with a strange character', tag='div', style='font-size:24px;margin-bottom:8px')}
 <div style="display:flex;gap:20px;font-size:13px;color:#6a737c;border-bottom:1px solid #e3e6e8;padding-bottom:10px">
  {t('Asked 3 years, 2 months ago')}{t('Modified 1 year ago')}{t('Viewed 41k times')}</div>
 <div style="display:flex;gap:20px;margin-top:16px"><div style="text-align:center;color:#6a737c">{icon('chevron', 28)}
  {t('187', tag='div', style='font-size:20px;margin:6px 0')}</div>
 <div style="flex:1;font-size:15px">{t('When I read my file, the first key comes out with extra characters in front:', tag='div', style='margin-bottom:10px')}
  <div style="background:#f6f6f6;border-radius:6px;padding:12px">{code_html}</div>
  {t('The file was saved from Excel. What am I missing?', tag='div', style='margin:12px 0')}
  <div style="display:flex;gap:6px">{''.join(f'<span style="background:#e1ecf4;color:#39739d;font-size:12px;padding:3px 6px;border-radius:4px">{t(tag_)}</span>' for tag_ in ['python', 'csv', 'encoding', 'byte-order-mark'])}</div>
 </div></div>
 {t('2 Answers', tag='div', style='font-size:19px;margin-top:24px')}</div>
 <div style="width:300px"><div style="background:#fdf7e2;border:1px solid #f1e5bc;padding:12px;font-size:13px">
  {t('The Overflow Blog', tag='div', style='font-weight:700;margin-bottom:8px')}{t('Reading files in the wrong encoding', tag='div')}</div>
  {t('Related', tag='div', style='font-size:19px;margin:20px 0 8px')}{related}</div></div>"""
    tabs = [("so", "python - Strange character in the first column - Stack Overflow", True)]
    return browser("safari", tabs, "stackoverflow.com/questions/57152985", web, 60, 48, 1320, 820)


def amazon(theme):
    bullets = "".join(t("• " + b, tag="div", style="margin:5px 0") for b in [
        "Brygger upp till 10 koppar på under 8 minuter", "Avtagbar vattentank på 1,25 liter",
        "Värmeplatta som håller kaffet varmt i 40 minuter", "Droppstopp när kannan tas bort"])
    web = f"""
<div style="display:flex;align-items:center;height:58px;padding:0 18px;gap:16px;background:#131921;color:#fff">
 {favicon('amazon')}{t('amazon.se', style='font-size:20px;font-weight:700')}
 {t('Leverera till Göteborg 411 04', style='font-size:12px;color:#ccc')}
 <div style="flex:1;height:38px;background:#fff;border-radius:6px;display:flex;align-items:center;padding:0 12px;color:#555">{t('Sök på Amazon.se', style='font-size:14px')}</div>
 {t('Hej, logga in', style='font-size:13px')}{t('Returer och beställningar', style='font-size:13px')}{icon('cart', 24)}</div>
<div style="height:38px;background:#232f3e;color:#fff;display:flex;align-items:center;gap:20px;padding:0 18px;font-size:14px">
 {icon('menu')}{t('Alla')}{t('Dagens erbjudanden')}{t('Kundtjänst')}{t('Presentkort')}{t('Sälj')}</div>
<div style="display:flex;gap:30px;padding:24px 30px;color:#0f1111">
 <div style="width:420px;height:420px;background:radial-gradient(circle at 50% 40%,#555,#111 70%);border-radius:8px"></div>
 <div style="flex:1;font-size:14px">
  {t('Moccamaster KBG Select kaffebryggare, 1,25 l, svart', tag='div', style='font-size:24px;margin-bottom:6px')}
  {t('Besök Moccamaster-butiken', tag='div', style='color:#007185;margin-bottom:8px')}
  <div style="display:flex;gap:4px;color:#de7921">{icon('star')}{icon('star')}{icon('star')}{icon('star')}{icon('star')}
   {t('4,6', style='color:#0f1111;margin-left:8px')}{t('2 143 betyg', style='color:#007185;margin-left:10px')}</div>
  <div style="border-top:1px solid #ddd;margin:12px 0;padding-top:12px">{t('2 749 kr', style='font-size:28px')}
   {t('Lägsta pris de senaste 30 dagarna: 2 990 kr', tag='div', style='color:#565959;font-size:12px;margin-top:4px')}</div>
  {t('Om den här artikeln', tag='div', style='font-weight:700;font-size:16px;margin:10px 0 6px')}{bullets}</div>
 <div style="width:250px;border:1px solid #ddd;border-radius:8px;padding:16px;font-size:14px">
  {t('2 749 kr', tag='div', style='font-size:22px')}{t('Gratis leverans fredag 19 december', tag='div', style='margin:8px 0')}
  {t('I lager', tag='div', style='color:#007600;font-size:18px;margin:8px 0')}
  <div style="background:#ffd814;border-radius:18px;text-align:center;padding:8px;margin-top:10px">{t('Lägg i varukorgen')}</div>
  <div style="background:#ffa41c;border-radius:18px;text-align:center;padding:8px;margin-top:8px">{t('Köp nu')}</div></div></div>"""
    tabs = [("amazon", "Amazon.se: Moccamaster KBG Select kaffebryggare", True),
            ("blank", "Jämför priser", False)]
    return browser("chrome", tabs, "amazon.se/Moccamaster-KBG-Select/dp/B07P5G9Y4T", web,
                   0, 25, 1440, 875)


def gdocs(theme):
    body = [("Sprawozdanie kwartalne – III kwartał 2026", "font-size:26px;font-weight:400;margin-bottom:14px"),
            ("Przygotowała: Agnieszka Wróblewska, dział sprzedaży", "color:#555;margin-bottom:18px"),
            ("1. Podsumowanie", "font-size:18px;font-weight:700;margin:10px 0"),
            ("W trzecim kwartale sprzedaż wzrosła o 12 procent w porównaniu", ""),
            ("z poprzednim okresem. Największy udział miały zamówienia z Gdańska", ""),
            ("i Wrocławia, a liczba nowych klientów przekroczyła oczekiwania.", ""),
            ("2. Najważniejsze wyniki", "font-size:18px;font-weight:700;margin:18px 0 10px"),
            ("• przychód: 4,2 mln zł (plan: 3,9 mln zł)", ""),
            ("• średnia wartość zamówienia: 1 840 zł", ""),
            ("• czas realizacji skrócony do 2,5 dnia", "")]
    doc = "".join(t(text, tag="div", style=f"line-height:1.7;{st}") for text, st in body)
    menus = "".join(t(m) for m in ["Plik", "Edytuj", "Widok", "Wstaw", "Formatuj", "Narzędzia",
                                   "Rozszerzenia", "Pomoc"])
    web = f"""
<div style="display:flex;align-items:center;gap:12px;padding:8px 16px 0;background:#f9fbfd">{favicon('docs')}
 <div>{t('Sprawozdanie kwartalne Q3', tag='div', style='font-size:18px;color:#1f1f1f')}
 <div style="display:flex;gap:14px;font-size:14px;color:#444;margin-top:2px">{menus}</div></div>
 <span style="margin-left:auto;background:#c2e7ff;border-radius:18px;padding:8px 18px;font-weight:600;font-size:14px">{t('Udostępnij')}</span>{avatar('#e91e63', 32)}</div>
<div style="height:40px;margin:8px 16px;background:#edf2fa;border-radius:20px;display:flex;align-items:center;gap:18px;padding:0 16px;color:#444;font-size:14px">
 {icon('back')}{icon('fwd')}{t('100%')}{t('Tekst normalny')}{t('Arial')}{t('11')}{t('B', style='font-weight:700')}{t('I', style='font-style:italic')}{t('U', style='text-decoration:underline')}</div>
<div style="background:#f9fbfd;height:100%;padding-top:14px">
 <div style="width:816px;margin:0 auto;background:#fff;box-shadow:0 1px 3px #bbb;padding:60px 80px;height:900px;font-family:'Liberation Sans';font-size:15px;color:#111">{doc}</div></div>"""
    tabs = [("docs", "Sprawozdanie kwartalne Q3 - Dokumenty Google", True),
            ("sheets", "Budżet 2027 - Arkusze Google", False)]
    return browser("chrome", tabs, "docs.google.com/document/d/1pQx7Lw/edit", web,
                   40, 38, 1360, 850)


def gsheets(theme):
    head = "".join(f"<th>{t(c)}</th>" for c in ["", "A", "B", "C", "D", "E"])
    data = [("Kategori", "Jan", "Feb", "Mar", "Summa"), ("Hyra", "9 800", "9 800", "9 800", "29 400"),
            ("Mat och hushåll", "4 215", "3 980", "4 402", "12 597"), ("Resor", "1 150", "890", "2 340", "4 380"),
            ("El och värme", "1 420", "1 610", "1 180", "4 210"), ("Nöje", "760", "1 045", "530", "2 335"),
            ("Sparande", "3 000", "3 000", "3 000", "9 000"), ("Totalt", "20 345", "20 325", "21 252", "61 922")]
    body = "".join(f"<tr><th>{t(str(i + 1))}</th>" + "".join(
        f'<td style="{"font-weight:700;" if i in (0, 7) else ""}{"text-align:right;" if j else ""}'
        f'width:{170 if j == 0 else 110}px">{t(v)}</td>' for j, v in enumerate(r)) + "</tr>"
                   for i, r in enumerate(data))
    body += "".join(f"<tr><th>{t(str(i))}</th>" + "<td></td>" * 5 + "</tr>" for i in range(9, 22))
    menus = "".join(t(m) for m in ["Arkiv", "Redigera", "Visa", "Infoga", "Format", "Data",
                                   "Verktyg", "Hjälp"])
    web = f"""
<div style="display:flex;align-items:center;gap:12px;padding:8px 16px 0;background:#f9fbfd">{favicon('sheets')}
 <div>{t('Hushållsbudget 2027', tag='div', style='font-size:18px;color:#1f1f1f')}
 <div style="display:flex;gap:14px;font-size:14px;color:#444;margin-top:2px">{menus}</div></div>
 <span style="margin-left:auto;background:#c2e7ff;border-radius:18px;padding:8px 18px;font-weight:600;font-size:14px">{t('Dela')}</span>{avatar('#43a047', 32)}</div>
<div style="height:40px;margin:8px 16px;background:#edf2fa;border-radius:20px;display:flex;align-items:center;gap:18px;padding:0 16px;color:#444;font-size:14px">
 {icon('back')}{icon('fwd')}{t('100%')}{t('kr')}{t('Standard')}{t('10')}{t('B', style='font-weight:700')}{t('I', style='font-style:italic')}</div>
<div style="display:flex;gap:10px;align-items:center;padding:4px 16px;border-bottom:1px solid #e1e1e1;font-size:13px;color:#333">{t('E8')}{t('=SUMMA(B8:D8)', 'mono')}</div>
<div style="padding:0;color:#1f1f1f"><table class="grid" style="border-color:#e1e1e1">{head}{body}</table></div>"""
    tabs = [("sheets", "Hushållsbudget 2027 - Google Kalkylark", True)]
    return browser("safari", tabs, "docs.google.com/spreadsheets/d/1Hq2x/edit#gid=0", web,
                   0, 25, 1440, 875)


def reddit(theme):
    posts = [("r/italy", "Consigli per un weekend a Bologna con bambini?", "412 voti", "87 commenti"),
             ("r/italy", "La neve è arrivata anche a Torino stamattina", "1,2k voti", "143 commenti"),
             ("r/italy", "Qual è il vostro panettone preferito quest'anno?", "305 voti", "260 commenti")]
    cards = "".join(
        f'<div style="border:1px solid #343536;border-radius:10px;padding:14px 18px;margin-bottom:12px;background:#1a1a1b">'
        f'<div style="display:flex;gap:8px;align-items:center;font-size:12px;color:#818384">{favicon("reddit")}{t(sub, style="color:#d7dadc;font-weight:700")}{t("pubblicato da u/marco_r")}</div>'
        f'{t(title, tag="div", style="font-size:18px;font-weight:600;margin:8px 0")}'
        f'<div style="display:flex;gap:18px;font-size:12px;color:#818384">{t(v)}{t(c)}{t("Condividi")}</div></div>'
        for sub, title, v, c in posts)
    web = f"""
<div style="display:flex;align-items:center;height:52px;padding:0 20px;gap:14px;background:#1a1a1b;border-bottom:1px solid #343536">
 {favicon('reddit')}{t('reddit', style='font-size:20px;font-weight:700')}
 <div style="margin-left:200px;width:600px;height:38px;border-radius:20px;background:#272729;display:flex;align-items:center;gap:10px;padding:0 14px;color:#818384">{icon('search')}{t('Cerca in r/italy')}</div>
 <span style="margin-left:auto;background:#d93a00;border-radius:18px;padding:7px 16px;font-weight:700;font-size:14px">{t('Accedi')}</span></div>
<div style="height:120px;background:linear-gradient(90deg,#009246 0 33%,#f1f2f1 33% 66%,#ce2b37 66%)"></div>
<div style="display:flex;gap:24px;padding:18px 80px;background:#030303">
 <div style="flex:1">{t('r/italy', tag='div', style='font-size:28px;font-weight:700;margin-bottom:14px')}{cards}</div>
 <div style="width:320px;background:#1a1a1b;border:1px solid #343536;border-radius:10px;padding:16px;font-size:14px;height:220px">
  {t('Informazioni sulla community', tag='div', style='font-weight:700;margin-bottom:8px')}
  {t('Il subreddit italiano: notizie, cultura,', tag='div')}{t('domande e discussioni in italiano.', tag='div')}
  {t('612k membri', tag='div', style='margin-top:12px;color:#818384')}</div></div>"""
    tabs = [("reddit", "r/italy", True), ("news", "Il Post", False)]
    return browser("chrome", tabs, "reddit.com/r/italy/", web, 0, 25, 1440, 875, darkweb=True)


# --- native applications ----------------------------------------------------------------------

def slack(theme):
    chans = [("# allgemein", "", False), ("# design", "4", True), ("# entwicklung", "", False),
             ("# zufall", "", False)]
    side = "".join(
        f'<div class="it" style="color:#e8e3ee;{"background:#1164a3" if on else ""}">{t(c)}'
        f'{f"<span class=badge>{t(n)}</span>" if n else ""}</div>' for c, n, on in chans)
    dms = "".join(f'<div class="it" style="color:#cfc3dc">{avatar(col, 20)}{t(n)}</div>'
                  for col, n in [("#e67e22", "Jürgen Weiß"), ("#16a085", "Lena Schäfer"),
                                 ("#8e44ad", "Özlem Yıldız")])
    msgs = [("#e67e22", "Jürgen Weiß", "10:02", "Die neuen Entwürfe für die Startseite sind fertig."),
            ("#16a085", "Lena Schäfer", "10:05", "Super, ich schaue sie mir nach dem Mittagessen an."),
            ("#8e44ad", "Özlem Yıldız", "10:11", "Können wir die Schriftgröße im Menü etwas größer machen?"),
            ("#e67e22", "Jürgen Weiß", "10:14", "Klar, ich ändere das bis morgen früh."),
            ("#2c3e50", "Max Müller", "10:20", "Bitte denkt an die Besprechung um 15 Uhr im Raum Süd.")]
    chat = "".join(
        f'<div style="display:flex;gap:10px;padding:8px 20px">{avatar(col, 36)}<div>'
        f'<div style="display:flex;gap:8px;align-items:baseline">{t(n, style="font-weight:700;font-size:15px")}'
        f'{t(tm, "muted", "font-size:12px")}</div>{t(m, tag="div", style="font-size:15px;margin-top:2px")}</div></div>'
        for col, n, tm, m in msgs)
    body = f"""
<div style="height:38px;flex:none;background:#3f0e40;display:flex;align-items:center;justify-content:center;position:relative">{lights()}
 <div style="width:560px;height:26px;border-radius:6px;background:#5d3a5f;color:#e8e3ee;display:flex;align-items:center;gap:8px;padding:0 10px;font-size:13px">{icon('search', 13)}{t('Nordlicht GmbH durchsuchen')}</div></div>
<div class="body"><div class="side" style="background:#4a154b;border:none;width:250px">
 {t('Nordlicht GmbH', tag='div', style='color:#fff;font-weight:800;font-size:17px;margin:6px 8px 12px')}
 {t('Kanäle', 'sec', 'color:#cfc3dc;display:block')}{side}{t('Direktnachrichten', 'sec', 'color:#cfc3dc;display:block')}{dms}</div>
 <div class="main"><div style="height:50px;border-bottom:1px solid var(--l,#8884);display:flex;align-items:center;padding:0 20px;gap:10px">
  {t('# design', style='font-weight:800;font-size:17px')}{t('Entwürfe, Farben und Schriften', 'muted', 'font-size:13px')}</div>{chat}
  <div style="position:absolute;left:20px;right:20px;bottom:16px;border:1px solid #8886;border-radius:8px;height:72px;padding:10px;font-size:14px">{t('Nachricht an #design', 'muted')}</div></div></div>"""
    return ({"app": "Slack", "title": None}, menu_bar("Slack", ["File", "Edit", "View", "Go", "Window", "Help"], CLOCKS[1])
            + window(120, 70, 1200, 760, body))


def messages(theme):
    bubbles = [("l", "Hej! Ska vi ses på fiket vid Södermalm på lördag?"),
               ("r", "Absolut, vilken tid passar dig?"),
               ("l", "Runt halv elva? Jag måste hämta paketet först."),
               ("r", "Perfekt. Ta med boken du lovade mig 😉".replace(" 😉", "")),
               ("l", "Självklart, och jag bjuder på kanelbullar."),
               ("r", "Då ses vi där. Hälsa till Åsa!")]
    chat = "".join(
        f'<div style="display:flex;justify-content:{"flex-start" if side == "l" else "flex-end"};padding:0 20px">'
        f'<div class="bubble" style="background:{"#e9e9eb" if side == "l" else "#0b84fe"};'
        f'color:{"#111" if side == "l" else "#fff"}">{t(text)}</div></div>' for side, text in bubbles)
    convs = [("#f39c12", "Elsa Björk", "Då ses vi där. Hälsa till Åsa!", "10:41", True),
             ("#3498db", "Jonas Lindström", "Tack för hjälpen med flytten", "igår", False),
             ("#9b59b6", "Mamma", "Glöm inte middagen på söndag", "måndag", False),
             ("#1abc9c", "Karin Öberg", "Bilderna från Åre är uppe nu", "söndag", False)]
    side = "".join(
        f'<div class="it{" on" if on else ""}" style="align-items:flex-start;padding:8px">{avatar(col, 38)}'
        f'<div style="min-width:0;flex:1"><div style="display:flex">{t(n, style="font-weight:600")}'
        f'{t(tm, "muted", "margin-left:auto;font-size:12px")}</div>{t(m, "muted", "display:block;font-size:12px;margin-top:2px")}</div></div>'
        for col, n, m, tm, on in convs)
    body = f"""<div class="body"><div class="side" style="width:330px;padding-top:40px">
 <div class="field" style="margin:0 4px 10px;width:300px">{icon('search', 13)}{t('Sök')}</div>{side}</div>
 <div class="main" style="display:flex;flex-direction:column">
  <div style="height:62px;flex:none;display:flex;flex-direction:column;align-items:center;justify-content:center;border-bottom:1px solid #8884">
   {avatar('#f39c12', 30)}{t('Elsa Björk', style='font-size:12px;margin-top:2px')}</div>
  <div style="padding-top:18px">{t('iMessage', 'muted', 'display:block;text-align:center;font-size:11px')}{t('Idag 10:32', 'muted', 'display:block;text-align:center;font-size:11px;margin-bottom:8px')}{chat}</div>
  <div style="position:absolute;left:20px;right:20px;bottom:14px;border:1px solid #8886;border-radius:16px;height:32px;padding:6px 14px;font-size:14px">{t('iMessage', 'muted')}</div></div></div>
<div style="position:absolute;left:0;top:0;height:40px;width:330px">{lights()}</div>"""
    return ({"app": "Messages", "title": None}, menu_bar("Messages", ["File", "Edit", "View", "Conversations", "Window", "Help"], CLOCKS[0])
            + window(230, 120, 980, 640, body, extra_style="") + "")


def mail(theme):
    boxes = [("mail", "Posteingang", "12", True), ("star", "VIPs", "", False),
             ("share", "Gesendet", "", False), ("doc", "Entwürfe", "2", False),
             ("trash", "Papierkorb", "", False), ("folder", "Archiv", "", False)]
    side = "".join(f'<div class="it{" on" if on else ""}">{icon(ic)}{t(n)}'
                   f'{f"<span class=badge style=background:#8e8e93>{t(c)}</span>" if c else ""}</div>'
                   for ic, n, c, on in boxes)
    items = [("Deutsche Bahn", "Ihre Reservierung für den ICE 597", "München Hbf ab 08:28 Uhr, Wagen 7, Platz 64", "09:15", True),
             ("Stadtwerke Köln", "Abschlagszahlung Januar", "Sehr geehrte Frau Köhler, Ihre neue Abschlagszahlung", "08:02", True),
             ("Björn Hoffmann", "Fotos vom Grillabend", "Hallo Jana, anbei die Bilder vom Samstag", "Gestern", False),
             ("Bücherhalle Hamburg", "Erinnerung: Rückgabe fällig", "Das ausgeliehene Buch ist am 20.12. fällig", "Gestern", False),
             ("Sabine Groß", "Übergabe der Wohnung", "Können wir den Termin auf Freitag verschieben?", "Montag", False)]
    lst = "".join(
        f'<div style="padding:10px 16px;border-bottom:1px solid #8883;{"background:var(--s,#0a66d81f)" if i == 0 else ""}">'
        f'<div style="display:flex">{t(w, style="font-weight:700;font-size:14px")}{t(tm, "muted", "margin-left:auto;font-size:12px")}</div>'
        f'{t(s, tag="div", style="font-size:13px;margin-top:2px")}{t(p, "muted", "display:block;font-size:13px;margin-top:2px")}</div>'
        for i, (w, s, p, tm, _) in enumerate(items))
    reading = "".join(t(line, tag="div", style="line-height:1.7") for line in [
        "Guten Tag Frau Köhler,", "", "vielen Dank für Ihre Buchung. Ihre Sitzplatzreservierung",
        "für den ICE 597 am Freitag, 19. Dezember, ist bestätigt.",
        "Abfahrt: München Hbf 08:28 Uhr, Gleis 19", "Ankunft: Berlin Hbf 12:31 Uhr",
        "Wir wünschen Ihnen eine angenehme Reise.", "Ihr Team der Deutschen Bahn"] if line)
    tools = f'<span class="tools">{icon("mail")}{icon("pencil")}{icon("trash")}{icon("folder")}{icon("search")}</span>'
    body = f"""<div class="body"><div class="side" style="width:210px">{t('Postfächer', 'sec', 'display:block')}{side}</div>
 <div style="width:400px;border-right:1px solid #8884;overflow:hidden">{lst}</div>
 <div class="main" style="padding:24px 30px;font-size:15px">
  <div style="display:flex;gap:12px;align-items:center">{avatar('#c0392b', 44)}<div>
   {t('Deutsche Bahn', tag='div', style='font-weight:700')}{t('Ihre Reservierung für den ICE 597', tag='div', style='font-size:13px')}
   {t('An: Jana Köhler', 'muted', 'display:block;font-size:13px')}</div>{t('09:15', 'muted', 'margin-left:auto;font-size:13px')}</div>
  <div style="border-top:1px solid #8884;margin-top:16px;padding-top:16px">{reading}</div></div></div>"""
    return ({"app": "Mail", "title": "Posteingang – 12 ungelesen"},
            menu_bar("Mail", ["Ablage", "Bearbeiten", "Darstellung", "Postfach", "E-Mail", "Format", "Fenster", "Hilfe"], CLOCKS[2])
            + window(50, 34, 1340, 800, body, title="Posteingang – 12 ungelesen", toolbar=tools))


def code_editor(theme):
    code = [("import re", "kw"), ("", ""), ("TOKEN = re.compile(r\"\\s*(\\d+|\\w+|.)\")", ""), ("", ""),
            ("def tokenize(text):", "kw"), ("    \"\"\"Split text into numbers, words and symbols.\"\"\"", "str"),
            ("    tokens = []", ""), ("    for match in TOKEN.finditer(text):", "kw"),
            ("        value = match.group(1)", ""), ("        if value.isdigit():", "kw"),
            ("            tokens.append((\"NUM\", int(value)))", ""), ("        else:", "kw"),
            ("            tokens.append((\"SYM\", value))", ""), ("    return tokens", "kw"), ("", ""),
            ("# TODO: handle floats like 3.14", "com")]
    lines = "".join(
        f'<div style="display:flex;height:20px;align-items:center">{t(str(i + 1), style="width:48px;text-align:right;padding-right:18px;color:#8889")}'
        f'{t(c, style=f"color:var(--{k})" if k else "") if c else ""}</div>' for i, (c, k) in enumerate(code))
    files = "".join(f'<div class="it{" on" if on else ""}" style="padding:3px 8px">{icon(ic, 14)}{t(n)}</div>'
                    for ic, n, on in [("folder", "tokenizer", False), ("doc", "__init__.py", False),
                                      ("doc", "parser.py", True), ("doc", "lexer_test.py", False),
                                      ("doc", "README.md", False), ("doc", "pyproject.toml", False)])
    theme_vars = ("--kw:#a626a4;--str:#50a14f;--com:#a0a1a7" if theme == "light"
                  else "--kw:#c678dd;--str:#98c379;--com:#7f848e")
    body = f"""<div class="body" style="{theme_vars}">
 <div style="width:48px;flex:none;background:var(--x,#8881);display:flex;flex-direction:column;gap:22px;align-items:center;padding-top:14px;color:#888">
  {icon('doc', 22)}{icon('search', 22)}{icon('share', 22)}{icon('gear', 22)}</div>
 <div class="side" style="width:230px;font-size:13px">{t('EXPLORER', 'sec', 'display:block')}{files}</div>
 <div class="main" style="display:flex;flex-direction:column">
  <div style="height:34px;display:flex;font-size:13px;border-bottom:1px solid #8884">
   <div style="padding:8px 16px;border-right:1px solid #8884;border-top:2px solid #0a84ff">{t('parser.py')}</div>
   <div style="padding:8px 16px;border-right:1px solid #8884;color:#888">{t('lexer_test.py')}</div></div>
  <div class="mono" style="font-size:13px;padding-top:8px;background:var(--c)">{lines}</div>
  <div style="position:absolute;left:0;right:0;bottom:0;height:22px;background:#007acc;color:#fff;font-size:12px;display:flex;align-items:center;gap:18px;padding:0 10px">
   {t('main')}{t('Ln 8, Col 5')}{t('Spaces: 4')}{t('UTF-8')}{t('Python 3.11.2', style='margin-left:auto')}</div></div></div>"""
    title = "parser.py — tokenizer"
    return ({"app": "Code", "title": title},
            menu_bar("Code", ["File", "Edit", "Selection", "View", "Go", "Run", "Terminal", "Window", "Help"], CLOCKS[3])
            + window(0, 25, 1440, 875, body, title=title))


def textedit(theme):
    lines = ["Conditions générales de vente – version du 1er décembre 2026", "",
             "Article 1 : Objet", "Les présentes conditions régissent les ventes conclues entre",
             "la société Atelier Lefèvre et ses clients, particuliers ou professionnels.", "",
             "Article 2 : Prix", "Les prix sont indiqués en euros, toutes taxes comprises.",
             "Les frais de livraison sont précisés avant la validation de la commande.", "",
             "Article 3 : Droit de rétractation", "Le client dispose d'un délai de quatorze jours pour",
             "exercer son droit de rétractation, sans avoir à se justifier."]
    doc = "".join(t(l, tag="div", style="line-height:1.65") if l else '<div style="height:14px"></div>' for l in lines)
    body = f"""<div style="height:30px;flex:none;border-bottom:1px solid #8884;display:flex;align-items:center;gap:14px;padding:0 12px;font-size:12px;color:#888">
 {t('Helvetica')}{t('Regular')}{t('12')}{t('B', style='font-weight:700')}{t('I', style='font-style:italic')}{t('U', style='text-decoration:underline')}{icon('list', 14)}</div>
<div style="padding:26px 48px;font-family:'Liberation Serif';font-size:17px">{doc}</div>"""
    title = "fine print.txt"
    return ({"app": "TextEdit", "title": title},
            menu_bar("TextEdit", ["Fichier", "Édition", "Format", "Présentation", "Fenêtre", "Aide"], CLOCKS[4])
            + window(260, 140, 900, 600, body, title=title), True)


def terminal(theme):
    out = ["Last login: Tue Dec 16 09:02:11 on ttys001",
           "kasia@MacBook-Air ~ % cd projekty/sklep",
           "kasia@MacBook-Air sklep % git log --oneline -4",
           "a41c2e9 Poprawka: zaokrąglanie cen w koszyku",
           "7b90d13 Dodaj płatność BLIK w kasie",
           "e5f21aa Tłumaczenia: komunikaty o błędach",
           "3c8d4b0 Pierwsza wersja strony głównej",
           "kasia@MacBook-Air sklep % npm test",
           "",
           "> sklep@0.4.1 test",
           "> vitest run",
           "",
           " ✓ src/cart.test.ts (12 tests) 41ms",
           " ✓ src/price.test.ts (8 tests) 12ms",
           "",
           " Test Files  2 passed (2)",
           "      Tests  20 passed (20)",
           "kasia@MacBook-Air sklep % "]
    bg, fg = ("#ffffff", "#111111") if theme == "light" else ("#1c1c1c", "#e0e0e0")
    text = "".join(t(l, tag="div", style="height:19px") if l.strip() else '<div style="height:19px"></div>'
                   for l in out)
    body = f'<div class="mono" style="background:{bg};color:{fg};font-size:13px;padding:6px 8px;flex:1">{text}</div>'
    title = "sklep — -zsh — 110×34"
    return ({"app": "Terminal", "title": title},
            menu_bar("Terminal", ["Shell", "Edit", "View", "Window", "Help"], CLOCKS[5])
            + window(180, 58, 1010, 700, body, title=title), True)


def settings(theme):
    panes = [("gear", "General"), ("photo", "Apariencia"), ("star", "Accesibilidad"),
             ("grid", "Centro de control"), ("search", "Siri y Spotlight"),
             ("lock", "Privacidad y seguridad"), ("photo", "Fondo de pantalla"),
             ("grid", "Pantallas"), ("battery", "Batería"), ("bell", "Notificaciones"),
             ("wifi", "Wi-Fi"), ("share", "Bluetooth")]
    side = "".join(f'<div class="it{" on" if n == "Pantallas" else ""}">'
                   f'<span style="background:#8e8e93;border-radius:6px;padding:3px;color:#fff;display:inline-flex">{icon(ic, 14)}</span>{t(n)}</div>'
                   for ic, n in panes)
    opts = [("Resolución", "Por omisión para la pantalla"), ("Brillo", "Ajustar automáticamente"),
            ("Frecuencia de actualización", "ProMotion"), ("Night Shift", "Del atardecer al amanecer"),
            ("True Tone", "Activado"), ("Usar como", "Pantalla principal")]
    rows_html = "".join(f'<div class="row" style="padding:11px 16px;font-size:13px">{t(a)}'
                        f'{t(b, "muted", "margin-left:auto")}{icon("chevron", 12)}</div>' for a, b in opts)
    body = f"""<div class="body"><div class="side" style="width:240px;padding-top:42px">
 <div class="field" style="width:100%;margin-bottom:10px">{icon('search', 13)}{t('Buscar')}</div>
 <div class="it" style="padding:8px">{avatar('#7f8c8d', 34)}<div>{t('Inés Martínez', tag='div', style='font-weight:600')}{t('Cuenta de Apple', 'muted', 'font-size:11px')}</div></div>{side}</div>
 <div class="main"><div style="height:52px;display:flex;align-items:center;gap:12px;padding:0 16px">{icon('back')}{icon('fwd')}{t('Pantallas', style='font-weight:700;font-size:15px')}</div>
  <div style="display:flex;justify-content:center;padding:12px"><div style="width:260px;height:160px;border-radius:8px;background:linear-gradient(150deg,#3a6fb0,#e7b7a1);border:4px solid #222"></div></div>
  {t('Pantalla integrada Liquid Retina', tag='div', style='text-align:center;font-weight:600;font-size:14px;margin-bottom:14px')}
  <div style="margin:0 24px;border:1px solid #8884;border-radius:10px;overflow:hidden">{rows_html}</div></div></div>
<div style="position:absolute;left:0;top:0;height:52px;width:240px">{lights()}</div>"""
    return ({"app": "Ajustes del Sistema", "title": None},
            menu_bar("Ajustes del Sistema", ["Archivo", "Edición", "Visualización", "Ventana", "Ayuda"], CLOCKS[0])
            + window(290, 90, 860, 680, body))


def finder(theme):
    fav = [("star", "AirDrop"), ("clock", "Ostatnie"), ("grid", "Aplikacje"), ("photo", "Biurko"),
           ("doc", "Dokumenty"), ("folder", "Pobrane")]
    side = (t("Ulubione", "sec", "display:block") + "".join(
        f'<div class="it{" on" if n == "Dokumenty" else ""}">{icon(ic)}{t(n)}</div>' for ic, n in fav)
        + t("iCloud", "sec", "display:block") + f'<div class="it">{icon("folder")}{t("iCloud Drive")}</div>'
        + t("Tagi", "sec", "display:block") + "".join(
            f'<div class="it"><i style="width:10px;height:10px;border-radius:5px;background:{c};display:inline-block"></i>{t(n)}</div>'
            for c, n in [("#ff453a", "Czerwony"), ("#ff9f0a", "Pomarańczowy"), ("#30d158", "Zielony")]))
    files = [("folder", "Faktury 2026", "dzisiaj, 09:14", "--", "Katalog"),
             ("folder", "Zdjęcia z Zakopanego", "wczoraj, 18:40", "--", "Katalog"),
             ("doc", "Umowa najmu – Kraków.pdf", "12 gru 2026, 11:02", "248 KB", "Dokument PDF"),
             ("doc", "Życiorys Łucja Nowak.docx", "3 gru 2026, 16:25", "86 KB", "Dokument Word"),
             ("doc", "budżet domowy.xlsx", "28 lis 2026, 20:11", "41 KB", "Arkusz Excel"),
             ("photo", "mapa_świętokrzyskie.png", "15 lis 2026, 08:57", "2,3 MB", "Obraz PNG"),
             ("doc", "notatki ze spotkania.txt", "2 lis 2026, 13:30", "4 KB", "Dokument tekstowy")]
    head = (f'<div class="row" style="font-size:12px;color:#888;padding:4px 16px">{t("Nazwa", style="width:300px")}'
            f'{t("Data modyfikacji", style="width:190px")}{t("Wielkość", style="width:80px")}{t("Rodzaj")}</div>')
    lst = "".join(
        f'<div class="row" style="padding:5px 16px;{"background:var(--s)" if i == 2 else ""}">'
        f'<span style="width:300px;display:flex;gap:8px;align-items:center"><span style="color:#4fa3f7">{icon(ic)}</span>{t(n)}</span>'
        f'{t(d, "muted", "width:190px")}{t(s, "muted", "width:80px")}{t(k, "muted")}</div>'
        for i, (ic, n, d, s, k) in enumerate(files))
    sel = "--s:#d6e4fb" if theme == "light" else "--s:#2f4a73"
    tools = (f'<span class="tools" style="gap:20px">{icon("list")}{icon("grid")}{icon("share")}'
             f'{icon("bookmark")}<span class="field" style="width:170px">{icon("search", 13)}{t("Szukaj")}</span></span>')
    body = f'<div class="body" style="{sel}"><div class="side" style="width:200px">{side}</div><div class="main">{head}{lst}</div></div>'
    title = "Dokumenty"
    win = window(150, 90, 1080, 560, body, title=title, toolbar=tools, title_cls="tall")
    return ({"app": "Finder", "title": title},
            menu_bar("Finder", ["Plik", "Edycja", "Widok", "Idź", "Okno", "Pomoc"], CLOCKS[1]) + win, True)


def numbers(theme):
    head = "".join(f'<th style="width:{w}px">{t(c)}</th>' for c, w in
                   [("A", 40), ("B", 200), ("C", 120), ("D", 120), ("E", 120), ("F", 120)])
    data = [("Monat", "Einnahmen", "Ausgaben", "Saldo", "Notiz"),
            ("Januar", "3.450,00 €", "2.980,50 €", "469,50 €", "Nebenkosten"),
            ("Februar", "3.450,00 €", "3.112,20 €", "337,80 €", ""),
            ("März", "3.620,00 €", "2.845,90 €", "774,10 €", "Gehaltserhöhung"),
            ("April", "3.620,00 €", "3.904,75 €", "-284,75 €", "Autoreparatur"),
            ("Mai", "3.620,00 €", "2.760,00 €", "860,00 €", ""),
            ("Juni", "3.620,00 €", "3.310,40 €", "309,60 €", "Urlaub Gardasee")]
    body_rows = "".join(f"<tr><th>{t(str(i + 1))}</th>" + "".join(
        f'<td style="{"font-weight:700;" if i == 0 else ""}{"text-align:right;" if 0 < j < 4 else ""}">{t(v) if v else ""}</td>'
        for j, v in enumerate(r)) + "</tr>" for i, r in enumerate(data))
    tools = (f'<span class="tools" style="gap:22px">{icon("grid", 20)}{icon("photo", 20)}{icon("doc", 20)}'
             f'{icon("share", 20)}</span>')
    body = f"""<div style="display:flex;gap:4px;padding:8px 16px;font-size:13px;border-bottom:1px solid #8884">
 <span style="padding:4px 12px;border-radius:6px;background:#8882">{t('Übersicht')}</span><span style="padding:4px 12px">{t('Kategorien')}</span>{icon('plus', 14)}</div>
<div style="padding:30px 40px">{t('Haushaltsbuch 2027', tag='div', style='font-size:26px;font-weight:700;margin-bottom:6px')}
 {t('Einnahmen und Ausgaben pro Monat', 'muted', 'display:block;margin-bottom:18px;font-size:14px')}
 <table class="grid" style="font-size:13px">{head}{body_rows}</table></div>"""
    title = "Haushaltsbuch 2027"
    return ({"app": "Numbers", "title": title},
            menu_bar("Numbers", ["Ablage", "Bearbeiten", "Einfügen", "Tabelle", "Format", "Anordnen", "Darstellung", "Teilen", "Fenster", "Hilfe"], CLOCKS[2])
            + window(0, 25, 1440, 875, body, title=title, toolbar=tools))


def music(theme):
    songs = [("1", "Entre dos aguas", "Paco de Lucía", "5:58"), ("2", "Bésame mucho", "Consuelo Velázquez", "3:41"),
             ("3", "La flor de la canela", "Chabuca Granda", "3:07"), ("4", "Gracias a la vida", "Violeta Parra", "4:25"),
             ("5", "Sabor a mí", "Álvaro Carrillo", "3:12"), ("6", "Cielito lindo", "Quirino Mendoza", "2:55"),
             ("7", "Mediterráneo", "Joan Manuel Serrat", "3:36")]
    lst = "".join(f'<div class="row" style="padding:8px 16px">{t(n, "muted", "width:24px")}{t(s, style="width:300px")}'
                  f'{t(a, "muted", "width:240px")}{t(d, "muted", "margin-left:auto")}</div>' for n, s, a, d in songs)
    side = "".join(f'<div class="it{" on" if n == "Listas" else ""}" style="{"color:#fa2d48" if n == "Escuchar ahora" else ""}">{icon(ic)}{t(n)}</div>'
                   for ic, n in [("play", "Escuchar ahora"), ("grid", "Explorar"), ("wifi", "Radio"),
                                 ("clock", "Añadido recientemente"), ("star", "Artistas"), ("list", "Listas")])
    body = f"""<div style="height:52px;flex:none;display:flex;align-items:center;justify-content:center;gap:26px;position:relative;border-bottom:1px solid #8884">{lights()}
 <span style="position:absolute;left:90px;display:flex;gap:22px;color:#888">{icon('prev', 18)}{icon('pause', 20)}{icon('next', 18)}</span>
 <div style="width:420px;height:40px;background:var(--f,#8882);border-radius:6px;display:flex;gap:10px;align-items:center;padding:0 6px">
  <div style="width:30px;height:30px;border-radius:4px;background:linear-gradient(135deg,#e74c3c,#8e44ad)"></div>
  <div style="font-size:11px;text-align:center;flex:1">{t('Entre dos aguas', tag='div', style='font-weight:600')}{t('Paco de Lucía — Fuente y caudal', 'muted', 'display:block')}</div></div></div>
<div class="body"><div class="side">{side}</div><div class="main" style="padding:24px 28px">
 <div style="display:flex;gap:24px;align-items:flex-end;margin-bottom:20px"><div style="width:180px;height:180px;border-radius:8px;background:linear-gradient(135deg,#f39c12,#c0392b 50%,#6c3483)"></div>
 <div>{t('Clásicos en español', tag='div', style='font-size:26px;font-weight:800')}{t('Lista de Inés', tag='div', style='font-size:18px;color:#fa2d48;margin:4px 0')}
 {t('7 canciones, 26 minutos', 'muted', 'font-size:13px')}</div></div>{lst}</div></div>"""
    return ({"app": "Music", "title": None},
            menu_bar("Music", ["File", "Edit", "Song", "View", "Controls", "Account", "Window", "Help"], CLOCKS[3])
            + window(160, 52, 1120, 740, body))


def preview_pdf(theme):
    invoice = [("FACTURE N° 2026-1147", "font-size:22px;font-weight:700;margin-bottom:12px"),
               ("Boulangerie Girard & Fils", "font-weight:700"), ("12, rue des Épiciers, 69002 Lyon", ""),
               ("Date : 28 novembre 2026", "margin-top:14px"), ("Client : Hôtel du Parc, Annecy", ""),
               ("Désignation                      Qté      Prix", "margin-top:18px;font-weight:700;white-space:pre"),
               ("Croissants au beurre            240    144,00 €", "white-space:pre"),
               ("Pains de campagne                60     171,00 €", "white-space:pre"),
               ("Tartes aux pommes                12      96,00 €", "white-space:pre"),
               ("Total TTC : 411,00 €", "margin-top:14px;font-weight:700"),
               ("Paiement à réception de la facture.", "margin-top:10px;font-style:italic")]
    doc = "".join(t(s, tag="div", style=f"line-height:1.6;{st}") for s, st in invoice)
    thumbs = "".join(f'<div style="width:90px;height:120px;background:#fff;margin:14px auto 4px;box-shadow:0 1px 4px #0005;{"outline:3px solid #0a84ff" if i == 0 else ""}"></div>'
                     f'{t(str(i + 1), "muted", "display:block;text-align:center;font-size:11px")}' for i in range(2))
    tools = (f'<span class="tools" style="gap:20px">{icon("search")}{icon("share")}{icon("pencil")}'
             f'{icon("sidebar")}</span>')
    body = f"""<div class="body"><div class="side" style="width:150px">{thumbs}</div>
 <div class="main" style="background:#8883;padding:26px"><div style="width:620px;margin:0 auto;background:#fff;color:#111;padding:50px 56px;height:760px;font-family:'Liberation Sans';font-size:14px;box-shadow:0 2px 8px #0006">{doc}</div></div></div>"""
    title = "Facture_2026-1147.pdf – page 1 sur 2"
    return ({"app": "Aperçu", "title": title},
            menu_bar("Aperçu", ["Fichier", "Édition", "Présentation", "Aller", "Outils", "Fenêtre", "Aide"], CLOCKS[4])
            + window(200, 25, 1040, 875, body, title=title, toolbar=tools))


def save_dialog(theme):
    doc = "".join(t(s, tag="div", style="line-height:1.7") for s in [
        "Relazione annuale 2026", "Nel corso dell'anno la cooperativa ha aumentato la produzione",
        "di olio extravergine del 18 per cento, grazie alle nuove macchine", "acquistate a marzo e al lavoro dei soci più giovani."])
    body = f"""<div style="padding:40px 120px;font-family:'Liberation Serif';font-size:17px">{doc}</div>"""
    title = "Relazione annuale 2026"
    win = window(180, 40, 1080, 760, body, title=title, z=1)
    sheet = f"""<div class="sheet" data-win style="left:470px;top:220px;width:500px;height:190px;z-index:5;padding:22px;font-size:13px">
 <div style="display:flex;gap:16px"><div style="width:64px;height:64px;flex:none;border-radius:14px;background:linear-gradient(#ffb74d,#f57c00);display:flex;align-items:center;justify-content:center;color:#fff">{icon('pencil', 34)}</div>
 <div>{t('Salvare le modifiche al documento', tag='div', style='font-weight:700;font-size:14px')}
  {t('“Relazione annuale 2026” prima di chiuderlo?', tag='div', style='font-weight:700;font-size:14px;margin-bottom:8px')}
  {t('Se non salvi, le modifiche andranno perse.', tag='div')}</div></div>
 <div style="display:flex;gap:10px;justify-content:flex-end;margin-top:30px">
  <span class="btn">{t('Non salvare')}</span><span class="btn">{t('Annulla')}</span><span class="btn primary">{t('Salva')}</span></div></div>"""
    return ({"app": "Pages", "title": title},
            menu_bar("Pages", ["File", "Modifica", "Inserisci", "Formato", "Disponi", "Vista", "Condividi", "Finestra", "Aiuto"], CLOCKS[5])
            + win + sheet, True)


def calendar(theme):
    days = ["pon 15", "wt 16", "śr 17", "czw 18", "pt 19", "sob 20", "niedz 21"]
    hours = ["9:00", "10:00", "11:00", "12:00", "13:00", "14:00", "15:00", "16:00", "17:00"]
    events = [(0, 0, 2, "#0a84ff", "Planowanie sprintu"), (1, 3, 1, "#30d158", "Lunch z Michałem"),
              (2, 1, 2, "#ff9f0a", "Przegląd budżetu"), (3, 5, 1, "#bf5af2", "Dentysta"),
              (4, 2, 3, "#ff453a", "Warsztaty UX"), (1, 6, 1, "#0a84ff", "Rozmowa z klientem")]
    hdr = "".join(t(d, style="flex:1;text-align:center;font-size:13px") for d in days)
    grid = "".join(f'<div style="height:60px;border-top:1px solid #8884;display:flex">{t(h, "muted", "width:56px;font-size:11px;text-align:right;padding-right:8px;margin-top:-7px")}</div>' for h in hours)
    ev = "".join(f'<div style="position:absolute;left:{56 + d * 140 + 2}px;top:{s * 60 + 2}px;width:134px;height:{n * 60 - 4}px;'
                 f'background:{c}33;border-left:3px solid {c};border-radius:4px;padding:4px 6px;font-size:12px">{t(name, style="font-weight:600")}</div>'
                 for d, s, n, c, name in events)
    tools = (f'<span class="tools" style="gap:14px;font-size:13px">{t("Dzień")}{t("Tydzień", style="font-weight:700")}'
             f'{t("Miesiąc")}{t("Rok")}{icon("search")}</span>')
    body = f"""<div class="body"><div class="side" style="width:200px">{t('Kalendarze', 'sec', 'display:block')}
 {''.join(f'<div class="it"><i style="width:10px;height:10px;border-radius:3px;background:{c};display:inline-block"></i>{t(n)}</div>' for c, n in [('#0a84ff', 'Praca'), ('#30d158', 'Dom'), ('#ff9f0a', 'Rodzina'), ('#bf5af2', 'Zdrowie')])}</div>
 <div class="main" style="padding:12px 16px">{t('grudzień 2026', tag='div', style='font-size:24px;font-weight:700;margin-bottom:10px')}
  <div style="display:flex;padding-left:56px;margin-bottom:6px">{hdr}</div><div style="position:relative">{grid}{ev}</div></div></div>"""
    return ({"app": "Kalendarz", "title": None},
            menu_bar("Kalendarz", ["Plik", "Edycja", "Widok", "Okno", "Pomoc"], CLOCKS[0])
            + window(130, 44, 1200, 740, body, title="", toolbar=tools, title_cls="tall"))


def notes(theme):
    items = [("shopping list", "10:12", "milk, oat flour, lingonberry jam"), ("Reise nach Krakau", "gestern", "Zug um 7:40 ab Wien"),
             ("recettes d'hiver", "lundi", "soupe à l'oignon, tartiflette"), ("ideas", "12/11/26", "a small app for plant watering")]
    lst = "".join(f'<div style="padding:10px 14px;border-radius:8px;margin:0 6px;{"background:#fcd34d66" if i == 0 else ""}">'
                  f'{t(a, tag="div", style="font-weight:700;font-size:14px")}<div style="font-size:12px">{t(b)} {t(c, "muted")}</div></div>'
                  for i, (a, b, c) in enumerate(items))
    note = "".join(t(l, tag="div", style="line-height:1.8") for l in [
        "milk", "oat flour", "lingonberry jam", "two lemons", "coffee beans (dark roast)", "batteries AA",
        "birthday card for Åke"])
    tools = f'<span class="tools" style="gap:18px">{icon("list")}{icon("grid")}{icon("trash")}{icon("pencil")}{icon("search")}</span>'
    body = f"""<div class="body"><div class="side" style="width:190px">{t('iCloud', 'sec', 'display:block')}
 <div class="it on">{icon('folder')}{t('Notes')}<span class="badge grey">{t('24')}</span></div><div class="it">{icon('folder')}{t('Travel')}</div><div class="it">{icon('trash')}{t('Recently Deleted')}</div></div>
 <div style="width:300px;border-right:1px solid #8884;padding-top:8px">{lst}</div>
 <div class="main" style="padding:18px 40px;font-size:15px">{t('16 December 2026 at 10:12', 'muted', 'display:block;text-align:center;font-size:12px;margin-bottom:14px')}
  {t('shopping list', tag='div', style='font-size:24px;font-weight:700;margin-bottom:10px')}{note}</div></div>"""
    return ({"app": "Notes", "title": None},
            menu_bar("Notes", ["File", "Edit", "Format", "View", "Window", "Help"], CLOCKS[1])
            + window(240, 100, 960, 620, body, title="", toolbar=tools, title_cls="tall"), True)


def activity(theme):
    procs = [("kernel_task", "12,4", "4:12:05", "312"), ("WindowServer", "8,9", "2:45:31", "24"),
             ("Safari", "6,1", "0:48:12", "41"), ("Spotify Helper (Renderer)", "3,4", "0:20:09", "18"),
             ("Xcode", "2,7", "1:02:44", "52"), ("mds_stores", "1,9", "0:11:57", "7"),
             ("Mail", "0,8", "0:05:33", "15"), ("Finder", "0,4", "0:03:02", "9")]
    hdr = (f'<div class="row" style="font-size:12px;color:#888;padding:5px 16px">{t("Prozessname", style="width:320px")}'
           f'{t("% CPU", style="width:90px")}{t("CPU-Zeit", style="width:110px")}{t("Threads", style="width:80px")}</div>')
    lst = "".join(f'<div class="row" style="padding:4px 16px;font-size:12px">{t(a, style="width:320px")}{t(b, style="width:90px")}'
                  f'{t(c, style="width:110px")}{t(d, style="width:80px")}</div>' for a, b, c, d in procs)
    tools = (f'<span class="tools" style="gap:4px;font-size:12px;right:180px">' +
             "".join(f'<span style="padding:3px 10px;border-radius:5px;{"background:#8883" if n == "CPU" else ""}">{t(n)}</span>'
                     for n in ["CPU", "Speicher", "Energie", "Festplatte", "Netzwerk"]) + "</span>"
             f'<span class="tools"><span class="field" style="width:150px">{icon("search", 13)}{t("Suchen")}</span></span>')
    footer = "".join(f'<div style="display:flex;gap:20px;font-size:12px;margin:3px 0">{t(a, style="width:110px")}{t(b)}</div>'
                     for a, b in [("System:", "9,84 %"), ("Benutzer:", "14,20 %"), ("Inaktiv:", "75,96 %")])
    body = f"""{hdr}{lst}<div style="position:absolute;bottom:0;left:0;right:0;height:110px;border-top:1px solid #8884;padding:14px 30px;display:flex;gap:60px">
 <div>{footer}</div><div style="width:300px;height:70px;background:linear-gradient(0deg,#ff453a55 20%,#30d15855 20% 45%,transparent 45%);border:1px solid #8884"></div></div>"""
    title = "Aktivitätsanzeige (Alle Prozesse)"
    return ({"app": "Aktivitätsanzeige", "title": title},
            menu_bar("Aktivitätsanzeige", ["Ablage", "Bearbeiten", "Darstellung", "Fenster", "Hilfe"], CLOCKS[2])
            + window(330, 170, 900, 520, body, title=title, toolbar=tools, title_cls="tall", extra_style="")
            , True)


def quicktime(theme):
    body = f"""<div style="flex:1;background:radial-gradient(circle at 60% 40%,#4a6fa5,#0b1320 70%);position:relative">
 <div style="position:absolute;left:50%;transform:translateX(-50%);bottom:24px;width:520px;height:70px;border-radius:14px;background:rgba(40,40,40,0.78);color:#eee;padding:10px 18px">
  <div style="display:flex;justify-content:center;gap:30px;align-items:center">{icon('prev', 18)}{icon('pause', 22)}{icon('next', 18)}</div>
  <div style="display:flex;align-items:center;gap:10px;margin-top:8px;font-size:11px">{t('12:47')}<div style="flex:1;height:4px;background:#888;border-radius:2px"><div style="width:38%;height:4px;background:#fff;border-radius:2px"></div></div>{t('-20:31')}</div></div></div>"""
    title = "Wycieczka w Tatry 2026.mov"
    return ({"app": "QuickTime Player", "title": title},
            menu_bar("QuickTime Player", ["File", "Edit", "View", "Window", "Help"], CLOCKS[3])
            + window(200, 80, 1040, 640, body, title=title, extra_style="background:#000"), True)


# --- the second batch -------------------------------------------------------------------------

def web_scene(app, clock, style, tabs, url, web, x, y, w, h, darkweb=False, extra=""):
    """A browser scene drawn whole: menu bar, the browser window, and whatever lies above it."""
    win = browser(style, tabs, url, web, x, y, w, h, darkweb)
    return ({"app": app, "title": LAST_TAB[0]},
            menu_bar(app, BROWSER_MENUS[app], clock) + win + extra)


def doc_title(title, tools=""):
    """A title row with the document's picture before the title, as document windows have."""
    return (f'<div class="titlerow">{lights()}<span style="display:inline-flex;gap:6px;'
            f'align-items:center">{icon("doc", 14)}{t(title, "wtitle")}</span>{tools}</div>')


def notification(top, app_name, head, text, when, colour, glyph):
    return (f'<div class="sheet" data-win style="left:1064px;top:{top}px;width:360px;'
            f'height:78px;z-index:45;padding:12px 14px;display:flex;gap:12px;font-size:13px">'
            f'<div style="width:38px;height:38px;flex:none;border-radius:9px;background:{colour};'
            f'display:flex;align-items:center;justify-content:center;color:#fff">'
            f'{icon(glyph, 22)}</div><div style="min-width:0;flex:1">'
            f'<div style="display:flex">{t(app_name, "muted", "font-size:11px")}'
            f'{t(when, "muted", "margin-left:auto;font-size:11px")}</div>'
            f'{t(head, tag="div", style="font-weight:700;margin-top:2px")}'
            f'{t(text, tag="div", style="margin-top:1px")}</div></div>')


def outlook(theme):
    mails = [("Pieter de Vries", "Offerte verbouwing keuken", "Hierbij stuur ik de aangepaste offerte", "10:42", True),
             ("NS Reizigers", "Je reis naar Groningen", "Vertrek 18 december om 08:16 van spoor 5", "09:15", True),
             ("Sanne Bakker", "Re: etentje vrijdag", "Leuk! Ik neem een toetje mee, zeg maar", "gisteren", False),
             ("Gemeente Utrecht", "Uw aanvraag is ontvangen", "Wij behandelen uw aanvraag binnen vier weken", "ma 15-12", False),
             ("Bol.com", "Je bestelling is onderweg", "Bezorging morgen tussen 13:00 en 16:00", "ma 15-12", False),
             ("Joost Mulder", "Notulen teamoverleg", "Zie bijlage voor de notulen van dinsdag", "vr 12-12", False)]
    lst = "".join(
        f'<div style="padding:9px 14px;border-bottom:1px solid #edebe9;{"background:#cfe4fa" if i == 0 else ""}">'
        f'<div style="display:flex">{t(who, style="font-weight:" + ("700" if unread else "400"))}{t(when, style="margin-left:auto;font-size:12px;color:#616161")}</div>'
        f'{t(subj, tag="div", style="color:" + ("#0f6cbd;font-weight:600" if unread else "#242424"))}'
        f'{t(prev, tag="div", style="color:#616161;font-size:12px")}</div>'
        for i, (who, subj, prev, when, unread) in enumerate(mails))
    folders = "".join(f'<div style="display:flex;gap:10px;padding:6px 16px;{"background:#e1dfdd;font-weight:600" if on else ""}">{icon(ic, 14)}{t(n)}{t(c, style="margin-left:auto;color:#0f6cbd") if c else ""}</div>'
                      for ic, n, c, on in [("mail", "Postvak IN", "2", True), ("share", "Verzonden items", "", False),
                                            ("doc", "Concepten", "1", False), ("clock", "Archief", "", False),
                                            ("trash", "Verwijderde items", "", False)])
    letter = "".join(t(s, tag="div", style="line-height:1.7") for s in [
        "Beste Anouk,", "", "Hierbij stuur ik de aangepaste offerte voor de keuken. De prijs van het",
        "werkblad is iets hoger geworden, maar de planning blijft hetzelfde:",
        "we beginnen op maandag 5 januari.", "", "Met vriendelijke groet,", "Pieter de Vries"] if s)
    web = f"""
<div style="display:flex;align-items:center;height:48px;background:#0f6cbd;color:#fff;padding:0 16px;gap:16px">{icon('grid', 18)}
 {t('Outlook', style='font-size:16px;font-weight:600')}<div style="margin-left:200px;width:460px;height:32px;background:#fff;border-radius:4px;color:#616161;display:flex;align-items:center;gap:8px;padding:0 10px">{icon('search', 14)}{t('Zoeken')}</div>
 <span style="margin-left:auto">{icon('bell', 18)}</span>{icon('gear', 18)}{avatar('#c239b3', 30)}</div>
<div style="display:flex;gap:16px;padding:8px 16px;font-size:14px;color:#242424;border-bottom:1px solid #e0e0e0">
 <span style="background:#0f6cbd;color:#fff;border-radius:4px;padding:4px 12px">{t('Nieuwe e-mail')}</span>{t('Verwijderen')}{t('Archiveren')}{t('Verplaatsen naar')}{t('Alles lezen')}</div>
<div style="display:flex;height:100%;font-size:14px;color:#242424">
 <div style="width:230px;background:#faf9f8">{t('Favorieten', tag='div', style='font-weight:700;padding:10px 16px')}{folders}</div>
 <div style="width:380px;border-right:1px solid #e0e0e0">{t('Postvak IN', tag='div', style='font-size:18px;font-weight:600;padding:12px 14px')}{lst}</div>
 <div style="flex:1;padding:20px 28px">{t('Offerte verbouwing keuken', tag='div', style='font-size:20px;font-weight:600;margin-bottom:14px')}
  <div style="display:flex;gap:12px;align-items:center;margin-bottom:18px">{avatar('#498205', 40)}<div>{t('Pieter de Vries', tag='div', style='font-weight:600')}{t('Aan: Anouk Jansen', tag='div', style='color:#616161;font-size:12px')}</div></div>{letter}</div></div>"""
    tabs = [("outlook", "E-mail – Anouk Jansen – Outlook", True), ("blank", "Rijksoverheid", False),
            ("docs", "Begroting 2027.xlsx", False)]
    return web_scene("Microsoft Edge", CLOCKS[1], "chrome", tabs, "outlook.office.com/mail/inbox",
                     web, 0, 25, 1440, 875)


def profile(theme):
    exp = "".join(f'<div style="display:flex;gap:14px;margin:14px 0"><div style="width:48px;height:48px;border-radius:6px;flex:none;background:{c}"></div><div>'
                  f'{t(a, tag="div", style="font-weight:600;font-size:15px")}{t(b, tag="div")}{t(d, tag="div", style="color:#666;font-size:13px")}</div></div>'
                  for c, a, b, d in [("#00695c", "Gestora de produto", "Nubank · Tempo integral", "mar 2023 – o momento · 2 anos 10 meses"),
                                     ("#e65100", "Analista de dados sênior", "Magazine Luiza", "jan 2019 – fev 2023 · 4 anos 2 meses"),
                                     ("#283593", "Estagiária de pesquisa", "Universidade de São Paulo", "2017 – 2018")])
    web = f"""
<div style="display:flex;align-items:center;height:52px;padding:0 120px;gap:16px;background:#fff;border-bottom:1px solid #ddd;color:#666">
 <div style="width:34px;height:34px;border-radius:4px;background:#0a66c2"></div><div class="field" style="width:280px;background:#edf3f8">{icon('search', 14)}{t('Pesquisar')}</div>
 <span style="margin-left:auto;display:flex;gap:34px;font-size:12px">{t('Início')}{t('Minha rede')}{t('Vagas')}{t('Mensagens')}{t('Notificações')}</span></div>
<div style="background:#f4f2ee;height:100%;padding:22px 120px;display:flex;gap:24px;color:#191919">
 <div style="flex:1"><div style="background:#fff;border-radius:8px;overflow:hidden;border:1px solid #ddd">
  <div style="height:140px;background:linear-gradient(120deg,#7aa6c2,#c9d8b6)"></div>
  <div style="padding:0 24px 20px"><div style="margin-top:-70px">{avatar('#8d6e63', 140)}</div>
   {t('Mariana Gonçalves Araújo', tag='div', style='font-size:24px;font-weight:600;margin-top:6px')}
   {t('Gestora de produto na Nubank | Dados, pagamentos e experiência do cliente', tag='div', style='font-size:15px;margin:4px 0')}
   {t('São Paulo, Brasil · Informações de contato', tag='div', style='color:#666;font-size:13px')}
   {t('+500 conexões', tag='div', style='color:#0a66c2;font-size:13px;font-weight:600;margin-top:6px')}
   <div style="display:flex;gap:8px;margin-top:12px"><span style="background:#0a66c2;color:#fff;border-radius:16px;padding:6px 16px;font-weight:600">{t('Conectar')}</span>
    <span style="border:1px solid #0a66c2;color:#0a66c2;border-radius:16px;padding:6px 16px;font-weight:600">{t('Enviar mensagem')}</span></div></div></div>
  <div style="background:#fff;border-radius:8px;border:1px solid #ddd;margin-top:10px;padding:16px 24px">{t('Experiência', tag='div', style='font-size:20px;font-weight:600')}{exp}</div></div>
 <div style="width:300px;background:#fff;border-radius:8px;border:1px solid #ddd;padding:16px;height:330px;font-size:14px">{t('Pessoas também viram', tag='div', style='font-weight:600;font-size:16px;margin-bottom:10px')}
  {''.join(f'<div style="display:flex;gap:10px;margin:10px 0">{avatar(c, 44)}<div>{t(a, tag="div", style="font-weight:600")}{t(b, tag="div", style="color:#666;font-size:12px")}</div></div>' for c, a, b in [('#5c6bc0', 'João Pedro Lima', 'Engenheiro de software'), ('#ef6c00', 'Beatriz Conceição', 'Designer de produto'), ('#00897b', 'Luís Fernando Souza', 'Cientista de dados')])}</div></div>"""
    tabs = [("profile", "(3) Mariana Gonçalves Araújo | LinkedIn", True), ("gmail", "Caixa de entrada (12)", False),
            ("blank", "Vagas de gestão de produto em São Paulo", False)]
    return web_scene("Safari", CLOCKS[2], "safari", tabs, "linkedin.com/in/marianagaraujo", web,
                     0, 25, 1440, 875)


def notion(theme):
    blocks = [("Projektový plán: stěhování kanceláře do Brna", "font-size:32px;font-weight:700;margin-bottom:16px"),
              ("Termín: do pátku 30. ledna 2027", "color:#787774;margin-bottom:14px"),
              ("Úkoly", "font-size:22px;font-weight:600;margin:10px 0 6px"),
              ("☐ objednat stěhovací firmu a potvrdit přesný den", ""),
              ("☐ zrušit nájemní smlouvu v Praze (výpovědní lhůta tři měsíce)", ""),
              ("☑ vybrat nábytek do zasedací místnosti", "color:#787774;text-decoration:line-through"),
              ("☐ přepojit internet a telefonní linky", ""),
              ("Poznámky", "font-size:22px;font-weight:600;margin:16px 0 6px"),
              ("Parkování u nové budovy je placené, zeptat se na slevu pro zaměstnance.", ""),
              ("Klíče převezme Kateřina Dvořáková v pondělí ráno.", "")]
    doc = "".join(t(s, tag="div", style=f"line-height:1.8;{st}") for s, st in blocks)
    side = "".join(f'<div style="padding:4px 14px;color:#5f5e5b;{"background:#ebeae6;color:#37352f" if on else ""}">{t(n)}</div>'
                   for n, on in [("Domů", False), ("Doručená pošta", False), ("Týmový prostor", False),
                                 ("Projektový plán: stěhování", True), ("Zápisy z porad", False),
                                 ("Čtenářský deník", False), ("Koš", False)])
    web = f"""<div style="display:flex;height:100%;color:#37352f;font-size:15px">
 <div style="width:240px;background:#f7f7f5;padding-top:12px;font-size:14px">{t('Kateřina – pracovní', tag='div', style='font-weight:600;padding:4px 14px 12px')}{side}</div>
 <div style="flex:1"><div style="display:flex;gap:10px;padding:10px 16px;font-size:14px;color:#5f5e5b">{t('Týmový prostor')}{t('/')}{t('Projektový plán: stěhování')}
  {t('Upraveno před 3 min', style='margin-left:auto')}{t('Sdílet')}</div>
  <div style="padding:50px 140px">{doc}</div></div></div>"""
    tabs = [("notes", "Projektový plán: stěhování kanceláře do Brna a nové vybavení", True),
            ("gmail", "Doručená pošta (7) – katerina.dvorakova", False), ("wiki", "Brno – Wikipedie", False),
            ("blank", "Mapy.cz", False), ("docs", "Rozpočet stěhování", False)]
    return web_scene("Chrome", CLOCKS[3], "chrome", tabs, "notion.so/Projektovy-plan-stehovani-4f2a9c", web,
                     0, 25, 1440, 875)


def spotify(theme):
    songs = [("1", "Hei, Anna", "Cezinando", "3:14"), ("2", "Kveldssang", "Sigrid Moldestad", "4:02"),
             ("3", "Vi er ikke like", "Karpe", "3:47"), ("4", "Ålesund i regnvær", "Moddi", "4:31"),
             ("5", "Sommerfuglen", "Astrid S", "3:05"), ("6", "Nordlys over Tromsø", "Aurora", "3:58")]
    lst = "".join(f'<div style="display:flex;gap:16px;padding:8px 12px;font-size:14px;color:#b3b3b3;{"background:#ffffff1a;border-radius:4px" if n == "4" else ""}">{t(n, style="width:20px")}'
                  f'<div style="width:360px">{t(s, tag="div", style="color:" + ("#1ed760" if n == "4" else "#fff"))}{t(a, tag="div", style="font-size:13px")}</div>'
                  f'{t("Norsk høst", style="width:260px")}{t(d, style="margin-left:auto")}</div>' for n, s, a, d in songs)
    body = f"""<div style="flex:1;display:flex;background:#000;color:#fff;padding:8px;gap:8px;min-height:0">
 <div style="width:280px;background:#121212;border-radius:8px;padding:16px;font-size:14px;color:#b3b3b3">
  {t('Hjem', tag='div', style='color:#fff;font-weight:700;margin-bottom:12px')}{t('Søk', tag='div', style='font-weight:700;margin-bottom:22px')}
  {t('Ditt bibliotek', tag='div', style='font-weight:700;margin-bottom:12px')}
  {''.join(t(n, tag='div', style='margin:10px 0') for n in ['Likte sanger', 'Norsk høst', 'Joggeliste 2026', 'Podkaster'])}</div>
 <div style="flex:1;background:linear-gradient(#5a3d2b,#121212 320px);border-radius:8px;padding:24px">
  <div style="display:flex;gap:24px;align-items:flex-end"><div style="width:190px;height:190px;background:linear-gradient(135deg,#d4a373,#6b4226);box-shadow:0 4px 30px #0008"></div>
  <div>{t('Spilleliste', tag='div', style='font-size:13px')}{t('Norsk høst', tag='div', style='font-size:64px;font-weight:800;letter-spacing:-2px')}
   {t('Ingrid Solberg · 6 sanger, 23 min', tag='div', style='font-size:13px;color:#ddd')}</div></div>
  <div style="margin-top:24px">{lst}</div></div></div>
<div style="height:78px;flex:none;background:#000;color:#fff;display:flex;align-items:center;padding:0 18px;gap:14px">
 <div style="width:52px;height:52px;background:linear-gradient(135deg,#577590,#f9c74f);border-radius:4px"></div>
 <div style="width:300px">{t('Ålesund i regnvær', tag='div', style='font-size:14px')}{t('Moddi', tag='div', style='font-size:12px;color:#b3b3b3')}</div>
 <div style="flex:1;display:flex;flex-direction:column;align-items:center;gap:6px"><div style="display:flex;gap:24px">{icon('prev')}{icon('pause')}{icon('next')}</div>
  <div style="display:flex;gap:8px;align-items:center;font-size:11px;color:#b3b3b3">{t('1:48')}<div style="width:420px;height:4px;background:#4d4d4d;border-radius:2px"><div style="width:40%;height:4px;background:#fff;border-radius:2px"></div></div>{t('4:31')}</div></div>
 <div style="width:300px"></div></div>"""
    return ({"app": "Spotify", "title": None},
            menu_bar("Spotify", ["Fil", "Rediger", "Vis", "Avspilling", "Vindu", "Hjelp"], CLOCKS[4])
            + window(60, 50, 1320, 800, f'<div class="titlerow" style="background:#000;border:0">{lights()}</div>' + body,
                     extra_style="background:#000"))


def video_call(theme):
    people = [("#6d4c41", "Kovács Eszter"), ("#1565c0", "Nagy Bence"), ("#2e7d32", "Szabó Réka"),
              ("#ad1457", "Tóth Gergely (vendég)")]
    tiles = "".join(f'<div style="background:#2b2b2b;border-radius:10px;position:relative;display:flex;align-items:center;justify-content:center">{avatar(c, 120)}'
                    f'<span style="position:absolute;left:10px;bottom:10px;background:#000a;color:#fff;font-size:13px;padding:3px 8px;border-radius:4px">{t(n)}</span></div>'
                    for c, n in people)
    chat = "".join(f'<div style="margin:10px 0">{t(w, tag="div", style="font-size:12px;color:#999")}{t(m, tag="div")}</div>' for w, m in [
        ("Nagy Bence 10:02", "Sziasztok, két perc és jövök!"), ("Szabó Réka 10:04", "Megosztom a képernyőt a tervvel."),
        ("Kovács Eszter 10:05", "Köszönöm, így jó lesz.")])
    body = f"""<div style="flex:1;display:flex;background:#1a1a1a;color:#eee;min-height:0">
 <div style="flex:1;display:grid;grid-template-columns:1fr 1fr;gap:8px;padding:12px">{tiles}</div>
 <div style="width:300px;background:#242424;padding:14px;font-size:13px">{t('Csevegés', tag='div', style='font-weight:700;font-size:15px')}{chat}
  <div style="position:absolute;bottom:86px;width:270px;background:#333;border-radius:6px;padding:8px;color:#999">{t('Üzenet mindenkinek…')}</div></div></div>
<div style="height:70px;flex:none;background:#1a1a1a;color:#ddd;display:flex;align-items:center;justify-content:center;gap:34px;font-size:12px">
 {''.join(f'<div style="display:flex;flex-direction:column;align-items:center;gap:4px">{icon(ic, 20)}{t(n)}</div>' for ic, n in [('mic', 'Némítás'), ('photo', 'Videó leállítása'), ('share', 'Megosztás'), ('list', 'Résztvevők'), ('mail', 'Csevegés')])}
 <span style="background:#e02828;color:#fff;border-radius:6px;padding:6px 14px;font-size:13px">{t('Kilépés')}</span></div>"""
    title = "Heti csapatmegbeszélés – Zoom-értekezlet"
    return ({"app": "zoom.us", "title": title},
            menu_bar("zoom.us", ["Értekezlet", "Szerkesztés", "Nézet", "Ablak", "Súgó"], CLOCKS[5])
            + window(90, 60, 1260, 780, body, title=title, extra_style="background:#1a1a1a"))


def discord(theme):
    msgs = [("#5865f2", "Emre Yıldız", "Bugün 14:02", "Akşam maça kim geliyor? Biletleri ben alabilirim."),
            ("#eb459e", "Zeynep Şahin", "Bugün 14:05", "Ben gelirim ama işten çıkışım biraz geç olacak."),
            ("#57f287", "Çağrı Öztürk", "Bugün 14:07", "Ben de varım, stadyumun önünde buluşalım mı?"),
            ("#fee75c", "İpek Doğan", "Bugün 14:11", "Hava çok soğuk, kalın giyinmeyi unutmayın!"),
            ("#5865f2", "Emre Yıldız", "Bugün 14:12", "Tamam, dört bilet aldım. Saat 19:30'da görüşürüz.")]
    chat = "".join(f'<div style="display:flex;gap:14px;margin:14px 0">{avatar(c, 40)}<div><div style="display:flex;gap:10px;align-items:baseline">'
                   f'{t(n, style="font-weight:600;color:#f2f3f5")}{t(w, style="font-size:12px;color:#949ba4")}</div>{t(m, tag="div", style="color:#dbdee1")}</div></div>'
                   for c, n, w, m in msgs)
    chans = "".join(f'<div style="padding:5px 10px;border-radius:4px;{"background:#404249;color:#fff" if on else "color:#949ba4"}">{t("# " + n)}</div>'
                    for n, on in [("genel", False), ("maç-günü", True), ("oyun-gecesi", False), ("duyurular", False), ("müzik", False)])
    body = f"""<div style="flex:1;display:flex;min-height:0;font-size:15px">
 <div style="width:72px;background:#1e1f22;padding-top:10px;display:flex;flex-direction:column;align-items:center;gap:8px">{''.join(f'<div style="width:48px;height:48px;border-radius:16px;background:{c}"></div>' for c in ['#5865f2', '#3ba55c', '#faa61a', '#ed4245'])}</div>
 <div style="width:240px;background:#2b2d31;padding:10px 8px">{t('Kadıköy Futbol Kulübü', tag='div', style='font-weight:700;color:#f2f3f5;padding:6px 10px 14px')}{t('METİN KANALLARI', tag='div', style='font-size:12px;color:#949ba4;padding:6px 10px')}{chans}</div>
 <div style="flex:1;background:#313338;padding:0 20px;position:relative">
  <div style="height:48px;display:flex;align-items:center;gap:10px;border-bottom:1px solid #1f2023;color:#f2f3f5">{t('# maç-günü', style='font-weight:700')}{t('Cumartesi maçı için buluşma', style='color:#949ba4;font-size:13px')}</div>{chat}
  <div style="position:absolute;left:20px;right:20px;bottom:20px;background:#383a40;border-radius:8px;padding:11px 16px;color:#6d6f78">{t('#maç-günü kanalına mesaj gönder')}</div></div></div>"""
    return ({"app": "Discord", "title": "Discord"},
            menu_bar("Discord", ["File", "Edit", "View", "Window", "Help"], CLOCKS[0])
            + window(0, 25, 1440, 875, f'<div class="titlerow" style="background:#1e1f22;border:0;height:24px">{lights()}{t("Discord", style="color:#949ba4;font-size:12px;font-weight:600")}</div>' + body,
                     extra_style="background:#313338"))


def whatsapp(theme):
    chats = [("#00a884", "Mamá", "¿Vienes a comer el domingo?", "12:31"), ("#7e57c2", "Piso compartido", "Lucía: He pagado la luz", "11:58"),
             ("#ef6c00", "Javier Ortega", "Te paso el enlace de las fotos", "ayer"), ("#1e88e5", "Fútbol los jueves", "Andrés: ¿Quién trae el balón?", "ayer"),
             ("#c2185b", "Begoña Núñez", "¡Muchas gracias!", "lunes")]
    lst = "".join(f'<div style="display:flex;gap:12px;padding:10px 14px;border-bottom:1px solid #e9edef;{"background:#f0f2f5" if i == 0 else ""}">{avatar(c, 46)}<div style="flex:1">'
                  f'<div style="display:flex">{t(n, style="font-size:16px")}{t(w, style="margin-left:auto;font-size:12px;color:#667781")}</div>{t(m, tag="div", style="font-size:14px;color:#667781")}</div></div>'
                  for i, (c, n, m, w) in enumerate(chats))
    bubbles = "".join(f'<div style="display:flex;justify-content:{"flex-end" if me else "flex-start"}"><div class="bubble" style="background:{"#d9fdd3" if me else "#fff"};color:#111b21">{t(m)}{t(w, style="font-size:11px;color:#667781;margin-left:10px")}</div></div>'
                      for m, w, me in [("Hola, cariño. ¿Vienes a comer el domingo?", "12:29", False), ("Haré paella y tarta de queso.", "12:30", False),
                                       ("¡Claro! Llevo el vino y el pan.", "12:31", True), ("¿A qué hora quedamos?", "12:31", True)])
    web = f"""<div style="display:flex;height:100%;color:#111b21">
 <div style="width:420px;border-right:1px solid #d1d7db;background:#fff">
  <div style="display:flex;align-items:center;height:60px;padding:0 16px;background:#f0f2f5;gap:14px">{avatar('#455a64', 40)}{t('Chats', style='font-size:20px;font-weight:700;margin-left:8px')}</div>
  <div style="padding:8px 12px"><div class="field" style="background:#f0f2f5;width:100%">{icon('search', 14)}{t('Buscar un chat o iniciar uno nuevo')}</div></div>{lst}</div>
 <div style="flex:1;background:#efeae2;position:relative">
  <div style="display:flex;align-items:center;height:60px;padding:0 16px;background:#f0f2f5;gap:14px">{avatar('#00a884', 40)}<div>{t('Mamá', tag='div', style='font-size:16px')}{t('en línea', tag='div', style='font-size:13px;color:#667781')}</div></div>
  <div style="padding:20px 60px">{bubbles}</div>
  <div style="position:absolute;bottom:0;left:0;right:0;height:62px;background:#f0f2f5;display:flex;align-items:center;padding:0 16px"><div style="flex:1;background:#fff;border-radius:8px;padding:10px 14px;color:#667781">{t('Escribe un mensaje')}</div></div></div></div>"""
    tabs = [("chat", "(2) WhatsApp", True), ("youtube", "Receta de tarta de queso al horno - YouTube", False)]
    return web_scene("Firefox", CLOCKS[1], "chrome", tabs, "web.whatsapp.com", web, 110, 70, 1240, 780)


def word(theme):
    paras = [("Jaarverslag 2026 – Stichting Buurtmoestuin De Linde", "font-size:24px;font-weight:700;color:#2f5496;margin-bottom:16px"),
             ("1. Inleiding", "font-size:17px;font-weight:700;color:#2f5496;margin:6px 0"),
             ("In 2026 hebben meer dan zestig vrijwilligers zich ingezet voor de", ""),
             ("moestuin aan de Lindelaan. Dankzij een subsidie van de gemeente", ""),
             ("konden we een nieuwe kas bouwen en twee regentonnen plaatsen.", ""),
             ("2. Oogst en activiteiten", "font-size:17px;font-weight:700;color:#2f5496;margin:16px 0 6px"),
             ("De oogst ging voor het grootste deel naar de voedselbank in Zwolle.", ""),
             ("Daarnaast organiseerden we elke maand een kookworkshop voor kinderen.", "")]
    doc = "".join(t(s, tag="div", style=f"line-height:1.7;{st}") for s, st in paras)
    ribbon_tabs = "".join(t(n, style="padding:0 10px;" + ("border-bottom:3px solid #185abd;font-weight:600" if n == "Start" else "")) for n in ["Bestand", "Start", "Invoegen", "Tekenen", "Ontwerp", "Indeling", "Verwijzingen", "Verzendlijsten", "Controleren", "Beeld"])
    body = f"""<div style="height:36px;flex:none;display:flex;align-items:flex-end;gap:4px;padding:0 10px 4px;font-size:13px;background:{'#f3f3f3' if theme == 'light' else '#2b2b2b'}">{ribbon_tabs}</div>
<div style="height:70px;flex:none;display:flex;align-items:center;gap:16px;padding:0 16px;font-size:13px;border-bottom:1px solid #8884">
 <span class="field">{t('Aptos (Hoofdtekst)')}</span><span class="field">{t('12')}</span>{t('B', style='font-weight:700')}{t('I', style='font-style:italic')}{t('U', style='text-decoration:underline')}
 <span style="margin-left:30px" class="field">{t('Standaard')}</span><span class="field">{t('Kop 1')}</span><span class="field">{t('Kop 2')}</span></div>
<div style="flex:1;background:#8883;padding-top:22px;overflow:hidden"><div style="width:760px;margin:0 auto;background:#fff;color:#111;padding:64px 76px;height:900px;font-family:'Liberation Serif';font-size:16px">{doc}</div></div>
<div style="height:24px;flex:none;display:flex;gap:20px;align-items:center;padding:0 14px;font-size:11px;background:#185abd;color:#fff">{t('Pagina 1 van 4')}{t('1.284 woorden')}{t('Nederlands (Nederland)')}</div>"""
    title = "Jaarverslag 2026 concept v3.docx"
    behind = window(700, 130, 700, 520, f'<div style="padding:30px;font-size:14px">{t("Begroting 2027 voor de buurtmoestuin", tag="div", style="font-weight:700;font-size:18px")}{t("Nog niet ingevuld: kosten van de nieuwe kas", tag="div", style="margin-top:12px")}</div>',
                    title="Begroting 2027.docx", z=1)
    front = window(40, 60, 1080, 820, doc_title(title) + body, z=2)
    return ({"app": "Microsoft Word", "title": title},
            menu_bar("Microsoft Word", ["Archief", "Wijzig", "Beeld", "Invoegen", "Opmaak", "Extra", "Tabel", "Venster", "Help"], CLOCKS[2])
            + behind + front, True)


def news(theme):
    arts = [("Retraites : le gouvernement présente un nouveau calendrier", "Les syndicats dénoncent une réforme « précipitée » et appellent à manifester jeudi."),
            ("À Marseille, le chantier du tramway prend encore du retard", "La mise en service de la ligne vers le nord de la ville est repoussée à l'été 2028."),
            ("Climat : l'hiver le plus doux depuis le début des relevés", "Météo-France observe des températures supérieures de 2,4 °C aux normales de saison.")]
    heads = [("À Marseille, le chantier du tramway", "prend encore du retard"),
             ("Climat : l'hiver le plus doux depuis", "le début des relevés")]
    cols = "".join(f'<div style="flex:1"><div style="height:150px;background:linear-gradient(135deg,{c1},{c2});margin-bottom:10px"></div>'
                   + "".join(t(h, tag="div", style="font-family:Liberation Serif;font-size:19px;font-weight:700;line-height:1.25") for h in hs)
                   + t(lede, tag="div", style="font-size:13px;color:#555;margin-top:6px") + '</div>'
                   for hs, lede, c1, c2 in zip(heads, ["Mise en service repoussée à l'été 2028", "Météo-France : +2,4 °C sur la saison"],
                                               ["#9fa8da", "#80cbc4"], ["#3949ab", "#00695c"]))
    # Many tabs: the browser narrows each of them.
    web = f"""<style>.tab {{ width: 168px; }}</style><div style="color:#1a1a1a">
 <div style="display:flex;align-items:center;height:36px;padding:0 40px;gap:20px;font-size:12px;color:#555;border-bottom:1px solid #ddd">{t('Mercredi 17 décembre 2026')}{t("Édition du jour", style='margin-left:auto')}{t("S'abonner", style='background:#ffd400;color:#111;padding:4px 10px;font-weight:700')}{t('Se connecter')}</div>
 {t('Le Quotidien', tag='div', style='font-family:Liberation Serif;font-size:46px;font-weight:700;text-align:center;margin:14px 0 6px')}
 <div style="display:flex;justify-content:center;gap:26px;font-size:14px;font-weight:600;border-top:1px solid #1a1a1a;border-bottom:1px solid #ddd;padding:10px 0">{''.join(t(s) for s in ['International', 'Politique', 'Société', 'Économie', 'Planète', 'Culture', 'Sport', 'Idées'])}</div>
 <div style="display:flex;gap:30px;padding:22px 60px"><div style="width:640px">
  <div style="height:300px;background:linear-gradient(160deg,#90a4ae,#37474f)"></div>
  {t(arts[0][0], tag='div', style='font-family:Liberation Serif;font-size:30px;font-weight:700;margin:12px 0 8px')}
  {t(arts[0][1], tag='div', style='font-size:15px;color:#444')}{t('Par Claire Lefèvre · Publié aujourd’hui à 07 h 12', tag='div', style='font-size:12px;color:#777;margin-top:8px')}</div>
  <div style="flex:1;display:flex;gap:24px">{cols}</div></div></div>"""
    tabs = [("news", "Retraites : le gouvernement présente un nouveau calendrier", True),
            ("news", "Actualités en direct", False), ("blank", "Météo Paris", False), ("gmail", "Boîte de réception", False),
            ("blank", "Horaires SNCF", False), ("wiki", "Réforme des retraites en France – Wikipédia", False),
            ("youtube", "Le journal de 20 h - YouTube", False), ("blank", "Impôts.gouv", False)]
    return web_scene("Safari", CLOCKS[3], "safari", tabs, "lequotidien.fr/politique/article/2026/12/17/retraites", web,
                     0, 25, 1440, 875)


def alert(theme):
    files = [("folder", "Fotky z dovolené", "12. 8. 2026 v 18:40", "--"), ("doc", "Žádost o dovolenou.pdf", "Dnes v 9:12", "184 kB"),
             ("doc", "Účetnictví 2026.numbers", "Včera v 16:05", "2,1 MB"), ("photo", "Krkonoše-panorama.heic", "3. 9. 2026 v 7:31", "4,8 MB"),
             ("doc", "poznámky ke schůzce.txt", "Včera v 11:47", "3 kB")]
    lst = "".join(f'<div class="row" style="padding:6px 16px">{icon(ic)}{t(n, style="width:320px")}{t(d, "muted", "width:200px")}{t(s, "muted")}</div>' for ic, n, d, s in files)
    body = f"""<div class="body"><div class="side">{t('Oblíbené', 'sec', 'display:block')}
 {''.join(f'<div class="it{" on" if n == "Dokumenty" else ""}">{icon(ic)}{t(n)}</div>' for ic, n in [('clock', 'Poslední'), ('grid', 'Aplikace'), ('doc', 'Dokumenty'), ('folder', 'Stažené soubory')])}</div>
 <div class="main"><div class="row" style="font-size:12px;padding:5px 16px">{t('Název', 'muted', 'width:344px')}{t('Datum změny', 'muted', 'width:200px')}{t('Velikost', 'muted')}</div>{lst}</div></div>"""
    win = window(140, 90, 1000, 560, body, title="Dokumenty", z=1)
    dlg = f"""<div class="sheet" data-win style="left:520px;top:318px;width:300px;height:226px;z-index:5;padding:20px;font-size:13px;text-align:center">
 <div style="width:64px;height:64px;margin:0 auto 12px;border-radius:14px;background:linear-gradient(#90caf9,#1e88e5);display:flex;align-items:center;justify-content:center;color:#fff">{icon('trash', 34)}</div>
 {t('Opravdu chcete položku', tag='div', style='font-weight:700')}{t('„Účetnictví 2026.numbers“', tag='div', style='font-weight:700')}{t('trvale smazat?', tag='div', style='font-weight:700;margin-bottom:8px')}
 {t('Tuto akci nelze vrátit zpět.', tag='div', style='font-size:12px')}
 <div style="display:flex;gap:8px;margin-top:18px"><span class="btn" style="flex:1">{t('Zrušit')}</span><span class="btn primary" style="flex:1">{t('Smazat')}</span></div></div>"""
    notes_ = (notification(34, "KALENDÁŘ", "Porada oddělení", "Za 15 minut · zasedačka Vltava", "nyní", "#ff3b30", "clock")
              + notification(120, "ZPRÁVY", "Tomáš Novák", "Pošleš mi ty fotky z Krkonoš?", "před 2 min", "#34c759", "mail"))
    return ({"app": "Finder", "title": "Dokumenty"},
            menu_bar("Finder", ["Soubor", "Úpravy", "Zobrazit", "Otevřít", "Okno", "Nápověda"], CLOCKS[4])
            + win + dlg + notes_, True)


def bank(theme):
    tx = [("16/12", "PIX recebido – Ana Paula Ribeiro", "+ R$ 350,00"), ("15/12", "Supermercado Pão de Açúcar", "- R$ 287,43"),
          ("15/12", "Conta de luz – Enel São Paulo", "- R$ 198,61"), ("14/12", "Farmácia São João", "- R$ 54,90"),
          ("12/12", "Salário – Construtora Horizonte", "+ R$ 6.480,00"), ("11/12", "Posto Ipiranga", "- R$ 210,00")]
    rows_ = "".join(f'<div style="display:flex;padding:11px 0;border-bottom:1px solid #eee;font-size:14px">{t(d, style="width:70px;color:#777")}{t(n)}'
                    f'{t(v, style="margin-left:auto;font-weight:600;color:" + ("#0a7d32" if v.startswith("+") else "#333"))}</div>' for d, n, v in tx)
    web = f"""<div style="color:#333">
 <div style="display:flex;align-items:center;height:64px;padding:0 60px;gap:28px;background:#ec7000;color:#fff">
  <div style="width:44px;height:44px;border-radius:8px;background:#003399"></div>{t('Banco Horizonte', style='font-size:20px;font-weight:700')}
  <span style="display:flex;gap:24px;font-size:14px;margin-left:30px">{t('Conta corrente')}{t('Cartões')}{t('Investimentos')}{t('Empréstimos')}{t('Seguros')}</span>
  <span style="margin-left:auto;font-size:13px">{t('Olá, Rodrigo')}</span>{t('Sair', style='border:1px solid #fff;border-radius:4px;padding:4px 12px;font-size:13px')}</div>
 <div style="display:flex;gap:30px;padding:28px 60px;background:#f5f5f5;height:100%">
  <div style="flex:1;background:#fff;border-radius:8px;padding:22px 26px">{t('Extrato da conta corrente', tag='div', style='font-size:20px;font-weight:700;margin-bottom:4px')}
   {t('Agência 0427 · Conta 31.582-6', tag='div', style='font-size:13px;color:#777;margin-bottom:14px')}{rows_}</div>
  <div style="width:340px"><div style="background:#fff;border-radius:8px;padding:22px">{t('Saldo disponível', tag='div', style='font-size:14px;color:#777')}
   {t('R$ 12.847,36', tag='div', style='font-size:30px;font-weight:700;margin:6px 0')}{t('Limite da conta: R$ 2.000,00', tag='div', style='font-size:13px;color:#777')}</div>
   <div style="background:#fff;border-radius:8px;padding:22px;margin-top:16px">{t('Fatura do cartão', tag='div', style='font-size:14px;color:#777')}
   {t('R$ 1.932,18', tag='div', style='font-size:24px;font-weight:700;margin:6px 0')}{t('Vencimento em 05/01/2027', tag='div', style='font-size:13px;color:#777')}
   <div style="background:#ec7000;color:#fff;border-radius:6px;text-align:center;padding:9px;margin-top:12px;font-weight:600">{t('Pagar fatura')}</div></div></div></div></div>"""
    tabs = [("bank", "Banco Horizonte | Extrato", True), ("blank", "Nota Fiscal Paulista", False)]
    return web_scene("Chrome", CLOCKS[5], "chrome", tabs, "internetbanking.bancohorizonte.com.br/conta/extrato", web,
                     0, 25, 1440, 875)


def xcode(theme):
    code = [("import SwiftUI", "kw"), ("", ""), ("struct ReceiptListView: View {", ""), ("    @State private var receipts: [Receipt] = []", ""),
            ("    @State private var searchText = \"\"", ""), ("", ""), ("    var body: some View {", ""), ("        NavigationStack {", ""),
            ("            List(filtered) { receipt in", ""), ("                ReceiptRow(receipt: receipt)", ""), ("            }", ""),
            ("            .searchable(text: $searchText)", ""), ("            .navigationTitle(\"Receipts\")", ""), ("        }", ""), ("    }", ""), ("}", "")]
    code_html = "".join(f'<div style="display:flex;line-height:1.6">{t(str(i + 1), "muted", "width:40px;text-align:right;padding-right:14px")}{t(c) if c else ""}</div>'
                        for i, (c, _) in enumerate(code))
    nav = "".join(f'<div class="it{" on" if n == "ReceiptListView.swift" else ""}" style="padding:3px 8px">{icon(ic, 14)}{t(n)}</div>' for ic, n in [
        ("folder", "receipts"), ("folder", "Models"), ("doc", "Receipt.swift"), ("folder", "Views"), ("doc", "ReceiptListView.swift"),
        ("doc", "ReceiptRow.swift"), ("doc", "receiptsApp.swift"), ("folder", "Assets.xcassets")])
    tools = (f'<span class="tools left" style="left:86px;gap:14px">{icon("sidebar")}{icon("play")}</span>'
             f'<span style="position:absolute;left:420px;font-size:12px" class="field">{t("receipts › iPhone 16 Pro")}</span>'
             f'<span style="position:absolute;left:680px;font-size:12px" class="field">{t("Build Succeeded | Today at 09:14")}</span>')
    body = f"""<div class="body"><div class="side" style="width:250px">{nav}</div>
 <div class="main" style="background:{'#fff' if theme == 'light' else '#1f1f24'}"><div style="height:30px;display:flex;align-items:center;gap:6px;padding:0 12px;font-size:12px;border-bottom:1px solid #8884">{t('receipts')}{t('›')}{t('Views')}{t('›')}{t('ReceiptListView.swift')}{t('›')}{t('body')}</div>
 <div class="mono" style="font-size:13px;padding:8px 0">{code_html}</div></div>
 <div style="width:240px;border-left:1px solid #8884;padding:12px;font-size:12px">{t('Identity and Type', tag='div', style='font-weight:700;margin-bottom:8px')}{t('Name: ReceiptListView.swift', tag='div')}{t('Type: Default - Swift Source', tag='div', style='margin-top:4px')}{t('Location: Relative to Group', tag='div', style='margin-top:4px')}</div></div>"""
    return ({"app": "Xcode", "title": "receipts"},
            menu_bar("Xcode", ["File", "Edit", "View", "Find", "Navigate", "Editor", "Product", "Debug", "Integrate", "Window", "Help"], CLOCKS[0])
            + window(0, 25, 1440, 875, f'<div class="titlerow tall">{lights()}{t("receipts", "wtitle", "margin-left:60px")}{tools}</div>' + body))


def get_info(theme):
    rows_ = "".join(f'<div style="display:flex;gap:8px;margin:3px 0">{t(a, "muted", "width:110px;text-align:right")}{t(b)}</div>' for a, b in [
        ("Druh:", "Dokument PDF"), ("Velikost:", "2 418 362 bajtů (2,4 MB na disku)"), ("Umístění:", "Macintosh HD ▸ Uživatelé ▸ jana ▸ Dokumenty"),
        ("Vytvořeno:", "pondělí 15. prosince 2026 v 18:02"), ("Změněno:", "úterý 16. prosince 2026 v 9:41")])
    info = f"""<div style="padding:14px 18px;font-size:12px"><div style="display:flex;gap:12px;align-items:center;margin-bottom:12px">
 <div style="width:46px;height:56px;background:#fff;border:1px solid #bbb;border-radius:3px;display:flex;align-items:flex-end;justify-content:center;padding-bottom:4px"><span style="background:#e53935;color:#fff;font-size:9px;padding:1px 4px;border-radius:2px">{t('PDF')}</span></div>
 <div>{t('Smlouva o nájmu bytu – Vinohrady.pdf', tag='div', style='font-weight:700;font-size:13px')}{t('Změněno: dnes v 9:41', 'muted', tag='div')}</div></div>
 {t('▾ Obecné:', tag='div', style='font-weight:700;margin:6px 0')}{rows_}
 {t('▸ Další informace:', tag='div', style='font-weight:700;margin:10px 0 4px')}{t('▸ Název a přípona:', tag='div', style='font-weight:700;margin:4px 0')}
 {t('▸ Otevřít v aplikaci:', tag='div', style='font-weight:700;margin:4px 0')}{t('▸ Sdílení a oprávnění:', tag='div', style='font-weight:700;margin:4px 0')}</div>"""
    files = ["Smlouva o nájmu bytu – Vinohrady.pdf", "Vyúčtování služeb 2025.pdf", "Předávací protokol.docx", "Fotky bytu", "Pojištění domácnosti.pdf"]
    lst = "".join(f'<div class="row" style="padding:6px 16px;{"background:#0a66d8;color:#fff" if i == 0 else ""}">{icon("folder" if "." not in f else "doc")}{t(f)}</div>' for i, f in enumerate(files))
    behind = window(60, 60, 900, 560, f'<div class="body"><div class="side" style="width:180px">{t("Oblíbené", "sec", "display:block")}<div class="it on">{icon("folder")}{t("Byt")}</div><div class="it">{icon("doc")}{t("Dokumenty")}</div></div><div class="main">{lst}</div></div>',
                    title="Byt", z=1)
    front = window(700, 120, 540, 520, info, title="Informace o Smlouva o nájmu bytu – Vinohrady.pdf", z=2)
    return ({"app": "Finder", "title": "Informace o Smlouva o nájmu bytu – Vinohrady.pdf"},
            menu_bar("Finder", ["Soubor", "Úpravy", "Zobrazit", "Otevřít", "Okno", "Nápověda"], CLOCKS[1])
            + behind + front, True)


def booking(theme):
    hotels = [("Hotel Gellért Panoráma", "Budapest, I. kerület · 1,2 km a központtól", "8,9 Kiváló", "62 400 Ft"),
              ("Duna Parti Apartmanok", "Budapest, V. kerület · 300 m a központtól", "9,3 Fantasztikus", "84 900 Ft"),
              ("Budai Vár Szálló", "Budapest, I. kerület · 2,0 km a központtól", "8,4 Nagyon jó", "51 200 Ft")]
    cards = "".join(f'<div style="display:flex;gap:16px;border:1px solid #ddd;border-radius:8px;padding:14px;margin-bottom:12px;background:#fff">'
                    f'<div style="width:200px;height:150px;flex:none;border-radius:6px;background:linear-gradient(135deg,{c1},{c2})"></div><div style="flex:1">'
                    f'{t(n, tag="div", style="font-size:19px;font-weight:700;color:#006ce4")}{t(l, tag="div", style="font-size:12px;color:#555;margin:4px 0 10px")}'
                    f'{t("2 éjszaka, 2 felnőtt", tag="div", style="font-size:12px;color:#555")}</div><div style="text-align:right">'
                    f'{t(s, tag="div", style="font-size:14px;font-weight:600")}{t(p, tag="div", style="font-size:22px;font-weight:700;margin-top:60px")}</div></div>'
                    for (n, l, s, p), c1, c2 in zip(hotels, ["#ffcc80", "#90caf9", "#a5d6a7"], ["#e65100", "#0d47a1", "#1b5e20"]))
    web = f"""<div style="color:#1a1a1a;background:#f5f5f5;height:100%">
 <div style="background:#003b95;color:#fff;padding:14px 80px 40px">
  <div style="display:flex;align-items:center;gap:20px">{t('Utazz.hu', style='font-size:22px;font-weight:800')}<span style="margin-left:auto;display:flex;gap:20px;font-size:14px">{t('HUF')}{t('Szállás kiadása')}{t('Bejelentkezés')}</span></div>
  <div style="display:flex;gap:14px;margin-top:18px;font-size:14px">{''.join(f'<span style="border:1px solid #fff;border-radius:18px;padding:6px 14px">{t(n)}</span>' for n in ['Szállások', 'Repülőjegyek', 'Autóbérlés', 'Látnivalók'])}</div></div>
 <div style="margin:-24px 80px 0;background:#ffb700;border-radius:8px;padding:4px;display:flex;gap:4px;font-size:14px">
  {''.join(f'<div style="flex:1;background:#fff;border-radius:4px;padding:11px 12px">{t(v)}</div>' for v in ['Budapest', 'péntek, jan. 9. – vasárnap, jan. 11.', '2 felnőtt · 0 gyerek · 1 szoba'])}
  <div style="background:#006ce4;color:#fff;border-radius:4px;padding:11px 22px;font-weight:700">{t('Keresés')}</div></div>
 <div style="display:flex;gap:24px;padding:22px 80px"><div style="width:260px;background:#fff;border:1px solid #ddd;border-radius:8px;padding:14px;font-size:14px;height:300px">
  {t('Szűrés:', tag='div', style='font-weight:700;margin-bottom:10px')}{''.join(t('☐ ' + f, tag='div', style='margin:8px 0') for f in ['Ingyenes lemondás', 'Reggelivel', 'Wellness és spa', 'Parkolás', 'Háziállat bevihető'])}</div>
 <div style="flex:1">{t('Budapest: 1 284 szállás található', tag='div', style='font-size:22px;font-weight:700;margin-bottom:12px')}{cards}</div></div></div>"""
    tabs = [("travel", "Budapest szállások – Utazz.hu", True), ("blank", "Menetrend – MÁV", False), ("blank", "Időjárás Budapest", False)]
    return web_scene("Safari", CLOCKS[2], "safari", tabs, "utazz.hu/szallasok/budapest?erkezes=2027-01-09", web,
                     50, 40, 1340, 840)


def invite(theme):
    days = ["ma 15", "di 16", "wo 17", "do 18", "vr 19"]
    hdr = "".join(t(d, style="flex:1;text-align:center;font-size:13px") for d in days)
    grid = "".join(f'<div style="height:56px;border-top:1px solid #8884">{t(h, "muted", "font-size:11px;margin-left:4px")}</div>' for h in ["09:00", "10:00", "11:00", "12:00", "13:00", "14:00", "15:00", "16:00"])
    body = f"""<div class="body"><div class="main" style="padding:12px 16px">{t('december 2026', tag='div', style='font-size:24px;font-weight:700;margin-bottom:10px')}
 <div style="display:flex;padding-left:56px;margin-bottom:6px">{hdr}</div>{grid}</div></div>"""
    win = window(60, 50, 1100, 700, body, title="", title_cls="tall", z=1)
    pop = f"""<div class="sheet" data-win style="left:400px;top:200px;width:490px;height:250px;z-index:6;padding:18px 20px;font-size:13px">
 {t('Uitnodiging: Kwartaalafsluiting met het financiële team', tag='div', style='font-weight:700;font-size:15px')}
 {t('donderdag 18 december 2026 · 14:00 tot 15:30', tag='div', style='margin-top:6px')}
 {t('Vergaderzaal Amstel, 3e verdieping', 'muted', 'margin-top:2px', tag='div')}
 {t('Organisator: Femke van den Berg', tag='div', style='margin-top:14px')}
 {t('Genodigden: 8 personen, 5 geaccepteerd', 'muted', 'margin-top:2px', tag='div')}
 {t('Neem de cijfers van november mee, dan lopen we ze samen door.', tag='div', style='margin-top:14px')}
 <div style="display:flex;gap:8px;margin-top:30px"><span class="btn primary">{t('Accepteren')}</span><span class="btn">{t('Misschien')}</span><span class="btn">{t('Weigeren')}</span></div></div>"""
    notes_ = notification(34, "MAIL", "Femke van den Berg", "Uitnodiging: Kwartaalafsluiting…", "nu", "#0a84ff", "mail")
    return ({"app": "Agenda", "title": None},
            menu_bar("Agenda", ["Archief", "Wijzig", "Weergave", "Venster", "Help"], CLOCKS[3])
            + win + pop + notes_)


SCENES = [
    # id, function, website, kind
    ("github", github, "GitHub", "repository"),
    ("youtube", youtube, "YouTube", "video"),
    ("wikipedia", wikipedia, "Wikipedia", "article"),
    ("gmail", gmail, "Gmail", "mail"),
    ("stackoverflow", stackoverflow, "Stack Overflow", "question"),
    ("amazon", amazon, "Amazon", "shopping"),
    ("gdocs", gdocs, "Google Docs", "document"),
    ("gsheets", gsheets, "Google Sheets", "spreadsheet"),
    ("reddit", reddit, "Reddit", "forum"),
    ("slack", slack, None, "chat"),
    ("messages", messages, None, "chat"),
    ("mail", mail, None, "mail"),
    ("editor", code_editor, None, "code"),
    ("textedit", textedit, None, "document"),
    ("terminal", terminal, None, "terminal"),
    ("settings", settings, None, "settings"),
    ("finder", finder, None, "files"),
    ("numbers", numbers, None, "spreadsheet"),
    ("music", music, None, "media"),
    ("preview", preview_pdf, None, "document"),
    ("dialog", save_dialog, None, "dialog"),
    ("calendar", calendar, None, "calendar"),
    ("notes", notes, None, "notes"),
    ("activity", activity, None, "monitor"),
    ("quicktime", quicktime, None, "media"),
    # The second batch: applications and sites the first does not have (batch 2).
    ("outlook", outlook, "Outlook", "mail", 2),
    ("profile", profile, "LinkedIn", "profile", 2),
    ("notion", notion, "Notion", "notes", 2),
    ("spotify", spotify, None, "media", 2),
    ("videocall", video_call, None, "video call", 2),
    ("discord", discord, None, "chat", 2),
    ("whatsapp", whatsapp, "WhatsApp", "chat", 2),
    ("word", word, None, "document", 2),
    ("news", news, "Le Quotidien", "news", 2),
    ("alert", alert, None, "dialog", 2),
    ("bank", bank, "Banco Horizonte", "banking", 2),
    ("xcode", xcode, None, "code", 2),
    ("getinfo", get_info, None, "files", 2),
    ("booking", booking, "Utazz.hu", "travel", 2),
    ("invite", invite, None, "calendar", 2),
]
