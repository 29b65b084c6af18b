#!/usr/bin/env python3
"""Compares the per-run CPU time (user + system) of two builds of a program, alternating runs.

    python3 startup_cost.py ROUNDS FILE PROGRAM_A PROGRAM_B

CPU time of the child, from wait4, is steadier than wall time on a shared machine. Prints the
mean and the median of each program and their difference.
"""
import os
import statistics
import subprocess
import sys


def cpu_ms(program, path):
    proc = subprocess.Popen([program, path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(proc.pid, 0)
    return (usage.ru_utime + usage.ru_stime) * 1000.0


rounds, path, a, b = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
times = {a: [], b: []}
for i in range(rounds):
    for program in (a, b) if i % 2 == 0 else (b, a):
        times[program].append(cpu_ms(program, path))
for program in (a, b):
    t = times[program]
    print(f"{program}: mean {statistics.mean(t):.3f} ms, median {statistics.median(t):.3f} ms over {len(t)} runs")
print(f"difference of means {statistics.mean(times[a]) - statistics.mean(times[b]):+.3f} ms, "
      f"of medians {statistics.median(times[a]) - statistics.median(times[b]):+.3f} ms")
