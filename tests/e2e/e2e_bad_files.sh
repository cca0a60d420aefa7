# Bad files met by the real program: a damaged or unreadable word file gives one
# "Application Error" box and the next run works; a damaged, read-only or unreadable settings
# file gives one message, the window works, and the file is neither lost nor changed. The
# permission cases run the program as the user nobody (root ignores file modes); without
# setpriv or the rights to use it they are skipped.
source "$E2E_LIB"
passed=0
skipped=0

DB="$APP_DIR/dbWords.mdb"
rm "$DB"
sqlite3 "$DB" "CREATE TABLE words (word TEXT); INSERT INTO words VALUES ('apple');"
GOOD_DB="$E2E_TMP/good.mdb"
cp "$DB" "$GOOD_DB"
mkdir -p "$XDG_CONFIG_HOME/Quorvane"

on_exit() {
    local status=$?
    if [ "$status" != 0 ] && [ "$status" != "$E2E_SKIPPED" ] && [ -s "$E2E_TMP/app.log" ]; then
        echo "program output:" >&2
        cat "$E2E_TMP/app.log" >&2
    fi
    e2e_cleanup
}
trap on_exit EXIT

quiet_settings() {
    rm -f "$XDG_CONFIG_HOME/Quorvane/"*
    printf '[Tambrel]\nShowAgain=1\n' >"$INI"
    if [ -n "$AS_NOBODY" ]; then chown nobody:nogroup "$INI"; fi
}

# The program as the user nobody: it reaches the display through a copy of the cookie and
# writes only where nobody may.
AS_NOBODY=""
mkdir -p "$XDG_CACHE_HOME"
if command -v setpriv >/dev/null &&
    setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
    AS_NOBODY=1
    chmod 755 "$E2E_TMP"
    chown -R nobody:nogroup "$XDG_CONFIG_HOME" "$HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    if [ -n "${XAUTHORITY:-}" ]; then
        cp "$XAUTHORITY" "$E2E_TMP/xauthority"
        chmod 644 "$E2E_TMP/xauthority"
    fi
fi

start_as_nobody() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env XAUTHORITY="$E2E_TMP/xauthority" "$APP_DIR/tambrel" >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
}

# Closes the main window as a user does; the program must end cleanly.
stop_app() {
    close_window "$main" || fail "cannot close the main window: the program has ended"
    wait_exit 10 || fail "the program did not end after its window was closed"
    [ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
}

# Closes the message box $1 with OK; then no other box titled $2 may come within 2 s.
dismiss_only_box() {
    dismiss_box "$1"
    for _ in $(seq 1 20); do
        [ -z "$(boxes_titled "$2")" ] || fail "a second '$2' box after the first"
        sleep 0.1
    done
}

run_three_words() {
    fill_field "$main" Text1 3
    click_control "$main" PushButton1
}

# A good word file again: a run lists its rows, and the first one ticked reaches the clipboard.
check_next_run_works() {
    cp "$GOOD_DB" "$DB"
    chmod 644 "$DB"
    click_control "$main" PushButton1
    sleep 1
    [ -z "$(boxes_titled 'Application Error')" ] || fail "$1: the run on a good file failed"
    tick_row "$main" 1
    click_control "$main" PushButton3
    local box
    box=$(wait_box Tambrel) || fail "$1: no message after copying"
    press_in "$box" Return
    local copied
    copied=$(timeout 10 xclip -o -selection clipboard | od -An -tx1 | tr -d ' \n')
    [ "$copied" = "6170706c650d0a" ] || fail "$1: the clipboard holds $copied, not apple CR LF"
}

# A word file that is not a database at all: one report, and the next run works.
quiet_settings
printf 'These are not the words you are looking for.\n%.0s' $(seq 1 100) >"$DB"
start_app
main=$(wait_main) || fail "no main window"
run_three_words
box=$(wait_box 'Application Error') || fail "no report for a word file that is not a database"
dismiss_only_box "$box" 'Application Error'
check_next_run_works "after a file that is not a database"
stop_app
passed=$((passed + 1))

# A settings file with damage after its good lines: one message, the good values come back,
# the file as it was is kept beside it and the file itself is sound again.
quiet_settings
printf 'How%%20Many=250\nthis line is junk\n[broken\n' >>"$INI"
head -c 2000 /dev/urandom >>"$INI"
cp "$INI" "$E2E_TMP/damaged.ini"
start_app
box=$(wait_box Tambrel) || fail "no message about the damaged settings file"
dismiss_only_box "$box" Tambrel
main=$(wait_main) || fail "no main window after the settings message"
press_in "$main" End
type_in "$main" 1
sleep 1
[ -z "$(boxes_titled Tambrel)" ] || fail "typing brought another settings message"
cmp -s "$INI.bad" "$E2E_TMP/damaged.ini" || fail "the damaged settings file was not kept"
grep -qx 'How%20Many=2501' "$INI" || fail "the typed count is not in the settings: $(cat -v "$INI")"
grep -qx 'ShowAgain=1' "$INI" || fail "a good value of the damaged file was lost"
grep -q junk "$INI" && fail "the settings file still holds the damage"
stop_app
passed=$((passed + 1))

if [ -z "$AS_NOBODY" ]; then
    skipped=3
    echo "e2e_bad_files: $passed passed, 0 failed, $skipped skipped (no setpriv or no rights to run as nobody)"
    exit "$E2E_SKIPPED"
fi

# An unreadable word file: one report, and the next run works.
quiet_settings
chmod 000 "$DB"
start_as_nobody
main=$(wait_main) || fail "no main window as nobody"
run_three_words
box=$(wait_box 'Application Error') || fail "no report for an unreadable word file"
dismiss_only_box "$box" 'Application Error'
check_next_run_works "after an unreadable word file"
stop_app
passed=$((passed + 1))

# A read-only settings file: one message, the window works, the file stays as it was.
quiet_settings
printf 'How%%20Many=250\n' >>"$INI"
chown root:root "$INI"
chmod 444 "$INI"
cp "$INI" "$E2E_TMP/readonly.ini"
start_as_nobody
box=$(wait_box Tambrel) || fail "no message about the read-only settings file"
dismiss_only_box "$box" Tambrel
main=$(wait_main) || fail "no main window after the settings message"
press_in "$main" End
type_in "$main" 17
sleep 1
[ -z "$(boxes_titled Tambrel)" ] || fail "typing brought another settings message"
fill_field "$main" Text1 3
run_words "$main"
[ -z "$(boxes_titled 'Application Error')" ] || fail "a run failed with read-only settings"
stop_app
cmp -s "$INI" "$E2E_TMP/readonly.ini" || fail "the read-only settings file changed"
[ "$(ls -A "$XDG_CONFIG_HOME/Quorvane")" = Quorvane.ini ] ||
    fail "files left beside the settings: $(ls -A "$XDG_CONFIG_HOME/Quorvane")"
passed=$((passed + 1))

# An unreadable settings file: one message, and the file stays as it was.
chmod 000 "$INI"
start_as_nobody
box=$(wait_box Tambrel 30) || fail "no message about the unreadable settings file"
dismiss_only_box "$box" Tambrel
main=$(wait_main) || fail "no main window after the settings message"
type_in "$main" 5
sleep 1
[ -z "$(boxes_titled Tambrel)" ] || fail "typing brought another settings message"
stop_app
chmod 644 "$INI"
cmp -s "$INI" "$E2E_TMP/readonly.ini" || fail "the unreadable settings file changed"
passed=$((passed + 1))

echo "e2e_bad_files: $passed passed, 0 failed"
