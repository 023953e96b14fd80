"""Runs one benchmark program under Wine and reads the rows it prints ("row",
entry, measure, value, unit). The programs are the shipped 32-bit flavor's,
or those of the flavor that ZANVO_FLAVOR names (win32 or win64)."""
import os
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FLAVOR = os.environ.get("ZANVO_FLAVOR", "win32")
BUILD = os.path.join(ROOT, "build", FLAVOR)
BIN = os.path.join(BUILD, "bin")


def run_program(name, *args):
    # Through files, not pipes: a Wine process the program started that
    # outlives it (its prefix's server, services or desktop) keeps its output
    # open, and reading a pipe to its end would wait for that process too.
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        run = subprocess.run([os.path.join(ROOT, "scripts", "wine"), os.path.join(BIN, name + ".exe"), *args],
                             stdin=subprocess.DEVNULL, stdout=out, stderr=err)
        out.seek(0)
        err.seek(0)
        if run.returncode != 0:
            raise RuntimeError("%s ended with %d:\n%s%s" % (name, run.returncode, out.read(), err.read()))
        text = out.read()
    rows = []
    for line in text.splitlines():
        parts = line.split("\t")
        if len(parts) == 5 and parts[0] == "row":
            rows.append(parts[1:])
    return rows
