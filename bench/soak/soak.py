#!/usr/bin/env python3
"""Soak run of snapwarden: drops a burst of screenshots onto the Desktop of a temporary home
(bind-mounted over the current user's home in a private mount namespace, so run as root) and
reports whether every file was renamed exactly once, the arrival-to-rename times and the
daemon's resident memory before, during and after the burst.

    bench/soak/soak.py build/bin/snapwarden [count]
"""
import os
import pwd
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
WARM_UP = 4
WORDS = ["Budget", "Roadmap", "Invoice", "Metrics", "Backlog", "Release", "Payroll", "Survey",
         "Pricing", "Hiring"]


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def log_messages(log_file):
    try:
        with open(log_file, encoding="utf-8", errors="replace") as log:
            return [line.rstrip("\n").split("] ", 1)[1] for line in log if "] " in line]
    except OSError:
        return []


def make_pictures(folder, count, prefix="picture"):
    """One picture per screenshot, each with its own caption. text2image (Tesseract's own
    renderer) writes 1-bit TIFFs; the recogniser reads a picture by its content, not its name."""
    paths = []
    for i in range(count):
        text = os.path.join(folder, f"{prefix}-{i}.txt")
        with open(text, "w") as out:
            out.write(f"{WORDS[i % len(WORDS)]} {i:03d} {prefix}\n")
        base = os.path.join(folder, f"{prefix}-{i}")
        subprocess.run(["text2image", "--text", text, "--outputbase", base, "--font", "DejaVu Sans",
                        "--fonts_dir", FONT_DIR, "--xsize", "480", "--ysize", "140", "--ptsize", "20",
                        "--resolution", "150", "--margin", "20"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        paths.append(base + ".tif")
    return paths


def warm_renamed(log_file):
    return [m.split(" -> ")[1].rsplit(" (method", 1)[0] for m in log_messages(log_file)
            if m.startswith("Renamed: CleanShot warm-up")]


def main():
    binary = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    real_home = pwd.getpwuid(os.getuid()).pw_dir
    with tempfile.TemporaryDirectory(prefix="snapwarden-soak-") as home:
        desktop = os.path.join(home, "Desktop")
        staging = os.path.join(home, "staging")
        os.makedirs(desktop)
        os.makedirs(staging)
        pictures = make_pictures(staging, count)
        log_file = os.path.join(home, "Library/Logs/Quorvane/snapwarden.log")
        script = f"mount --bind '{home}' '{real_home}' && exec '{binary}'"
        daemon = subprocess.Popen(["unshare", "-m", "sh", "-c", script], stdout=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 30
            while not any(m.startswith("Started watching") for m in log_messages(log_file)):
                if time.monotonic() > deadline:
                    sys.exit("the daemon did not start")
                time.sleep(0.05)
            time.sleep(2)
            rss_before = rss_kib(daemon.pid)
            # A few screenshots first, so that every worker has started its recogniser: the
            # level after them is the idle level the burst should return to.
            warm_names = [f"CleanShot warm-up {i}.png" for i in range(WARM_UP)]
            for picture, name in zip(make_pictures(staging, WARM_UP, "warm"), warm_names):
                os.rename(picture, os.path.join(desktop, name))
            deadline = time.monotonic() + 120
            while sum(m.startswith("Renamed: CleanShot warm-up") for m in log_messages(log_file)) < WARM_UP:
                if time.monotonic() > deadline:
                    sys.exit("the warm-up screenshots were not renamed")
                time.sleep(0.05)
            time.sleep(3)
            rss_warm = rss_kib(daemon.pid)
            first_line = len(log_messages(log_file))

            names = [f"Screenshot 2024-05-01 at 9.41.07 PM ({i}).png" for i in range(count)]
            arrived = {}
            for picture, name in zip(pictures, names):
                os.rename(picture, os.path.join(desktop, name))  # whole at once, as tools do
                arrived[name] = time.monotonic()
            burst_seconds = time.monotonic() - min(arrived.values())

            renamed_at = {}
            rss_peak = rss_warm
            deadline = time.monotonic() + 60 + 10 * count
            while len(renamed_at) < count and time.monotonic() < deadline:
                present = set(os.listdir(desktop))
                now = time.monotonic()
                for name in names:
                    if name not in renamed_at and name not in present:
                        renamed_at[name] = now
                rss_peak = max(rss_peak, rss_kib(daemon.pid))
                messages = log_messages(log_file)[first_line:]
                if sum(m.startswith(("OCR failed", "Rename failed", "File no longer")) for m in messages):
                    break
                time.sleep(0.02)
            finished = time.monotonic()
            time.sleep(5)
            rss_after_5s = rss_kib(daemon.pid)
            time.sleep(25)
            rss_after_30s = rss_kib(daemon.pid)

            messages = log_messages(log_file)[first_line:]
            renames = [m for m in messages if m.startswith("Renamed: ")]
            processing = [m for m in messages if m.startswith("Processing: ")]
            failures = [m for m in messages if m.startswith(("OCR failed", "Rename failed", "File no longer"))]
            pattern = re.compile(r"Renamed: (.*) -> (.*) \(method: (\w+)\)$")
            old_names, new_names = [], []
            for m in renames:
                match = pattern.match(m)
                old_names.append(match.group(1))
                new_names.append(match.group(2))
            on_desktop = sorted(set(os.listdir(desktop)) - set(warm_renamed(log_file)))
            latencies = sorted(renamed_at[n] - arrived[n] for n in renamed_at)

            daemon.send_signal(signal.SIGTERM)
            status = daemon.wait(timeout=30)

            print(f"screenshots dropped:           {count} in {burst_seconds:.3f} s")
            print(f"'Processing' lines:            {len(processing)} ({len(set(processing))} distinct)")
            print(f"'Renamed' lines:               {len(renames)}, old names distinct {len(set(old_names))},"
                  f" new names distinct {len(set(new_names))}")
            print(f"failures logged:               {len(failures)}")
            print(f"renamed exactly once:          {sorted(old_names) == sorted(names)}")
            print(f"files on the Desktop after:    {len(on_desktop)}"
                  f" (all renamed names present: {sorted(new_names) == on_desktop})")
            if latencies:
                print(f"arrival to rename:             median {statistics.median(latencies):.2f} s,"
                      f" worst {latencies[-1]:.2f} s, first {latencies[0]:.2f} s")
            print(f"sample renames:                {'; '.join(renames[:3])}")
            print(f"whole burst handled in:        {finished - min(arrived.values()):.1f} s")
            print(f"RSS at start / idle after warm-up / peak in burst / +5 s / +30 s after:"
                  f" {rss_before} / {rss_warm} / {rss_peak} / {rss_after_5s} / {rss_after_30s} KiB")
            print(f"exit status after SIGTERM:     {status}")
        finally:
            if daemon.poll() is None:
                daemon.kill()
                daemon.wait()


if __name__ == "__main__":
    main()
