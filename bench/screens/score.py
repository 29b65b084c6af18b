#!/usr/bin/python3
"""Scores a build on one part of the screenshot corpus.

    score.py BUILD_DIR --part tune|heldout [--rounds N] [--no-time] [--list] [--json FILE]

For every image of the part: runs `BUILD_DIR/bin/snapglyph IMAGE` and
`OMP_THREAD_LIMIT=1 tesseract IMAGE stdout --psm 11` in turn, N rounds (whole-process wall and
CPU time, the outputs of the first round kept), the default `tesseract IMAGE stdout` once, and
`BUILD_DIR/bin/screens_bench read` over all the part's images (the menu-bar application and the
window title that snapglyph's rules find in the recognised lines, and snapwarden's name on the
same lines). Prints per group and in total: snapglyph's name equal to the ideal one, its window
title and menu-bar application equal to those found on the truth lines, snapwarden's name equal
to its ideal, character error rates of our text and both tesseract runs against the truth, and
the median over the images of (median snapglyph wall time / median tesseract --psm 11 wall time).
--list prints each image's ideal and recognised names: use it on the tuning part only."""

import argparse
import json
import os
import pathlib
import resource
import statistics
import subprocess
import sys
import time

import Levenshtein

HERE = pathlib.Path(__file__).resolve().parent


def run_timed(command, env=None):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(command, capture_output=True, env=env, timeout=300)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return done, wall, cpu


def collapse(text):
    return " ".join(text.split())


def cer(got, truth):
    """Levenshtein distance over the truth's length, white space collapsed, in reading order
    and with the words of both sorted (so that only what was read counts, not its order)."""
    truth_c, got_c = collapse(truth), collapse(got)
    if not truth_c:
        return 0.0, 0.0
    ordered = Levenshtein.distance(got_c, truth_c) / len(truth_c)
    sorted_ = Levenshtein.distance(" ".join(sorted(got_c.split())),
                                   " ".join(sorted(truth_c.split()))) / len(truth_c)
    return ordered, sorted_


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--part", choices=["tune", "heldout"], required=True)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--no-time", action="store_true")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--json")
    parser.add_argument("--limit", type=int, default=0, help="only the first N images")
    parser.add_argument("--batch", type=int, default=0,
                        help="only the images of this batch (1: the first 86; 2: those marked so)")
    parser.add_argument("--truth", default=str(HERE / "truth.json"))
    parser.add_argument("--images", default=str(HERE / "images"))
    args = parser.parse_args()

    build = pathlib.Path(args.build).resolve()
    snapglyph = build / "bin" / "snapglyph"
    bench = build / "bin" / "screens_bench"
    truth = [e for e in json.loads(pathlib.Path(args.truth).read_text(encoding="utf-8"))
             if e["part"] == args.part and args.batch in (0, e.get("batch", 1))]
    images = pathlib.Path(args.images)
    entries = []
    for e in truth:
        if not (images / e["image"]).exists():
            print(f"{e['image']}: missing (./make_screens.py --missing makes it)")
            continue
        if "ideal" not in e:
            sys.exit("truth.json has no ideal names: run `screens_bench ideal truth.json`")
        entries.append(e)
    if args.limit:
        entries = entries[:args.limit]
    one_thread = dict(os.environ, OMP_THREAD_LIMIT="1")
    rounds = 1 if args.no_time else max(1, args.rounds)

    results = {}
    for n, e in enumerate(entries, 1):
        path = str(images / e["image"])
        ours_wall, ours_cpu, tess_wall, tess_cpu = [], [], [], []
        ours_out = tess_out = None
        for _ in range(rounds):
            done, wall, cpu = run_timed([str(snapglyph), path])
            ours_wall.append(wall)
            ours_cpu.append(cpu)
            if ours_out is None:
                ours_out = done.stdout.decode("utf-8", "replace")
                ours_err = done.stderr
            done, wall, cpu = run_timed(["tesseract", path, "stdout", "--psm", "11"], one_thread)
            tess_wall.append(wall)
            tess_cpu.append(cpu)
            if tess_out is None:
                tess_out = done.stdout.decode("utf-8", "replace")
        # The default layout analysis, for its text only: one thread, which changes no output.
        done = subprocess.run(["tesseract", path, "stdout"], capture_output=True, env=one_thread,
                              timeout=300)
        default_out = done.stdout.decode("utf-8", "replace")
        try:
            answer = json.loads(ours_out)
        except json.JSONDecodeError:
            answer = {"text": "", "suggestedName": None}
        results[e["image"]] = {
            "answer": answer, "stderr": bool(ours_err), "psm11": tess_out,
            "default": default_out,
            "ours_wall": statistics.median(ours_wall), "ours_cpu": statistics.median(ours_cpu),
            "tess_wall": statistics.median(tess_wall), "tess_cpu": statistics.median(tess_cpu)}
        print(f"\r{n}/{len(entries)} {e['image']:<36}", end="", file=sys.stderr, flush=True)
    print(file=sys.stderr)

    read = subprocess.run([str(bench), "read"] + [str(images / e["image"]) for e in entries],
                          capture_output=True, text=True, timeout=3600)
    for line in read.stdout.splitlines():
        record = json.loads(line)
        results[pathlib.Path(record["image"]).name]["read"] = record

    rows = {}
    for e in entries:
        r = results[e["image"]]
        ideal = e["ideal"]
        named = r.get("read", {}).get("named", {})
        truth_text = "\n".join(line["text"] for line in e["lines"])
        r["ideal"] = ideal
        r["name_ok"] = r["answer"].get("suggestedName") == ideal["snapglyph"]
        r["title_ok"] = named.get("title") == ideal["title"]
        r["app_ok"] = named.get("app") == ideal["app"]
        r["warden_ok"] = named.get("snapwarden") == ideal["snapwarden"]
        r["same_name"] = named.get("snapglyph") == r["answer"].get("suggestedName")
        r["cer_ours"] = cer(r["answer"].get("text", ""), truth_text)
        r["cer_psm11"] = cer(r["psm11"], truth_text)
        r["cer_default"] = cer(r["default"], truth_text)
        r["ratio"] = r["ours_wall"] / r["tess_wall"] if r["tess_wall"] else None
        for group in (e["group"], "all"):
            rows.setdefault(group, []).append((e, r))

    def pct(k, n):
        return f"{k}/{n} ({100.0 * k / n:.0f}%)" if n else "-"

    def mean(values):
        return statistics.mean(values) if values else float("nan")

    print(f"part {args.part}: {len(entries)} images, build {build}, {rounds} round(s)")
    print(f"{'group':<9} {'n':>3} | {'name':>12} {'title':>12} {'app':>12} {'warden':>12} | "
          f"{'cer ours':>13} {'cer psm11':>13} {'cer default':>13} | {'time':>5}")
    print(f"{'':<9} {'':>3} | {'':>12} {'(of titled)':>12} {'(of apps)':>12} {'':>12} | "
          f"{'order/sorted':>13} {'order/sorted':>13} {'order/sorted':>13} | {'ratio':>5}")
    order = sorted(k for k in rows if k != "all") + ["all"]
    summary = {}
    for group in order:
        items = rows[group]
        n = len(items)
        titled = [(e, r) for e, r in items if e["ideal"]["title"] is not None]
        apps = [(e, r) for e, r in items if e["ideal"]["app"] is not None]
        line = {
            "images": n,
            "name": sum(r["name_ok"] for _, r in items),
            "title": sum(r["title_ok"] for _, r in titled), "titled": len(titled),
            "app": sum(r["app_ok"] for _, r in apps), "apps": len(apps),
            "warden": sum(r["warden_ok"] for _, r in items),
            "cer_ours": [mean([r["cer_ours"][i] for _, r in items]) for i in (0, 1)],
            "cer_psm11": [mean([r["cer_psm11"][i] for _, r in items]) for i in (0, 1)],
            "cer_default": [mean([r["cer_default"][i] for _, r in items]) for i in (0, 1)],
            "ratio": statistics.median([r["ratio"] for _, r in items]) if not args.no_time
            else None,
        }
        summary[group] = line
        ratio = f"{line['ratio']:.2f}" if line["ratio"] is not None else "-"
        print(f"{group:<9} {n:>3} | {pct(line['name'], n):>12} "
              f"{pct(line['title'], line['titled']):>12} {pct(line['app'], line['apps']):>12} "
              f"{pct(line['warden'], n):>12} | "
              f"{line['cer_ours'][0]:.3f}/{line['cer_ours'][1]:.3f}   "
              f"{line['cer_psm11'][0]:.3f}/{line['cer_psm11'][1]:.3f}   "
              f"{line['cer_default'][0]:.3f}/{line['cer_default'][1]:.3f}   | {ratio:>5}")
    everything = [r for _, r in rows["all"]]
    if not args.no_time:
        print(f"whole-process wall time, medians over images: snapglyph "
              f"{statistics.median(r['ours_wall'] for r in everything):.3f} s, tesseract --psm 11 "
              f"{statistics.median(r['tess_wall'] for r in everything):.3f} s; CPU "
              f"{statistics.median(r['ours_cpu'] for r in everything):.3f} s against "
              f"{statistics.median(r['tess_cpu'] for r in everything):.3f} s")
    differ = sum(not r["same_name"] for r in everything)
    noisy = sum(r["stderr"] for r in everything)
    print(f"snapglyph's name differs from screens_bench's on the same image: {differ}; "
          f"snapglyph wrote to standard error: {noisy}")

    if args.list:
        for e, r in rows["all"]:
            named = r.get("read", {}).get("named", {})
            mark = "ok  " if r["name_ok"] else "MISS"
            print(f"{mark} {e['image']:<32} ideal {e['ideal']['snapglyph']!r:<40} "
                  f"got {r['answer'].get('suggestedName')!r}")
            if not r["title_ok"]:
                print(f"       title: ideal {e['ideal']['title']!r} got {named.get('title')!r}")
            if not r["app_ok"]:
                print(f"       app: ideal {e['ideal']['app']!r} got {named.get('app')!r}")
            if not r["warden_ok"]:
                print(f"       snapwarden: ideal {e['ideal']['snapwarden']!r} "
                      f"got {named.get('snapwarden')!r}")
    if args.json:
        pathlib.Path(args.json).write_text(json.dumps(
            {"part": args.part, "summary": summary,
             "images": {k: {kk: vv for kk, vv in v.items() if kk not in ("psm11", "default")}
                        for k, v in results.items()}}, indent=1, ensure_ascii=False))


if __name__ == "__main__":
    main()
