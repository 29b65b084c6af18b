#!/bin/sh
# Rebuilds the small images the end-to-end tests of snapglyph read.
# Needs python3 (blank image, written byte by byte with zlib) and Debian's chromium (text image).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A white greyscale PNG with nothing on it.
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

# Black text on white: a large line over a small one that carries a solidus.
cat >"$work/clear.html" <<'HTML'
<!doctype html><html><body style="margin:0;background:#fff;color:#000;font-family:'DejaVu Sans',sans-serif">
<div style="position:absolute;left:24px;top:20px;font-size:44px">Quarterly Report</div>
<div style="position:absolute;left:24px;top:92px;font-size:22px">quorvane.com/help</div>
</body></html>
HTML
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=480,140 \
    --screenshot="$here/clear.png" "file://$work/clear.html" >/dev/null 2>&1

# Text bytes under an image name: the loader must judge by content, not by extension.
printf 'This is plain text, not a picture.\n' >"$here/not-an-image.png"
