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

# A desktop at 1440x900: a browser's menu bar, a window title and a repository page.
cat >"$work/browser.html" <<'HTML'
<!doctype html><html><head><style>
body{margin:0;width:1440px;height:900px;background:#dfe3e8;font-family:'DejaVu Sans',sans-serif;color:#1f2328;overflow:hidden}
.menubar{position:absolute;top:0;left:0;right:0;height:26px;background:#f4f4f4;border-bottom:1px solid #c8c8c8;font-size:14px;line-height:26px}
.menubar span{position:absolute;top:0}
.window{position:absolute;top:44px;left:60px;width:1320px;height:820px;background:#fff;border:1px solid #b0b0b0;border-radius:8px;overflow:hidden}
.titlebar{height:38px;background:#ececec;border-bottom:1px solid #d0d0d0;text-align:center;font-size:15px;line-height:38px;font-weight:bold}
.address{margin:14px 40px;height:30px;border-radius:6px;background:#f0f1f3;font-size:14px;line-height:30px;padding-left:14px}
.content{margin:26px 60px;font-size:16px;line-height:34px}
.content h1{font-size:26px;margin:0 0 18px 0}
</style></head><body>
<div class="menubar">
<span style="left:40px;font-weight:bold">Safari</span><span style="left:120px">File</span><span style="left:180px">Edit</span>
<span style="left:240px">View</span><span style="left:300px">History</span><span style="left:390px">Bookmarks</span>
<span style="left:500px">Window</span><span style="left:580px">Help</span><span style="left:1300px">Mon 9:41 AM</span>
</div>
<div class="window">
<div class="titlebar">Fix the upload retry</div>
<div class="address">github.com/quorvane/snapglyph/pull/42</div>
<div class="content">
<h1>Fix the upload retry #42</h1>
<div>Conversation 3 &nbsp;&nbsp; Commits 2 &nbsp;&nbsp; Checks 1 &nbsp;&nbsp; Files changed 4</div>
<div>The retry loop gave up after the first timeout and left the upload half done.</div>
<div>This change waits with a growing delay and stops after five attempts.</div>
<div>Review requested from two maintainers.</div>
</div></div></body></html>
HTML
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1440,900 \
    --screenshot="$here/browser.png" "file://$work/browser.html" >/dev/null 2>&1

# Text bytes under an image name: the loader must judge by content, not by extension.
printf 'This is plain text, not a picture.\n' >"$here/not-an-image.png"
