#!/usr/bin/env python3
"""Builds the third blind NER corpus from the hand-written sources in src/.

The same source format, tokenisation, merge and split as the second set's
(../blind2/build.py): texts 0, 2, 4, ... of each source file go to tune.jsonl and
texts 1, 3, 5, ... to heldout.jsonl; all.jsonl holds both, in the merged order.
"""
import importlib.util
from pathlib import Path

HERE = Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location("blind2_build", HERE.parent / "blind2" / "build.py")
_second = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_second)

if __name__ == "__main__":
    _second.main(HERE)
