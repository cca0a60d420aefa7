# The real program, built with AddressSanitizer, started, made to run and closed the way a
# user closes it, twice: once after a finished run and a copy to the clipboard, once in the
# middle of a long run. Each time it must end normally and LeakSanitizer must report nothing.
source "$E2E_LIB"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export LSAN_OPTIONS="suppressions=$LSAN_SUPPRESSIONS:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# No splash picture: it would only add four seconds to every start.
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Tambrel]\nShowAgain=1\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"

# Places in the window's own pixels (twips / 15).
count_field=(268 118)   # Text1
start_button=(268 315)  # PushButton1
copy_button=(928 246)   # PushButton3
first_tick=(546 35)     # check box of the first row of the results list

set_count() {
    click_in "$main" "${count_field[@]}"
    press_in "$main" ctrl+a
    type_in "$main" "$1"
}

# Closes the main window and checks the end: exit status 0 and no sanitizer report. Waits in
# this shell, not in a command substitution: only the shell that started the program can
# collect its exit status.
close_and_check() {
    local what=$1 status=0
    python3 "$CLOSE_WINDOW" "$main"
    for _ in $(seq 1 600); do
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$APP_PID" 2>/dev/null && fail "$what: still running a minute after the close"
    wait "$APP_PID" || status=$?
    APP_PID=""
    if grep -qE "LeakSanitizer|AddressSanitizer|runtime error" "$E2E_TMP/app.log"; then
        cat "$E2E_TMP/app.log" >&2
        fail "$what: the sanitizers reported the above"
    fi
    [ "$status" = 0 ] || { cat "$E2E_TMP/app.log" >&2; fail "$what: exit status $status"; }
}

# A run of 200 words, the first row ticked and copied, then the close.
start_app
main=$(wait_window Tambrel 60) || fail "no window titled Tambrel"
set_count 200
click_in "$main" "${start_button[@]}"
sleep 5
click_in "$main" "${first_tick[@]}"
click_in "$main" "${copy_button[@]}"
box=""
for _ in $(seq 1 200); do
    box=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Tambrel$' 2>/dev/null |
          grep -vx "$main" | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no message after copying"
press_in "$box" Return
copied=$(xclip -o -selection clipboard 2>/dev/null | od -An -c | tr -d ' \n')
case "$copied" in
    ?*\\r\\n) ;;
    *) fail "the run listed no word to copy (clipboard: $copied)" ;;
esac
sleep 1
close_and_check "after a run"

# Closed while a run of 99,999 words goes on: the run's database and rows go with it.
start_app
main=$(wait_window Tambrel 60) || fail "no window titled Tambrel on the second start"
set_count 99999
click_in "$main" "${start_button[@]}"
sleep 3
close_and_check "during a run"

echo "leak_check: 2 passed, 0 failed"
