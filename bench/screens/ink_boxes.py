#!/usr/bin/python3
"""Adds to every text line of truth.json its ink box: the smallest box around the pixels of
the line's box that stand out from its ground.

A line's `box` is its layout box (the line box of the page, the character cell of a terminal),
a third taller than its letters. A recogniser draws its boxes around the ink, and the naming
rules compare heights against fixed shares of the image, so the ideal names are made from the
ink boxes (`screens_bench ideal` prefers `ink` to `box`). Needs every image in images/ (make
the missing ones first: `make_screens.py --missing`).

    ./ink_boxes.py truth.json && ../../build-bench/bin/screens_bench ideal truth.json
"""
import json
import pathlib
import sys

import numpy as np
from PIL import Image

# A pixel is ink when it differs from the ground by this share of the box's strongest
# contrast, and by at least kMinContrast grey levels: anti-aliased edges are ink, the faint
# fringe of a neighbour's shadow is not.
INK_SHARE = 0.4
MIN_CONTRAST = 24


def ink_box(grey, box):
    height, width = grey.shape
    left, top, w, h = box
    x0, y0 = max(0, int(np.floor(left))), max(0, int(np.floor(top)))
    x1, y1 = min(width, int(np.ceil(left + w))), min(height, int(np.ceil(top + h)))
    if x1 - x0 < 2 or y1 - y0 < 2:
        return None
    cell = grey[y0:y1, x0:x1]
    # The ground is the grey most common along the box's border.
    border = np.concatenate([cell[0], cell[-1], cell[:, 0], cell[:, -1]])
    values, counts = np.unique(border, return_counts=True)
    contrast = np.abs(cell - values[np.argmax(counts)])
    strongest = contrast.max()
    if strongest < MIN_CONTRAST:
        return None
    ink = contrast > max(MIN_CONTRAST, INK_SHARE * strongest)
    rows = np.flatnonzero(ink.any(axis=1))
    cols = np.flatnonzero(ink.any(axis=0))
    return [float(x0 + cols[0]), float(y0 + rows[0]),
            float(cols[-1] - cols[0] + 1), float(rows[-1] - rows[0] + 1)]


def main():
    path = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "truth.json")
    entries = json.loads(path.read_text())
    images = path.parent / "images"
    missing = [e["image"] for e in entries if not (images / e["image"]).exists()]
    if missing:
        sys.exit(f"{len(missing)} images are missing (make_screens.py --missing): {missing[0]} ...")
    kept = 0
    for entry in entries:
        grey = np.asarray(Image.open(images / entry["image"]).convert("L")).astype(int)
        for line in entry["lines"]:
            box = ink_box(grey, line["box"])
            # A line too faint to measure keeps its layout box.
            line["ink"] = box if box is not None else line["box"]
            kept += box is None
    path.write_text(json.dumps(entries, ensure_ascii=False, indent=1) + "\n")
    print(f"ink boxes for {sum(len(e['lines']) for e in entries)} lines; "
          f"{kept} too faint, left as laid out")


if __name__ == "__main__":
    main()
