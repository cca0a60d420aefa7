#!/usr/bin/env bash
# Pictures of the installer's and the uninstaller's pages under Wine, for the README: a new
# user's install, Tambrel started from the last page, and an uninstall while it still runs.
#   installer_pages.sh SETUP.EXE FOLDER
# Writes FOLDER/windows-installer.png (welcome, folder, finish) and
# FOLDER/windows-uninstaller.png (welcome, "Tambrel is running", finish). Runs in an X server of
# its own (xvfb-run) with the environment of wine-env.sh and a Wine prefix of its own.
set -euo pipefail
setup=$1 folder=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset WINEPATH

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# The visible window titled $1 whose size is (with "=") or is not (with "!=") $3, within 30 s:
# an NSIS program's message box has its title, and Wine makes more than one window "Tambrel".
window_titled() {
    local id geometry
    for _ in $(seq 1 300); do
        for id in $(xdotool search --all --onlyvisible --name "^$1\$" 2>/dev/null); do
            geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
            if [ "$geometry" "$2" "$3" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}
# Polls "$@" for up to 60 s.
wait_for() {
    for _ in $(seq 1 600); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
# Window $1 as a picture $2, once it has shown the same for half a second: the page drawn.
picture() {
    local last="" now
    for _ in $(seq 1 100); do
        now=$(import -window "$1" rgb:- 2>/dev/null | md5sum)
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.5
    done
    import -window "$1" "$2"
}
# The page of window $1 after the next: Return presses the default button.
next_page() {
    local before
    before=$(import -window "$1" rgb:- | md5sum)
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    xdotool key Return
    for _ in $(seq 1 600); do
        [ "$(import -window "$1" rgb:- 2>/dev/null | md5sum)" != "$before" ] && return 0
        sleep 0.1
    done
    fail "the page did not change"
}

wine "$setup" >/dev/null 2>&1 &
installer=$(window_titled "Tambrel Setup" != 0x0) || fail "no installer window"
picture "$installer" "$tmp/1-welcome.png"
next_page "$installer"
picture "$installer" "$tmp/2-folder.png"
next_page "$installer"
# The install runs and the finish page follows by itself.
programs=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')")/Programs/Tambrel
# The list entry's size is the install's last step.
entry='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tambrel'
wait_for eval 'wine reg query "$entry" /v EstimatedSize >/dev/null 2>&1' || fail "the install did not end"
picture "$installer" "$tmp/3-finish.png"
# "Run Tambrel" is ticked: Finish starts it.
xdotool windowactivate --sync "$installer" 2>/dev/null || true
xdotool key Return
main=$(window_titled Tambrel = 1064x337) || fail "Tambrel did not start from the finish page"

wine "$programs/uninstall.exe" >/dev/null 2>&1 &
uninstaller=$(window_titled "Tambrel Uninstall" != 0x0) || fail "no uninstaller window"
picture "$uninstaller" "$tmp/4-welcome.png"
geometry=$(xdotool getwindowgeometry "$uninstaller" | sed -n 's/.*Geometry: //p')
next_page "$uninstaller"
box=$(window_titled "Tambrel Uninstall" != "$geometry") || fail "no message that Tambrel runs"
picture "$box" "$tmp/5-running.png"
python3 "$(dirname "$0")/../e2e/close_window.py" "$main"
wait_for eval '! xdotool search --onlyvisible --name "^Tambrel\$" | grep -qx "$main"' ||
    fail "Tambrel did not close"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
wait_for eval '! wine reg query "$entry" >/dev/null 2>&1' || fail "the uninstall did not end"
picture "$uninstaller" "$tmp/6-finish.png"
xdotool key Return

montage "$tmp"/[123]-*.png -tile 3x1 -geometry +8+8 -background '#d9d9d9' "$folder/windows-installer.png"
montage "$tmp"/[456]-*.png -tile 3x1 -geometry +8+8 -background '#d9d9d9' "$folder/windows-uninstaller.png"
echo "pages: $folder/windows-installer.png $folder/windows-uninstaller.png"
