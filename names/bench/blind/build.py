#!/usr/bin/env python3
"""Build the blind NER corpus from the hand-written sources in src/.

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
turn), then split by position: of every 5 texts, the first 2 go to tune and
the other 3 to heldout.
"""
import json
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
TAGS = {"P": "person", "O": "org", "L": "place"}
MARK = re.compile(r"\[([POL]):([^\]]+)\]")
LEAD = set("([{\"'«„“‘<¿¡*`")
TRAIL = set(".,;:!?)]}\"'»”’>*`")


def peel(chunk):
    if chunk in ("'s", "’s"):
        return [chunk]
    i, j = 0, len(chunk)
    while i < j and chunk[i] in LEAD:
        i += 1
    while j > i and chunk[j - 1] in TRAIL:
        j -= 1
    if i == j:
        return [chunk]
    return list(chunk[:i]) + [chunk[i:j]] + list(chunk[j:])


def segment(marked, where):
    """Return (plain text, tokens) for one piece of marked-up text."""
    plain, tokens, pos = [], [], 0
    for m in MARK.finditer(marked):
        before = marked[pos:m.start()]
        plain.append(before)
        for ch in before.split():
            tokens += [[t, None] for t in peel(ch)]
        tag, name = TAGS[m.group(1)], m.group(2)
        if name != name.strip():
            sys.exit(f"{where}: stray space in [{m.group(1)}:{name}]")
        plain.append(name)
        for t in name.split():
            if t[-1] in TRAIL - {"."} or t[0] in LEAD - {"'"}:
                sys.exit(f"{where}: punctuation inside name token {t!r}")
            tokens.append([t, tag])
        pos = m.end()
    rest = marked[pos:]
    plain.append(rest)
    for ch in rest.split():
        tokens += [[t, None] for t in peel(ch)]
    text = "".join(plain)
    if "[P:" in text or "[O:" in text or "[L:" in text:
        sys.exit(f"{where}: broken markup")
    return text, tokens


def build_line(line, where):
    csv = line.startswith("@csv ")
    if csv:
        line = line[5:]
    lines = line.split("¶")
    out_lines, tokens = [], []
    for ln in lines:
        if csv:
            cells = []
            for cell in ln.split(","):
                t, toks = segment(cell, where)
                cells.append(t)
                tokens += toks
            out_lines.append(",".join(cells))
        else:
            t, toks = segment(ln, where)
            out_lines.append(t)
            tokens += toks
    return {"text": "\n".join(out_lines), "tokens": tokens}


def read_sources(src):
    """The texts of each source file in `src`, one list per file, in name order."""
    groups = []
    for f in sorted(src.glob("*.txt")):
        items = []
        for n, raw in enumerate(f.read_text(encoding="utf-8").splitlines(), 1):
            s = raw.strip()
            if not s or s.startswith("#"):
                continue
            items.append(build_line(s, f"{f.name}:{n}"))
        groups.append(items)
    return groups


def round_robin(groups):
    """One item from each group in turn, skipping groups that have run out."""
    merged = []
    for k in range(max(len(g) for g in groups)):
        for g in groups:
            if k < len(g):
                merged.append(g[k])
    return merged


def check_unique(texts):
    seen = set()
    for text in texts:
        if text in seen:
            sys.exit(f"duplicate text: {text!r}")
        seen.add(text)


def main():
    merged = round_robin(read_sources(HERE / "src"))
    check_unique(o["text"] for o in merged)
    tune = [o for i, o in enumerate(merged) if i % 5 < 2]
    held = [o for i, o in enumerate(merged) if i % 5 >= 2]
    for name, rows in (("all", merged), ("tune", tune), ("heldout", held)):
        with open(HERE / f"{name}.jsonl", "w", encoding="utf-8") as fh:
            for o in rows:
                fh.write(json.dumps(o, ensure_ascii=False) + "\n")
        print(f"{name}.jsonl: {len(rows)} texts")


if __name__ == "__main__":
    main()
