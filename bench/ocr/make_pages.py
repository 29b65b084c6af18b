#!/usr/bin/env python3
"""Writes the desktop-like pages of the recognition corpus (pages/*.html) and what each shows
(corpus.json, with the captures of capture-x11.sh): a menu bar with the application and its menus, one window with a title bar, and
the window's content. Every page exists in a light and a dark theme; render.sh photographs each
at 1x (1440 x 900) and 2x (2880 x 1800)."""

import html
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent

CLOCK = "Tue 16 Dec 9:41"

# id, menu-bar application, its menus, window title, website, content kind, browser address,
# content rows as (style, text). Styles: h1, h2, p, mono, row (two cells split at " | "), chat.
SCENES = [
    {
        "id": "repo",
        "app": "Firefox",
        "menus": ["File", "Edit", "View", "History", "Bookmarks", "Tools", "Window", "Help"],
        "title": "quorvane/snapglyph: Names screenshots from their text",
        "website": "GitHub",
        "kind": "repository",
        "address": "github.com/quorvane/snapglyph",
        "rows": [
            ("h1", "quorvane / snapglyph"),
            ("p", "Names screenshots from the text they show"),
            ("row", "src | Split menu bar items at wide gaps"),
            ("row", "tests | Add end-to-end runs on small images"),
            ("row", "README.md | Explain the naming cascade"),
            ("h2", "README"),
            ("p", "Build with CMake and run the tests before every commit."),
            ("p", "Each screenshot is read once and named in under a second."),
        ],
    },
    {
        "id": "chat",
        "app": "Slack",
        "menus": ["File", "Edit", "View", "Go", "Window", "Help"],
        "title": "general - Northwind Design",
        "website": None,
        "kind": "chat",
        "address": None,
        "rows": [
            ("h2", "# general"),
            ("chat", "Maria Lopez 9:12 | The quarterly report draft is ready for review"),
            ("chat", "Tom Becker 9:15 | Thanks, I will read it after the standup"),
            ("chat", "Aisha Khan 9:20 | Can we move the design review to Thursday?"),
            ("chat", "Maria Lopez 9:22 | Thursday works for me, booked room four"),
            ("p", "Message #general"),
        ],
    },
    {
        "id": "editor",
        "app": "Code",
        "menus": ["File", "Edit", "Selection", "View", "Go", "Run", "Terminal", "Help"],
        "title": "smart_name.cpp - snapglyph",
        "website": None,
        "kind": "code",
        "address": None,
        "rows": [
            ("mono", "#include <string>"),
            ("mono", "#include <vector>"),
            ("mono", "std::string formatFinalName(const std::string& name) {"),
            ("mono", "    std::string result;"),
            ("mono", "    for (char c : name) {"),
            ("mono", "        if (c == ' ') result += '_';"),
            ("mono", "    }"),
            ("mono", "    return result;"),
            ("mono", "}"),
        ],
    },
    {
        "id": "settings",
        "app": "Settings",
        "menus": ["Edit", "View", "Window", "Help"],
        "title": "Displays",
        "website": None,
        "kind": "settings",
        "address": None,
        "rows": [
            ("h1", "Displays"),
            ("row", "Resolution | Default for display"),
            ("row", "Brightness | Automatically adjust"),
            ("row", "Refresh rate | 120 Hertz"),
            ("row", "Night Shift | Scheduled from sunset to sunrise"),
            ("row", "True Tone | On"),
        ],
    },
    {
        "id": "terminal",
        "app": "Terminal",
        "menus": ["Shell", "Edit", "View", "Window", "Help"],
        "title": "build - zsh - 120x40",
        "website": None,
        "kind": "terminal",
        "address": None,
        "rows": [
            ("mono", "$ cmake --build build --target snapglyph"),
            ("mono", "[ 50%] Building CXX object snapglyph/main.cpp.o"),
            ("mono", "[100%] Linking CXX executable bin/snapglyph"),
            ("mono", "$ ctest --output-on-failure"),
            ("mono", "100% tests passed, 0 tests failed out of 48"),
            ("mono", "$ git status"),
            ("mono", "nothing to commit, working tree clean"),
        ],
    },
    {
        "id": "storage",
        "app": "Finder",
        "menus": ["File", "Edit", "View", "Go", "Window", "Help"],
        "title": "Storage",
        "website": None,
        "kind": "storage",
        "address": None,
        "rows": [
            ("h1", "Macintosh HD"),
            ("p", "312.4 GB of 500 GB used"),
            ("row", "Applications | 84.2 GB"),
            ("row", "Documents | 61.7 GB"),
            ("row", "Photos | 118.9 GB"),
            ("row", "System Data | 47.6 GB"),
        ],
    },
    {
        "id": "docs",
        "app": "Chrome",
        "menus": ["File", "Edit", "View", "History", "Bookmarks", "Profiles", "Tab", "Window",
                  "Help"],
        "title": "Launch plan",
        "website": "Notion",
        "kind": "document",
        "address": "notion.so/northwind/launch-plan",
        "rows": [
            ("h1", "Launch plan"),
            ("p", "Owner: Maria Lopez"),
            ("h2", "Goals"),
            ("p", "Ship the screenshot assistant to all beta users by March."),
            ("p", "Keep naming under one second per screenshot."),
            ("h2", "Risks"),
            ("p", "Dark themes and small text on busy pages."),
        ],
    },
    {
        "id": "mail",
        "app": "Mail",
        "menus": ["File", "Edit", "View", "Mailbox", "Message", "Format", "Window", "Help"],
        "title": "Inbox - 24 messages",
        "website": None,
        "kind": "mail",
        "address": None,
        "rows": [
            ("row", "Northwind Billing | Your invoice for November"),
            ("row", "Tom Becker | Notes from the planning meeting"),
            ("row", "Aisha Khan | Design review moved to Thursday"),
            ("row", "Travel Desk | Booking confirmed for Berlin"),
            ("p", "Hello team, the invoice for November is attached."),
        ],
    },
]

THEMES = {
    "light": {"desk": "#5b7fa6", "bar": "#f2f2f2", "barText": "#111", "win": "#ffffff",
              "title": "#e8e8e8", "titleText": "#222", "text": "#1d1d1f", "muted": "#555",
              "line": "#dddddd", "field": "#f4f4f4"},
    "dark": {"desk": "#1f2a38", "bar": "#262626", "barText": "#f0f0f0", "win": "#1e1e1e",
             "title": "#323232", "titleText": "#e6e6e6", "text": "#e4e4e4", "muted": "#a8a8a8",
             "line": "#3a3a3a", "field": "#2b2b2b"},
}


def row_html(style, text):
    t = html.escape(text)
    if style == "h1":
        return f'<div class="h1">{t}</div>'
    if style == "h2":
        return f'<div class="h2">{t}</div>'
    if style == "mono":
        return f'<div class="mono">{t}</div>'
    if style in ("row", "chat"):
        left, right = (html.escape(part) for part in text.split(" | "))
        return f'<div class="{style}"><span class="l">{left}</span><span class="r">{right}</span></div>'
    return f'<div class="p">{t}</div>'


def expected_lines(scene):
    lines = [scene["app"]] + scene["menus"] + [CLOCK, scene["title"]]
    if scene["address"]:
        lines.append(scene["address"])
    for style, text in scene["rows"]:
        lines.extend(part for part in text.split(" | "))
    return lines


def page(scene, theme):
    c = THEMES[theme]
    menus = "".join(f"<span>{html.escape(m)}</span>" for m in scene["menus"])
    address = ""
    if scene["address"]:
        address = f'<div class="address">{html.escape(scene["address"])}</div>'
    rows = "\n".join(row_html(style, text) for style, text in scene["rows"])
    return f"""<!doctype html>
<html><head><meta charset="utf-8"><style>
html, body {{ margin: 0; width: 1440px; height: 900px; overflow: hidden; background: {c['desk']};
  font-family: 'DejaVu Sans', sans-serif; }}
.bar {{ position: absolute; left: 0; top: 0; width: 1440px; height: 26px; background: {c['bar']};
  color: {c['barText']}; font-size: 14px; line-height: 26px; }}
.bar span {{ margin-left: 22px; }}
.bar .app {{ font-weight: bold; margin-left: 18px; }}
.bar .clock {{ position: absolute; right: 18px; top: 0; }}
.win {{ position: absolute; left: 110px; top: 46px; width: 1220px; height: 800px;
  background: {c['win']}; border-radius: 10px; overflow: hidden;
  box-shadow: 0 12px 40px rgba(0,0,0,0.45); }}
.titlebar {{ height: 34px; background: {c['title']}; color: {c['titleText']}; font-size: 14px;
  line-height: 34px; text-align: center; position: relative; }}
.lights {{ position: absolute; left: 14px; top: 11px; }}
.lights i {{ display: inline-block; width: 12px; height: 12px; border-radius: 6px;
  margin-right: 8px; }}
.address {{ margin: 10px 24px; padding: 6px 14px; background: {c['field']};
  border-radius: 8px; color: {c['muted']}; font-size: 14px; }}
.content {{ padding: 18px 40px; color: {c['text']}; }}
.h1 {{ font-size: 28px; font-weight: bold; margin: 8px 0 16px; }}
.h2 {{ font-size: 20px; font-weight: bold; margin: 18px 0 10px; }}
.p {{ font-size: 15px; margin: 10px 0; }}
.mono {{ font-family: 'DejaVu Sans Mono', monospace; font-size: 14px; white-space: pre;
  margin: 4px 0; }}
.row, .chat {{ font-size: 15px; padding: 10px 0; border-bottom: 1px solid {c['line']}; }}
.row .l {{ display: inline-block; width: 260px; font-weight: bold; }}
.chat .l {{ display: block; font-weight: bold; font-size: 14px; color: {c['muted']}; }}
.chat .r {{ display: block; margin-top: 4px; }}
</style></head><body>
<div class="bar"><span class="app">{html.escape(scene['app'])}</span>{menus}<span class="clock">{CLOCK}</span></div>
<div class="win">
<div class="titlebar"><div class="lights"><i style="background:#ff5f57"></i><i style="background:#febc2e"></i><i style="background:#28c840"></i></div>{html.escape(scene['title'])}</div>
{address}
<div class="content">
{rows}
</div></div>
</body></html>
"""


def x11_entries():
    """The captures of capture-x11.sh: real programs under twm, without a menu bar."""
    here = HERE / "x11"
    release = [l for l in (here / "release-notes.txt").read_text().splitlines() if l]
    meeting = [l for l in (here / "meeting-notes.txt").read_text().splitlines() if l]
    path = "/tmp/qv-corpus/meeting-notes.txt"
    return [
        {"image": "x11-xterm-light.png", "title": "release notes", "kind": "terminal",
         "lines": ["release notes"] + release},
        {"image": "x11-xterm-dark.png", "title": "server monitor", "kind": "terminal",
         "lines": ["server monitor"] + meeting},
        {"image": "x11-xedit.png", "title": "xedit", "kind": "editor",
         "lines": ["xedit", "Quit Save Load " + path, "Use Control-S and Control-R to Search.",
                   'No tags file found. Run "ctags -R" to build a tags file.',
                   path + " Read - Write L1"] + meeting},
        {"image": "x11-xmessage.png", "title": "Backup finished", "kind": "dialog",
         "lines": ["Backup finished",
                   "Backup finished: 1,204 files copied to the archive disk.", "okay"]},
    ]


def main():
    pages = HERE / "pages"
    pages.mkdir(exist_ok=True)
    corpus = []
    for scene in SCENES:
        for theme in THEMES:
            name = f"{scene['id']}-{theme}"
            (pages / f"{name}.html").write_text(page(scene, theme), encoding="utf-8")
            for scale in ("1x", "2x"):
                corpus.append({
                    "image": f"{name}-{scale}.png",
                    "group": f"{theme}-{scale}",
                    "app": scene["app"],
                    "title": scene["title"],
                    "website": scene["website"],
                    "kind": scene["kind"],
                    "lines": expected_lines(scene),
                })
    for entry in x11_entries():
        corpus.append({"image": entry["image"], "group": "x11", "app": None,
                       "title": entry["title"], "website": None, "kind": entry["kind"],
                       "lines": entry["lines"]})
    (HERE / "corpus.json").write_text(json.dumps(corpus, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
