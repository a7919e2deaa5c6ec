#!/usr/bin/env python3
"""Serves the browser build on the loopback interface only.

web_server.py DIR PORT: the files of DIR on http://127.0.0.1:PORT/. A file with a Brotli copy
beside it (NAME.br, made by scripts/web, and not older than the file) is sent as that copy to a
browser that accepts Brotli, as a web host would, so what is downloaded here is what a player
downloads.
"""
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=sys.argv[1], **kwargs)

    def send_head(self):
        path = self.translate_path(self.path)
        accepts = "br" in self.headers.get("Accept-Encoding", "")
        fresh = os.path.isfile(path + ".br") and os.path.getmtime(path + ".br") >= os.path.getmtime(path)
        if not accepts or not fresh:
            return super().send_head()
        stream = open(path + ".br", "rb")
        self.send_response(200)
        base, extension = os.path.splitext(path)
        self.send_header("Content-Type", TYPES.get(extension) or self.guess_type(path))
        self.send_header("Content-Encoding", "br")
        self.send_header("Content-Length", str(os.fstat(stream.fileno()).st_size))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return stream

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1]) or super().guess_type(path)

    def log_message(self, format, *args):
        if os.environ.get("NACRE_WEB_LOG"):
            super().log_message(format, *args)


if __name__ == "__main__":
    server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), Handler)
    print(f"serving {sys.argv[1]} on http://127.0.0.1:{sys.argv[2]}/nacre.html", flush=True)
    server.serve_forever()
