#!/usr/bin/env python3
"""The local stand-in for the vendor's web service, for tests and the demo.

Serves on 127.0.0.1 only:
  /smart-download/<id>/<name>        the package file <name> from --packages DIR
  /builtin/installers/page1..4.jsp   the pages of the install progress screen
  /support.jsp                       the support page of the uninstall screen
  anything else                      "ok" (the statistics reports)

Files (packages and routes' bodies) are answered as real servers answer them:
with a strong ETag and a Last-Modified date, "Accept-Ranges: bytes", and a
"Range: bytes=N-", "N-M" or "-S" request answered with 206 and Content-Range
(416 when it starts past the end), unless an If-Range names another version,
which gets the whole file with 200.

Every request except the control ones is recorded, path and query in order.
Tests steer the service through /_control/...:
  /_control/requests   the recorded requests, one per line
  /_control/reset      forgets the recorded requests and every route below
  /_control/answers?path=P   one line per answer given for route P: status,
                       the Range and If-Range asked ("-" when none) and the
                       body bytes sent, separated by tabs
  /_control/line?rate=R      (with --line only) shapes the loopback: R is a
                       tc rate such as 256kbit or 20mbit, "stop" (every packet
                       is dropped) or "none" (unshaped)
  /_control/route?path=P&...   defines the answer for path P (query ignored):
      size=N | text=T | package=NAME
                        body: N pattern bytes, the text T (default empty),
                        or the package file NAME from --packages
      seed=K            another pattern of the same size (another version)
      status=NNN        status code (default 200; ranges only with 200)
      length=auto|none|N  announced Content-Length (auto: the body's; none:
                        no header, the body ends when the connection closes;
                        N larger than the body gives a truncated body)
      location=L        a Location header
      delay=S           wait S seconds before the status line
      busy=N[:S]        the first N answers are 503 "busy", with
                        Retry-After: S when S is given
      header_drip=MS    send the status line and headers one byte every MS ms
      stall=S           after stall_after=B bytes of the body, send nothing
                        for S seconds, then the rest
      drip=B:MS         send the body B bytes at a time, MS milliseconds apart
      cut=O1,O2,...     the n-th answer ends its connection once the file's
                        byte offset On is sent (later answers are whole)
      validator=both|etag|date|weak|none   validators sent (default both;
                        weak: a weak ETag only)
      ranges=yes|ignore|wrong|refuse   yes: as above; ignore: 200 and the
                        whole file; wrong: 206 for a range starting at half
                        the asked offset; refuse: 416
      line_after=B:R[:S]  (with --line) once the first answer has sent B body
                        bytes, shape the line to R; with S, back to unshaped S
                        seconds later
      proxy=URL         relay URL instead (a real server such as nginx): the
                        Range and If-Range asked are passed on (ranges=wrong
                        asks for half the offset), its answer comes back with
                        cut, stall and drip applied; with a status other than
                        200 the route answers that itself
    and answers with the SHA-256 of the body in lower-case hexadecimal.

Usage: vendor_service.py [--port N] [--tls-port N] [--packages DIR]
                         [--state DIR] [--line]
--port 0 (and --tls-port 0) choose a free port. The base address of each
listener is printed on its own line ("http://127.0.0.1:N", then
"https://127.0.0.1:N") and, with --state, written to DIR/base_url and
DIR/tls_url. The TLS listener uses a self-signed certificate made with openssl
in the state folder. Test runs keep the fixed port to themselves by running
the service in a network namespace of their own (tests/in-private-network).
--line lets tests shape the loopback with tc; it is refused outside a private
network namespace (tests/net/on-shaped-line makes one).
"""
import argparse
import email.utils
import hashlib
import http.client
import http.server
import os
import re
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

# The port the default build's ServiceBaseUrl names (CMake reads it here).
DEFAULT_PORT = 48623

PAGES = {
    "/builtin/installers/page%d.jsp" % n: "<html><body><h1>Zanvo Archiver</h1><p>Page %d</p></body></html>" % n
    for n in range(1, 5)
}
PAGES["/support.jsp"] = "<html><body><h1>Zanvo Archiver support</h1><p>Tell us why you left.</p></body></html>"

PIECE = 1 << 16
# A date long past, so that Last-Modified is a plain fixed text.
EPOCH_2001 = 978307200


def pattern_bytes(size, seed=0):
    """Deterministic bytes that are not all alike, so a shifted body is noticed."""
    block = bytes((i * 31 + 7 + seed * 101) % 251 for i in range(251 * 64))
    whole, rest = divmod(size, len(block))
    return block * whole + block[:rest]


def http_date(seconds):
    return email.utils.formatdate(seconds, usegmt=True)


class Entity:
    """A file the service answers for: its size, its bytes and its validators."""

    def __init__(self, size, read, etag, last_modified):
        self.size = size
        self.read = read  # read(first, end) -> bytes
        self.etag = etag
        self.last_modified = last_modified

    @staticmethod
    def of_bytes(body):
        digest = hashlib.sha256(body).hexdigest()
        return Entity(len(body), lambda first, end: body[first:end], '"%s"' % digest[:20],
                      http_date(EPOCH_2001 + int(digest[:6], 16)))

    @staticmethod
    def of_file(path):
        info = os.stat(path)

        def read(first, end):
            with open(path, "rb") as f:
                f.seek(first)
                return f.read(end - first)
        return Entity(info.st_size, read, '"%x-%x"' % (int(info.st_mtime), info.st_size),
                      http_date(int(info.st_mtime)))


def ask_range(headers, entity, validator, ranges):
    """(status, first, end) for a request: 200 with the whole file, 206 with a
    range, 416 with none."""
    asked = headers.get("Range")
    if asked is None or ranges == "ignore":
        return 200, 0, entity.size
    if_range = headers.get("If-Range")
    if if_range is not None:
        etag = entity.etag if validator in ("both", "etag") else None
        date = entity.last_modified if validator in ("both", "date") else None
        # A weak ETag never matches: ranges need a strong validator.
        same = if_range == etag if if_range.startswith('"') else (date is not None and if_range == date)
        if not same:
            return 200, 0, entity.size
    match = re.fullmatch(r"bytes=(\d*)-(\d*)", asked.strip())
    if not match or not (match.group(1) or match.group(2)):
        return 200, 0, entity.size  # several ranges or another unit: the whole file
    if match.group(1):
        first = int(match.group(1))
        last = int(match.group(2)) if match.group(2) else entity.size - 1
        if match.group(2) and last < first:
            return 200, 0, entity.size  # not a range at all
    else:
        first = max(0, entity.size - int(match.group(2)))
        last = entity.size - 1
    if first >= entity.size or ranges == "refuse":
        return 416, 0, 0
    if ranges == "wrong":
        first //= 2
    return 206, first, min(last, entity.size - 1) + 1


class Line:
    """The loopback of the private network namespace the service runs in."""

    def __init__(self):
        # A private namespace has its loopback alone; the machine's has more.
        with open("/proc/self/net/dev") as f:
            interfaces = [line.split(":")[0].strip() for line in f.readlines()[2:]]
        if interfaces != ["lo"]:
            raise SystemExit("vendor_service: --line shapes the loopback, so it runs only in a private network "
                             "namespace (tests/net/on-shaped-line); this one has %s" % ", ".join(interfaces))
        self.lock = threading.Lock()

    def shape(self, rate):
        with self.lock:
            if rate == "none":
                subprocess.run(["tc", "qdisc", "del", "dev", "lo", "root"], capture_output=True)
                return
            if rate == "stop":
                command = ["blackhole"]
            else:
                bits = parse_rate(rate)
                # Tokens for about 20 ms, never less than two full packets.
                burst = max(bits // 8 // 50, 3200)
                command = ["tbf", "rate", rate, "burst", str(burst), "latency", "400ms"]
            subprocess.run(["tc", "qdisc", "replace", "dev", "lo", "root"] + command, check=True, capture_output=True)


def parse_rate(rate):
    match = re.fullmatch(r"(\d+)(bit|kbit|mbit|gbit)", rate)
    if not match:
        raise ValueError("rate %r: write it as tc does, e.g. 256kbit" % rate)
    return int(match.group(1)) * {"bit": 1, "kbit": 1000, "mbit": 1000 ** 2, "gbit": 1000 ** 3}[match.group(2)]


class Route:
    def __init__(self, query, packages):
        def one(name, default=None):
            return query.get(name, [default])[0]

        text = one("text")
        package = one("package")
        if package is not None:
            with open(os.path.join(packages, os.path.basename(package)), "rb") as f:
                self.body = f.read()
        elif text is not None:
            self.body = text.encode("utf-8")
        else:
            self.body = pattern_bytes(int(one("size", "0")), int(one("seed", "0")))
        self.entity = Entity.of_bytes(self.body)
        self.status = int(one("status", "200"))
        self.length = one("length", "auto")
        self.location = one("location")
        self.delay = float(one("delay", "0"))
        busy = one("busy")
        self.busy = busy.split(":") if busy else None
        self.header_drip = float(one("header_drip", "0")) / 1000.0
        self.stall = float(one("stall", "0"))
        self.stall_after = int(one("stall_after", "0"))
        drip = one("drip")
        self.drip = tuple(int(x) for x in drip.split(":")) if drip else None
        cut = one("cut")
        self.cuts = [int(x) for x in cut.split(",")] if cut else []
        self.validator = one("validator", "both")
        self.ranges = one("ranges", "yes")
        line_after = one("line_after")
        self.line_after = line_after.split(":") if line_after else None
        self.proxy = one("proxy")
        self.answered = 0  # answers begun since the route was defined, under the state's lock

    def cut_for(self, answer_index):
        return self.cuts[answer_index] if answer_index < len(self.cuts) else None


class State:
    def __init__(self, packages, line):
        self.lock = threading.Lock()
        self.requests = []
        self.routes = {}
        # Per path, whatever route answered: (status, range, if-range, bytes sent).
        self.answers = {}
        self.packages = packages
        self.line = line

    def reset(self):
        with self.lock:
            self.requests.clear()
            self.routes.clear()
            self.answers.clear()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "ZanvoVendorService/1"

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.close_connection = True
        state = self.server.state
        path, _, query = self.path.partition("?")
        try:
            if path.startswith("/_control/"):
                self.control(state, path, urllib.parse.parse_qs(query, keep_blank_values=True))
                return
            with state.lock:
                state.requests.append(self.path)
                route = state.routes.get(path)
            if route is not None:
                self.answer_route(state, path, route)
            elif path.startswith("/smart-download/"):
                self.answer_package(state, path)
            elif path in PAGES:
                self.answer(200, PAGES[path].encode(), "text/html")
            else:
                self.answer(200, b"ok\n")
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            pass  # the client gave up (a watchdog, a timeout): nothing to do

    def control(self, state, path, query):
        if path == "/_control/requests":
            with state.lock:
                text = "".join(line + "\n" for line in state.requests)
            self.answer(200, text.encode())
        elif path == "/_control/reset":
            state.reset()
            self.answer(200, b"ok\n")
        elif path == "/_control/route" and "path" in query:
            route = Route(query, state.packages)
            with state.lock:
                state.routes[query["path"][0]] = route
            self.answer(200, hashlib.sha256(route.body).hexdigest().encode())
        elif path == "/_control/answers" and "path" in query:
            with state.lock:
                lines = ["\t".join(str(x) for x in answer) + "\n" for answer in state.answers.get(query["path"][0], [])]
            self.answer(200, "".join(lines).encode())
        elif path == "/_control/line" and "rate" in query and state.line is not None:
            state.line.shape(query["rate"][0])
            self.answer(200, b"ok\n")
        else:
            self.answer(400, b"unknown control request\n")

    def write_head(self, status, headers, drip=0.0):
        head = "HTTP/1.1 %d %s\r\n" % (status, self.responses.get(status, ("",))[0])
        headers = [("Server", self.server_version), ("Date", http_date(time.time()))] + headers
        head += "".join("%s: %s\r\n" % pair for pair in headers) + "\r\n"
        data = head.encode("latin-1")
        if drip:
            for i in range(len(data)):
                self.wfile.write(data[i:i + 1])
                self.wfile.flush()
                time.sleep(drip)
        else:
            self.wfile.write(data)

    def answer(self, status, body, content_type="text/plain"):
        self.write_head(status, [("Content-Type", content_type), ("Content-Length", str(len(body))),
                                 ("Connection", "close")])
        self.wfile.write(body)

    def answer_package(self, state, path):
        name = os.path.basename(path)
        file = os.path.join(state.packages, name) if state.packages and name else None
        if not file or not os.path.isfile(file):
            self.answer(404, b"no such package\n")
            return
        entity = Entity.of_file(file)
        status, first, end = ask_range(self.headers, entity, "both", "yes")
        headers = [("Content-Type", "application/octet-stream"), ("Accept-Ranges", "bytes"),
                   ("ETag", entity.etag), ("Last-Modified", entity.last_modified),
                   ("Content-Length", str(end - first)), ("Connection", "close")]
        if status == 206:
            headers.append(("Content-Range", "bytes %d-%d/%d" % (first, end - 1, entity.size)))
        elif status == 416:
            headers.append(("Content-Range", "bytes */%d" % entity.size))
        self.write_head(status, headers)
        for start in range(first, end, 1 << 20):
            self.wfile.write(entity.read(start, min(end, start + (1 << 20))))

    def answer_route(self, state, path, route):
        # Status, Range, If-Range and body bytes sent, kept up to date while
        # the answer goes out.
        self.record = [0, self.headers.get("Range", "-"), self.headers.get("If-Range", "-"), 0]
        with state.lock:
            index = route.answered
            route.answered += 1
            state.answers.setdefault(path, []).append(self.record)
        if route.proxy and route.status == 200:
            self.relay(route, index)
        else:
            self.answer_entity(route, index)

    def answer_entity(self, route, index):
        if route.delay:
            time.sleep(route.delay)
        if route.busy and index < int(route.busy[0]):
            headers = [("Content-Type", "text/plain"), ("Content-Length", "4"), ("Connection", "close")]
            if len(route.busy) > 1:
                headers.append(("Retry-After", route.busy[1]))
            self.record[0] = 503
            self.write_head(503, headers)
            self.wfile.write(b"busy")
            return
        entity = route.entity
        status, first, end = 200, 0, entity.size
        if route.status == 200:
            status, first, end = ask_range(self.headers, entity, route.validator, route.ranges)
        else:
            status = route.status
        headers = [("Content-Type", "application/octet-stream")]
        if route.ranges != "ignore":
            headers.append(("Accept-Ranges", "bytes"))
        if route.validator in ("both", "etag"):
            headers.append(("ETag", entity.etag))
        elif route.validator == "weak":
            headers.append(("ETag", "W/" + entity.etag))
        if route.validator in ("both", "date"):
            headers.append(("Last-Modified", entity.last_modified))
        if route.length == "auto":
            headers.append(("Content-Length", str(end - first)))
        elif route.length != "none":
            headers.append(("Content-Length", route.length))
        if status == 206:
            headers.append(("Content-Range", "bytes %d-%d/%d" % (first, end - 1, entity.size)))
        elif status == 416:
            headers.append(("Content-Range", "bytes */%d" % entity.size))
        if route.location:
            headers.append(("Location", route.location))
        headers.append(("Connection", "close"))
        self.record[0] = status
        self.write_head(status, headers, route.header_drip)
        self.send_body(route, index, first, end, entity.read)

    def relay(self, route, index):
        """Passes the request on to a real server and its answer back."""
        target = urllib.parse.urlsplit(route.proxy)
        asked = {}
        for name in ("Range", "If-Range"):
            if self.headers.get(name) is not None:
                asked[name] = self.headers[name]
        if route.ranges == "wrong" and "Range" in asked:
            match = re.fullmatch(r"bytes=(\d+)-(\d*)", asked["Range"].strip())
            if match:
                asked["Range"] = "bytes=%d-%s" % (int(match.group(1)) // 2, match.group(2))
        upstream = http.client.HTTPConnection(target.hostname, target.port, timeout=60)
        upstream.request("GET", target.path or "/", headers=asked)
        answer = upstream.getresponse()
        first = 0
        content_range = answer.getheader("Content-Range")
        if answer.status == 206 and content_range:
            match = re.match(r"bytes (\d+)-", content_range)
            first = int(match.group(1)) if match else 0
        length = answer.getheader("Content-Length")
        passed = [(name, answer.getheader(name)) for name in
                  ("Content-Type", "Accept-Ranges", "ETag", "Last-Modified", "Content-Length", "Content-Range")
                  if answer.getheader(name) is not None]
        self.record[0] = answer.status
        self.write_head(answer.status, passed + [("Connection", "close")], route.header_drip)
        end = first + int(length) if length is not None else None

        def read(start, stop):
            return answer.read(stop - start)
        self.send_body(route, index, first, end, read)
        upstream.close()

    def send_body(self, route, index, first, end, read):
        """Sends the file's bytes [first, end) as the route says, counting them
        in the answer's record. `end` None: until `read` gives nothing more."""
        cut = route.cut_for(index)
        stop = end if cut is None else (cut if end is None else min(end, cut))
        position = first
        # The line changes once, during the route's first answer.
        line_changed = not route.line_after or index > 0

        def write_until(limit, step, pause):
            nonlocal position, line_changed
            while limit is None or position < limit:
                piece = read(position, position + step if limit is None else min(limit, position + step))
                if not piece:
                    return
                self.wfile.write(piece)
                position += len(piece)
                self.record[3] = position - first
                if pause or not line_changed:
                    self.wfile.flush()
                if not line_changed and position - first >= int(route.line_after[0]):
                    line_changed = True
                    self.change_line(route.line_after[1:])
                if pause:
                    time.sleep(pause)

        if route.stall:
            write_until(first + route.stall_after if stop is None else min(stop, first + route.stall_after),
                        PIECE, 0)
            self.wfile.flush()
            time.sleep(route.stall)
        if route.drip:
            write_until(stop, route.drip[0], route.drip[1] / 1000.0)
        else:
            write_until(stop, PIECE, 0)
        self.wfile.flush()
        if cut is not None and (end is None or cut < end):
            # The line drops: the rest of the announced body never comes.
            self.connection.shutdown(socket.SHUT_RDWR)

    def change_line(self, rate_and_seconds):
        line = self.server.state.line
        if line is None:
            return
        line.shape(rate_and_seconds[0])
        if len(rate_and_seconds) > 1:
            timer = threading.Timer(float(rate_and_seconds[1]), line.shape, args=("none",))
            timer.daemon = True
            timer.start()


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, port, state, tls_context=None):
        super().__init__(("127.0.0.1", port), Handler)
        self.state = state
        if tls_context is not None:
            self.socket = tls_context.wrap_socket(self.socket, server_side=True, do_handshake_on_connect=False)

    def handle_error(self, request, client_address):
        pass  # a refused TLS handshake or a vanished client is expected here


def make_tls_context(folder):
    cert = os.path.join(folder, "service-cert.pem")
    key = os.path.join(folder, "service-key.pem")
    if not (os.path.isfile(cert) and os.path.isfile(key)):
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                        "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert],
                       check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    return context


def main():
    parser = argparse.ArgumentParser(description="Local vendor web service for tests and the demo.")
    parser.add_argument("--port", type=int, default=DEFAULT_PORT)
    parser.add_argument("--tls-port", type=int)
    parser.add_argument("--packages", help="folder holding the package files")
    parser.add_argument("--state", help="folder for base_url, tls_url and the TLS certificate")
    parser.add_argument("--line", action="store_true", help="let tests shape the loopback (private namespace only)")
    args = parser.parse_args()

    state = State(args.packages, Line() if args.line else None)
    servers = [Server(args.port, state)]
    if args.tls_port is not None:
        folder = args.state or tempfile.mkdtemp(prefix="zanvo-service-")
        servers.append(Server(args.tls_port, state, make_tls_context(folder)))
    addresses = ["http://127.0.0.1:%d" % servers[0].server_address[1]]
    if len(servers) > 1:
        addresses.append("https://127.0.0.1:%d" % servers[1].server_address[1])
    for server in servers[1:]:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    if args.state:
        os.makedirs(args.state, exist_ok=True)
        # base_url last: the launcher waits for it.
        for name, address in reversed(list(zip(["base_url", "tls_url"], addresses))):
            with open(os.path.join(args.state, name + ".tmp"), "w") as f:
                f.write(address + "\n")
            os.replace(os.path.join(args.state, name + ".tmp"), os.path.join(args.state, name))
    print("\n".join(addresses), flush=True)
    try:
        servers[0].serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
