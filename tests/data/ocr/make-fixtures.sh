#!/bin/sh
# Photographs the small pages of pages/ with headless Chromium into this folder: strips of
# screen (title bars with window buttons, a tab strip with icons, short labels, accented and
# lower-case words, letters of Turkish, Czech, Polish and Hungarian, a menu bar flush with the
# top edge, a bold application name of three words over a wallpaper, a shadowed title on a
# gradient bar, a light title with accents and a lower-case first letter on a coloured bar).
# Chromium draws small windows only partly, so each page is shot in a tall window and cut.
# Needs: chromium, imagemagick, optipng (Debian packages).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
shoot() { # page width height
    rm -rf "$profile" && mkdir "$profile"
    chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --hide-scrollbars --user-data-dir="$profile" --window-size="$2,600" \
        --force-device-scale-factor=1 --screenshot="$here/$1.png" \
        "file://$here/pages/$1.html" >/dev/null 2>&1
    convert "$here/$1.png" -crop "$2x$3+0+0" +repage "$here/$1.png"
    optipng -quiet -o2 -strip all "$here/$1.png"
}
shoot buttons-title 560 123
shoot tab-icons 760 40
shoot short-text 600 36
shoot accents 300 76
shoot letters 300 148
shoot top-edge 420 24
shoot bold-menu 900 60
shoot gradient-title 480 480
shoot coloured-title 480 480
