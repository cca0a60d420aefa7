# A run of 99,999 words can be stopped and the program goes on working; closing the window in
# the middle of such a run ends the program normally and leaves the settings as they were.
source "$E2E_LIB"
passed=0

# Starts a run of the count in the window, slowed down, and waits until the bar shows it under
# way but far from done; the program stays slowed for the caller to act. Fails when the run
# ended before it was seen (it is then at rest, and at full speed again).
catch_mid_run() {
    slow_down
    click_control "$main" PushButton1
    for _ in $(seq 1 200); do
        snap "$main"
        if bar_filled_at 2 && ! bar_filled_at 60; then
            cp "$SNAP" "$E2E_TMP/mid-run.png"
            return 0
        fi
        sleep 0.05
    done
    full_speed
    wait_for 30 rested || fail "the window did not come to rest"
    return 1
}

rested() {
    snap "$main"
    at_rest
}

start_app
main=$(wait_main) || fail "no main window"
fill_field "$main" Text1 99999

# "Start Generating" reads "Stop" while the run goes; a click on it ends the run at once.
caught=""
for _ in $(seq 1 8); do
    if catch_mid_run; then
        click_control "$main" PushButton1
        caught=1
        break
    fi
done
[ -n "$caught" ] || fail "8 runs of 99,999 words all ended before they could be seen running"
SNAP="$E2E_TMP/mid-run.png" caption_width PushButton1 >"$E2E_TMP/width"
[ "$(cat "$E2E_TMP/width")" -lt 60 ] || fail "the button's caption did not change to Stop"
wait_for 10 rested || fail "after Stop the window did not come to rest"
full_speed
save_list "$main" "$E2E_TMP/stopped.txt"
crlf_lines "$E2E_TMP/stopped.txt" >"$E2E_TMP/stopped.lines"
rows=$(wc -l <"$E2E_TMP/stopped.lines")
[ "$rows" -gt 0 ] && [ "$rows" -lt 99999 ] || fail "$rows words listed after Stop"
expect_listed_words "$E2E_TMP/stopped.lines"
echo "stopped after $rows of 99999 words"
passed=$((passed + 1))

# The program goes on working: the next run lists its count.
fill_field "$main" Text1 5
run_words "$main"
save_list "$main" "$E2E_TMP/after.txt"
[ "$(crlf_lines "$E2E_TMP/after.txt" | wc -l)" = 5 ] || fail "the run after Stop listed $(wc -l <"$E2E_TMP/after.txt")"
passed=$((passed + 1))

# Closing the window during a run: exit status 0 and not a setting changed.
fill_field "$main" Text1 99999
expect_setting "How Many" 99999
cp "$INI" "$E2E_TMP/before.ini"
caught=""
for _ in $(seq 1 8); do
    if catch_mid_run; then
        close_window "$main"
        caught=1
        break
    fi
done
[ -n "$caught" ] || fail "8 runs of 99,999 words all ended before they could be seen running"
full_speed
wait_exit 15 || fail "the program still runs after its window was closed during a run"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after closing during a run"
cmp -s "$INI" "$E2E_TMP/before.ini" || fail "closing changed the settings: $(diff "$E2E_TMP/before.ini" "$INI")"
# The next start comes up with them.
start_app
main=$(wait_main) || fail "no main window after closing during a run"
cmp -s "$INI" "$E2E_TMP/before.ini" || fail "the next start changed the settings"
close_window "$main"
wait_exit 10 && [ "$EXIT_STATUS" = 0 ] || fail "the next start did not end cleanly"
passed=$((passed + 1))

echo "e2e_long_run: $passed passed, 0 failed"
