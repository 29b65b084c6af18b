#!/bin/sh
# Rebuilds the small screenshots that the end-to-end tests and the soak benchmark of snapwarden
# drop onto the Desktop. Needs python3 and Debian's chromium.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One large title over a small line: the title names the file.
cat >"$work/title.html" <<'HTML'
<!doctype html><html><body style="margin:0;background:#fff;color:#000;font-family:'DejaVu Sans',sans-serif">
<div style="position:absolute;left:24px;top:18px;font-size:44px">Quarterly Budget</div>
<div style="position:absolute;left:24px;top:92px;font-size:20px">draft for review</div>
</body></html>
HTML
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=480,140 \
    --screenshot="$here/title.png" "file://$work/title.html" >/dev/null 2>&1

# A white picture with no text at all.
python3 - "$here/blank.png" <<'PY'
import struct, sys, zlib
width, height = 160, 90
def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
rows = b"".join(b"\x00" + b"\xff" * width for _ in range(height))
png = (b"\x89PNG\r\n\x1a\n"
       + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 9))
       + chunk(b"IEND", b""))
open(sys.argv[1], "wb").write(png)
PY

# A PNG signature followed by garbage: named like an image, readable as none.
python3 - "$here/corrupt.png" <<'PY'
import sys
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 4)
PY
