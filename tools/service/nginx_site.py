#!/usr/bin/env python3
"""Debian's nginx serving a folder on 127.0.0.1, as a real web server beside
the local vendor service: for the resumption tests and the benchmarks.

  nginx_site.py start STATE_DIR ROOT [--port N]   serves ROOT, writes
                                  STATE_DIR/base_url and STATE_DIR/root and
                                  returns once it listens
  nginx_site.py stop STATE_DIR                    ends that nginx

Files under ROOT/noranges/ are served without ranges (max_ranges 0), as by a
server that does not resume. Benchmarks use start() and stop() directly.
"""
import os
import shutil
import signal
import socket
import subprocess
import sys
import time

CONF = """daemon off;
master_process off;
worker_processes 1;
pid {state}/nginx.pid;
error_log {state}/error.log;
events {{ worker_connections 256; }}
http {{
    access_log off;
    sendfile on;
    default_type application/octet-stream;
    client_body_temp_path {state}/body;
    proxy_temp_path {state}/proxy;
    fastcgi_temp_path {state}/fastcgi;
    uwsgi_temp_path {state}/uwsgi;
    scgi_temp_path {state}/scgi;
    server {{
        listen 127.0.0.1:{port};
        root {root};
        location /noranges/ {{ max_ranges 0; }}
    }}
}}
"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start(state, root, port=None):
    """Starts nginx; returns (process, base address)."""
    state = os.path.abspath(state)
    os.makedirs(state, exist_ok=True)
    port = port or free_port()
    conf = os.path.join(state, "nginx.conf")
    with open(conf, "w") as f:
        f.write(CONF.format(state=state, port=port, root=os.path.abspath(root)))
    nginx = shutil.which("nginx") or "/usr/sbin/nginx"
    process = subprocess.Popen([nginx, "-p", state, "-c", conf], stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    for _ in range(200):
        if process.poll() is not None:
            raise RuntimeError("nginx ended at start; see %s/error.log" % state)
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return process, "http://127.0.0.1:%d" % port
        except OSError:
            time.sleep(0.05)
    process.terminate()
    raise RuntimeError("nginx did not listen on %d" % port)


def stop(process):
    process.terminate()
    process.wait()


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "start":
        state, root = sys.argv[2], sys.argv[3]
        port = int(sys.argv[5]) if len(sys.argv) >= 6 and sys.argv[4] == "--port" else None
        stop_pid(state)
        os.makedirs(root, exist_ok=True)
        process, base = start(state, root, port)
        with open(os.path.join(state, "pid"), "w") as f:
            f.write("%d\n" % process.pid)
        with open(os.path.join(state, "root"), "w") as f:
            f.write(os.path.abspath(root) + "\n")
        with open(os.path.join(state, "base_url"), "w") as f:
            f.write(base + "\n")
        print(base)
    elif len(sys.argv) == 3 and sys.argv[1] == "stop":
        stop_pid(sys.argv[2])
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(2)


def stop_pid(state):
    path = os.path.join(state, "pid")
    if not os.path.isfile(path):
        return
    with open(path) as f:
        pid = int(f.read().strip() or 0)
    os.remove(path)
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    for _ in range(100):
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return
        time.sleep(0.1)


if __name__ == "__main__":
    main()
