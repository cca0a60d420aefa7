#!/usr/bin/env bash
# The Windows build end to end under Wine, as a user meets it, from the portable zip and from a
# silent install:  e2e_windows.sh OUT VERSION LINUX_TAMBREL_WORDS
# OUT is build/windows (the zip, the installer, the Wine prefix); run in an X server of its own
# (xvfb-run) with the environment of wine-env.sh. For each copy: the window starts, a run fills
# the list, the text file is saved with CR LF through the real save dialog, the clipboard holds
# the ticked words, the spreadsheet export reaches a stand-in automation server, the inputs are
# in the registry and come back after a restart, and
# tambrel-words.exe gives the Linux build's bytes for a seed. Then region_spelling.sh, on the
# portable copy: a user in Britain gets British spellings. Then install_lifecycle.sh: the
# upgrade from an older version, and installs and uninstalls refused while a copy runs.
set -euo pipefail
out=$1 version=$2 linux_words=$3
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
E2E_TMP=$tmp
# The copies must find every DLL in their own folder, as on a machine without the build's.
unset WINEPATH
APP_PID=""
trap '[ -z "$APP_PID" ] || kill "$APP_PID" 2>/dev/null; rm -rf "$tmp"' EXIT
KEY='HKCU\Software\Quorvane\Tambrel'
UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tambrel'
checks=0

fail() {
    echo "FAIL: $*" >&2
    import -window root "$out/e2e-failure.png" 2>/dev/null && echo "(screen: $out/e2e-failure.png)" >&2
    exit 1
}
pass() {
    checks=$((checks + 1))
    echo "ok: $*"
}
wait_for() {
    local timeout=$1
    shift
    for _ in $(seq 1 $((timeout * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
press_in() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    xdotool key "$@"
}
type_in() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    xdotool type --delay 20 "$2"
}
# The controls' places: the window is laid out as on Linux.
source "$here/../e2e/window.sh"

# Visible windows titled exactly $1, of any size.
windows_titled() { xdotool search --all --onlyvisible --name "^$1\$" 2>/dev/null || true; }
is_main() { [[ $(xdotool getwindowgeometry "$1" 2>/dev/null) == *"Geometry: 1064x337"* ]]; }
main_window() {
    local id
    for id in $(windows_titled Tambrel); do
        if is_main "$id"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
# A window titled $1 that is not the main window, within 20 s.
wait_dialog() {
    local id
    for _ in $(seq 1 200); do
        for id in $(windows_titled "$1"); do
            is_main "$id" || {
                echo "$id"
                return 0
            }
        done
        sleep 0.1
    done
    return 1
}
dismiss() {
    local box
    box=$(wait_dialog "$1") || fail "no window titled '$1' ($2)"
    press_in "$box" Return
    wait_for 10 eval "! windows_titled '$1' | grep -qx '$box'" || fail "'$1' stayed open"
}

# A registry value of the program's settings, as `wine reg query` shows it ("" when absent).
setting() {
    wine reg query "$KEY" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_SZ *//p" || true
}

# start DIR [ENV-ARGUMENT...]: the copy in DIR, its environment changed as env(1) takes it.
start() {
    local dir=$1
    shift
    (cd "$dir" && exec env "$@" wine ./Tambrel.exe) >>"$tmp/app.log" 2>&1 &
    APP_PID=$!
    MAIN=""
    for _ in $(seq 1 300); do
        MAIN=$(main_window) && break
        sleep 0.1
    done
    [ -n "$MAIN" ] || fail "the window did not show within 30 s: $(cat "$tmp/app.log")"
}
stop() {
    python3 "$here/../e2e/close_window.py" "$MAIN"
    wait_for 20 eval '! kill -0 "$APP_PID" 2>/dev/null' || fail "the program did not end on close"
    APP_PID=""
}

# A run of the count in Text1, saved through the real save dialog in the first layout (one word
# a line); prints nothing, leaves the file at $2.
run_and_save() {
    local main=$1 file=$2
    click_control "$main" PushButton1
    sleep 2
    click_control "$main" PushButton2
    local dialog
    dialog=$(wait_dialog Save) || fail "no save dialog"
    sleep 0.5
    type_in "$dialog" "$(winepath -w "$file")"
    press_in "$dialog" Return
    dismiss Tambrel "Done. after saving"
    [ -f "$file" ] || fail "no file at $file after Done."
}

# Whether every line of $1 ends with CR LF and is one of the database's words.
check_words_file() {
    local file=$1 count=$2
    [ "$(wc -l <"$file")" = "$count" ] || fail "$file has $(wc -l <"$file") lines, expected $count"
    [ "$(grep -c $'\r$' "$file")" = "$count" ] || fail "$file has lines without CR LF: $(od -c "$file" | head -3)"
    local strangers
    strangers=$(sed 's/\r$//' "$file" | grep -Fvx -f "$tmp/words.txt" | head -n 3 || true)
    [ -z "$strangers" ] || fail "not in the word list: $strangers"
}

# Every check on one copy of the program in folder $1.
check_copy() {
    local dir=$1 name=$2
    cmp -s "$dir/dbWords.mdb" "$out/host/app/dbWords.mdb" ||
        fail "$name: dbWords.mdb differs from the Linux build's"
    pass "$name: the word database is the Linux build's, byte for byte"

    # A first start: no settings at all. The splash is switched off as "Hide this" does.
    wine reg delete "$KEY" /f >/dev/null 2>&1 || true
    wine reg add "$KEY" /v ShowAgain /t REG_SZ /d 1 /f >/dev/null 2>&1
    start "$dir"
    pass "$name: the window starts"

    fill_field "$MAIN" Text1 12
    wait_for 5 eval '[ "$(setting "How Many")" = 12 ]' ||
        fail "$name: How Many holds '$(setting "How Many")' in the registry, expected 12"
    click_control "$MAIN" Check1
    wait_for 5 eval '[ "$(setting Check1)" = 1 ]' || fail "$name: Check1 not stored"
    pass "$name: inputs are in $KEY the moment they change"

    run_and_save "$MAIN" "$tmp/$name-1.txt"
    check_words_file "$tmp/$name-1.txt" 12
    grep -q '^[a-z]' "$tmp/$name-1.txt" && fail "$name: a word without its capital: $(cat "$tmp/$name-1.txt")"
    pass "$name: a run fills the list; the text file has 12 words, CR LF after each"

    # The first two rows ticked: the clipboard holds them. Wine hands Windows' CR LF to X as LF.
    # Under Wine the tick box of row N sits at x 546, y 43 + 15 * (N - 1) (measured).
    click_in "$MAIN" 546 43
    click_in "$MAIN" 546 58
    # Nothing is put on the X clipboard first: an owner of X's making outranks Wine's later
    # claim, and the words of this run are new anyway.
    click_control "$MAIN" PushButton3
    dismiss Tambrel "the clipboard message"
    local expected
    expected=$(head -n 2 "$tmp/$name-1.txt" | sed 's/\r$//' | od -An -tx1)
    # Wine takes the X clipboard over a moment after the program fills Windows' own.
    wait_for 10 eval '[ "$(xclip -o -selection clipboard | od -An -tx1)" = "$expected" ]' ||
        fail "$name: the clipboard holds '$(xclip -o -selection clipboard | od -c)', expected the first two rows"
    pass "$name: the clipboard holds the ticked words"

    # The spreadsheet export, through COM, to the stand-in server registered as
    # "Excel.Application": the title and the two ticked rows, the columns fitted, left unsaved.
    rm -f "$tmp/automation.txt"
    click_control "$MAIN" PushButton5
    wait_for 20 eval 'grep -q "^put Saved" "$tmp/automation.txt" 2>/dev/null' ||
        fail "$name: the export did not reach the stand-in: $(cat "$tmp/automation.txt" 2>&1)"
    local sheet
    sheet=$(sed -n 's/^put \(\[default\]\|Value\)() = BSTR://p' "$tmp/automation.txt" | tr -d '\r')
    [ "$sheet" = "$(printf 'Generated Words\n%s' "$(head -n 2 "$tmp/$name-1.txt" | tr -d '\r')")" ] ||
        fail "$name: the sheet got '$sheet'"
    [ "$(head -n 1 "$tmp/automation.txt")" = "create Excel.Application" ] &&
        grep -qx 'call AutoFit()' "$tmp/automation.txt" ||
        fail "$name: the export's calls: $(cat "$tmp/automation.txt")"
    pass "$name: the spreadsheet export drives Excel.Application through COM"

    stop
    start "$dir"
    run_and_save "$MAIN" "$tmp/$name-2.txt"
    check_words_file "$tmp/$name-2.txt" 12
    grep -q '^[a-z]' "$tmp/$name-2.txt" && fail "$name: the capitals were not restored"
    pass "$name: after a restart the inputs come back (12 words, capitals)"
    stop

    # tambrel-words.exe: the same bytes as the Linux build's for a seed, to a pipe and to a file.
    local options
    for options in "--seed 42 -n 500" "--seed 7 -n 300 --crlf -u" "--seed 3 -n 50 --per-line 4 -l 6"; do
        # shellcheck disable=SC2086
        "$linux_words" --database "$out/host/app/dbWords.mdb" $options >"$tmp/linux.txt"
        # shellcheck disable=SC2086
        (cd "$dir" && wine ./tambrel-words.exe $options) >"$tmp/windows.txt" 2>"$tmp/err.txt" ||
            fail "$name: tambrel-words.exe $options failed: $(cat "$tmp/err.txt")"
        cmp "$tmp/linux.txt" "$tmp/windows.txt" >&2 ||
            fail "$name: tambrel-words.exe $options differs from Linux"
        # shellcheck disable=SC2086
        (cd "$dir" && wine ./tambrel-words.exe $options -o "$(winepath -w "$tmp/out.txt")") ||
            fail "$name: tambrel-words.exe -o failed"
        cmp "$tmp/linux.txt" "$tmp/out.txt" >&2 || fail "$name: tambrel-words.exe -o differs"
    done
    grep -q $'\r' "$tmp/linux.txt" && fail "CR in the output without --crlf"
    # A device is written in place: nothing is made beside it.
    (cd "$dir" && wine ./tambrel-words.exe -n 5 -o NUL) || fail "$name: tambrel-words.exe -o NUL failed"
    [ -z "$(find "$dir" -maxdepth 1 -iname '*nul*')" ] || fail "$name: -o NUL left $(ls "$dir")"
    pass "$name: tambrel-words.exe writes the Linux build's bytes, to a pipe and with -o"
}

# The stand-in spreadsheet application of the suites, registered for these runs alone.
standin=$(winepath -w "$out/cross/tests/automation_standin.dll")
wine regsvr32 /s "$standin" || fail "the stand-in automation server did not register"
trap '[ -z "$APP_PID" ] || kill "$APP_PID" 2>/dev/null; wine regsvr32 /s /u "$standin"; rm -rf "$tmp"' EXIT
TAMBREL_AUTOMATION_LOG=$(winepath -w "$tmp/automation.txt")
export TAMBREL_AUTOMATION_LOG

sqlite3 "$out/host/app/dbWords.mdb" "SELECT word FROM words" | sed 's/^./\U&/' >"$tmp/words.txt"
sqlite3 "$out/host/app/dbWords.mdb" "SELECT word FROM words" >>"$tmp/words.txt"

# The portable folder, where it is unpacked.
unzip -q "$out/Tambrel-$version-win64.zip" -d "$tmp/portable"

# What Explorer and the installed-programs list show: the product and its version.
resource() { strings -el -n 3 "$1" | grep -A1 -x "$2" | tail -n 1; }
for binary in "$tmp/portable/Tambrel-$version-win64/Tambrel.exe" \
    "$tmp/portable/Tambrel-$version-win64/tambrel-words.exe" "$out/Tambrel-$version-setup.exe"; do
    [ "$(resource "$binary" ProductName)" = Tambrel ] || fail "$binary: no product name"
    [ "$(resource "$binary" ProductVersion)" = "$version" ] || fail "$binary: no version $version"
done
pass "both programs and the installer carry the product name and version $version"
check_copy "$tmp/portable/Tambrel-$version-win64" portable
# shellcheck source=region_spelling.sh
source "$here/region_spelling.sh"

# The installer's whole life: an upgrade over an older version, and neither the installer nor
# the uninstaller touching a copy that runs.
# shellcheck source=install_lifecycle.sh
source "$here/install_lifecycle.sh"
echo "e2e_windows: $checks checks passed"
