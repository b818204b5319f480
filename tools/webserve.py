#!/usr/bin/env python3
"""Serves a built browser folder on 127.0.0.1, as a compressing web server would.

Usage: tools/webserve.py FOLDER PORT

A file with compressed copies beside it (reelbay.wasm.br and reelbay.wasm.gz, written by
tools/web.sh) goes out as the smallest copy the request's Accept-Encoding allows: brotli, else
gzip, else the file itself, always with "Vary: Accept-Encoding". A copy older than its file is
stale and ignored. Everything else is served as http.server serves it.
"""
import http.server
import os
import sys
from functools import partial

TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".data": "application/octet-stream",
    ".js": "text/javascript",
}

# Best first: brotli packs the wasm about a quarter smaller than gzip.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The codings an Accept-Encoding header allows: those named without ";q=0"."""
    accepted = set()
    for item in header.split(","):
        name, *params = [part.strip().lower() for part in item.split(";")]
        quality = 1.0
        for param in params:
            key, _, value = param.partition("=")
            if key.strip() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            accepted.add(name)
    return accepted


def fresh_copy(path, suffix):
    copy = path + suffix
    return os.path.isfile(copy) and os.path.getmtime(copy) >= os.path.getmtime(path)


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    # As a real server answers: Chromium revalidates a copy by its ETag only when the answer was
    # HTTP/1.1, and without that the offline copy's install downloads the whole build again.
    protocol_version = "HTTP/1.1"

    def send_head(self):
        self.vary = False
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        copies = [(name, suffix) for name, suffix in ENCODINGS if fresh_copy(path, suffix)]
        # What a cache keeps of this address depends on the request's codings once there are
        # copies, the plain file included.
        self.vary = bool(copies)
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        chosen = next(((name, suffix) for name, suffix in copies if name in accepted), None)
        if chosen is None:
            return super().send_head()
        encoding, suffix = chosen
        packed = path + suffix
        if self.headers.get("If-None-Match") == self.etag(packed):
            self.send_response(304)
            self.send_header("ETag", self.etag(packed))
            self.end_headers()
            return None
        body = open(packed, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("ETag", self.etag(packed))
        self.end_headers()
        return body

    def end_headers(self):
        if getattr(self, "vary", False):
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    @staticmethod
    def etag(path):
        info = os.stat(path)
        return f'"{info.st_mtime_ns:x}-{info.st_size:x}"'


def main():
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        sys.exit("usage: webserve.py FOLDER PORT")
    folder, port = sys.argv[1], int(sys.argv[2])
    if not os.path.isdir(folder):
        sys.exit(f"webserve.py: {folder} is not a folder")
    handler = partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
