"""The download benchmarks, each against Debian's nginx and curl in the same
run, to the same disk:
- loopback: a 256 MiB file, curl -o and net_bench (DownloadWithProgress);
- a line shaped to 20 Mbit/s (tbf, in a private network namespace): a 32 MiB
  file against the line's ideal time;
- a 64 MiB file whose connection drops at 40 % and again at 80 % (the local
  vendor service relays nginx's answers and cuts them): the bytes received
  over all attempts of DownloadWithRetries."""
import os
import shutil
import subprocess
import sys
import urllib.request

import private_network
from files_bench import value

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "service"))
import nginx_site  # noqa: E402

MIB = 1 << 20
SIZE_MIB = 256
ROUNDS = 3
ENTRY = "download %d MiB" % SIZE_MIB

LINE_MBIT = 20
LINE_MIB = 32
LINE_ENTRY = "download %d MiB on a %d Mbit/s line" % (LINE_MIB, LINE_MBIT)

CUT_MIB = 64
CUTS = (0.4, 0.8)
CUT_ENTRY = "download %d MiB cut at 40 %% and 80 %%" % CUT_MIB


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def random_file(path, mib):
    with open(path, "wb") as f:
        for _ in range(mib):
            f.write(os.urandom(MIB))


def curl_seconds(url, out):
    result = subprocess.run(["curl", "-s", "-o", out, "-w", "%{time_total}", url], check=True,
                            capture_output=True, text=True)
    return float(result.stdout)


def loopback(run_program, work, root, base):
    random_file(os.path.join(root, "pkg.bin"), SIZE_MIB)
    out = os.path.join(work, "out")
    url = base + "/pkg.bin"
    curl_best = max(SIZE_MIB / curl_seconds(url, os.path.join(out, "curl.bin")) for _ in range(ROUNDS))
    rows = [row for row in run_program("net_bench", url, windows_path(os.path.join(out, "ours.bin")), str(ROUNDS))
            if row[1] == "DownloadWithProgress"]
    rows.append([ENTRY, "curl -o", "%.1f" % curl_best, "MiB/s"])
    rows.append([ENTRY, "curl / DownloadWithProgress", "%.2f" % (curl_best / value(rows, "DownloadWithProgress")),
                 "x"])
    return rows


def cut_series(run_program, work, root, base):
    """The relay cuts the first answer at 40 % and the second at 80 %."""
    size = CUT_MIB * MIB
    random_file(os.path.join(root, "cut.bin"), CUT_MIB)
    state = os.path.join(work, "service")
    service = os.path.join(ROOT, "tools", "service", "service")
    relay = subprocess.run([service, "start", state, "--port", "0"], check=True, capture_output=True,
                           text=True).stdout.strip()
    try:
        cuts = ",".join(str(int(size * cut)) for cut in CUTS)
        urllib.request.urlopen("%s/_control/route?path=/cut.bin&proxy=%s/cut.bin&cut=%s" % (relay, base, cuts)).read()
        rows = run_program("net_bench", "--series", CUT_ENTRY, relay + "/cut.bin",
                           windows_path(os.path.join(work, "out", "cut.bin")))
        answers = urllib.request.urlopen(relay + "/_control/answers?path=/cut.bin").read().decode().splitlines()
    finally:
        subprocess.run([service, "stop", state], check=True)
    received = sum(int(line.split("\t")[3]) for line in answers)
    rows.append([CUT_ENTRY, "requests", "%d" % len(answers), ""])
    rows.append([CUT_ENTRY, "bytes received / file size", "%.3f" % (received / size), "x"])
    return rows


def shaped_line(args):
    """Inside a private network namespace: the loopback shaped to the line's
    rate. Loopback keeps its large packets, so headers cost next to nothing
    and the ideal is the file's bytes over the rate."""
    import bench_programs
    work = args[0]
    subprocess.run(["tc", "qdisc", "add", "dev", "lo", "root", "tbf", "rate", "%dmbit" % LINE_MBIT,
                    "burst", "128kb", "latency", "400ms"], check=True)
    root = os.path.join(work, "www")
    random_file(os.path.join(root, "line.bin"), LINE_MIB)
    server, base = nginx_site.start(os.path.join(work, "nginx-line"), root)
    try:
        url = base + "/line.bin"
        curl = min(curl_seconds(url, os.path.join(work, "out", "curl-line.bin")) for _ in range(2))
        ours = value(bench_programs.run_program("net_bench", url, windows_path(os.path.join(work, "out", "line.bin")),
                                                "2"), "DownloadWithProgress time")
    finally:
        nginx_site.stop(server)
    ideal = LINE_MIB * MIB * 8 / (LINE_MBIT * 1e6)
    return [[LINE_ENTRY, "ideal time", "%.2f" % ideal, "s"],
            [LINE_ENTRY, "curl -o", "%.2f" % curl, "s"],
            [LINE_ENTRY, "DownloadWithProgress", "%.2f" % ours, "s"],
            [LINE_ENTRY, "curl / ideal", "%.3f" % (curl / ideal), "x"],
            [LINE_ENTRY, "DownloadWithProgress / ideal", "%.3f" % (ours / ideal), "x"]]


def run(run_program, build_dir):
    work = os.path.join(build_dir, "bench-download")
    shutil.rmtree(work, ignore_errors=True)
    root = os.path.join(work, "www")
    for folder in (root, os.path.join(work, "out")):
        os.makedirs(folder)
    server, base = nginx_site.start(os.path.join(work, "nginx"), root)
    try:
        rows = loopback(run_program, work, root, base)
        rows += cut_series(run_program, work, root, base)
    finally:
        nginx_site.stop(server)
    rows += private_network.run(os.path.abspath(__file__), os.path.join(build_dir, "wineprefix-bench-line"), [work])
    shutil.rmtree(work, ignore_errors=True)
    return rows


if __name__ == "__main__" and sys.argv[1:2] == ["--inside"]:
    private_network.inside(shaped_line)
