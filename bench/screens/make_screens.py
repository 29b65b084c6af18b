#!/usr/bin/python3
"""Makes the rendered part of the screenshot corpus: writes every scene of scenes.py as an HTML
page (pages/), photographs it with headless Chromium (images/), and records what it shows in
truth.json, the boxes of its text lines measured by the page itself at the same device scale
factor as the photograph. Each scene is photographed in three of the four variants light/dark x
1x (1440 x 900) / 2x (2880 x 1800), the variant left out rotating from scene to scene; the X
captures (capture_x11.py) are merged in from x11/truth-x11.json when present.

    make_screens.py [--only ID,...] [--no-shots] [--merge] [--missing]

The ink boxes and the ideal names are added afterwards: `ink_boxes.py truth.json`, then
`screens_bench ideal truth.json` (built from this folder)."""

import argparse
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import desktop  # noqa: E402
import scenes  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
VARIANTS = [("light", 1), ("dark", 1), ("light", 2), ("dark", 2)]
CHROMIUM = ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
            "--no-first-run", "--disable-background-networking", "--disable-component-update",
            "--disable-sync", "--hide-scrollbars", "--window-size=1440,900"]
BROWSER_APPS = {"github": "Safari", "youtube": "Chrome", "wikipedia": "Firefox",
                "gmail": "Chrome", "stackoverflow": "Safari", "amazon": "Microsoft Edge",
                "gdocs": "Chrome", "gsheets": "Safari", "reddit": "Firefox"}


def variants_of(index):
    """Three of the four variants; which one is left out turns with the scene."""
    return [v for i, v in enumerate(VARIANTS) if i != index % 4]


def part_of(index):
    """Every third scene is held out, so that both parts hold browsers and native programs and
    all four variants; the held-out scenes share no text with the tuning ones."""
    return "heldout" if index % 3 == 2 else "tune"


def scene_page(index, scene_id, function, theme):
    clock = desktop.CLOCKS[index % len(desktop.CLOCKS)]
    answer = function(theme)
    with_dock = False
    if isinstance(answer, tuple):
        meta, body = answer[0], answer[1]
        with_dock = len(answer) > 2 and answer[2]
    else:
        app = BROWSER_APPS[scene_id]
        meta = {"app": app, "title": scenes.LAST_TAB[0]}
        body = desktop.menu_bar(app, scenes.BROWSER_MENUS[app], clock) + answer
    return meta, desktop.page(theme, body, with_dock)


def chromium(profile, scale, *args):
    shutil.rmtree(profile, ignore_errors=True)
    command = CHROMIUM + [f"--user-data-dir={profile}", f"--force-device-scale-factor={scale}",
                          *args]
    return subprocess.run(command, capture_output=True, text=True, timeout=120)


def measure(profile, page, scale):
    done = chromium(profile, scale, "--virtual-time-budget=3000", "--dump-dom",
                    page.as_uri())
    found = re.search(r'<pre id="truth"[^>]*>(.*?)</pre>', done.stdout, re.S)
    if not found:
        raise RuntimeError(f"{page.name}: no measurements in the page")
    import html as html_module
    return json.loads(html_module.unescape(found.group(1)))


def shoot(profile, scale, page, png):
    """Photographs the page. Now and then Chromium hands over a picture whose lower part was
    never painted (one flat colour across the screen): then it tries again."""
    from PIL import Image
    for _ in range(3):
        chromium(profile, scale, f"--screenshot={png}", page.as_uri())
        image = Image.open(png).convert("RGB")
        w, h = image.size
        bottom = image.crop((0, h - 40 * scale, w, h))
        if len(bottom.getcolors(maxcolors=1 << 16) or range(99)) > 2:
            return
        print(f"{png.name}: lower part unpainted, photographing again", file=sys.stderr)


def reading_order(lines):
    """Top to bottom by rows (lines whose vertical centres lie within half the smaller height
    of each other share a row), left to right within a row."""
    lines = sorted(lines, key=lambda l: (l["box"][1] + l["box"][3] / 2, l["box"][0]))
    rows = []
    for line in lines:
        centre = line["box"][1] + line["box"][3] / 2
        if rows:
            first = rows[-1][0]
            first_centre = first["box"][1] + first["box"][3] / 2
            if abs(centre - first_centre) <= min(first["box"][3], line["box"][3]) / 2:
                rows[-1].append(line)
                continue
        rows.append([line])
    return [l for row in rows for l in sorted(row, key=lambda l: l["box"][0])]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--only", default="")
    parser.add_argument("--no-shots", action="store_true")
    parser.add_argument("--merge", action="store_true",
                        help="render nothing: keep the scenes' truth, take in the X captures'")
    parser.add_argument("--missing", action="store_true",
                        help="photograph only the images not in images/, keeping truth.json")
    args = parser.parse_args()
    only = {""} if args.merge else set(filter(None, args.only.split(",")))
    pages = HERE / "pages"
    images = HERE / "images"
    pages.mkdir(exist_ok=True)
    images.mkdir(exist_ok=True)
    truth_file = HERE / "truth.json"
    old = {}
    if truth_file.exists():
        old = {e["image"]: e for e in json.loads(truth_file.read_text(encoding="utf-8"))}
    entries = []
    profile = pathlib.Path(tempfile.mkdtemp(prefix="qv-screens-"))
    try:
        for index, (scene_id, function, website, kind, *batch) in enumerate(scenes.SCENES):
            for theme, scale in variants_of(index):
                name = f"{scene_id}-{theme}-{scale}x"
                kept = old.get(name + ".png")
                if args.missing and kept:
                    if not (images / (name + ".png")).exists():
                        meta, text = scene_page(index, scene_id, function, theme)
                        page = pages / f"{name}.html"
                        page.write_text(text, encoding="utf-8")
                        shoot(profile, scale, page, images / (name + ".png"))
                        print(f"{name}: photographed", file=sys.stderr)
                    entries.append(kept)
                    continue
                if only and scene_id not in only:
                    if kept:
                        entries.append(kept)
                    continue
                meta, text = scene_page(index, scene_id, function, theme)
                page = pages / f"{name}.html"
                page.write_text(text, encoding="utf-8")
                measured = measure(profile, page, scale)
                lines = []
                for line in measured["lines"]:
                    if line["state"] == "hidden" or not line["text"].strip():
                        continue
                    if line["state"] not in ("ok", "cut"):
                        print(f"{name}: line {line['text']!r} is {line['state']}",
                              file=sys.stderr)
                        continue
                    box = [round(line[k] * scale, 1) for k in ("x", "y", "w", "h")]
                    lines.append({"text": line["text"], "box": box})
                if not args.no_shots:
                    shoot(profile, scale, page, images / (name + ".png"))
                entry = {
                    "image": name + ".png", "scene": scene_id, "group": f"{theme}-{scale}x",
                    "part": part_of(index), "width": 1440 * scale, "height": 900 * scale,
                    "app": meta["app"], "title": meta["title"], "website": website,
                    "kind": kind, "lines": reading_order(lines),
                }
                # Scenes added after the first batch say so, so that the batches can be
                # scored apart.
                if batch:
                    entry["batch"] = batch[0]
                entries.append(entry)
                print(f"{name}: {len(lines)} lines", file=sys.stderr)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    x11 = HERE / "x11" / "truth-x11.json"
    if args.missing:
        entries.extend(e for e in old.values() if e["group"] == "x11")
    elif x11.exists():
        entries.extend(json.loads(x11.read_text(encoding="utf-8")))
    truth_file.write_text(json.dumps(entries, indent=1, ensure_ascii=False) + "\n",
                          encoding="utf-8")


if __name__ == "__main__":
    main()
