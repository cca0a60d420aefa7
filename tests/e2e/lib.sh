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

# ---- The main window's controls -----------------------------------------------------------

# Each control's rectangle in the main window's own pixels: left, top, width, height. The
# window is laid out in twips, 15 to a pixel, each value rounded on its own as the program
# does; a control inside a frame adds the frame's left and top. The comment gives the twips.
declare -A CONTROL=(
    [Option1]="24 24 284 25"       # Frame4 120,120 + 240,240 4260x375
    [Option2]="23 47 265 25"       # Frame4 + 225,585 3975x375
    [Text2]="288 48 223 23"        # Frame4 + 4200,600 3340x345
    [Text1]="24 107 488 23"        # Frame3 120,1310 + 240,300 7320x345
    [Option6]="24 171 153 17"      # Frame2 120,2260 + 240,300 2295x255
    [Option3]="24 194 340 17"      # Frame2 + 240,650 5100x255
    [Text3]="352 192 84 23"        # Frame2 + 5160,620 1260x345
    [Option4]="24 218 340 17"      # Frame2 + 240,1000 5100x255
    [Text4]="352 216 84 23"        # Frame2 + 5160,970 1260x345
    [Option5]="24 241 324 15"      # Frame2 + 240,1350 4860x225
    [Combo2]="72 238 81 23"        # Frame2 + 960,1310 1215x345
    [Combo3]="264 238 81 23"       # Frame2 + 3840,1310 1215x345; may sit a few px right, past its caption
    [Check1]="24 264 217 17"       # Frame2 + 240,1700 3255x255
    [PushButton1]="8 302 520 27"   # 120,4530 7800x405
    [ListView1]="536 9 520 160"    # 8040,135 7800x2400
    [Combo1]="552 193 489 23"      # Frame1 8040,2595 + 240,300 7335x345
    [PushButton2]="536 233 256 27" # 8040,3495 3840x405
    [PushButton3]="800 233 256 27" # 12000,3495 3840x405
    [PushButton5]="536 267 256 27" # 8040,4005 3840x405
    [PushButton4]="800 267 256 27" # 12000,4005 3840x405
    [ProgressBar1]="536 302 520 27" # 8040,4530 7800x405
)

# Prints the point where a control takes a click: its centre, but for option buttons and the
# check box, which answer only on their mark and caption, a point on the mark.
control_point() {
    local x y w h
    read -r x y w h <<<"${CONTROL[$1]:?no control named $1}"
    case $1 in
        Option* | Check*) echo "$((x + 8)) $((y + h / 2))" ;;
        *) echo "$((x + w / 2)) $((y + h / 2))" ;;
    esac
}

# click_control WINDOW NAME
click_control() {
    local x y
    read -r x y <<<"$(control_point "$2")"
    click_in "$1" "$x" "$y"
}

# Replaces the text of a text box: fill_field WINDOW Text1 250
fill_field() {
    click_control "$1" "$2"
    press_in "$1" ctrl+a BackSpace
    [ -z "$3" ] || type_in "$1" "$3"
}

# Picks item $3 (counted from 0) of a combo box from its drop-down list, as a user does.
choose_item() {
    local main=$1 combo=$2 index=$3
    click_control "$main" "$combo"
    wait_for 10 list_open || fail "the list of $combo did not open"
    local keys=(Home)
    for _ in $(seq 1 "$index"); do keys+=(Down); done
    xdotool key "${keys[@]}" Return
    wait_for 10 eval '! list_open' || fail "the list of $combo stayed open"
}

# A combo box's drop-down list is a window of its own.
list_open() {
    [ -n "$(boxes_titled '')" ]
}

# Results list rows. Their height comes from the font, so these are measured, not designed:
# the tick box of visible row N (from 1) sits at x 546, y 35 + 14 * (N - 1).
tick_row() {
    click_in "$1" 546 $((35 + 14 * ($2 - 1)))
}

# ---- What the window shows ----------------------------------------------------------------

# Saves a picture of the main window for the readers below.
SNAP="$E2E_TMP/snap.png"
snap() {
    import -window "$1" "$SNAP"
}

# The picture of one control in the last snap, as a checksum.
snap_hash() {
    local x y w h
    read -r x y w h <<<"${CONTROL[$1]}"
    convert "$SNAP" -crop "${w}x${h}+${x}+${y}" +repage rgb:- | md5sum | cut -d' ' -f1
}

# The width in pixels of the dark writing on a button in the last snap: about 30 for "Stop",
# about 115 for "Start Generating".
caption_width() {
    local x y w h
    read -r x y w h <<<"${CONTROL[$1]}"
    convert "$SNAP" -crop "$((w - 20))x$((h - 8))+$((x + 10))+$((y + 4))" +repage \
        -threshold 50% -trim info:- 2>/dev/null | awk '{split($3, s, "x"); print s[1]}'
}

# Whether the progress bar in the last snap is filled at $1 percent of its length.
bar_filled_at() {
    local x y w h red
    read -r x y w h <<<"${CONTROL[ProgressBar1]}"
    red=$(convert "$SNAP" -crop "1x1+$((x + 3 + (w - 6) * $1 / 100))+$((y + h / 2))" +repage \
        -format '%[fx:int(255*r)]' info:-)
    [ "$red" -lt 150 ]
}

# Whether the last snap shows the window at rest: "Start Generating" and an empty bar.
at_rest() {
    [ "$(caption_width PushButton1)" -gt 90 ] && ! bar_filled_at 1
}

# Clicks "Start Generating" and waits until the run has ended and the list has changed.
run_words() {
    local main=$1 before
    snap "$main"
    before=$(snap_hash ListView1)
    click_control "$main" PushButton1
    for _ in $(seq 1 300); do
        snap "$main"
        if at_rest && [ "$(snap_hash ListView1)" != "$before" ]; then return 0; fi
        sleep 0.1
    done
    fail "the run did not end with a changed list within 30 s"
}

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

# Prints the text of a message box as a user can take it: a triple click selects it, and
# X puts the selection on the PRIMARY selection.
box_text() {
    local box=$1 width x y text
    width=$(xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    printf '(nothing selected)' | xclip -i -selection primary
    for y in 18 14 22 26; do
        for x in $((width / 2)) $((width / 3)) $((width * 2 / 3)); do
            xdotool mousemove --window "$box" "$x" "$y" click --repeat 3 --delay 60 1
            for _ in $(seq 1 10); do
                text=$(xclip -o -selection primary 2>/dev/null || true)
                if [ "$text" != "(nothing selected)" ]; then printf '%s\n' "$text"; return 0; fi
                sleep 0.05
            done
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
