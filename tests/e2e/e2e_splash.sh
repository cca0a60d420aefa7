# The splash picture at start-up: shown centred for its pause before the main window, and
# switched off for later starts by its check box. E2E_SHOTS=<folder> keeps screenshots.
source "$E2E_LIB"

SPLASH_SIZE=600x380  # the supplied 600 x 360 picture and the band below it
MAIN_SIZE=1064x337
# The check box's indicator, in the splash window's pixels.
CHECK=(18 366)
# A development build shows the splash for 0.4 s instead of 4: too short to click it.
if [ "${TAMBREL_DEVELOPMENT_RUN:-0}" = 1 ]; then PAUSE_MIN=0.3 PAUSE_MAX=3; else PAUSE_MIN=3 PAUSE_MAX=8; fi
E2E_SPLASH=1
passed=0

show_again() { setting ShowAgain; }

# Prints the id of the program's visible window titled Tambrel with the given size, if any.
visible_sized() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Tambrel$' 2>/dev/null); do
        if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $1\$"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

wait_sized() {
    for _ in $(seq 1 $(($2 * 20))); do
        visible_sized "$1" && return 0
        sleep 0.05
    done
    return 1
}

shot() {
    [ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/$1.png"
    return 0
}

now() { date +%s.%N; }

# Waits for the splash to give way to the main window; checks how long it showed.
splash_then_main() {
    local seen=$1 gone
    for _ in $(seq 1 200); do
        visible_sized "$SPLASH_SIZE" >/dev/null || break
        sleep 0.05
    done
    gone=$(now)
    visible_sized "$SPLASH_SIZE" >/dev/null && fail "the splash is still showing"
    wait_sized "$MAIN_SIZE" 10 >/dev/null || fail "no main window after the splash"
    awk -v s="$seen" -v g="$gone" -v lo="$PAUSE_MIN" -v hi="$PAUSE_MAX" \
        'BEGIN { d = g - s; exit !(d >= lo && d <= hi) }' ||
        fail "the splash showed for $(awk -v s="$seen" -v g="$gone" 'BEGIN { print g - s }') s"
}

stop_app() {
    kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
}

# A first start (no ShowAgain stored): the splash, centred, and the main window only after it.
start_app
splash=$(wait_sized "$SPLASH_SIZE" 20) || fail "no splash window"
seen=$(now)
visible_sized "$MAIN_SIZE" >/dev/null && fail "the main window shows with the splash"
# X may report the window mapped a moment before it reports its place: wait for the place.
centred() { xdotool getwindowgeometry "$splash" | grep -q "Position: 340,322"; }
wait_for 2 centred ||
    fail "splash not centred: $(xdotool getwindowgeometry "$splash")"
shot splash
if [ "${TAMBREL_DEVELOPMENT_RUN:-0}" != 1 ]; then
    # Ticked, then cleared: every click is stored at once, and "0" keeps the splash on.
    click_in "$splash" "${CHECK[@]}"
    for _ in $(seq 1 20); do [ "$(show_again)" = 1 ] && break; sleep 0.05; done
    [ "$(show_again)" = 1 ] || fail "ticking the check box stored '$(show_again)'"
    click_in "$splash" "${CHECK[@]}"
    for _ in $(seq 1 20); do [ "$(show_again)" = 0 ] && break; sleep 0.05; done
    [ "$(show_again)" = 0 ] || fail "clearing the check box stored '$(show_again)'"
fi
splash_then_main "$seen"
shot main
stop_app
passed=$((passed + 1))

if [ "${TAMBREL_DEVELOPMENT_RUN:-0}" != 1 ]; then
    # "0" stored: the splash again; ticked this time.
    start_app
    splash=$(wait_sized "$SPLASH_SIZE" 20) || fail "no splash with ShowAgain=0"
    seen=$(now)
    click_in "$splash" "${CHECK[@]}"
    splash_then_main "$seen"
    [ "$(show_again)" = 1 ] || fail "ticking the check box stored '$(show_again)'"
    stop_app
    passed=$((passed + 1))
else
    echo "development build: the splash's check box is not clicked"
    printf '[Tambrel]\nShowAgain=1\n' >"$INI"
fi

# Hidden for good: the main window comes without a splash.
start_app
wait_sized "$MAIN_SIZE" 20 >/dev/null || fail "no main window with the splash switched off"
visible_sized "$SPLASH_SIZE" >/dev/null && fail "the splash shows although it was hidden"
[ "$(show_again)" = 1 ] || fail "the start changed ShowAgain to '$(show_again)'"
stop_app
passed=$((passed + 1))

echo "e2e_splash: $passed passed, 0 failed"
