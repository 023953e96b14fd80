"""The whole installation measured: the demo product with a main package of
about 150 MiB of mixed data, served by nginx on the loopback at the address
the build's ServiceBaseUrl names, installed with `installer.exe /silent`,
against curl of the same three packages plus unzip of the two archives into
an empty folder, in one run. The machine is shared, so every measure is the
best of five rounds.

It runs in a private network namespace (bench/private_network.py), where the
service's fixed port is free whatever else runs on the machine. Each round
times curl + unzip and then the installer, and uninstalls untimed. The
breakdown times the same parts apart, in each round:
the three downloads with DownloadWithProgress (net_bench) and the two unpacks
with the unpack tag (files_bench), each timed inside its process; engine and
fixed costs are what remains of the installer's time: mostly the starts of
programs under Wine (the installer and the five programs the document runs
and waits for), measured as the start of one program that does nothing."""
import os
import random
import shutil
import subprocess
import sys
import time

import private_network
from bench_programs import BIN, BUILD
from files_bench import text_pool, value, write_mixed

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools", "service"))
import nginx_site  # noqa: E402

PACKAGES = os.path.join(BUILD, "packages")
DATA = os.path.join(ROOT, "build", "bench-data", "install")
MIB = 1 << 20
ROUNDS = 5
ENTRY = "silent installation, 150 MiB"
# Download paths of the built-in install document and the packages there.
DOWNLOADS = [("802484/qt484.zip", "qt484.zip"),
             ("801874/vcredist_2008_sp1_x86.exe", "vcredist_2008_sp1_x86.exe"),
             ("803784/main_zanvo.zip", "main_zanvo.zip")]
ARCHIVES = ["qt484.zip", "main_zanvo.zip"]
# Programs an administrator's installation starts and waits for: the runtime
# installer, the product's setup program twice and regsvr32 for each shell
# extension.
PROGRAMS_RUN = 5
DESTINATION = "C:\\Program Files (x86)\\Zanvo Archiver"


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def make_main_package():
    """The demo product's main package plus 150 MiB of mixed data: a 140 MiB
    file of compressible text and random bytes in turn, and 1,000 text files
    of 1 to 20 KiB. Made once; again when the demo product was rebuilt."""
    demo = os.path.join(PACKAGES, "main_zanvo.zip")
    package = os.path.join(DATA, "main_zanvo.zip")
    if os.path.exists(package) and os.path.getmtime(package) >= os.path.getmtime(demo):
        return package
    os.makedirs(DATA, exist_ok=True)
    stage = os.path.join(DATA, "stage")
    shutil.rmtree(stage, ignore_errors=True)
    os.makedirs(stage)
    subprocess.run(["unzip", "-q", demo, "-d", stage], check=True)
    rng = random.Random(150)
    pool = text_pool(rng, 8 * MIB)
    os.makedirs(os.path.join(stage, "data"))
    write_mixed(os.path.join(stage, "data", "archive.bin"), rng, pool, 140)
    for i in range(1000):
        folder = os.path.join(stage, "data", "docs%02d" % (i % 10))
        os.makedirs(folder, exist_ok=True)
        size = rng.randint(1024, 20 * 1024)
        start = rng.randrange(0, len(pool) - size)
        with open(os.path.join(folder, "doc%04d.txt" % i), "wb") as f:
            f.write(pool[start:start + size])
    subprocess.run(["zip", "-q", "-r", "-X", package + ".part", "."], cwd=stage, check=True)
    os.replace(package + ".part", package)
    shutil.rmtree(stage)
    return package


def service_port():
    with open(os.path.join(BUILD, "CMakeCache.txt")) as f:
        for line in f:
            if line.startswith("ZANVO_SERVICE_BASE_URL:STRING=http://127.0.0.1:"):
                return int(line.strip().rsplit(":", 1)[1])
    raise RuntimeError("ServiceBaseUrl is not the local service's address: nothing to serve the installer")


def fresh(path):
    shutil.rmtree(path, ignore_errors=True)
    subprocess.run(["sync"], check=True)


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def wine(*args):
    return [os.path.join(ROOT, "scripts", "wine")] + list(args)


def curl_and_unzip(base, work):
    out = os.path.join(work, "curl")
    fresh(out)
    os.makedirs(os.path.join(out, "unzipped"))
    start = time.perf_counter()
    for path, name in DOWNLOADS:
        subprocess.run(["curl", "-s", "-f", "-o", os.path.join(out, name), base + "/smart-download/" + path],
                       check=True)
    downloaded = time.perf_counter()
    for name in ARCHIVES:
        subprocess.run(["unzip", "-q", "-o", os.path.join(out, name), "-d", os.path.join(out, "unzipped")],
                       check=True)
    end = time.perf_counter()
    shutil.rmtree(out)
    return end - start, downloaded - start, end - downloaded


def install_once(work):
    log = os.path.join(work, "setup.log")
    if os.path.exists(log):
        os.remove(log)
    seconds = timed(wine(os.path.join(BIN, "installer.exe"), "/silent", "/log=" + windows_path(log)))
    with open(log, encoding="utf-8", errors="replace") as f:
        if "exit code: 0" not in f.read():
            raise RuntimeError("the installation failed; see " + log)
    prefix = os.environ["WINEPREFIX"]
    installed = os.path.join(prefix, "drive_c", "Program Files (x86)", "Zanvo Archiver")
    subprocess.run(wine(os.path.join(installed, "installer.exe"), DESTINATION + "\\uninstall.xml", "/silent"),
                   check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The uninstaller leaves its own folder to a script that runs after it
    # ends: the next installation must not meet that script at work.
    for _ in range(600):
        if not os.path.exists(installed):
            break
        time.sleep(0.1)
    else:
        raise RuntimeError("the uninstalled folder stayed: " + installed)
    subprocess.run(["sync"], check=True)
    return seconds


def parts(run_program, base, work):
    """The downloads and unpacks of the installation, each timed apart."""
    out = os.path.join(work, "parts")
    fresh(out)
    os.makedirs(out)
    downloads = 0.0
    for path, name in DOWNLOADS:
        rows = run_program("net_bench", base + "/smart-download/" + path, windows_path(os.path.join(out, name)), "1")
        downloads += value(rows, "DownloadWithProgress time")
    unpacks = 0.0
    for name in ARCHIVES:
        rows = run_program("files_bench", "unpack", windows_path(os.path.join(out, name)),
                           windows_path(os.path.join(out, "unpacked")))
        unpacks += value(rows, "unpack tag") / 1000.0
    shutil.rmtree(out)
    return downloads, unpacks


def measure(args):
    """Inside the namespace: nginx on the service's port, then the rounds."""
    import bench_programs
    work = args[0]
    root = os.path.join(work, "www")
    for path, name in DOWNLOADS:
        target = os.path.join(root, "smart-download", path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        source = os.path.join(DATA if name == "main_zanvo.zip" else PACKAGES, name)
        shutil.copyfile(source, target)
    server, base = nginx_site.start(os.path.join(work, "nginx"), root, service_port())
    try:
        install_once(work)  # a first run settles the prefix (fonts, registry)
        reference, installs, downloads, unpacks = [], [], [], []
        for _ in range(ROUNDS):
            reference.append(curl_and_unzip(base, work))
            installs.append(install_once(work))
            alone = parts(bench_programs.run_program, base, work)
            downloads.append(alone[0])
            unpacks.append(alone[1])
        # The same installation of the demo product as built (4 MiB): what
        # does not grow with the packages.
        shutil.copyfile(os.path.join(PACKAGES, "main_zanvo.zip"), os.path.join(root, "smart-download", DOWNLOADS[2][0]))
        small = min(install_once(work) for _ in range(ROUNDS))
        # What one program's start costs under Wine: the runtime installer's
        # stand-in does next to nothing.
        stub = os.path.join(work, "vcredist.exe")
        shutil.copyfile(os.path.join(PACKAGES, "vcredist_2008_sp1_x86.exe"), stub)
        start = min(timed(wine(stub, "/q")) for _ in range(ROUNDS))
    finally:
        nginx_site.stop(server)
    best_reference = min(reference)
    best_install = min(installs)
    downloads, unpacks = min(downloads), min(unpacks)
    return [[ENTRY, "installer.exe /silent", "%.2f" % best_install, "s"],
            [ENTRY, "curl x3 + unzip x2", "%.2f" % best_reference[0], "s"],
            [ENTRY, "installer / (curl + unzip)", "%.2f" % (best_install / best_reference[0]), "x"],
            [ENTRY, "downloads: curl x3", "%.2f" % best_reference[1], "s"],
            [ENTRY, "downloads: DownloadWithProgress x3", "%.2f" % downloads, "s"],
            [ENTRY, "unpacks: unzip x2", "%.2f" % best_reference[2], "s"],
            [ENTRY, "unpacks: unpack tag x2", "%.2f" % unpacks, "s"],
            [ENTRY, "engine and fixed costs (the rest of the installer's time)",
             "%.2f" % (best_install - downloads - unpacks), "s"],
            [ENTRY, "of which program starts: installer + %d it runs, %.3f s each" % (PROGRAMS_RUN, start),
             "%.2f" % ((1 + PROGRAMS_RUN) * start), "s"],
            [ENTRY, "installer.exe /silent with the demo's 4 MiB main package", "%.2f" % small, "s"]]


def rows(run_program):
    make_main_package()
    work = os.path.join(DATA, "work")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    try:
        return private_network.run(os.path.abspath(__file__), os.path.join(ROOT, "build", "wineprefix-bench-install"),
                                   [work])
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__" and sys.argv[1:2] == ["--inside"]:
    private_network.inside(measure)
