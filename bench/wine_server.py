"""The Wine server of a benchmark's prefix, kept up with its output away from
every pipe.

A Wine program that finds no server for its prefix starts one, and the
prefix's services and desktop start with the first programs; each keeps the
standard output and error it was given open for as long as it runs. When that
is a pipe whose reader waits for its end (a captured program's output, or the
output of scripts/bench itself), the reader waits for as long as Wine runs
anything in the prefix: with a server kept up, until it is ended by hand.
So the server and its services start here first, quietly, and the programs
whose output is read write it to files (bench_programs.run_program)."""
import os
import subprocess
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WINESERVER = "/usr/lib/wine/wineserver"
QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def keep_up(env, linger=None):
    """Makes the prefix of env["WINEPREFIX"] if needed and starts its server
    (ending `linger` seconds after its last program, or only when ended) and
    its services, then lets them settle, so that they do not compete with a
    measure."""
    subprocess.run([os.path.join(ROOT, "scripts", "wine-prefix"), env["WINEPREFIX"]], check=True, env=env, **QUIET)
    # Exits at once when a server for the prefix runs already.
    subprocess.run([WINESERVER, "-p" if linger is None else "-p%d" % linger], env=env, **QUIET)
    subprocess.run([os.path.join(ROOT, "scripts", "wine"), "cmd", "/c", "exit"], env=env, **QUIET)
    time.sleep(3)


def end(env):
    """Ends the prefix's server and everything Wine runs there."""
    subprocess.run([WINESERVER, "-k"], env=env, **QUIET)
