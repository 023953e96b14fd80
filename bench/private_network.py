"""Runs part of a benchmark inside a private network namespace: a loopback of
its own that tc may shape, and the fixed port of the vendor service free
whatever else runs on the machine.

Wine makes every socket in its server process, so a program reaches the
namespace's loopback only when its prefix's server runs inside the namespace:
such a part uses a prefix of its own, whose server it starts inside and ends
before leaving.

A module calls run(__file__, prefix, args) from outside; run starts
`python3 MODULE --inside PREFIX ROWS_FILE ARGS...` in a new namespace, and the
module's main calls inside(), which brings the loopback and the Wine server
up, runs its part and writes its rows to ROWS_FILE."""
import json
import os
import subprocess
import sys
import tempfile

import wine_server



def run(module, prefix, args, mount=False):
    """The rows the module's part printed inside a new network namespace
    (and, with `mount`, a mount namespace of its own, for bind_devices)."""
    flags = ["--net"] + (["--mount"] if mount else []) + ([] if os.geteuid() == 0 else ["--map-root-user"])
    with tempfile.NamedTemporaryFile("r", suffix=".json") as rows:
        subprocess.run(["unshare"] + flags + ["--", sys.executable, module, "--inside", prefix, rows.name] + args,
                       check=True, stdin=subprocess.DEVNULL)
        return json.load(rows)


def bind_devices(folder):
    """In a mount namespace of its own: the serial and printer devices that
    Wine maps COM and LPT names to become plain files in `folder`, so that
    nothing sent to such a name reaches a port, and what was can be seen."""
    subprocess.run(["mount", "--make-rprivate", "/"], check=True)
    os.makedirs(folder, exist_ok=True)
    for name in sorted(os.listdir("/dev")):
        if name.startswith(("ttyS", "lp")) and name[-1].isdigit():
            stand_in = os.path.join(folder, name)
            open(stand_in, "w").close()
            subprocess.run(["mount", "--bind", stand_in, os.path.join("/dev", name)], check=True)


def inside(part):
    """In the module's main: `part(args)` returns rows; they go to ROWS_FILE."""
    prefix, rows_file, args = sys.argv[2], sys.argv[3], sys.argv[4:]
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    # Wine's menu builder, started for every shortcut to mirror it on the
    # Linux desktop, is Wine's own work that no Windows machine does.
    os.environ.update(WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    # A server of this prefix left running outside would make the sockets there.
    wine_server.end(os.environ)
    wine_server.keep_up(os.environ)
    try:
        rows = part(args)
    finally:
        wine_server.end(os.environ)
    with open(rows_file, "w") as f:
        json.dump(rows, f)
