#!/usr/bin/env python3
"""Reliability runner: installer.exe /silent installs, updates and uninstalls
the demo product against the local vendor service while the runner kills it
at random moments, and checks what the next run leaves on the machine.

    bench/reliability.py [--seed N] [--kills N] [--phases install,update,uninstall,failed-update]

Needs `scripts/build` first and root. It kills the shipped 32-bit
installer (ZANVO_FLAVOR=win64: the 64-bit flavor's); it runs itself in
a private network namespace (the service's fixed port is its own and nothing
leaves the machine) and a private mount namespace in which the serial and
printer devices that Wine maps COM and LPT names to are bound to plain files.
Its Wine prefix and logs live in build/reliability/.

Each kill moment is drawn uniformly from the time between the run's first
log line and the end of an undisturbed run of the same kind (measured first);
a moment after the run's end kills nothing and counts as such. Only the
installer is killed: programs it had started (the product's setup helper,
regsvr32, the self-removal script) go on, and the next run starts once they
have ended, as they have by the time a person starts it again. Under Wine a
program whose parent is killed while starting it can hang half started (it
waits for its parent's start-up data), and its program file stays in use
even once it is ended, until Wine's server ends; the runner ends such a
program after 15 s and restarts Wine as the machine would restart (which
also carries out deletions left to the next restart), and counts both. Now
and then Wine's loader cannot start a program at all (it ends with 1); such a
run is started once more and counted. Per phase:
  install        a first installation is killed, installer.exe /silent runs
                 again: the product must be complete; then its uninstaller
                 runs: the machine must be as before the installation.
  update         an update to the next version is killed; the next start of
                 installer.exe /silent /dir=<another folder> (refused after
                 the start's recovery) must leave the previous installation
                 byte for byte or the new one complete; installer.exe /silent
                 then completes the update; then the uninstallation.
  uninstall      the uninstallation is killed; while anything of the product
                 is left, the user starts it again (the uninstaller left in
                 the product's folder, or the downloaded installer.exe with
                 the same uninstall.xml when that one is gone): it must
                 succeed and the machine must be as before the installation.
  failed-update  each of the three downloads of an update refused, cut short
                 or stalled: the previous installation byte for byte.
"Complete" compares the machine's picture (files with their SHA-256, the
product's keys, the uninstall entry, the machine environment, shortcuts) with
one of an undisturbed installation, leaving out the logs the demo product's
own programs append to at every start and the bytes of shell links (which
record the times of their targets); "byte for byte" compares with the
picture taken just before the update and "as before" with one taken before
the installation, and both leave out nothing.
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import time
import urllib.parse
import urllib.request

import private_network
# The shipped 32-bit flavor unless ZANVO_FLAVOR says otherwise.
from bench_programs import BIN, BUILD, ROOT

WORK = os.path.join(ROOT, "build", "reliability")
PREFIX = os.path.join(WORK, "wineprefix")
WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
PACKAGES = ["/smart-download/802484/qt484.zip", "/smart-download/801874/vcredist_2008_sp1_x86.exe",
            "/smart-download/803784/main_zanvo.zip"]
FAULTS = {"refused": "status=404&text=gone", "cut": "size=50000&length=90000",
          "stalled": "size=50000&stall=40&stall_after=1000"}
DEST = "C:\\Program Files (x86)\\Zanvo Archiver"
ELSEWHERE = "C:\\ZanvoElsewhere"
RUN_LIMIT = 300
# Wine's loader ends with 1 when it cannot start a program ("failed to map
# the shared user data", now and then); neither the installer nor
# product_picture.exe ends with 1, so such a run is tried once more.
WINE_START_FAILURE = 1
# Exit codes reach Linux modulo 256.
EXIT_FAILED = 1603 % 256


def service_port():
    with open(os.path.join(BUILD, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("ZANVO_SERVICE_BASE_URL:"):
                return int(line.strip().rsplit(":", 1)[1])
    return 48623


def linux_path(windows):
    assert windows[1:3] == ":\\"
    return os.path.join(PREFIX, "drive_" + windows[0].lower(), *windows[3:].split("\\"))


class Machine:
    """The prefix, the service and the programs the runner starts."""

    def __init__(self, port):
        self.base = "http://127.0.0.1:%d" % port
        # No menu entries or desktop files for the links it makes on the machine outside the prefix.
        self.env = dict(os.environ, WINEPREFIX=PREFIX, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        self.user = os.environ.get("USER") or "root"
        self.downloads = "C:\\users\\%s\\Downloads" % self.user
        self.installer = self.downloads + "\\installer.exe"
        self.log = "C:\\reliability.log"
        self.hung = 0
        self.restarts = 0
        self.start_failures = 0
        self.original_path = None

    def start(self, port):
        subprocess.run([os.path.join(ROOT, "scripts", "wine-prefix"), PREFIX, "--fresh"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # One server for the whole run, its output away from any pipe.
        subprocess.run([WINESERVER, "-p"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.makedirs(linux_path(self.downloads), exist_ok=True)
        shutil.copy(os.path.join(BIN, "installer.exe"), linux_path(self.installer))
        subprocess.run([os.path.join(ROOT, "tools", "service", "service"), "start", os.path.join(WORK, "service"),
                        "--port", str(port), "--packages", os.path.join(BUILD, "packages")],
                       check=True, stdout=subprocess.DEVNULL)

    def stop(self):
        subprocess.run([os.path.join(ROOT, "tools", "service", "service"), "stop", os.path.join(WORK, "service")])
        subprocess.run([WINESERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL)

    def control(self, what, **query):
        url = self.base + "/_control/" + what + ("?" + urllib.parse.urlencode(query) if query else "")
        urllib.request.urlopen(url, timeout=10).read()

    def route(self, path, options):
        self.control("route?path=" + urllib.parse.quote(path) + "&" + options)

    def reset(self):
        self.control("reset")

    def serve_next_version(self):
        self.route(PACKAGES[2], "package=main_zanvo_next.zip")

    def start_program(self, program, *arguments):
        if os.path.exists(linux_path(self.log)):
            os.remove(linux_path(self.log))
        return subprocess.Popen([WINE, program, *arguments, "/log=" + self.log], env=self.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def run(self, program, *arguments):
        def once():
            process = self.start_program(program, *arguments)
            try:
                return process.wait(RUN_LIMIT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                return None
        return self.once_more_if_not_started(once)

    def once_more_if_not_started(self, run_once):
        """The exit code of `run_once()`, called again (and counted) when Wine could not start the program."""
        code = run_once()
        if code == WINE_START_FAILURE:
            self.start_failures += 1
            code = run_once()
        return code

    def wait_for_log(self, limit=60):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            try:
                if os.path.getsize(linux_path(self.log)) > 0:
                    return time.monotonic()
            except OSError:
                pass
            time.sleep(0.005)
        return time.monotonic()

    # Wine's own programs, which run as long as the prefix's server does.
    SERVICES = ("services.exe", "winedevice.exe", "plugplay.exe", "svchost.exe", "rpcss.exe", "explorer.exe",
                "winemenubuilder.exe")

    def programs_running(self):
        """(pid, name) of the prefix's programs other than Wine's own services."""
        running = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/environ" % pid, "rb") as f:
                    if ("WINEPREFIX=" + PREFIX).encode() not in f.read().split(b"\0"):
                        continue
                with open("/proc/%s/stat" % pid) as f:
                    if f.read().rsplit(")", 1)[1].split()[0] == "Z":
                        continue
                with open("/proc/%s/cmdline" % pid, "rb") as f:
                    command = f.read().split(b"\0")[0].decode(errors="replace")
            except OSError:
                continue
            # A program still in Wine's start-up may not carry its own name yet.
            name = command.replace("\\", "/").rsplit("/", 1)[-1].lower()
            if name not in self.SERVICES and not name.startswith("wineserver"):
                running.append((int(pid), name))
        return running

    def wait_for_programs(self, limit=15):
        """Waits until the programs a killed run had started have ended; ends those that hang and restarts Wine."""
        end = time.monotonic() + limit
        while self.programs_running() and time.monotonic() < end:
            time.sleep(0.05)
        hung = self.programs_running()
        for pid, _ in hung:
            os.kill(pid, signal.SIGKILL)
        if hung:
            self.hung += len(hung)
            self.restarts += 1
            subprocess.run([WINESERVER, "-k"], env=self.env, stderr=subprocess.DEVNULL)
            subprocess.run([WINESERVER, "-w"], env=self.env, stderr=subprocess.DEVNULL)
            # The lasting server first: one that wineboot started would end a few seconds after it.
            subprocess.run([WINESERVER, "-p"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            subprocess.run([WINE, "wineboot", "-r"], env=self.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)

    def killed_run(self, delay, program, *arguments):
        """Starts the program, kills it `delay` seconds after its first log line; whether it was still running."""
        process = self.start_program(program, *arguments)
        started = self.wait_for_log()
        while time.monotonic() < started + delay and process.poll() is None:
            time.sleep(0.002)
        running = process.poll() is None
        if running:
            os.kill(process.pid, signal.SIGKILL)
        process.wait()
        self.wait_for_programs()
        return running

    def timed_run(self, program, *arguments):
        process = self.start_program(program, *arguments)
        started = self.wait_for_log()
        code = process.wait(RUN_LIMIT)
        return code, time.monotonic() - started

    def install(self, *extra):
        return self.run(self.installer, "/silent", *extra)

    def uninstall(self):
        """The uninstaller of the product's folder, or a downloaded installer with the same document."""
        program = DEST + "\\installer.exe"
        if not os.path.exists(linux_path(program)):
            program = self.installer
        code = self.run(program, DEST + "\\uninstall.xml", "/silent")
        self.wait_gone(DEST)
        return code

    def wait_gone(self, windows, limit=30):
        end = time.monotonic() + limit
        while os.path.exists(linux_path(windows)) and time.monotonic() < end:
            time.sleep(0.1)

    def picture(self, clean=False):
        out = "C:\\reliability_picture.txt"
        env = dict(self.env, ZANVO_ORIGINAL_PATH=self.original_path or "")
        errors = os.path.join(WORK, "product_picture.err")

        def once():
            with open(errors, "wb") as err:
                # Wine's output goes to a file: a server it starts would hold a pipe open.
                return subprocess.run([WINE, os.path.join(BIN, "product_picture.exe"), out] +
                                      (["clean"] if clean else []), env=env, stdout=subprocess.DEVNULL,
                                      stderr=err).returncode
        code = self.once_more_if_not_started(once)
        if code != 0:
            with open(errors, errors="replace") as err:
                raise RuntimeError("product_picture.exe ended with %d: %s" % (code, err.read()[-2000:]))
        with open(linux_path(out), encoding="utf-8") as f:
            entries = dict(line.rstrip("\n").split("\t", 1) for line in f if "\t" in line)
        os.remove(linux_path(out))
        return entries


PATH_ENTRY = "value HKLM\\System\\CurrentControlSet\\Control\\Session Manager\\Environment\\Path"


def machine_path(picture):
    """The machine Path value of a picture ("<type> <hex data>", UTF-16 with its NUL)."""
    data = bytes.fromhex(picture.get(PATH_ENTRY, "0 ").split(" ", 1)[1])
    return data.decode("utf-16-le").split("\0")[0]


def installation(picture):
    """Without the documents a killed run leaves in the temporary folder (the next run replaces them)."""
    return {k: v for k, v in picture.items() if not (k.startswith("file ") and "\\Temp\\zanvo_" in k
                                                     and k.endswith(("_install.xml", "_uninstall.xml", "_undo.xml")))}


def comparable(picture):
    """What two complete installations share: no logs of the demo's programs, and shell links by their size
    (a link records the times of its target)."""
    kept = {}
    for entry, description in installation(picture).items():
        name = entry.lower()
        if entry.startswith("file ") and name.endswith(".log"):
            continue
        kept[entry] = description.split(" ")[0] if entry.startswith("file ") and name.endswith(".lnk") else description
    return kept


def differences(a, b, limit=6):
    lines = ["- %s %s" % (k, a[k]) for k in sorted(a) if k not in b]
    lines += ["+ %s %s" % (k, b[k]) for k in sorted(b) if k not in a]
    lines += ["~ %s" % k for k in sorted(a) if k in b and a[k] != b[k]]
    return lines[:limit]


class Runner:
    def __init__(self, machine, rng, kills, verbose):
        self.m = machine
        self.rng = rng
        self.kills = kills
        self.verbose = verbose
        self.rows = []
        self.clean = None
        self.started = time.monotonic()

    def note(self, text):
        if self.verbose:
            print("  %7.1f s  %s" % (time.monotonic() - self.started, text), flush=True)

    def calibrate(self, runs=3):
        """Pictures of the machine installed, updated and clean; the longest of a few undisturbed runs of each."""
        m = self.m
        m.original_path = machine_path(m.picture())
        self.t_install = self.t_update = self.t_uninstall = 0.0
        for _ in range(runs):
            m.reset()
            code, seconds = m.timed_run(m.installer, "/silent")
            assert code == 0, "an undisturbed installation failed (%s)" % code
            self.t_install = max(self.t_install, seconds)
            self.full = m.picture()
            m.serve_next_version()
            code, seconds = m.timed_run(m.installer, "/silent")
            assert code == 0, "an undisturbed update failed (%s)" % code
            self.t_update = max(self.t_update, seconds)
            self.next = m.picture()
            m.reset()
            code, seconds = m.timed_run(DEST + "\\installer.exe", DEST + "\\uninstall.xml", "/silent")
            assert code == 0, "an undisturbed uninstallation failed (%s)" % code
            self.t_uninstall = max(self.t_uninstall, seconds)
            m.wait_gone(DEST)
            picture = m.picture()
            assert self.clean is None or picture == self.clean, "an uninstallation left traces"
            self.clean = picture
        print("undisturbed runs (first log line to end): install %.2f s, update %.2f s, uninstall %.2f s"
              % (self.t_install, self.t_update, self.t_uninstall), flush=True)

    def make_clean(self):
        """The machine as before the installation; False when it was not (and is cleaned now)."""
        if self.m.picture() == self.clean:
            return True
        self.m.picture(clean=True)
        return False

    def make_installed(self):
        """The previous version installed; its exact picture."""
        self.m.reset()
        picture = self.m.picture()
        if comparable(picture) != comparable(self.full):
            if picture != self.clean:
                self.m.picture(clean=True)
            assert self.m.install() == 0, "the previous version did not install"
            picture = self.m.picture()
            assert comparable(picture) == comparable(self.full), \
                "the previous version is not complete: %s" % differences(comparable(self.full), comparable(picture))
        return picture

    def phase_install(self):
        counts = dict(cycles=0, killed=0, complete=0, clean=0)
        for i in range(self.kills):
            self.make_clean()
            self.m.reset()
            delay = self.rng.uniform(0, self.t_install)
            killed = self.m.killed_run(delay, self.m.installer, "/silent")
            code = self.m.install()
            complete = code == 0 and comparable(self.m.picture()) == comparable(self.full)
            if not complete:
                self.note("differs: %s" % differences(comparable(self.full), comparable(self.m.picture())))
            self.m.uninstall()
            clean = self.m.picture() == self.clean
            self.count(counts, killed, complete, clean)
            self.note("install kill %d at %.3f s: killed %s, re-run %s, complete %s, clean %s"
                      % (i + 1, delay, killed, code, complete, clean))
            if not clean:
                self.note("left: %s" % differences(self.clean, self.m.picture()))
                self.make_clean()
        self.rows.append(("first install", counts, "complete after the re-run"))

    def phase_update(self):
        counts = dict(cycles=0, killed=0, complete=0, clean=0, kept=0)
        for i in range(self.kills):
            previous = self.make_installed()
            self.m.serve_next_version()
            delay = self.rng.uniform(0, self.t_update)
            killed = self.m.killed_run(delay, self.m.installer, "/silent")
            # Only the start's recovery: what it is then asked is refused.
            self.m.install("/dir=" + ELSEWHERE)
            after = self.m.picture()
            kept = installation(after) == installation(previous) or comparable(after) == comparable(self.next)
            code = self.m.install()
            complete = code == 0 and comparable(self.m.picture()) == comparable(self.next)
            self.m.reset()
            self.m.uninstall()
            clean = self.m.picture() == self.clean
            counts["kept"] += kept
            self.count(counts, killed, complete, clean)
            self.note("update kill %d at %.3f s: killed %s, previous or new after the next start %s, update %s, "
                      "complete %s, clean %s" % (i + 1, delay, killed, kept, code, complete, clean))
            if not kept:
                self.note("changed: %s" % differences(previous, installation(after)))
            if not clean:
                self.make_clean()
        self.rows.append(("update", counts, "the new version complete after the re-run"))

    def phase_uninstall(self):
        counts = dict(cycles=0, killed=0, complete=0, clean=0, again=0)
        for i in range(self.kills):
            self.make_installed()
            delay = self.rng.uniform(0, self.t_uninstall)
            killed = self.m.killed_run(delay, DEST + "\\installer.exe", DEST + "\\uninstall.xml", "/silent")
            # Started again by the user when it had not ended and something of the product is still there
            # (a kill after its last step leaves nothing to finish).
            self.m.wait_gone(DEST, 5)
            again = killed and self.m.picture() != self.clean
            code = self.m.uninstall() if again else None
            self.m.wait_gone(DEST)
            clean = self.m.picture() == self.clean
            counts["again"] += again
            self.count(counts, killed, code in (0, None), clean)
            self.note("uninstall kill %d at %.3f s: killed %s, started again %s, clean %s"
                      % (i + 1, delay, killed, "-" if code is None else code, clean))
            if not clean:
                self.note("left: %s" % differences(self.clean, self.m.picture()))
                self.note("log: %s" % open(linux_path(self.m.log), encoding="utf-8", errors="replace").read()[-1500:])
                self.make_clean()
        self.rows.append(("uninstall", counts, "an unfinished uninstallation started again ended"))

    def phase_failed_update(self):
        counts = dict(cycles=0, killed=0, complete=0, clean=0)
        for package in PACKAGES:
            for fault, options in FAULTS.items():
                previous = self.make_installed()
                self.m.serve_next_version()
                self.m.route(package, options)
                code = self.m.install()
                after = self.m.picture()
                identical = code == EXIT_FAILED and after == previous
                self.m.reset()
                self.m.uninstall()
                clean = self.m.picture() == self.clean
                self.count(counts, False, identical, clean)
                self.note("%s %s: exit %s, previous installation byte for byte %s, clean %s"
                          % (os.path.basename(package), fault, code, identical, clean))
                if not identical:
                    self.note("changed: %s" % differences(previous, after))
                if not clean:
                    self.make_clean()
        self.rows.append(("failed update", counts, "the previous installation byte for byte"))

    @staticmethod
    def count(counts, killed, complete, clean):
        counts["cycles"] += 1
        counts["killed"] += killed
        counts["complete"] += complete
        counts["clean"] += clean

    def report(self):
        print()
        print("%-14s %7s %7s  %-50s %9s  %s" % ("phase", "cycles", "killed", "measure", "value", "zero residue after uninstall"))
        for name, c, measure in self.rows:
            n = c["cycles"]
            print("%-14s %7d %7s  %-50s %8.1f%%  %.1f%% (%d/%d)"
                  % (name, n, c["killed"] if name != "failed update" else "-", measure, 100.0 * c["complete"] / n,
                     100.0 * c["clean"] / n, c["clean"], n))
            if "kept" in c:
                print("%-14s %7s %7s  %-50s %8.1f%%" % ("", "", "", "previous or new kept after the next start",
                                                        100.0 * c["kept"] / n))
            if "again" in c:
                print("%-14s %7s %7s  %-50s %9d" % ("", "", "", "uninstallations left unfinished by the kill", c["again"]))
        ok = all(c["complete"] == c["cycles"] and c["clean"] == c["cycles"] for _, c, _ in self.rows)
        return 0 if ok else 1


def inner(args):
    # Stopped from outside, it still stops its service and Wine server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    private_network.bind_devices(os.path.join(WORK, "devices"))
    port = service_port()
    machine = Machine(port)
    machine.start(port)
    try:
        runner = Runner(machine, random.Random(args.seed), args.kills, args.verbose)
        runner.calibrate()
        phases = {"install": runner.phase_install, "update": runner.phase_update,
                  "uninstall": runner.phase_uninstall, "failed-update": runner.phase_failed_update}
        started = time.monotonic()
        for phase in args.phases.split(","):
            print("phase %s" % phase, flush=True)
            phases[phase]()
        code = runner.report()
        print("programs left half started by Wine after a kill, ended by the runner: %d (Wine restarted %d times)"
              % (machine.hung, machine.restarts))
        print("programs Wine failed to start, started once more: %d" % machine.start_failures)
        print("seed %d, %d kills per phase, %.0f s" % (args.seed, args.kills, time.monotonic() - started))
        return code
    finally:
        machine.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--kills", type=int, default=50)
    parser.add_argument("--phases", default="install,update,uninstall,failed-update")
    parser.add_argument("--verbose", action="store_true", help="one line per cycle")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1, 1 << 31)
    if not args.inner:
        print("seed %d (repeat with --seed %d)" % (args.seed, args.seed), flush=True)
        os.makedirs(WORK, exist_ok=True)
        command = [sys.executable, os.path.abspath(__file__), "--inner", "--seed", str(args.seed),
                   "--kills", str(args.kills), "--phases", args.phases] + (["--verbose"] if args.verbose else [])
        return subprocess.run(["unshare", "--net", "--mount", "--"] + command).returncode
    return inner(args)


if __name__ == "__main__":
    sys.exit(main())
