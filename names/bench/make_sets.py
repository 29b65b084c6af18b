#!/usr/bin/env python3
"""Turns the marked-up evaluation texts into token-tagged JSON lines.

    python3 make_sets.py tune.txt > tune.jsonl
    python3 make_sets.py heldout.txt > heldout.jsonl

One text per line; "\\n" stands for a line break. A name is written [words|P] for a person,
[words|O] for an organisation and [words|L] for a place; every word token inside takes the tag.
Word tokens are runs of letters and digits, an apostrophe between letters staying inside.
"""
import json
import re
import sys

TAGS = {"P": "person", "O": "org", "L": "place"}
WORD = re.compile(r"[^\W_]+(?:['\u2019][^\W\d_]+)*")
MARK = re.compile(r"\[([^\[\]|]+)\|([POL])\]")

for raw in open(sys.argv[1], encoding="utf-8"):
    raw = raw.rstrip("\n")
    if not raw or raw.startswith("#"):
        continue
    raw = raw.replace("\\n", "\n")
    text, spans, pos = "", [], 0
    for m in MARK.finditer(raw):
        text += raw[pos:m.start()]
        spans.append((len(text), len(text) + len(m.group(1)), TAGS[m.group(2)]))
        text += m.group(1)
        pos = m.end()
    text += raw[pos:]
    tokens = []
    for w in WORD.finditer(text):
        tag = next((t for b, e, t in spans if b <= w.start() < e), None)
        tokens.append([w.group(0), tag])
    print(json.dumps({"text": text, "tokens": tokens}, ensure_ascii=False))
