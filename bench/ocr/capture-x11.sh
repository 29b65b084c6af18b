#!/bin/sh
# Photographs real X programs (xterm, xedit, xmessage) under the twm window manager in a
# virtual X server, into images/x11-*.png.
# Needs: xvfb, twm, xterm, x11-apps, x11-utils, imagemagick, optipng (Debian packages).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/images}
mkdir -p "$out"
display=:77
Xvfb $display -screen 0 1440x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    kill $xvfb 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
sleep 1
# The editor shows its file's path: keep it the same on every machine.
notes=/tmp/qv-corpus
mkdir -p $notes
cp "$here/x11/meeting-notes.txt" "$here/x11/release-notes.txt" $notes/
twm -f "$here/x11/twmrc" >/dev/null 2>&1 &
pids="$pids $!"
sleep 1

start() { "$@" >/dev/null 2>&1 & pids="$pids $!"; }
stop_programs() {
    for pid in $pids; do
        case "$pid" in "$twm_pid") ;; *) kill "$pid" 2>/dev/null || true ;; esac
    done
    pids="$twm_pid"
    sleep 1
}
twm_pid=${pids# }
shot() { sleep 2; import -window root "$out/x11-$1.png"; stop_programs; }

start xterm -T "release notes" -geometry 110x24+70+50 -fa 'DejaVu Sans Mono' -fs 12 \
    -bg white -fg black -e sh -c "cat $notes/release-notes.txt; sleep 60"
shot xterm-light

start xterm -T "server monitor" -geometry 110x24+70+50 -fa 'DejaVu Sans Mono' -fs 12 \
    -bg black -fg '#d0d0d0' -e sh -c "cat $notes/meeting-notes.txt; sleep 60"
shot xterm-dark

start xedit -geometry 900x500+70+50 $notes/meeting-notes.txt
shot xedit

start xmessage -geometry +480+60 -title "Backup finished" \
    "Backup finished: 1,204 files copied to the archive disk."
shot xmessage

optipng -quiet -o2 -strip all "$out"/x11-*.png
