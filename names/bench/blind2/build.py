#!/usr/bin/env python3
"""Build the second blind NER corpus from the hand-written sources in src/.

The source format and the tokenisation are the first blind set's (../blind/build.py, whose
functions this script uses):

Source format (one text per line, '#' lines and blank lines ignored):
  * entities are marked inline as [P:...] (person), [O:...] (org), [L:...] (place);
  * the character '¶' stands for a newline inside a text;
  * a line starting with '@csv ' is a CSV export: each line is split on commas,
    the commas are dropped, and every cell is tokenised on its own.

Tokenisation: split on whitespace. Outside a marked name, leading and trailing
punctuation is split off as separate tokens (a token made only of punctuation
stays whole; "'s" stays whole). Inside a marked name, only whitespace splits,
so "S.A." or "St." keep their dots.

Texts from the source files are merged round-robin (one from each file in
turn) into all.jsonl. The split goes by line order within each source file:
texts 0, 2, 4, ... of a file go to tune, texts 1, 3, 5, ... to heldout, so both
parts span every source file. Both parts keep the merged order.
"""
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
# First on the path, so that `build` is the first set's module, not this script.
sys.path.insert(0, str(HERE.parent / "blind"))
from build import check_unique, read_sources, round_robin  # noqa: E402


def main(here=HERE):
    # Texts 0, 2, 4, ... of each file go to the tuning part.
    groups = [[(k % 2 == 0, obj) for k, obj in enumerate(g)] for g in read_sources(here / "src")]
    merged = round_robin(groups)
    check_unique(obj["text"] for _, obj in merged)
    tune = [o for to_tune, o in merged if to_tune]
    held = [o for to_tune, o in merged if not to_tune]
    every = [o for _, o in merged]
    for name, rows in (("all", every), ("tune", tune), ("heldout", held)):
        with open(here / f"{name}.jsonl", "w", encoding="utf-8") as fh:
            for o in rows:
                fh.write(json.dumps(o, ensure_ascii=False) + "\n")
        print(f"{name}.jsonl: {len(rows)} texts")


if __name__ == "__main__":
    main()
