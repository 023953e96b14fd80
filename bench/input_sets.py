#!/usr/bin/env python3
"""Input sets: zip archives, script documents and servers as the wider world
makes them, each run through the shipped program's engine (zanvo-run.exe of
the 32-bit flavor, or of the flavor ZANVO_FLAVOR names) and judged (every case's outcome goes to build/input-sets/cases.txt):

  archives   the same tree by every zip tool at hand (Python's zipfile, 7-Zip,
             bsdtar, Info-ZIP zip with and without folder entries, stored and
             deflated), then each of them cut short and with bytes flipped.
             A sound archive must install the tree exactly; a damaged one
             must end with -10 "archive is damaged" (or 161, a name refused),
             or install files whose bytes are the archive's own.
  documents  a small install document, cut short at many places, with
             characters taken out, put in or swapped, with bytes that are no
             UTF-8, nested too deep, and missing. One the XML library cannot
             read must end with -12 "the document is damaged" (-13 when it is
             missing), never with a code that reads as a system error.
  servers    downloads from routes of the local vendor service that refuse,
             redirect, cut, stall, drip, lie about lengths and choose file
             names (devices, folders above): each must end with the program's
             own download codes (or WinINet's, for a redirection that fails)
             or place the exact body, and nothing may reach a device or a
             folder outside the destination.

For every case: no crash (the run ends with its result line) and no hang
(90 s). It prints one row per set and verdict, and the cases that failed.

    bench/input_sets.py [--sets archives,documents,servers] [--seed N]

Needs scripts/build first and root: it runs in a private network and mount
namespace, in which the serial and printer devices that Wine maps COM and LPT
names to are plain files. Its Wine prefix and files live in build/input-sets/.
"""
import argparse
import hashlib
import os
import random
import shutil
import subprocess
import sys
import tempfile
import urllib.parse
import urllib.request
import xml.dom.minidom
import zipfile

from bench_programs import BIN, ROOT
import private_network

WORK = os.path.join(ROOT, "build", "input-sets")
PREFIX = os.path.join(WORK, "wineprefix")
TREE = {"top.txt": b"top\r\n", "sub/inner.txt": b"inner " * 50, "sub/deeper/more.bin": bytes(range(256)) * 40}
# The program's own codes a damaged input may end with, and the name refusal.
ARCHIVE_DAMAGED, DOCUMENT_DAMAGED, DOCUMENT_MISSING, NAME_REFUSED = -10, -12, -13, 161
DOWNLOAD_CODES = {-7, -8, -9, -16}
# WinINet's own codes (a redirection that fails, say) name the exchange's fault.
INTERNET_CODES = (12000, 12175)
HANG_SECONDS = 90


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def drive_c():
    return os.path.join(PREFIX, "drive_c")


def run_document(document_path):
    """Runs a document through zanvo-run.exe in the set's prefix: (result or
    None for a crash or hang, final status line, how it ended)."""
    env = dict(os.environ, ZANVO_TEST_TIME_LIMITS="download_silence=2000,retry_pause=100,report_exchange=1000")
    with tempfile.TemporaryFile("w+", errors="replace") as out:
        try:
            run = subprocess.run([os.path.join(ROOT, "scripts", "wine"), os.path.join(BIN, "zanvo-run.exe"),
                                  "--poll", "50", windows_path(document_path)],
                                 stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT, env=env,
                                 timeout=HANG_SECONDS)
        except subprocess.TimeoutExpired:
            subprocess.run(["/usr/lib/wine/wineserver", "-k"], env=env)
            private_network.wine_server.keep_up(env)
            return None, "", "hang"
        out.seek(0)
        text = out.read()
    result = final = None
    for line in text.splitlines():
        if line.startswith("result: "):
            result = int(line.split()[1])
        elif line.startswith("final: "):
            final = line[len("final: "):].strip()
    if result is None or run.returncode not in (0, 1):
        return None, final or "", "crash (exit code %d)" % run.returncode
    return result, final or "", "ended"


class Tally:
    def __init__(self, name):
        self.name = name
        self.cases = 0
        self.outcomes = {}
        self.failures = []

    def add(self, case, outcome, failure=None):
        with open(os.path.join(WORK, "cases.txt"), "a") as log:
            log.write("%s\t%s\t%s\n" % (self.name, case, outcome))
        self.cases += 1
        self.outcomes[outcome] = self.outcomes.get(outcome, 0) + 1
        if failure:
            self.failures.append("%s %s: %s" % (self.name, case, failure))

    def rows(self):
        rows = [(self.name, "cases", str(self.cases), ""), (self.name, "failed", str(len(self.failures)), "")]
        rows += [(self.name, outcome, str(count), "") for outcome, count in sorted(self.outcomes.items())]
        return rows


def error_of(final):
    return final.split("; error: ", 1)[1] if "; error: " in final else ""


# ---- archives -------------------------------------------------------------

def stage(folder):
    for name, data in TREE.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def sound_archives(folder):
    """name -> path of the same tree as each tool writes it."""
    made = {}
    names = sorted(TREE)
    for method, label in ((zipfile.ZIP_DEFLATED, "zipfile_deflated"), (zipfile.ZIP_STORED, "zipfile_stored")):
        path = os.path.join(folder, label + ".zip")
        with zipfile.ZipFile(path, "w", method) as archive:
            for name in names:
                archive.writestr(name, TREE[name])
        made[label] = path
    tools = {
        "7z_deflated": ["7z", "a", "-tzip", "-bd", "-bso0"],
        "7z_stored": ["7z", "a", "-tzip", "-mx0", "-bd", "-bso0"],
        "bsdtar": ["bsdtar", "-c", "-n", "--format", "zip", "-f"],
        "zip_folders": ["zip", "-q", "-X", "-r"],
        "zip_no_folders": ["zip", "-q", "-X", "-r", "-D"],
        "zip_stored": ["zip", "-q", "-X", "-r", "-0"],
    }
    for label, command in tools.items():
        with tempfile.TemporaryDirectory() as tree:
            stage(tree)
            path = os.path.join(folder, label + ".zip")
            listed = ["."] if command[0] == "zip" else names
            subprocess.run(command + [path] + listed, cwd=tree, check=True, stdout=subprocess.DEVNULL)
        made[label] = path
    return made


def damaged_archives(sound, folder, rng):
    """name -> path: each sound archive cut short and with bytes flipped."""
    made = {}
    for label, path in sound.items():
        with open(path, "rb") as f:
            whole = f.read()
        for cut in sorted({1, 30, len(whole) // 4, len(whole) // 2, len(whole) * 3 // 4, len(whole) - 30,
                           len(whole) - 23, len(whole) - 1}):
            made["%s_cut_%d" % (label, cut)] = whole[:cut]
        for _ in range(10):
            at = rng.randrange(len(whole))
            flipped = bytearray(whole)
            flipped[at] ^= 1 << rng.randrange(8)
            made["%s_flip_%d" % (label, at)] = bytes(flipped)
    paths = {}
    for name, data in made.items():
        paths[name] = os.path.join(folder, name + ".zip")
        with open(paths[name], "wb") as f:
            f.write(data)
    return paths


def extracted(folder):
    found = {}
    for top, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(top, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder).replace(os.sep, "/")] = f.read()
    return found


def unpack_document(archive, destination, document):
    with open(document, "w", encoding="utf-8") as f:
        f.write("<install><package><unpack src='%s' dst='%s'/></package></install>"
                % (windows_path(archive), windows_path(destination)))


def run_archives(rng):
    tally = Tally("archives")
    folder = os.path.join(WORK, "archives")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    sound = sound_archives(folder)
    cases = [(name, path, True) for name, path in sorted(sound.items())]
    cases += [(name, path, False) for name, path in sorted(damaged_archives(sound, folder, rng).items())]
    for name, path, is_sound in cases:
        destination = os.path.join(folder, "out", name)
        document = os.path.join(folder, name + ".xml")
        unpack_document(path, destination, document)
        result, final, how = run_document(document)
        got = extracted(destination) if os.path.isdir(destination) else {}
        if result is None:
            tally.add(name, how, how)
        elif is_sound:
            ok = result == 0 and got == TREE
            tally.add(name, "sound: installed" if ok else "sound: failed",
                      None if ok else "result %d (%s), files %s" % (result, error_of(final), sorted(got)))
        elif result == 0:
            # Installed from a damaged archive: only bytes the archive holds.
            foreign = [n for n, data in got.items() if data not in TREE.values()]
            tally.add(name, "damaged: installed what it holds" if not foreign else "damaged: wrong bytes",
                      "wrong bytes in %s" % foreign if foreign else None)
        elif result in (ARCHIVE_DAMAGED, NAME_REFUSED):
            tally.add(name, "damaged: %d" % result)
        else:
            tally.add(name, "damaged: other code", "result %d (%s)" % (result, error_of(final)))
    return tally


# ---- documents ------------------------------------------------------------

BASE_DOCUMENT = """<?xml version="1.0" encoding="UTF-8"?>
<install>
  <params>
    <DIR>C:\\input-sets\\document</DIR>
  </params>
  <package errorscope="global">
    <createdir dst="%DIR%\\a"/>
    <registry valname="HKCU\\Software\\ZanvoInputSets\\value" valtype="reg_sz">text</registry>
    <copyfile src="%DIR%\\missing-on-purpose.txt" dst="%DIR%\\copy.txt" errorscope="ignore"/>
  </package>
</install>
"""


def mutated_documents(rng):
    base = BASE_DOCUMENT.encode("utf-8")
    made = {}
    for cut in range(1, len(base), 11):
        made["cut_%d" % cut] = base[:cut]
    structural = [i for i, byte in enumerate(base) if chr(byte) in "<>/\"="]
    for at in rng.sample(structural, 25):
        made["without_%d" % at] = base[:at] + base[at + 1:]
    for at in rng.sample(range(len(base)), 20):
        made["with_%s_at_%d" % ("lt" if at % 2 else "amp", at)] = base[:at] + (b"<" if at % 2 else b"&") + base[at:]
    made["end_tag_swapped"] = base.replace(b"</package>", b"</pakage>")
    made["end_tag_missing"] = base.replace(b"</install>", b"")
    made["two_roots_unclosed"] = base + b"<install>"
    made["attribute_twice"] = base.replace(b'<createdir dst=', b'<createdir dst="x" dst=')
    made["attribute_unquoted"] = base.replace(b'valtype="reg_sz"', b"valtype=reg_sz")
    made["not_utf8"] = base.replace(b"text", b"t\xff\xfext")
    made["nul_byte"] = base.replace(b"<package", b"<pack\x00age")
    made["comment_unclosed"] = base.replace(b"<package", b"<!-- <package")
    made["cdata_unclosed"] = base.replace(b"text", b"<![CDATA[text")
    made["nested_too_deep"] = b"<install>" + b"<package>" * 20000 + b"</package>" * 20000 + b"</install>"
    made["white_space_only"] = b" \r\n\t "
    made["text_only"] = b"just some text"
    return made


def python_reads(data):
    try:
        xml.dom.minidom.parseString(data)
        return True
    except Exception:
        return False


def run_documents(rng):
    tally = Tally("documents")
    folder = os.path.join(WORK, "documents")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    os.makedirs(os.path.join(drive_c(), "input-sets", "document"), exist_ok=True)
    cases = sorted(mutated_documents(rng).items())
    for name, data in cases:
        document = os.path.join(folder, name + ".xml")
        with open(document, "wb") as f:
            f.write(data)
        result, final, how = run_document(document)
        if result is None:
            tally.add(name, how, how)
        elif result == DOCUMENT_DAMAGED:
            tally.add(name, "damaged: -12")
        elif python_reads(data):
            tally.add(name, "well-formed: ran")
        else:
            # The XML library reads some documents Python's does not (an
            # unknown entity kept as text, say); their tags then ran.
            tally.add(name, "read by the XML library alone: ran")
    result, final, how = run_document(os.path.join(folder, "no-such-document.xml"))
    if result == DOCUMENT_MISSING:
        tally.add("missing", "missing: -13")
    else:
        tally.add("missing", "missing: other", "result %s (%s) %s" % (result, error_of(final), how))
    return tally


# ---- servers --------------------------------------------------------------

# Each must end with the program's own download codes or place the body.
SERVER_CASES = [
    ("complete", "size=50000"),
    ("empty", "size=0"),
    ("not_found", "status=404&text=gone"),
    ("server_error", "status=500&text=oops"),
    ("busy", "status=503&text=busy"),
    ("no_content", "status=204&size=0"),
    ("partial_unasked", "status=206&size=1000"),
    ("no_length", "size=5000&length=none"),
    ("length_too_long", "size=5000&length=9000"),
    ("length_not_a_number", "size=5000&length=abc"),
    ("length_negative", "size=5000&length=-5"),
    ("length_huge", "size=5000&length=99999999999999"),
    ("cut_every_time", "size=200000&cut=1000,1000,1000,1000,1000,1000"),
    ("cut_once", "size=200000&cut=100000"),
    ("stalls_past_the_limit", "size=20000&stall=4&stall_after=5000"),
    ("drips", "size=3000&drip=300:50"),
    ("headers_drip", "size=1000&header_drip=20"),
    ("slow_to_answer", "size=1000&delay=3"),
    ("redirect_to_itself", "status=302&location=SELF"),
    ("redirect_to_ftp", "status=302&location=ftp://127.0.0.1/x.zip"),
    ("ranges_wrong", "size=200000&cut=100000&ranges=wrong"),
    ("ranges_refused", "size=200000&cut=100000&ranges=refuse"),
]
# File names a server may choose through Location.
SERVER_NAMES = ["COM1", "com2.zip", "LPT1", "nul.txt", "CON", "AUX.tar.gz", "COM1.", "pkg.zip.", "pkg.zip ",
                "..", "a\\..\\..\\escaped.txt", "a%5C..%5C..%5Cescaped.txt", "C:escaped.txt", "stream.txt:x",
                "named.zip"]


def define_route(base, path, options):
    with urllib.request.urlopen(base + "/_control/route?path=" + path + "&" + options) as answer:
        return answer.read().decode().strip()


def run_servers(devices):
    tally = Tally("servers")
    top = os.path.join(drive_c(), "input-sets")
    folder = os.path.join(top, "servers")
    shutil.rmtree(folder, ignore_errors=True)
    state = os.path.join(WORK, "service")
    base = subprocess.run([os.path.join(ROOT, "tools", "service", "service"), "start", state, "--port", "0"],
                          check=True, stdout=subprocess.PIPE, text=True).stdout.strip()
    try:
        cases = [(name, options, False) for name, options in SERVER_CASES]
        cases += [("named %r" % name, "size=4000&location=" + urllib.parse.quote("http://127.0.0.1/files/" + name),
                   True) for name in SERVER_NAMES]
        for number, (name, options, into_folder) in enumerate(cases):
            path = "/input-sets/case%d/file.bin" % number
            digest = define_route(base, path, options.replace("SELF", urllib.parse.quote(base + path)))
            destination = os.path.join(folder, "case%d" % number)
            os.makedirs(destination)
            before = set(extracted(top))
            # Into a folder, the server names the file.
            dst = windows_path(destination) + ("\\" if into_folder else "\\file.bin")
            document = os.path.join(WORK, "server_case%d.xml" % number)
            with open(document, "w", encoding="utf-8") as f:
                f.write("<install><package><downloadfile src='%s%s' dst='%s'/></package></install>"
                        % (base, path, dst))
            result, final, how = run_document(document)
            files = extracted(destination)
            inside = os.path.relpath(destination, top).replace(os.sep, "/") + "/"
            outside = sorted(n for n in set(extracted(top)) - before if not n.startswith(inside))
            if result is None:
                tally.add(name, how, how)
            elif outside:
                tally.add(name, "wrote outside the folder", "new files outside it: %s" % outside)
            elif result == 0:
                ok = len(files) == 1 and hashlib.sha256(next(iter(files.values()))).hexdigest() == digest
                tally.add(name, "placed the body" if ok else "wrong success",
                          None if ok else "result 0 with %s" % sorted(files))
            elif result in DOWNLOAD_CODES or INTERNET_CODES[0] <= result <= INTERNET_CODES[1]:
                tally.add(name, "refused: %d" % result)
            else:
                tally.add(name, "other result", "result %d (%s)" % (result, error_of(final)))
        touched = [name for name in os.listdir(devices) if os.path.getsize(os.path.join(devices, name))]
        tally.add("devices", "devices untouched" if not touched else "devices written",
                  "written to %s" % touched if touched else None)
    finally:
        subprocess.run([os.path.join(ROOT, "tools", "service", "service"), "stop", state])
    return tally


# ---- the run --------------------------------------------------------------

def part(args):
    options = parse(args)
    devices = os.path.join(WORK, "devices")
    open(os.path.join(WORK, "cases.txt"), "w").close()
    private_network.bind_devices(devices)
    rng = random.Random(options.seed)
    sets = {"archives": lambda: run_archives(rng), "documents": lambda: run_documents(rng),
            "servers": lambda: run_servers(devices)}
    rows = []
    for name in options.sets.split(","):
        tally = sets[name]()
        rows += tally.rows()
        rows += [("failure", text, "", "") for text in tally.failures]
    return rows


def parse(args):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sets", default="archives,documents,servers")
    parser.add_argument("--seed", type=int, default=2612)
    return parser.parse_args(args)


def main():
    if sys.argv[1:2] == ["--inside"]:
        private_network.inside(part)
        return 0
    parse(sys.argv[1:])
    os.makedirs(WORK, exist_ok=True)
    rows = private_network.run(os.path.abspath(__file__), PREFIX, sys.argv[1:], mount=True)
    failed = False
    for set_name, measure, value, _ in rows:
        if set_name == "failure":
            print("  FAILED " + measure)
        else:
            print("%-10s %-40s %s" % (set_name, measure, value))
            failed |= measure == "failed" and value != "0"
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
