#!/bin/sh
# Photographs every page of pages/ with headless Chromium at 1x (1440 x 900) and 2x
# (2880 x 1800) into images/, then shrinks the PNGs losslessly.
# Needs: chromium, optipng (Debian packages).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/images}
mkdir -p "$out"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
for page in "$here"/pages/*.html; do
    name=$(basename "$page" .html)
    for scale in 1 2; do
        rm -rf "$profile" && mkdir "$profile"
        chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
            --disable-background-networking --disable-component-update --disable-sync \
            --hide-scrollbars --user-data-dir="$profile" --window-size=1440,900 \
            --force-device-scale-factor=$scale --screenshot="$out/$name-${scale}x.png" \
            "file://$page" >/dev/null 2>&1
    done
done
optipng -quiet -o2 -strip all "$out"/*.png
