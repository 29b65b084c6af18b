#!/usr/bin/env python3
"""Builds each part's train.jsonl from its hand-written sources (PART/src/*.txt).

The source format and the tokenisation are the first blind set's (../blind/build.py, whose
functions this script uses). A part's texts are merged round-robin, one from each of its source
files in turn, and all of them go to PART/train.jsonl: there is no split.

    python3 build.py            # every part
    python3 build.py c e        # some parts
"""
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
# First on the path, so that `build` is the first set's module, not this script.
sys.path.insert(0, str(HERE.parent / "blind"))
from build import check_unique, read_sources, round_robin  # noqa: E402


def build_part(part):
    merged = round_robin(read_sources(part / "src"))
    check_unique(o["text"] for o in merged)
    with open(part / "train.jsonl", "w", encoding="utf-8") as fh:
        for o in merged:
            fh.write(json.dumps(o, ensure_ascii=False) + "\n")
    print(f"{part.name}/train.jsonl: {len(merged)} texts")


def main():
    names = sys.argv[1:] or sorted(p.name for p in HERE.iterdir() if (p / "src").is_dir())
    for name in names:
        build_part(HERE / name)


if __name__ == "__main__":
    main()
