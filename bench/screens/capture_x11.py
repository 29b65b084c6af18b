#!/usr/bin/python3
"""Photographs real X programs in a virtual X server (Xvfb, 1440 x 900) under three window
managers: openbox with the Clearlooks theme (blue gradient title bars, white titles), icewm with
the CrystalBlue theme, and twm; a second batch under fluxbox (bora_blue style) and openbox with
the Onyx theme. Writes images/x11-*.png and x11/truth-x11.json, which make_screens.py merges
into truth.json.

    capture_x11.py [--batch 1|2|all]

With one batch, the other batch's entries in x11/truth-x11.json are kept as they are.

Truth boxes are approximate, as a person would draw them: xterm's lines come from its character
grid (window geometry from xwininfo, 'cols x rows' known); the title and the text of other
programs come from the ink inside a region given by hand (rows of pixels that differ from their
row's background, cut into pieces at wide gaps), matched in order with the known lines.

Needs: xvfb, openbox, icewm, fluxbox, twm, xterm, xedit, mousepad, x11-apps, x11-utils, xdotool,
imagemagick, python3-pil, python3-numpy (Debian packages)."""

import json
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import numpy
from PIL import Image

HERE = pathlib.Path(__file__).resolve().parent
X11 = HERE / "x11"
IMAGES = HERE / "images"
DISPLAYS = iter([":78", ":79", ":80"])
NOTES = pathlib.Path("/tmp/qv-screens")


class Session:
    def __init__(self, wm, display=None):
        # A display of its own: the last session's server may not have let go of its number.
        display = display or next(DISPLAYS)
        self.env = dict(os.environ, DISPLAY=display, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.home = pathlib.Path(tempfile.mkdtemp(prefix="qv-x11-home-"))
        self.env["HOME"] = str(self.home)
        self.xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1440x900x24",
                                      "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        wall = self.home / "wall.png"
        subprocess.run(["convert", "-size", "1440x900", "gradient:#2d4f73-#8aa6c1", str(wall)],
                       check=True)
        subprocess.Popen(["display", "-window", "root", str(wall)], env=self.env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).wait(timeout=20)
        # twm's title font is a Latin-1 one, which it cannot open as a UTF-8 font set.
        wm_env = dict(self.env, LANG="C", LC_ALL="C") if wm[0] == "twm" else self.env
        if wm[0] == "fluxbox":
            # Started in a home with no ~/.fluxbox, fluxbox writes its defaults (a toolbar
            # with a running clock) over its settings file, even one given with -rc: the
            # folder is made first, with the settings, empty menus and an overlay that keeps
            # the wallpaper instead of the style's own.
            folder = self.home / ".fluxbox"
            folder.mkdir()
            for name in ("keys", "menu", "apps"):
                (folder / name).write_text("")
            (folder / "overlay").write_text("background: none\n")
            (folder / "init").write_text(pathlib.Path(wm[1]).read_text()
                                         .replace("HOME/", f"{self.home}/"))
            wm = [wm[0]]
        self.wm = subprocess.Popen(wm, env=wm_env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        self.programs = []

    def start(self, *command):
        self.programs.append(subprocess.Popen(list(command), env=self.env,
                                              stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL))

    def window(self, name):
        out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                              "^" + re.escape(name) + "$"], env=self.env, capture_output=True,
                             text=True, timeout=30).stdout.split()
        wid = out[0]
        return self.geometry(wid)

    def geometry(self, wid):
        # The window's name may come back in Latin-1; only the numbers matter here.
        info = subprocess.run(["xwininfo", "-id", wid], env=self.env, capture_output=True,
                              encoding="utf-8", errors="replace").stdout
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        return {"wid": wid, "x": value("Absolute upper-left X"),
                "y": value("Absolute upper-left Y"), "w": value("Width"), "h": value("Height")}

    def place(self, geo, x, y, w, h):
        subprocess.run(["xdotool", "windowsize", geo["wid"], str(w), str(h)], env=self.env)
        subprocess.run(["xdotool", "windowmove", geo["wid"], str(x), str(y)], env=self.env)
        time.sleep(1)
        return self.geometry(geo["wid"])

    def shot(self, name):
        time.sleep(2.5)
        path = IMAGES / f"x11-{name}.png"
        subprocess.run(["import", "-window", "root", str(path)], env=self.env, check=True)
        return path

    def stop_programs(self):
        for p in self.programs:
            p.terminate()
        for p in self.programs:
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
        self.programs = []
        time.sleep(1)

    def close(self):
        self.stop_programs()
        self.wm.terminate()
        self.xvfb.terminate()
        self.xvfb.wait(timeout=10)
        shutil.rmtree(self.home, ignore_errors=True)


def ink_pieces(image, region, gap):
    """Text-like pieces inside region (x, y, w, h): rows of ink, each cut at gaps of at least
    `gap` pixels. Background is each row's most common colour."""
    x, y, w, h = region
    a = numpy.asarray(image.convert("RGB"), dtype=numpy.int16)[y:y + h, x:x + w]
    ink = numpy.zeros(a.shape[:2], dtype=bool)
    for r in range(a.shape[0]):
        row = a[r]
        keys = row[:, 0] * 65536 + row[:, 1] * 256 + row[:, 2]
        values, counts = numpy.unique(keys, return_counts=True)
        bg = values[counts.argmax()]
        bgc = numpy.array([bg // 65536, (bg // 256) % 256, bg % 256])
        ink[r] = numpy.abs(row - bgc).sum(axis=1) > 120
    # Frames and rules are not text: drop rows and columns that are ink almost throughout.
    ink[:, ink.mean(axis=0) > 0.6] = False
    ink[ink.mean(axis=1) > 0.6, :] = False
    rows_on = ink.any(axis=1)
    pieces = []
    r = 0
    while r < len(rows_on):
        if not rows_on[r]:
            r += 1
            continue
        start = r
        while r < len(rows_on) and rows_on[r]:
            r += 1
        band = ink[start:r].any(axis=0)
        c = 0
        while c < len(band):
            if not band[c]:
                c += 1
                continue
            left = c
            last = c
            while c < len(band) and (band[c] or c - last < gap):
                if band[c]:
                    last = c
                c += 1
            # Lone rules and the text cursor are a few pixels wide: not text.
            if last - left + 1 >= 4:
                pieces.append([x + left, y + start, last - left + 1, r - start])
    return pieces


def match(texts, pieces, what):
    if len(texts) != len(pieces):
        print(f"{what}: {len(texts)} lines known, {len(pieces)} pieces of ink: "
              f"{pieces}", file=sys.stderr)
    return [{"text": t, "box": [float(v) for v in p]} for t, p in zip(texts, pieces)]


def title_line(image, geo, title, wm, origin, band=30):
    """The title: the widest piece of ink in the strip above the client window, leaving out
    the window buttons at its right end. twm draws a hatched bar right after its title, which
    runs into it: there the box is the one measured on these captures, 23 pixels right of and
    5 below the frame's corner, 5.75 pixels a character."""
    if wm == "twm":
        return {"text": title, "box": [origin[0] + 23.0, origin[1] + 5.0,
                                       round(len(title) * 5.75, 1), 10.0]}
    top = max(0, geo["y"] - band)
    pieces = ink_pieces(image, (geo["x"], top, geo["w"], geo["y"] - top), gap=9)
    pieces = [p for p in pieces if p[3] >= 6 and p[0] + p[2] < geo["x"] + geo["w"] - 70]
    best = max(pieces, key=lambda p: p[2])
    return {"text": title, "box": [float(v) for v in best]}


def origin_of(geometry):
    x, y = re.findall(r"[+-]\d+", geometry)
    return int(x), int(y)


def xterm_lines(geo, lines, cols, rows, border=2):
    cw = (geo["w"] - 2 * border) / cols
    ch = (geo["h"] - 2 * border) / rows
    out = []
    for i, line in enumerate(lines):
        line = line[:cols]
        if not line.strip():
            continue
        lead = len(line) - len(line.lstrip(" "))
        text = line.strip()
        out.append({"text": text, "box": [round(geo["x"] + border + lead * cw, 1),
                                          round(geo["y"] + border + i * ch, 1),
                                          round(len(text) * cw, 1), round(ch, 1)]})
    return out


def entry(name, wm, title, kind, lines, part):
    return {"image": f"x11-{name}.png", "scene": f"x11-{name}", "group": "x11", "part": part,
            "width": 1440, "height": 900, "app": None, "title": title, "website": None,
            "kind": kind, "wm": wm, "lines": lines}


def xterm(session, name, wm, title, text_file, colours, geometry, kind, part, font_size=12):
    cols, rows = 100, 26
    fg, bg = colours
    path = NOTES / text_file
    session.start("xterm", "-T", title, "-geometry", f"{cols}x{rows}{geometry}", "-fa",
                  "DejaVu Sans Mono", "-fs", str(font_size), "-bg", bg, "-fg", fg, "-e", "sh",
                  "-c", f"cat '{path}'; sleep 120")
    geo = session.window(title)
    image = Image.open(session.shot(name))
    lines = path.read_text(encoding="utf-8").splitlines()
    truth = ([title_line(image, geo, title, wm, origin_of(geometry))]
             + xterm_lines(geo, lines, cols, rows))
    session.stop_programs()
    return entry(name, wm, title, kind, truth, part)


def xmessage(session, name, wm, title, message, buttons, part):
    session.start("xmessage", "-geometry", "+430+260", "-title", title, "-buttons",
                  ",".join(buttons), "-xrm", "*international: true", "-xrm",
                  "*fontSet: -*-*-medium-r-normal--14-*-*-*-*-*-*-*",
                  message)
    geo = session.window(title)
    image = Image.open(session.shot(name))
    body = ink_pieces(image, (geo["x"] + 2, geo["y"] + 2, geo["w"] - 4, geo["h"] - 4), gap=14)
    # The buttons' round frames touch: share their row out by the length of their labels.
    lines = match([message], body[:1], name)
    if len(body) == 2:
        x, y, w, h = body[1]
        weights = [len(b) + 2 for b in buttons]
        for label, weight in zip(buttons, weights):
            width = w * weight / sum(weights)
            lines.append({"text": label, "box": [float(x), float(y), round(width, 1), float(h)]})
            x += width
    else:
        print(f"{name}: {len(body)} pieces of ink: {body}", file=sys.stderr)
    truth = [title_line(image, geo, title, wm, (430, 260))] + lines
    session.stop_programs()
    return entry(name, wm, title, "dialog", truth, part)


def mousepad(session, name, wm, text_file, part, menu, place):
    path = NOTES / text_file
    # The editor names the file by its full path; it warns on the root account, as it runs here.
    title = f"{path} - Mousepad"
    session.start("mousepad", "--disable-server", str(path))
    geo = session.place(session.window(title), *place)
    image = Image.open(session.shot(name))
    lines = path.read_text(encoding="utf-8").splitlines()
    menu_pieces = ink_pieces(image, (geo["x"], geo["y"], geo["w"], 24), gap=10)
    text_top = geo["y"] + 26
    body = ink_pieces(image, (geo["x"] + 4, text_top, geo["w"] - 30, geo["h"] - 60), gap=40)
    warning = "Warning: you are using the root account. You may harm your system."
    truth = ([title_line(image, geo, title, wm, place[:2])]
             + match(menu, menu_pieces, name + " menu")
             + match([warning] + [l for l in lines if l.strip()], body, name))
    session.stop_programs()
    return entry(name, wm, title, "editor", truth, part)


def xmessage_lines(session, name, wm, title, message, buttons, part, place=(430, 260)):
    """xmessage with a message of several paragraphs: an empty line between them and no scroll
    bar (its hatched bar runs down the whole text), else the ink of the lines runs together.
    One piece of ink per line, then the row of buttons, shared out by the length of their
    labels."""
    session.start("xmessage", "-geometry", f"+{place[0]}+{place[1]}", "-title", title,
                  "-buttons", ",".join(buttons), "-xrm", "*international: true", "-xrm",
                  "*message.scrollVertical: never", "-xrm", "*message.scrollHorizontal: never",
                  "-xrm",
                  "*fontSet: -*-*-medium-r-normal--14-*-*-*-*-*-*-*", "\n\n".join(message))
    geo = session.window(title)
    image = Image.open(session.shot(name))
    body = ink_pieces(image, (geo["x"] + 2, geo["y"] + 2, geo["w"] - 4, geo["h"] - 4), gap=14)
    lines = match(message, body[:len(message)], name)
    if len(body) == len(message) + 1:
        x, y, w, h = body[-1]
        weights = [len(b) + 2 for b in buttons]
        for label, weight in zip(buttons, weights):
            width = w * weight / sum(weights)
            lines.append({"text": label, "box": [float(x), float(y), round(width, 1), float(h)]})
            x += width
    else:
        print(f"{name}: {len(body)} pieces of ink: {body}", file=sys.stderr)
    truth = [title_line(image, geo, title, wm, place)] + lines
    session.stop_programs()
    return entry(name, wm, title, "dialog", truth, part)


def region_lines(image, region, texts, what, gap=20):
    """The known lines of one band of a window, matched in order with its pieces of ink; the
    text cursor and the small marks at a band's ends are not text."""
    pieces = [p for p in ink_pieces(image, region, gap) if p[2] >= 8]
    return match(texts, pieces, what)


def xedit(session, name, wm, text_file, part, place):
    """xedit, the Athena widget editor: its buttons and file name field, its two message lines,
    the status line and the text. It reads files in the locale's encoding and has no UTF-8
    fonts, so it runs in the C locale on a Latin-1 file."""
    path = NOTES / text_file
    session.programs.append(subprocess.Popen(
        ["xedit", "-geometry", "{}x{}+{}+{}".format(place[2], place[3], *place[:2]), text_file],
        env=dict(session.env, LANG="C", LC_ALL="C"), cwd=NOTES, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL))
    geo = session.window("xedit")
    image = Image.open(session.shot(name))
    x, y, w, h = geo["x"], geo["y"], geo["w"], geo["h"]
    lines = []
    # The three buttons and the file name field touch: share their row out by characters.
    row = [p for p in ink_pieces(image, (x, y, w, 20), gap=20) if p[2] >= 8]
    labels = ["Quit", "Save", "Load", text_file]
    if len(row) == 1:
        left, top, width, height = row[0]
        weights = [len(label) + 1 for label in labels]
        for label, weight in zip(labels, weights):
            share = width * weight / sum(weights)
            lines.append({"text": label, "box": [round(float(left), 1), float(top), round(share, 1),
                                                 float(height)]})
            left += share
    else:
        print(f"{name}: button row in {len(row)} pieces: {row}", file=sys.stderr)
    lines += region_lines(image, (x, y + 21, w, 17), ["Use Control-S and Control-R to Search."],
                          name + " message")
    lines += region_lines(image, (x, y + 38, w, 40),
                          ['No tags file found. Run "ctags -R" to build a tags file.'],
                          name + " messages")
    lines += region_lines(image, (x, y + 85, w - 30, 20), [text_file, "Read - Write", "L1"],
                          name + " status", gap=12)
    text = path.read_text(encoding="latin-1").splitlines()
    lines += region_lines(image, (x + 13, y + 107, w - 15, h - 107), text, name + " text")
    truth = [title_line(image, geo, "xedit", wm, place[:2])] + lines
    session.stop_programs()
    return entry(name, wm, "xedit", "editor", truth, part)


def second_batch():
    """Window managers and themes the first batch does not have: fluxbox with its bora_blue
    style, and openbox with the dark Onyx theme, and xedit besides the first batch's programs;
    Turkish, Norwegian, Dutch, Czech, Portuguese and Hungarian text. xmessage's fonts have no
    dotless i: the Turkish text is in xterm."""
    entries = []
    mp_menu = ["File", "Edit", "Search", "View", "Document", "Help"]
    s = Session(["fluxbox", str(X11 / "fluxbox-init")], ":84")
    try:
        entries.append(xterm(s, "fluxbox-xterm", "fluxbox", "toplantı notları – aralık",
                             "toplanti.txt", ("black", "#fffff0"), "+60+40", "terminal",
                             "tune"))
        entries.append(mousepad(s, "fluxbox-mousepad", "fluxbox", "turlista.txt", "heldout",
                                mp_menu, (300, 160, 1020, 520)))
        entries.append(xmessage_lines(
            s, "fluxbox-xmessage", "fluxbox", "Software-update",
            ["Er zijn 7 updates gedownload voor deze computer.",
             "Om de installatie te voltooien, moeten alle programma's worden gesloten.",
             "Wilt u de computer nu opnieuw opstarten?"],
            ["Later", "Nu opnieuw opstarten"], "tune", place=(360, 300)))
        entries.append(xedit(s, "fluxbox-xedit", "fluxbox", "handleiding.txt", "tune",
                             (200, 150, 760, 420)))
    finally:
        s.close()

    s = Session(["openbox", "--config-file", str(X11 / "openbox-onyx-rc.xml")], ":85")
    try:
        entries.append(xterm(s, "onyx-xterm", "openbox", "jana@notebook: ~/úkoly",
                             "ukoly.txt", ("#e8e8e8", "#2b2b2b"), "+140+70", "terminal",
                             "heldout"))
        entries.append(mousepad(s, "onyx-mousepad", "openbox", "viagem.txt", "tune", mp_menu,
                                (80, 120, 1180, 600)))
        entries.append(xmessage_lines(
            s, "onyx-xmessage", "openbox", "Nyomtatási hiba",
            ["A nyomtató nem válaszol (HP LaserJet, 2. emelet).",
             "Ellenőrizze, hogy be van-e kapcsolva, és van-e benne papír."],
            ["Mégse", "Újrapróbálás"], "tune", place=(520, 380)))
    finally:
        s.close()
    for e in entries:
        e["batch"] = 2
    return entries


def main():
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("--batch", choices=["1", "2", "all"], default="all",
                        help="capture one batch only; the other's entries are kept as they are")
    args = parser.parse_args()
    IMAGES.mkdir(exist_ok=True)
    NOTES.mkdir(parents=True, exist_ok=True)
    for f in X11.glob("*.txt"):
        shutil.copy(f, NOTES / f.name)
    entries = first_batch() if args.batch in ("1", "all") else []
    if args.batch in ("2", "all"):
        entries += second_batch()
    truth = X11 / "truth-x11.json"
    if args.batch != "all" and truth.exists():
        made = {e["image"] for e in entries}
        kept = [e for e in json.loads(truth.read_text(encoding="utf-8")) if e["image"] not in made]
        entries = ([e for e in kept if "batch" not in e] + [e for e in entries if "batch" not in e]
                   + [e for e in kept if "batch" in e] + [e for e in entries if "batch" in e])
    truth.write_text(json.dumps(entries, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def first_batch():
    entries = []
    mp_menu = ["File", "Edit", "Search", "View", "Document", "Help"]

    s = Session(["openbox", "--config-file", str(X11 / "openbox-rc.xml")])
    try:
        entries.append(xterm(s, "openbox-xterm-light", "openbox", "reisebericht.txt",
                             "reisebericht.txt", ("black", "white"), "+120+80", "terminal",
                             "tune"))
        entries.append(xterm(s, "openbox-xterm-dark", "openbox", "kasia@debian: ~/dokumenty",
                             "dokumenty.txt", ("#d0d0d0", "#1e1e1e"), "+200+150", "terminal",
                             "tune"))
        entries.append(mousepad(s, "openbox-mousepad", "openbox", "receta.txt", "heldout",
                                mp_menu, (180, 90, 1000, 560)))
        entries.append(xmessage(s, "openbox-xmessage", "openbox", "Sauvegarde",
                                "La sauvegarde est terminée : 1 204 fichiers copiés.",
                                ["Fermer", "Afficher"], "tune"))
    finally:
        s.close()

    s = Session(["icewm", "--theme=CrystalBlue", "-c", str(X11 / "icewm-preferences")])
    try:
        entries.append(xterm(s, "icewm-xterm-light", "icewm", "packlista",
                             "resa.txt", ("#202020", "#fdf6e3"), "+90+60", "terminal",
                             "heldout", font_size=13))
        entries.append(xterm(s, "icewm-xterm-dark", "icewm", "root@backup01: top",
                             "server.txt", ("#33ff66", "black"), "+160+120", "terminal", "tune"))
        entries.append(mousepad(s, "icewm-mousepad", "icewm", "meeting.txt", "tune", mp_menu,
                                (240, 140, 900, 500)))
        entries.append(xmessage(s, "icewm-xmessage", "icewm", "Aktualizacja",
                                "Pobrano 12 aktualizacji. Uruchomić ponownie teraz?",
                                ["Później", "Uruchom ponownie"], "tune"))
    finally:
        s.close()

    s = Session(["twm", "-f", str(X11 / "twmrc")])
    try:
        entries.append(xterm(s, "twm-xterm-light", "twm", "appunti riunione",
                             "appunti.txt", ("black", "#f4f4f4"), "+70+50", "terminal",
                             "tune"))
        entries.append(xterm(s, "twm-xterm-dark", "twm", "Reisebericht (Kopie)",
                             "reisebericht.txt", ("#e0e0e0", "#202830"), "+110+90", "terminal",
                             "heldout"))
        entries.append(xmessage(s, "twm-xmessage", "twm", "Sicherung",
                                "Die Sicherung wurde erfolgreich abgeschlossen.", ["OK"],
                                "tune"))
    finally:
        s.close()
    return entries


if __name__ == "__main__":
    main()
