# The real program, built with AddressSanitizer, started, made to run and closed the way a
# user closes it, twice: once after a finished run and a copy to the clipboard, once in the
# middle of a long run. Each time it must end normally and LeakSanitizer must report nothing.
source "$E2E_LIB"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export LSAN_OPTIONS="suppressions=$LSAN_SUPPRESSIONS:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Closes the main window and checks the end: exit status 0 and no sanitizer report.
close_and_check() {
    local what=$1
    close_window "$main"
    wait_exit 60 || fail "$what: still running a minute after the close"
    if grep -qE "LeakSanitizer|AddressSanitizer|runtime error" "$E2E_TMP/app.log"; then
        cat "$E2E_TMP/app.log" >&2
        fail "$what: the sanitizers reported the above"
    fi
    [ "$EXIT_STATUS" = 0 ] || { cat "$E2E_TMP/app.log" >&2; fail "$what: exit status $EXIT_STATUS"; }
}

# A run of 200 words, the first row ticked and copied, then the close.
start_app
main=$(wait_main 60) || fail "no main window"
fill_field "$main" Text1 200
run_words "$main"
tick_row "$main" 1
click_control "$main" PushButton3
box=$(wait_box Tambrel) || fail "no message after copying"
dismiss_box "$box"
copied=$(xclip -o -selection clipboard 2>/dev/null | od -An -c | tr -d ' \n')
case "$copied" in
    ?*\\r\\n) ;;
    *) fail "the run listed no word to copy (clipboard: $copied)" ;;
esac
close_and_check "after a run"

# Closed while a run of 99,999 words goes on: the run's database and rows go with it.
start_app
main=$(wait_main 60) || fail "no main window on the second start"
fill_field "$main" Text1 99999
click_control "$main" PushButton1
sleep 1
close_and_check "during a run"

echo "leak_check: 2 passed, 0 failed"
