# Shared steps of the end-to-end suites. Each suite runs in its own X server (xvfb-run) with a
# private copy of the application folder and a private settings location.
set -euo pipefail

E2E_TMP=$(mktemp -d)
APP_DIR="$E2E_TMP/app"
export XDG_CONFIG_HOME="$E2E_TMP/config" HOME="$E2E_TMP/home"
export XDG_CACHE_HOME="$E2E_TMP/cache" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cp -r "$TAMBREL_BUILT_APP" "$APP_DIR"
APP_PID=""

e2e_cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    import -window root "/tmp/e2e-failure-$(basename "$0" .sh).png" 2>/dev/null || true
    exit 1
}

# The splash picture would hold every start for seconds: a start skips it, as a user who ticked
# "Hide this at next startup" does, unless the suite sets E2E_SPLASH=1 to see it.
skip_splash() {
    local ini="$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
    mkdir -p "${ini%/*}"
    if ! grep -q '^\[Tambrel\]' "$ini" 2>/dev/null; then
        printf '[Tambrel]\nShowAgain=1\n' >>"$ini"
    elif ! sed -n '/^\[Tambrel\]/,/^\[/p' "$ini" | grep -q '^ShowAgain='; then
        sed -i '/^\[Tambrel\]/a ShowAgain=1' "$ini"
    fi
}

start_app() {
    [ "${E2E_SPLASH:-0}" = 1 ] || skip_splash
    "$APP_DIR/tambrel" "$@" >"$E2E_TMP/app.log" 2>&1 &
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

# Waits until the program has ended, up to $1 s; prints its exit status.
wait_exit() {
    local timeout=${1:-10}
    for _ in $(seq 1 $((timeout * 10))); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            wait "$APP_PID" 2>/dev/null && echo 0 || echo $?
            APP_PID=""
            return 0
        fi
        sleep 0.1
    done
    return 1
}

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
