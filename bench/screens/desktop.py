"""The pieces of a macOS-like desktop as HTML: wallpaper, menu bar, dock, windows with their
title row, toolbars, browser tab strips and sidebars. Every piece of visible text is one element
marked `data-t`; the page's own script (TRUTH_SCRIPT) measures those elements once the fonts
are in and leaves their boxes in a hidden <pre id="truth"> for `chromium --dump-dom` to print.
Icons are inline SVG or CSS shapes: pictures, never text."""

import html

UI = "'Inter', 'DejaVu Sans', sans-serif"
MONO = "'DejaVu Sans Mono', 'Liberation Mono', monospace"
SERIF = "'Liberation Serif', 'DejaVu Serif', serif"

THEMES = {
    "light": {
        "wall": "linear-gradient(160deg, #3a6fb0 0%, #7fa7d6 45%, #e7b7a1 100%)",
        "bar": "rgba(236,236,240,0.86)", "barText": "#111", "win": "#ffffff",
        "title": "#ececec", "titleText": "#3c3c3c", "text": "#1d1d1f", "muted": "#6e6e73",
        "line": "#e2e2e2", "field": "#f2f2f4", "side": "#eef0f3", "sel": "#d6e4fb",
        "accent": "#0a66d8", "toolbar": "#f6f6f6", "tab": "#dfe1e5", "tabOn": "#ffffff",
        "dock": "rgba(240,240,245,0.55)", "shadow": "0 22px 60px rgba(0,0,0,0.40)",
        "code": "#fbfbfb", "kw": "#a626a4", "str": "#50a14f", "com": "#a0a1a7",
    },
    "dark": {
        "wall": "linear-gradient(160deg, #141b2d 0%, #263a5c 50%, #4c2f4f 100%)",
        "bar": "rgba(30,30,34,0.82)", "barText": "#f2f2f2", "win": "#1e1e1e",
        "title": "#2c2c2e", "titleText": "#d8d8d8", "text": "#e6e6e6", "muted": "#9a9aa0",
        "line": "#38383a", "field": "#2a2a2d", "side": "#252528", "sel": "#2f4a73",
        "accent": "#4c9bff", "toolbar": "#2a2a2c", "tab": "#202124", "tabOn": "#35363a",
        "dock": "rgba(60,60,66,0.55)", "shadow": "0 22px 60px rgba(0,0,0,0.65)",
        "code": "#1f1f23", "kw": "#c678dd", "str": "#98c379", "com": "#7f848e",
    },
}

CLOCKS = ["Tue 16 Dec  9:41", "Wed 17 Dec  14:05", "Mon 15 Dec  08:12", "Fri 12 Dec  17:30",
          "Thu 11 Dec  11:58", "Sat 13 Dec  21:47"]


def esc(text):
    return html.escape(text, quote=True)


def t(text, cls="", style="", tag="span"):
    """One line of visible text."""
    c = f' class="{cls}"' if cls else ""
    s = f' style="{style}"' if style else ""
    return f"<{tag}{c}{s} data-t>{esc(text)}</{tag}>"


# --- icons: simple geometric drawings -------------------------------------------------------

def svg(body, size=16, view=16, colour="currentColor", extra=""):
    return (f'<svg class="ic" width="{size}" height="{size}" viewBox="0 0 {view} {view}" '
            f'fill="{colour}" stroke="none" {extra}>{body}</svg>')


def apple_logo():
    # A round fruit with a bite out of its right side and a leaf on top.
    return ('<svg class="ic" width="14" height="16" viewBox="0 0 14 16">'
            '<path fill="currentColor" d="M7 4.2c1.6-1 3.6-.9 4.8.6-1.5 1-1.7 3.4.1 4.4-.6 2-1.9 '
            '4.6-3.3 4.6-.9 0-1.1-.5-1.9-.5s-1.1.5-1.9.5C3.2 13.8 1.2 10.6 1.2 7.8 1.2 4.4 4.3 '
            '3.3 7 4.2z"/><path fill="currentColor" d="M7.3 3.6c0-1.5 1.1-2.8 2.6-3-.1 1.6-1.1 '
            '2.8-2.6 3z"/></svg>')


def icon(name, size=16):
    shapes = {
        "wifi": '<path d="M8 13.5l2-2.2a2.8 2.8 0 0 0-4 0z"/><path d="M3.6 9.4a6.2 6.2 0 0 1 8.8 '
                '0l-1.2 1.3a4.5 4.5 0 0 0-6.4 0z"/><path d="M1.2 6.8a9.6 9.6 0 0 1 13.6 0l-1.2 '
                '1.3a7.9 7.9 0 0 0-11.2 0z"/>',
        "battery": '<rect x="0.5" y="4.5" width="13" height="7" rx="2" fill="none" '
                   'stroke="currentColor"/><rect x="2" y="6" width="8.5" height="4" rx="1"/>'
                   '<rect x="14.2" y="6.5" width="1.3" height="3" rx="0.6"/>',
        "search": '<circle cx="6.5" cy="6.5" r="4.6" fill="none" stroke="currentColor" '
                  'stroke-width="1.7"/><path d="M10 10l4.5 4.5" stroke="currentColor" '
                  'stroke-width="1.9" stroke-linecap="round"/>',
        "toggles": '<rect x="1" y="3" width="14" height="4" rx="2" fill="none" '
                   'stroke="currentColor"/><circle cx="12.5" cy="5" r="1.4"/><rect x="1" y="9" '
                   'width="14" height="4" rx="2" fill="none" stroke="currentColor"/>'
                   '<circle cx="3.5" cy="11" r="1.4"/>',
        "back": '<path d="M10.5 2.5L5 8l5.5 5.5" fill="none" stroke="currentColor" '
                'stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>',
        "fwd": '<path d="M5.5 2.5L11 8l-5.5 5.5" fill="none" stroke="currentColor" '
               'stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>',
        "reload": '<path d="M13 8a5 5 0 1 1-1.5-3.6" fill="none" stroke="currentColor" '
                  'stroke-width="1.6"/><path d="M12.8 1.5v3.6H9.2z"/>',
        "plus": '<path d="M8 2v12M2 8h12" stroke="currentColor" stroke-width="1.7" '
                'stroke-linecap="round"/>',
        "share": '<path d="M4 7v7h8V7" fill="none" stroke="currentColor" stroke-width="1.4"/>'
                 '<path d="M8 1.5v8.5M5 4.5l3-3 3 3" fill="none" stroke="currentColor" '
                 'stroke-width="1.4" stroke-linecap="round"/>',
        "sidebar": '<rect x="1" y="2.5" width="14" height="11" rx="2" fill="none" '
                   'stroke="currentColor" stroke-width="1.3"/><path d="M6 2.5v11" '
                   'stroke="currentColor" stroke-width="1.3"/>',
        "folder": '<path d="M1 4.2c0-.9.6-1.5 1.5-1.5h3.6l1.5 1.6h5.9c.9 0 1.5.6 1.5 1.5v6.6c0 '
                  '.9-.6 1.5-1.5 1.5h-11C1.6 13.9 1 13.3 1 12.4z"/>',
        "doc": '<path d="M3 1.5h6.5L13 5v9.5H3z" fill="none" stroke="currentColor" '
               'stroke-width="1.3"/><path d="M9.5 1.5V5H13" fill="none" stroke="currentColor" '
               'stroke-width="1.3"/>',
        "star": '<path d="M8 1.3l2 4.3 4.6.5-3.4 3.2.9 4.6L8 11.6l-4.1 2.3.9-4.6L1.4 6.1l4.6-.5z"/>',
        "gear": '<circle cx="8" cy="8" r="2.4" fill="none" stroke="currentColor" '
                'stroke-width="1.5"/><circle cx="8" cy="8" r="5.6" fill="none" '
                'stroke="currentColor" stroke-width="2.2" stroke-dasharray="2.2 1.6"/>',
        "clock": '<circle cx="8" cy="8" r="6.5" fill="none" stroke="currentColor" '
                 'stroke-width="1.4"/><path d="M8 4v4.3l2.8 1.7" fill="none" '
                 'stroke="currentColor" stroke-width="1.4"/>',
        "trash": '<path d="M3 4.5h10M6 4.5V2.8h4v1.7M4.2 4.5l.8 9.5h6l.8-9.5" fill="none" '
                 'stroke="currentColor" stroke-width="1.3"/>',
        "mail": '<rect x="1.2" y="3" width="13.6" height="10" rx="1.5" fill="none" '
                'stroke="currentColor" stroke-width="1.3"/><path d="M1.5 3.8L8 9l6.5-5.2" '
                'fill="none" stroke="currentColor" stroke-width="1.3"/>',
        "pencil": '<path d="M2 14l1-4 8-8 3 3-8 8z" fill="none" stroke="currentColor" '
                  'stroke-width="1.3"/>',
        "play": '<path d="M4 2.2v11.6L13.5 8z"/>',
        "pause": '<rect x="3.5" y="2.5" width="3" height="11" rx="0.8"/><rect x="9.5" y="2.5" '
                 'width="3" height="11" rx="0.8"/>',
        "prev": '<path d="M8 3v10L2 8zM14 3v10L8 8z"/>',
        "next": '<path d="M2 3v10l6-5zM8 3v10l6-5z"/>',
        "list": '<path d="M5 4h9M5 8h9M5 12h9" stroke="currentColor" stroke-width="1.5"/>'
                '<circle cx="2" cy="4" r="1"/><circle cx="2" cy="8" r="1"/><circle cx="2" '
                'cy="12" r="1"/>',
        "grid": '<rect x="1.5" y="1.5" width="5" height="5" rx="1"/><rect x="9.5" y="1.5" '
                'width="5" height="5" rx="1"/><rect x="1.5" y="9.5" width="5" height="5" rx="1"/>'
                '<rect x="9.5" y="9.5" width="5" height="5" rx="1"/>',
        "bell": '<path d="M8 1.8c2.6 0 4.2 2 4.2 4.6v3.2l1.5 2H2.3l1.5-2V6.4C3.8 3.8 5.4 1.8 8 '
                '1.8z"/><circle cx="8" cy="13.6" r="1.5"/>',
        "lock": '<rect x="3" y="7" width="10" height="7.5" rx="1.5"/><path d="M5 7V5a3 3 0 0 1 '
                '6 0v2" fill="none" stroke="currentColor" stroke-width="1.5"/>',
        "menu": '<path d="M2 4h12M2 8h12M2 12h12" stroke="currentColor" stroke-width="1.6"/>',
        "heart": '<path d="M8 14s-6-3.7-6-8a3.2 3.2 0 0 1 6-1.6A3.2 3.2 0 0 1 14 6c0 4.3-6 8-6 '
                 '8z"/>',
        "mic": '<rect x="5.5" y="1.5" width="5" height="8" rx="2.5"/><path d="M3.5 7.5a4.5 4.5 '
               '0 0 0 9 0M8 12v2.5" fill="none" stroke="currentColor" stroke-width="1.3"/>',
        "cart": '<path d="M1 2h2.2l1.6 8h8l1.6-6H4" fill="none" stroke="currentColor" '
                'stroke-width="1.4"/><circle cx="6" cy="13" r="1.3"/><circle cx="12" cy="13" '
                'r="1.3"/>',
        "bookmark": '<path d="M4 1.5h8v13L8 11.5 4 14.5z"/>',
        "chevron": '<path d="M4 6l4 4 4-4" fill="none" stroke="currentColor" stroke-width="1.6"/>',
        "terminal": '<rect x="1" y="2" width="14" height="12" rx="2"/><path d="M4 6l2.5 2L4 10" '
                    'fill="none" stroke="#9f9" stroke-width="1.4"/>',
        "photo": '<rect x="1" y="2.5" width="14" height="11" rx="1.5" fill="none" '
                 'stroke="currentColor" stroke-width="1.3"/><path d="M2 12l4-4 3 3 2-2 3 3z"/>'
                 '<circle cx="11" cy="5.5" r="1.3"/>',
    }
    return svg(shapes[name], size=size)


def avatar(colour, size=28):
    """A round portrait: head and shoulders on a coloured disc."""
    return (f'<svg class="av" width="{size}" height="{size}" viewBox="0 0 28 28">'
            f'<circle cx="14" cy="14" r="14" fill="{colour}"/>'
            '<circle cx="14" cy="11" r="5" fill="rgba(255,255,255,0.85)"/>'
            '<path d="M5 25c1.5-5 5-7 9-7s7.5 2 9 7" fill="rgba(255,255,255,0.85)"/></svg>')


def favicon(kind):
    """Small site pictures for browser tabs, drawn from shapes only."""
    pics = {
        "github": '<circle cx="8" cy="8" r="7.5" fill="#1b1f23"/><circle cx="8" cy="9" r="3.2" '
                  'fill="#fff"/><path d="M5 6.5L5.3 3.8 7 5.6zM11 6.5l-.3-2.7L9 5.6z" '
                  'fill="#fff"/>',
        "youtube": '<rect x="0.5" y="3" width="15" height="10.5" rx="3" fill="#ff0000"/>'
                   '<path d="M6.4 5.6v5.3L10.8 8.2z" fill="#fff"/>',
        "wiki": '<circle cx="8" cy="8" r="7" fill="#fff" stroke="#555"/><path d="M1 8h14M8 1c-3 '
                '3-3 11 0 14M8 1c3 3 3 11 0 14" fill="none" stroke="#555" stroke-width="0.9"/>',
        "gmail": '<rect x="0.5" y="2.5" width="15" height="11" rx="1.5" fill="#fff" '
                 'stroke="#c5221f"/><path d="M1 3.5l7 5.5 7-5.5" fill="none" stroke="#c5221f" '
                 'stroke-width="1.6"/>',
        "so": '<path d="M2.5 10v4h10v-4" fill="none" stroke="#bcbbbb" stroke-width="1.4"/><path '
              'd="M4.5 11.5h6M4.7 9.3l6 .9M5.4 6.8l5.7 2.2M6.8 4.4l5 3.4M9 2.1l3.6 4.6" '
              'stroke="#f48024" stroke-width="1.4"/>',
        "amazon": '<rect x="0.5" y="0.5" width="15" height="15" rx="3" fill="#232f3e"/><path '
                  'd="M3.5 11c3 1.8 6.5 1.8 9 0" fill="none" stroke="#ff9900" '
                  'stroke-width="1.5"/>',
        "docs": '<path d="M3 0.5h7l3.5 3.5v11.5H3z" fill="#4285f4"/><path d="M5 7h6M5 9.5h6M5 '
                '12h4" stroke="#fff" stroke-width="1.1"/>',
        "sheets": '<path d="M3 0.5h7l3.5 3.5v11.5H3z" fill="#0f9d58"/><rect x="5" y="6.5" '
                  'width="6" height="6" fill="none" stroke="#fff" stroke-width="1"/><path '
                  'd="M5 9.5h6M8 6.5v6" stroke="#fff" stroke-width="1"/>',
        "reddit": '<circle cx="8" cy="8" r="7.5" fill="#ff4500"/><ellipse cx="8" cy="9.5" '
                  'rx="4.5" ry="3" fill="#fff"/>',
        "news": '<rect x="0.5" y="0.5" width="15" height="15" rx="2" fill="#222"/><path d="M4 '
                '4h8M4 7h8M4 10h5" stroke="#fff" stroke-width="1.3"/>',
        "outlook": '<rect x="0.5" y="1.5" width="15" height="13" rx="2" fill="#0f6cbd"/><rect '
                   'x="3" y="5" width="10" height="7" fill="#fff"/><path d="M3 5l5 4 5-4" '
                   'fill="none" stroke="#0f6cbd" stroke-width="1.2"/>',
        "profile": '<rect x="0.5" y="0.5" width="15" height="15" rx="3" fill="#0a66c2"/><rect '
                   'x="3.5" y="6.5" width="2" height="6" fill="#fff"/><circle cx="4.5" cy="4.2" '
                   'r="1.2" fill="#fff"/><path d="M7.5 12.5v-6h2v1.2c1.2-1.8 4-1.5 4 1v3.8h-2v-3.4'
                   'c0-1.2-2-1.2-2 0v3.4z" fill="#fff"/>',
        "notes": '<rect x="1" y="1" width="14" height="14" rx="2" fill="#fff" stroke="#111" '
                 'stroke-width="1.4"/><path d="M5 4.5v7M5 4.5l6 7M11 4.5v7" fill="none" '
                 'stroke="#111" stroke-width="1.4"/>',
        "chat": '<circle cx="8" cy="8" r="7.2" fill="#25d366"/><path d="M4.5 8a3.5 3.5 0 1 1 '
                '1.2 2.6L4 11.5l.7-1.6A3.5 3.5 0 0 1 4.5 8z" fill="#fff"/>',
        "bank": '<rect x="0.5" y="0.5" width="15" height="15" rx="3" fill="#ec7000"/><path '
                'd="M3 6.5L8 3.5l5 3zM4 7.5h1.6v4H4zM7.2 7.5h1.6v4H7.2zM10.4 7.5H12v4h-1.6zM3 '
                '12.2h10v1.3H3z" fill="#fff"/>',
        "travel": '<rect x="0.5" y="0.5" width="15" height="15" rx="3" fill="#003b95"/><path '
                  'd="M3 11.5V5h1.6v3.6h8.4v2.9h-1.5v-1.4h-7v1.4z M6 6.2h6.2c.6 0 .8.4.8.9v.9H6z" '
                  'fill="#fff"/>',
        "blank": '<circle cx="8" cy="8" r="6.5" fill="none" stroke="#888" stroke-width="1.2"/>'
                 '<path d="M1.5 8h13M8 1.5c-2.4 2.5-2.4 10.5 0 13M8 1.5c2.4 2.5 2.4 10.5 0 13" '
                 'fill="none" stroke="#888" stroke-width="0.9"/>',
    }
    return f'<svg class="fav" width="16" height="16" viewBox="0 0 16 16">{pics[kind]}</svg>'


def app_tile(colour, glyph):
    """A dock or launcher picture: a rounded square with a white drawing."""
    return (f'<div class="tile" style="background:{colour}">'
            f'{icon(glyph, 26)}</div>')


# --- the desktop ------------------------------------------------------------------------------

def menu_bar(app, menus, clock, extras=()):
    items = "".join(t(m, "mi") for m in menus)
    status = "".join(f'<span class="st">{icon(name)}</span>' for name in
                     ("battery", "wifi", "search", "toggles"))
    extra = "".join(t(e, "mi") for e in extras)
    return (f'<div class="menubar"><span class="logo">{apple_logo()}</span>'
            f'{t(app, "mi app")}{items}<div class="right">{extra}{status}'
            f'{t(clock, "mi clock")}</div></div>')


DOCK = [("#1e88e5", "folder"), ("#34a853", "mail"), ("#fbbc05", "star"), ("#ea4335", "play"),
        ("#7e57c2", "photo"), ("#26a69a", "clock"), ("#455a64", "terminal"),
        ("#8d6e63", "doc"), ("#607d8b", "gear"), ("#9e9e9e", "trash")]


def dock():
    return '<div class="dock">' + "".join(app_tile(c, g) for c, g in DOCK) + "</div>"


def lights(dim=False):
    cols = ("#ff5f57", "#febc2e", "#28c840") if not dim else ("#d0d0d0",) * 3
    return '<span class="lights">' + "".join(
        f'<i style="background:{c}"></i>' for c in cols) + "</span>"


def window(x, y, w, h, body, title=None, z=1, toolbar="", title_cls="", extra_style=""):
    """A window with the three buttons at the left of its title row and the title centred on
    the same row. With `title` None the body starts at the top (the body draws its own row)."""
    head = ""
    if title is not None:
        head = (f'<div class="titlerow {title_cls}">{lights()}'
                f'{t(title, "wtitle") if title else ""}{toolbar}</div>')
    return (f'<div class="win" data-win style="left:{x}px;top:{y}px;width:{w}px;height:{h}px;'
            f'z-index:{z};{extra_style}">{head}{body}</div>')


def page(theme, scene_html, with_dock=False, wall=None):
    c = THEMES[theme]
    css = CSS
    for key, value in c.items():
        css = css.replace("{" + key + "}", value)
    css = css.replace("{UI}", UI).replace("{MONO}", MONO).replace("{SERIF}", SERIF)
    if wall:
        css = css.replace(c["wall"], wall)
    return ("<!doctype html>\n<html><head><meta charset=\"utf-8\"><style>" + css +
            "</style></head><body class=\"" + theme + "\">" + scene_html +
            (dock() if with_dock else "") + TRUTH_SCRIPT + "</body></html>\n")


CSS = """
html, body { margin: 0; width: 1440px; height: 900px; overflow: hidden; }
body { background: {wall}; font-family: {UI}; color: {text}; position: relative;
  -webkit-font-smoothing: antialiased; }
* { box-sizing: border-box; }
[data-t] { white-space: pre; }
.ic { display: inline-block; vertical-align: middle; }
.menubar { position: absolute; left: 0; top: 0; width: 1440px; height: 24px; background: {bar};
  color: {barText}; font-size: 13px; line-height: 24px; z-index: 50; display: flex;
  align-items: center; backdrop-filter: blur(20px); }
.menubar .logo { margin: 0 8px 0 16px; display: inline-flex; }
.menubar .mi { margin: 0 9px; }
.menubar .app { font-weight: 700; margin-left: 10px; }
.menubar .right { margin-left: auto; display: flex; align-items: center; margin-right: 12px; }
.menubar .st { margin: 0 8px; display: inline-flex; }
.menubar .clock { margin-left: 10px; margin-right: 0; }
.dock { position: absolute; left: 50%; transform: translateX(-50%); bottom: 6px; height: 62px;
  padding: 6px 10px; border-radius: 18px; background: {dock}; display: flex; gap: 8px;
  z-index: 40; border: 1px solid rgba(255,255,255,0.25); }
.tile { width: 50px; height: 50px; border-radius: 12px; display: flex; align-items: center;
  justify-content: center; color: #fff; box-shadow: 0 1px 3px rgba(0,0,0,0.3); }
.win { position: absolute; background: {win}; border-radius: 10px; overflow: hidden;
  box-shadow: {shadow}; border: 1px solid rgba(128,128,128,0.35); display: flex;
  flex-direction: column; }
.titlerow { height: 28px; flex: none; background: {title}; color: {titleText}; font-size: 13px;
  font-weight: 600; display: flex; align-items: center; justify-content: center;
  position: relative; border-bottom: 1px solid {line}; }
.titlerow.tall { height: 52px; justify-content: flex-start; padding-left: 86px;
  font-size: 15px; font-weight: 700; }
.lights { position: absolute; left: 12px; top: 50%; transform: translateY(-50%);
  display: flex; gap: 8px; }
.lights i { width: 12px; height: 12px; border-radius: 6px; display: block;
  box-shadow: inset 0 0 0 0.5px rgba(0,0,0,0.2); }
.tools { position: absolute; right: 12px; top: 50%; transform: translateY(-50%);
  display: flex; gap: 16px; color: {muted}; align-items: center; }
.tools.left { left: 86px; right: auto; }
.toolbar { height: 38px; flex: none; background: {toolbar}; border-bottom: 1px solid {line};
  display: flex; align-items: center; padding: 0 12px; gap: 14px; color: {muted};
  font-size: 13px; }
.field { background: {field}; border-radius: 7px; padding: 4px 10px; color: {muted};
  display: inline-flex; align-items: center; gap: 6px; font-size: 13px; }
.btn { border-radius: 6px; padding: 3px 10px; background: {field}; color: {text};
  font-size: 13px; border: 1px solid {line}; }
.btn.primary { background: {accent}; color: #fff; border-color: {accent}; }
.body { flex: 1; display: flex; min-height: 0; position: relative; }
.side { width: 220px; flex: none; background: {side}; padding: 10px 8px; font-size: 13px;
  border-right: 1px solid {line}; }
.side .sec { color: {muted}; font-size: 11px; font-weight: 600; margin: 12px 8px 4px; }
.side .it { display: flex; align-items: center; gap: 8px; padding: 5px 8px; border-radius: 6px; }
.side .it.on { background: {sel}; }
.side .it .ic { color: {accent}; }
.badge { margin-left: auto; background: #e5484d; color: #fff; font-size: 11px;
  font-weight: 700; border-radius: 9px; padding: 0 6px; line-height: 17px; }
.badge.grey { background: {line}; color: {text}; }
.main { flex: 1; min-width: 0; position: relative; overflow: hidden; }
.muted { color: {muted}; }
.mono { font-family: {MONO}; }
.serif { font-family: {SERIF}; }
.row { display: flex; align-items: center; gap: 12px; border-bottom: 1px solid {line};
  padding: 8px 16px; font-size: 13px; }
.tabs { height: 40px; flex: none; background: {tab}; display: flex; align-items: flex-end;
  padding-left: 84px; gap: 2px; position: relative; }
.tab { height: 32px; width: 240px; border-radius: 8px 8px 0 0; display: flex;
  align-items: center; gap: 8px; padding: 0 12px; font-size: 12px; color: {muted};
  overflow: hidden; }
.tab.on { background: {tabOn}; color: {text}; }
.tab .x { margin-left: auto; opacity: 0.6; font-size: 11px; }
.addr { height: 40px; flex: none; background: {tabOn}; display: flex; align-items: center;
  gap: 14px; padding: 0 12px; color: {muted}; border-bottom: 1px solid {line}; }
.url { flex: 1; background: {field}; border-radius: 16px; height: 28px; display: flex;
  align-items: center; gap: 8px; padding: 0 14px; font-size: 13px; color: {text}; }
.web { flex: 1; position: relative; overflow: hidden; background: #fff; color: #1f2328; }
.dark .web.darkweb { background: #0f0f0f; color: #f1f1f1; }
.av { flex: none; }
.fav { flex: none; }
.bubble { max-width: 560px; padding: 7px 12px; border-radius: 16px; font-size: 14px;
  margin: 4px 0; }
.grid { border-collapse: collapse; font-size: 12px; }
.grid td, .grid th { border: 1px solid {line}; padding: 3px 8px; height: 22px; }
.grid th { background: {field}; color: {muted}; font-weight: 500; }
.sheet { position: absolute; border-radius: 12px; background: {win}; box-shadow: {shadow};
  border: 1px solid rgba(128,128,128,0.4); z-index: 30; }
"""

# Measures every text line once the fonts are loaded: the box of its text (a range over its
# contents, in CSS pixels), and whether a window stacked above covers it or an ancestor clips
# it. A line that wraps is reported, so that the page can be fixed.
TRUTH_SCRIPT = """<script>
function measure() {
  const wins = [...document.querySelectorAll('[data-win]')].map(w => ({el: w,
    z: parseInt(getComputedStyle(w).zIndex) || 0, r: w.getBoundingClientRect()}));
  const out = [];
  for (const e of document.querySelectorAll('[data-t]')) {
    const range = document.createRange();
    range.selectNodeContents(e);
    const rects = [...range.getClientRects()].filter(r => r.width > 0 && r.height > 0);
    if (rects.length === 0) continue;
    const b = range.getBoundingClientRect();
    const tops = new Set(rects.map(r => Math.round(r.top)));
    let state = tops.size > 1 ? 'wrapped' : 'ok';
    for (let a = e.parentElement; a; a = a.parentElement) {
      const cs = getComputedStyle(a);
      if (cs.overflow !== 'visible' || cs.overflowX !== 'visible') {
        const r = a.getBoundingClientRect();
        const inside = b.top >= r.top - 0.5 && b.bottom <= r.bottom + 0.5 && b.left >= r.left - 0.5;
        if (inside && b.right > r.right + 0.5 && b.left < r.right - 20 && e.firstChild &&
            e.firstChild.nodeType === 3 && e.childNodes.length === 1) {
          // Cut at the right like a tab title: keep the characters shown whole, then the word
          // they end in only if it is whole.
          const node = e.firstChild;
          let n = node.length;
          const sub = document.createRange();
          while (n > 0) {
            sub.setStart(node, 0); sub.setEnd(node, n);
            if (sub.getBoundingClientRect().right <= r.right - 4) break;
            n--;
          }
          const shown = node.data.slice(0, n).trimEnd();
          sub.setStart(node, 0); sub.setEnd(node, shown.length);
          const sb = sub.getBoundingClientRect();
          if (shown.length > 0) {
            out.push({text: shown, x: sb.left, y: sb.top, w: sb.width, h: sb.height, state: 'cut'});
          }
          state = 'done';
          break;
        }
        if (b.left < r.left - 0.5 || b.right > r.right + 0.5 || b.top < r.top - 0.5 ||
            b.bottom > r.bottom + 0.5) {
          const inter = b.right > r.left && b.left < r.right && b.bottom > r.top && b.top < r.bottom;
          state = inter ? 'clipped' : 'hidden';
          break;
        }
      }
    }
    const own = e.closest('[data-win]');
    const ownZ = own ? (parseInt(getComputedStyle(own).zIndex) || 0) : 100;
    for (const w of wins) {
      if (w.el === own || w.z <= ownZ) continue;
      const r = w.r;
      if (b.right > r.left && b.left < r.right && b.bottom > r.top && b.top < r.bottom) {
        state = (b.left >= r.left && b.right <= r.right && b.top >= r.top && b.bottom <= r.bottom)
          ? 'hidden' : 'clipped';
      }
    }
    if (b.right <= 0 || b.bottom <= 0 || b.left >= 1440 || b.top >= 900) state = 'hidden';
    else if (b.left < 0 || b.top < 0 || b.right > 1440 || b.bottom > 900) state = 'clipped';
    if (state === 'done') continue;
    out.push({text: e.textContent, x: b.left, y: b.top, w: b.width, h: b.height, state: state});
  }
  const pre = document.createElement('pre');
  pre.id = 'truth';
  pre.style.display = 'none';
  pre.textContent = JSON.stringify({dpr: window.devicePixelRatio, lines: out});
  document.body.appendChild(pre);
}
window.addEventListener('load', () => document.fonts.ready.then(measure));
</script>"""
