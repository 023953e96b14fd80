#!/usr/bin/env python3
"""Runs the benchmark programs under Wine and prints one table: entry,
measure, the shipped 32-bit flavor's value, target, verdict, and the 64-bit
flavor's value where it differs. The verdict is the 32-bit program's."""
import os
import subprocess
import sys

import download_bench
import files_bench
import install_bench
from bench_programs import BIN, run_program

# (entry, measure) -> (limit, description); a value at or below the limit passes.
TARGETS = {
    ("engine walk+execute", "10,000 tags"): (50.0, "< 50 ms"),
    ("engine walk+execute", "100,000 / 10,000"): (12.0, "<= 12 x"),
    (download_bench.ENTRY, "curl / DownloadWithProgress"): (2.0, "<= 2 x (half of curl's speed)"),
    (download_bench.LINE_ENTRY, "DownloadWithProgress / ideal"): (1.05, "<= 1.05 x"),
    (download_bench.CUT_ENTRY, "bytes received / file size"): (1.1, "<= 1.1 x"),
    (install_bench.ENTRY, "installer / (curl + unzip)"): (1.15, "<= 1.15 x"),
    ("unpack 200 MiB", "tag / unzip"): (1.2, "<= 1.2 x"),
    ("unpack 200 MiB", "peak working set above idle (worst run)"): (16.0, "<= 16 MiB"),
    ("copy 1 GiB", "CopyWithProgress / cp"): (1.2, "<= 1.2 x"),
}


# Benchmarks that need more than their program: name -> rows.
BENCHMARKS = {
    "engine_bench": lambda: run_program("engine_bench"),
    "net_bench": lambda: download_bench.run(run_program, os.path.dirname(BIN)),
    # Runs programs and Linux tools side by side on the same disk.
    "files_bench": lambda: files_bench.rows(run_program),
    # The demo product installed from nginx, against curl and unzip.
    "install_bench": lambda: install_bench.rows(run_program),
}


def measure(programs):
    """The rows of this process's flavor (ZANVO_FLAVOR)."""
    rows = []
    for program in programs:
        rows.extend(BENCHMARKS[program]() if program in BENCHMARKS else run_program(program))
    return rows


def measure_flavor(flavor, programs):
    """The rows of one flavor, measured by a run of this script of its own,
    since the benchmarks read their flavor when they are loaded."""
    run = subprocess.run([sys.executable, os.path.abspath(__file__), "--rows", *programs],
                         env=dict(os.environ, ZANVO_FLAVOR=flavor), stdin=subprocess.DEVNULL,
                         stdout=subprocess.PIPE, text=True, check=True)
    return [line.split("\t") for line in run.stdout.splitlines() if line.count("\t") == 3]


def main():
    if sys.argv[1:2] == ["--rows"]:
        for row in measure(sys.argv[2:] or list(BENCHMARKS)):
            print("\t".join(row))
        return 0
    programs = sys.argv[1:] or list(BENCHMARKS)
    shipped = measure_flavor("win32", programs)
    other = {(entry, what): value + " " + unit for entry, what, value, unit in measure_flavor("win64", programs)}
    failed = False
    header = ("entry", "measure", "32-bit", "target", "verdict", "64-bit where it differs")
    table = [header]
    for entry, what, value, unit in shipped:
        target = TARGETS.get((entry, what))
        verdict = ""
        if target:
            ok = float(value) <= target[0]
            failed |= not ok
            verdict = "ok" if ok else "MISSED"
        text = value + " " + unit
        beside = other.get((entry, what), "")
        table.append((entry, what, text, target[1] if target else "", verdict, "" if beside == text else beside))
    widths = [max(len(row[i]) for row in table) for i in range(len(header))]
    for row in table:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
