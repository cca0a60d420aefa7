# Shared steps of the end-to-end suites. Each suite runs in its own X server (xvfb-run) with a
# private copy of the application folder and a private settings location.
set -euo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TMP=$(mktemp -d)
APP_DIR="$E2E_TMP/app"
export XDG_CONFIG_HOME="$E2E_TMP/config" HOME="$E2E_TMP/home"
export XDG_CACHE_HOME="$E2E_TMP/cache" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
# Where the program keeps its settings.
INI="$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
# The copy's own folder is the application folder, whatever the calling shell says.
unset TAMBREL_APP_DIR
# The window draws from the spelling of the user's region: the suites run as a user outside the
# British, Canadian and Australian regions, whoever runs them (e2e_spelling.sh names its own).
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LC_NUMERIC LANGUAGE
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cp -r "$TAMBREL_BUILT_APP" "$APP_DIR"
APP_PID=""
SLOW_PID=""

e2e_cleanup() {
    [ -n "$SLOW_PID" ] && kill "$SLOW_PID" 2>/dev/null || true
    if [ -n "$APP_PID" ]; then
        kill -CONT "$APP_PID" 2>/dev/null || true
        kill "$APP_PID" 2>/dev/null || true
    fi
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# The exit status of a suite that left some of its cases out: ctest reports it as Skipped.
E2E_SKIPPED=77

fail() {
    echo "FAIL: $*" >&2
    import -window root "/tmp/e2e-failure-$(basename "$0" .sh).png" 2>/dev/null || true
    [ -f "$E2E_TMP/app.log" ] && sed 's/^/program: /' "$E2E_TMP/app.log" >&2
    exit 1
}

# Waits up to $1 s for the command that follows to succeed.
wait_for() {
    local timeout=$1
    shift
    for _ in $(seq 1 $((timeout * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# ---- Start and end ------------------------------------------------------------------------

# The splash picture would hold every start for seconds: a start skips it, as a user who ticked
# "Hide this at next startup" does, unless the suite sets E2E_SPLASH=1 to see it.
e2e_hide_splash() {
    mkdir -p "$(dirname "$INI")"
    if ! grep -q '^\[Tambrel\]' "$INI" 2>/dev/null; then
        printf '[Tambrel]\nShowAgain=1\n' >>"$INI"
    elif ! sed -n '/^\[Tambrel\]/,/^\[/p' "$INI" | grep -q '^ShowAgain='; then
        sed -i '/^\[Tambrel\]/a ShowAgain=1' "$INI"
    fi
}

start_app() {
    [ "${E2E_SPLASH:-0}" = 1 ] || e2e_hide_splash
    start_app_as_is "$@"
}

# Starts the program on the settings store exactly as it is (a first start: none at all).
start_app_as_is() {
    "$APP_DIR/tambrel" "$@" >>"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
}

# Prints the id of the first visible window whose title is exactly $1, waiting up to $2 s.
# --all: without it xdotool takes any window of the program, whatever its title.
wait_window() {
    local title=$1 timeout=${2:-20} id
    for _ in $(seq 1 $((timeout * 10))); do
        id=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# The ids of the program's visible dialogs titled $1 (message boxes, questions, the save
# dialog) or, when $1 is empty, of all its visible windows but the main window (a drop-down
# list is a window of its own). The splash carries the application title too but is no dialog.
MAIN_SIZE=1064x337
boxes_titled() {
    local id
    if [ -z "$1" ]; then
        for id in $(xdotool search --all --onlyvisible --pid "$APP_PID" --name '' 2>/dev/null); do
            is_main "$id" || echo "$id"
        done
        return 0
    fi
    for id in $(xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null); do
        is_dialog "$id" && echo "$id"
    done
    return 0
}

is_dialog() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG
}

# Whether window $1 has the main window's fixed size.
is_main() {
    [[ $(xdotool getwindowgeometry "$1" 2>/dev/null) == *"Geometry: $MAIN_SIZE"* ]]
}

# Prints the id of the main window, waiting up to $1 s (a splash screen may come first).
wait_main() {
    local timeout=${1:-30} id
    for _ in $(seq 1 $((timeout * 10))); do
        for id in $(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Tambrel$' 2>/dev/null); do
            if is_main "$id"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Waits until the program has ended, up to $1 s, and puts its exit status in EXIT_STATUS.
# Not for a command substitution: only this shell can collect the status of its child.
EXIT_STATUS=""
wait_exit() {
    local timeout=${1:-10}
    for _ in $(seq 1 $((timeout * 10))); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            EXIT_STATUS=0
            wait "$APP_PID" 2>/dev/null || EXIT_STATUS=$?
            APP_PID=""
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Closes a window as its title bar's close button does: the window manager's WM_DELETE_WINDOW
# message. The suites' X servers run no window manager, so the message is sent directly.
close_window() {
    python3 "$E2E_DIR/close_window.py" "$1"
}

# ---- Mouse and keyboard -------------------------------------------------------------------

# Clicks at a point given in the window's own pixels.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Presses keys in a window. The window gets the focus first: Qt ignores the synthetic key
# events that "xdotool key --window" sends.
press_in() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id"
    xdotool key "$@"
}

# Types text into the focused control of a window.
type_in() {
    xdotool windowfocus --sync "$1"
    xdotool type --delay 20 "$2"
}

# The controls of the main window and what it shows.
source "$E2E_DIR/window.sh"

# ---- Message boxes ------------------------------------------------------------------------

# Prints the id of a message box titled $1 (not the main window), waiting up to $2 s.
wait_box() {
    local title=$1 timeout=${2:-20} id
    for _ in $(seq 1 $((timeout * 10))); do
        id=$(boxes_titled "$title" | head -n 1)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# Prints the whole text of a message box as a user can take it: a triple click selects its
# first paragraph, a shift click low on the text's right (above the buttons) stretches the
# selection to the end of the last one, and X puts the selection on the PRIMARY selection.
box_text() {
    local box=$1 width height x y text whole
    read -r width height <<<"$(xdotool getwindowgeometry "$box" |
        sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')"
    printf '(nothing selected)' | xclip -i -selection primary
    for y in 18 14 22 26; do
        for x in $((width / 2)) $((width / 3)) $((width * 2 / 3)); do
            xdotool mousemove --window "$box" "$x" "$y" click --repeat 3 --delay 60 1
            for _ in $(seq 1 10); do
                text=$(xclip -o -selection primary 2>/dev/null || true)
                [ "$text" != "(nothing selected)" ] && break
                sleep 0.05
            done
            [ "$text" != "(nothing selected)" ] || continue
            # A message of one paragraph keeps its selection. The pointer goes back where it
            # was, so that it hovers over nothing new once the box has gone.
            xdotool keydown shift mousemove --window "$box" $((width - 20)) $((height - 50)) \
                click 1 keyup shift mousemove --window "$box" "$x" "$y"
            for _ in $(seq 1 6); do
                whole=$(xclip -o -selection primary 2>/dev/null || true)
                [ "$whole" != "$text" ] && break
                sleep 0.05
            done
            printf '%s\n' "$whole"
            return 0
        done
    done
    return 1
}

# Presses OK in a message box and waits until it has gone.
dismiss_box() {
    press_in "$1" Return
    wait_for 10 window_gone "$1" || fail "the message box $1 did not close"
}

window_gone() {
    ! [[ $'\n'$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '' 2>/dev/null)$'\n' == *$'\n'"$1"$'\n'* ]]
}

# expect_box TITLE TEXT: a message box with this title and text is up; it is dismissed.
expect_box() {
    local box text
    box=$(wait_box "$1") || fail "no message box titled '$1' (expected '$2')"
    text=$(box_text "$box") || fail "could not read the message box titled '$1'"
    [ "$text" = "$2" ] || fail "the message box says '$text', expected '$2'"
    dismiss_box "$box"
}

# ---- Files and settings -------------------------------------------------------------------

# The stored text of a key of the group "Tambrel" (QSettings writes a space in a key as %20).
setting() {
    local key=${1// /%20}
    [ -f "$INI" ] || return 0
    sed -n '/^\[Tambrel\]/,/^\[/p' "$INI" | grep -m1 "^$key=" | cut -d= -f2- || true
}

# Waits up to 5 s for a key to hold a value.
expect_setting() {
    for _ in $(seq 1 50); do
        [ "$(setting "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$1 holds '$(setting "$1")', expected '$2'"
}

# Every word of the shipped word database, one per line, in $WORD_LIST.
WORD_LIST="$E2E_TMP/word-list.txt"
sqlite3 "$TAMBREL_BUILT_APP/dbWords.mdb" "SELECT word FROM words" >"$WORD_LIST"

# Fails unless every line of file $1 is a word of the word database.
expect_listed_words() {
    local strangers
    strangers=$(grep -Fvx -f "$WORD_LIST" "$1" | head -n 3 || true)
    [ -z "$strangers" ] || fail "not in the word list: $strangers"
}

# save_list WINDOW PATH: "Save Results As Text File" through the real dialog to a new file,
# for every layout but the one that asks for a separator; ends when "Done." is dismissed.
save_list() {
    local main=$1 path=$2 dialog
    click_control "$main" PushButton2
    dialog=$(wait_box Save) || fail "no save dialog"
    type_path "$dialog" "$path"
    expect_box Tambrel "Done."
    [ -f "$path" ] || fail "no file at $path after Done."
}

# Types a path into the save dialog and confirms it.
type_path() {
    # The dialog takes keys only once its name field has the focus, a moment after it shows.
    sleep 0.3
    type_in "$1" "$2"
    press_in "$1" Return
}

# Lines of a file written with CR LF endings, the endings removed.
crlf_lines() {
    sed 's/\r$//' "$1"
}

# ---- Time ---------------------------------------------------------------------------------

# This machine draws 99,999 words in a few hundredths of a second, faster than any person (or
# this script) can click "Stop". slow_down pauses the program nine tenths of the time, as a
# slow machine would, so that a click can land in the middle of a run; full_speed ends that.
slow_down() {
    (
        trap 'kill -CONT "$APP_PID" 2>/dev/null; exit 0' TERM
        while kill -STOP "$APP_PID" 2>/dev/null; do
            sleep 0.09
            kill -CONT "$APP_PID" 2>/dev/null || break
            sleep 0.01
        done
    ) &
    SLOW_PID=$!
}

full_speed() {
    [ -n "$SLOW_PID" ] || return 0
    kill "$SLOW_PID" 2>/dev/null || true
    wait "$SLOW_PID" 2>/dev/null || true
    SLOW_PID=""
    [ -z "$APP_PID" ] || kill -CONT "$APP_PID" 2>/dev/null || true
}
