#!/usr/bin/env python3
"""Makes the single-file page: the site's index.html with its script, its WebAssembly (already
inside the single-file script) and its pictures inside, so that it opens from disk with no server
and no network. Its own Content-Security-Policy allows that one script, by its hash, the
compiling of WebAssembly, the page's own styles and the data: URLs that hold its pictures and its
WebAssembly, and nothing else.
Usage: make_single_file.py INDEX_HTML SINGLE_FILE_SCRIPT SITE_FOLDER OUTPUT_HTML
"""
import base64
import hashlib
import pathlib
import re
import sys


def data_url(path, kind):
    return f"data:{kind};base64," + base64.b64encode(pathlib.Path(path).read_bytes()).decode()


def main():
    index, script, site, output = sys.argv[1:5]
    site = pathlib.Path(site)
    page = pathlib.Path(index).read_text(encoding="utf-8")
    code = pathlib.Path(script).read_text(encoding="utf-8")
    # A script element ends at the first "</script": the compiler's output never holds one.
    assert "</script" not in code.lower()
    digest = base64.b64encode(hashlib.sha256(code.encode("utf-8")).digest()).decode()
    policy = (f"default-src 'none'; script-src 'sha256-{digest}' 'wasm-unsafe-eval'; "
              "style-src 'unsafe-inline'; img-src data:; connect-src data:")
    replacements = [
        # The policy first in the head; the script at the end of the body, where the page that
        # it fills in is already there.
        ('<script src="tessavel.js" defer></script>\n',
         f'<meta http-equiv="Content-Security-Policy" content="{policy}">\n'),
        ("</body>", f"<script>{code}</script>\n</body>"),
        ('<link rel="preload" href="tessavel.wasm" as="fetch" type="application/wasm" '
         'crossorigin>\n', ""),
        ('<link rel="manifest" href="manifest.webmanifest">\n', ""),
        ('<link rel="apple-touch-icon" href="icon-192.png">\n', ""),
        ('href="icon-32.png"', f'href="{data_url(site / "icon-32.png", "image/png")}"'),
    ]
    # The face, drawn for each pixel ratio, from the site's folder.
    page = re.sub(r'(?<=["\s])(face(?:-\d+)?\.png)(?=[\s"])',
                  lambda found: data_url(site / found.group(1), "image/png"), page)
    for old, new in replacements:
        assert old in page, old
        page = page.replace(old, new)
    pathlib.Path(output).write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
