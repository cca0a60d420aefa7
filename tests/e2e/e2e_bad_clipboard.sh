# The clipboard's owner vanishes or stops answering around a copy: Tambrel does not crash or
# hang, its next copy works, and it ends promptly after a copy, even when a clipboard manager
# never answers its hand-over.
source "$E2E_LIB"
passed=0

rm "$APP_DIR/dbWords.mdb"
sqlite3 "$APP_DIR/dbWords.mdb" "CREATE TABLE words (word TEXT); INSERT INTO words VALUES ('apple');"
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Tambrel]\nShowAgain=1\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"

count_field=(268 118)  # Text1
start_button=(268 315) # PushButton1
copy_button=(928 246)  # PushButton3
first_tick=(546 35)    # check box of the first row of the results list
OTHER_PID=""
MANAGER_PID=""

stop_others() {
    for pid in $OTHER_PID $MANAGER_PID; do
        kill -CONT "$pid" 2>/dev/null || true
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    OTHER_PID=""
    MANAGER_PID=""
}
on_exit() {
    local status=$?
    stop_others
    if [ "$status" != 0 ] && [ "$status" != "$E2E_SKIPPED" ] && [ -s "$E2E_TMP/app.log" ]; then
        echo "program output:" >&2
        cat "$E2E_TMP/app.log" >&2
    fi
    e2e_cleanup
}
trap on_exit EXIT

# Puts the clipboard's bytes, in hex, in CLIP_HEX; empty when it has no owner. An owner that
# does not answer within 10 s is a failure, never an empty clipboard.
CLIP_HEX=""
read_clipboard() {
    local status=0
    CLIP_HEX=$(timeout 10 xclip -o -selection clipboard 2>/dev/null | od -An -tx1 | tr -d ' \n') ||
        status=$?
    [ "$status" != 124 ] || fail "$1: the clipboard's owner did not answer within 10 s"
}

hex() {
    printf '%s' "$1" | od -An -tx1 | tr -d ' \n'
}

# Another client takes the clipboard with the text $1 and keeps serving it.
other_takes_clipboard() {
    printf '%s' "$1" | xclip -i -quiet -selection clipboard >/dev/null 2>&1 &
    OTHER_PID=$!
    for _ in $(seq 1 50); do
        read_clipboard "the other client's text"
        [ "$CLIP_HEX" = "$(hex "$1")" ] && return 0
        sleep 0.1
    done
    fail "the other client did not get the clipboard"
}

# An X request with no command-line tool: a clipboard manager that takes the hand-over
# selection and never answers. Needs python3 and libX11.
X11_PY=$(cat <<'EOF'
import ctypes, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XCreateSimpleWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 4 + \
    [ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XFlush.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(2)

if sys.argv[1] == "silent-manager":
    manager = x.XInternAtom(d, b"CLIPBOARD_MANAGER", 0)
    window = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
    x.XSetSelectionOwner(d, manager, window, 0)
    x.XFlush(d)
    if x.XGetSelectionOwner(d, manager) != window:
        sys.exit(3)
    print("ready", flush=True)
    while True:  # owns the selection and never reads a request
        time.sleep(60)
EOF
)

# Clicks "Copy Results To Clipboard" and closes the message it shows.
copy_and_dismiss() {
    click_in "$main" "${copy_button[@]}"
    local box=""
    for _ in $(seq 1 200); do
        box=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Tambrel$' 2>/dev/null |
              grep -vx "$main" | head -n 1 || true)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "no message after copying: the program hangs or has ended"
    press_in "$box" Return
    for _ in $(seq 1 50); do
        xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Tambrel$' | grep -qvx "$main" ||
            return 0
        sleep 0.1
    done
    fail "the message stayed open"
}

# Starts the program, lists three rows and ticks the first.
start_with_a_ticked_row() {
    start_app
    main=$(wait_window Tambrel) || fail "no window titled Tambrel"
    click_in "$main" "${count_field[@]}"
    press_in "$main" ctrl+a
    type_in "$main" 3
    click_in "$main" "${start_button[@]}"
    sleep 1
    click_in "$main" "${first_tick[@]}"
}

expect_copied() {
    read_clipboard "$1"
    [ "$CLIP_HEX" = "6170706c650d0a" ] || fail "$1: the clipboard holds $CLIP_HEX, not apple CR LF"
}

start_with_a_ticked_row
copy_and_dismiss
expect_copied "first copy"
passed=$((passed + 1))

# Another client takes the clipboard from Tambrel and dies: the clipboard has no owner left.
other_takes_clipboard "from the other client"
kill -9 "$OTHER_PID"; wait "$OTHER_PID" 2>/dev/null || true; OTHER_PID=""
read_clipboard "after the owner vanished"
[ -z "$CLIP_HEX" ] || fail "the clipboard still has an owner"
copy_and_dismiss
expect_copied "copy after the owner vanished"
passed=$((passed + 1))

# The owner stops answering while Tambrel pastes at the end of the count field: the paste gives
# up, and the next copy works.
other_takes_clipboard "12"
kill -STOP "$OTHER_PID"
click_in "$main" "${count_field[@]}"
press_in "$main" End ctrl+v
copy_and_dismiss
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended during the paste"
stop_others
expect_copied "copy after a paste from a silent owner"
passed=$((passed + 1))

if ! python3 -c 'import ctypes; ctypes.CDLL("libX11.so.6")' 2>/dev/null; then
    echo "e2e_bad_clipboard: $passed passed, 0 failed; the end after a copy skipped: it needs python3 and libX11"
    exit "$E2E_SKIPPED"
fi

# Ending after a copy: the program ends at once, and the clipboard is left without an owner
# rather than a dead one.
close_window "$main" || fail "cannot send the window its close request (python3, libX11)"
wait_exit 10 || fail "the program did not end after its window was closed"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after a copy"
read_clipboard "after the end"
[ -z "$CLIP_HEX" ] || fail "the clipboard kept an owner after the program ended"
passed=$((passed + 1))

# A clipboard manager that never answers the hand-over at the end: the program still ends,
# after Qt's bounded wait.
start_with_a_ticked_row
copy_and_dismiss
# Started directly, not through x11, so that its id is the one to stop.
python3 -c "$X11_PY" silent-manager >"$E2E_TMP/manager.log" 2>&1 &
MANAGER_PID=$!
for _ in $(seq 1 50); do
    grep -q ready "$E2E_TMP/manager.log" 2>/dev/null && break
    sleep 0.1
done
grep -q ready "$E2E_TMP/manager.log" || fail "the silent clipboard manager did not start"
close_window "$main"
wait_exit 30 || fail "the program hangs at its end waiting for the clipboard manager"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS with a silent clipboard manager"
stop_others
passed=$((passed + 1))

echo "e2e_bad_clipboard: $passed passed, 0 failed"
