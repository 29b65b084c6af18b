#!/usr/bin/env python3
"""Validate NER training files (JSON Lines).

Each line must be a JSON object with exactly the keys "text" and "tokens";
"tokens" is a list of [token, tag] pairs, tag one of "person", "org", "place"
or null; the tokens must occur in the text in order, separated only by
whitespace (or by the commas of a CSV line), and cover the whole text; a text spans at
most 6 lines.

Usage: check.py [FILE.jsonl ...]   (default: train.jsonl)
"""
import json
import sys
from pathlib import Path

ALLOWED = {"person", "org", "place", None}


def check_obj(obj):
    if not isinstance(obj, dict) or set(obj) != {"text", "tokens"}:
        return "object must have exactly the keys text and tokens"
    text, tokens = obj["text"], obj["tokens"]
    if not isinstance(text, str) or not text.strip():
        return "text must be a non-empty string"
    if text.count("\n") >= 6:
        return "text spans more than 6 lines"
    if not isinstance(tokens, list) or not tokens:
        return "tokens must be a non-empty list"
    pos = 0
    for k, pair in enumerate(tokens):
        if not (isinstance(pair, list) and len(pair) == 2):
            return f"token {k}: not a [token, tag] pair"
        tok, tag = pair
        if not isinstance(tok, str) or not tok or any(c.isspace() for c in tok):
            return f"token {k}: bad token {tok!r}"
        if tag not in ALLOWED:
            return f"token {k}: bad tag {tag!r}"
        at = text.find(tok, pos)
        if at < 0:
            return f"token {k}: {tok!r} not found after offset {pos}"
        gap = text[pos:at]
        if any(not (c.isspace() or c == ",") for c in gap):
            return f"token {k}: {tok!r} skips text {gap!r}"
        pos = at + len(tok)
    tail = text[pos:]
    if any(not (c.isspace() or c == ",") for c in tail):
        return f"text not covered by tokens: {tail!r}"
    return None


def check_file(path):
    bad = 0
    with open(path, encoding="utf-8") as fh:
        for n, line in enumerate(fh, 1):
            try:
                obj = json.loads(line)
            except json.JSONDecodeError as e:
                print(f"{path}:{n}: invalid JSON: {e}")
                bad += 1
                continue
            err = check_obj(obj)
            if err:
                print(f"{path}:{n}: {err}")
                bad += 1
    return bad


def main(argv):
    here = Path(__file__).resolve().parent
    files = argv or [str(here / f) for f in ("train.jsonl",)]
    bad = sum(check_file(f) for f in files)
    print("OK" if not bad else f"{bad} bad line(s)")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
