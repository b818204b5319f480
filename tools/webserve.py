#!/usr/bin/env python3
"""Serves a built browser folder on 127.0.0.1, as a compressing web server would.

Usage: tools/webserve.py FOLDER PORT

A file with a gzip copy beside it (reelbay.wasm.gz, written by tools/web.sh) goes out as that
copy with "Content-Encoding: gzip" to a browser that accepts gzip; a copy older than its file is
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


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        packed = path + ".gz"
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts and os.path.isfile(path) and os.path.isfile(packed)
                and os.path.getmtime(packed) >= os.path.getmtime(path)):
            return super().send_head()
        if self.headers.get("If-None-Match") == self.etag(packed):
            self.send_response(304)
            self.send_header("ETag", self.etag(packed))
            self.end_headers()
            return None
        body = open(packed, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", self.etag(packed))
        self.end_headers()
        return body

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
