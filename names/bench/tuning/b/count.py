#!/usr/bin/env python3
"""Count texts and name tokens per tag in train.jsonl (and per source file)."""
import json
import sys
from collections import Counter
from pathlib import Path

path = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent / "train.jsonl")
tags, texts, nameless = Counter(), 0, 0
for line in path.open(encoding="utf-8"):
    obj = json.loads(line)
    texts += 1
    c = Counter(t for _, t in obj["tokens"])
    tags.update(c)
    if not (c["person"] or c["org"] or c["place"]):
        nameless += 1
print(f"texts {texts}  person {tags['person']}  org {tags['org']}  place {tags['place']}  "
      f"null {tags[None]}  tokens {sum(tags.values())}  texts without a name {nameless}")
