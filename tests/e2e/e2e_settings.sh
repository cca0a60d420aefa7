# Every input survives a restart: values set in one start of the real program are on disk at
# once (a kill loses nothing), a close writes nothing more, and the next start puts them back
# into the controls, as runs made with them show. Leaving a refused entry shows one message
# box, and the focus comes back to the field.
source "$E2E_LIB"
passed=0

# A saved one-line list (commas): the words, one per line.
comma_words() {
    python3 -c '
import sys
data = open(sys.argv[1], "rb").read().decode("utf-8")
assert data.endswith("\r\n") and data.count("\r\n") == 1, repr(data)
print("\n".join(data[:-2].split(",")))' "$1"
}

# expect_words FILE COUNT PYTHON-TEST: every listed word passes the test, and is a listed word
# of the database with its first letter made upper case.
expect_words() {
    local words="$E2E_TMP/words.lines"
    comma_words "$1" >"$words" || fail "not a one-line list: $(od -c "$1" | head -n 3)"
    [ "$(wc -l <"$words")" = "$2" ] || fail "$(wc -l <"$words") words, expected $2: $(cat "$words")"
    python3 - "$words" "$WORD_LIST" "$3" <<'PY' || fail "words that break '$3': $(cat "$words")"
import sys
listed = set(open(sys.argv[2], encoding="utf-8").read().split("\n"))
ok = True
for w in open(sys.argv[1], encoding="utf-8").read().split("\n")[:-1]:
    if not (w[:1].isupper() and w[:1].lower() + w[1:] in listed and eval(sys.argv[3])):
        print("wrong:", w)
        ok = False
sys.exit(0 if ok else 1)
PY
}

start_app
main=$(wait_main) || fail "first start: no main window"

# Each input through its control; each key is on disk the moment the control changes.
fill_field "$main" Text1 7
expect_setting "How Many" 7
click_control "$main" Option2
expect_setting Option1 False
expect_setting Option2 True
fill_field "$main" Text2 6
expect_setting "Letter Count" 6
fill_field "$main" Text3 q
expect_setting "Start Letter" q
fill_field "$main" Text4 y
expect_setting "End Letter" y
click_control "$main" Option4
expect_setting Option4 True
click_control "$main" Option5
for key in Option3 Option4 Option6; do expect_setting "$key" False; done
expect_setting Option5 True
choose_item "$main" Combo2 5
expect_setting "Nth Letter" 5
choose_item "$main" Combo3 6
expect_setting "Letter Must Be" 6
click_control "$main" Check1
expect_setting Check1 1
choose_item "$main" Combo1 2
expect_setting Combo 2
# Killed, not closed: nothing is saved at exit, so everything must already be on disk.
kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
cp "$INI" "$E2E_TMP/set.ini"
passed=$((passed + 1))

# The next start: its write-backs leave the store as it was, which they would not if a control
# came back with its default; a run shows the restored count (7), length (6), option ("last"
# letter must be "e"), upper case and layout (commas).
start_app
main=$(wait_main) || fail "second start: no main window"
run_words "$main"
cmp -s "$INI" "$E2E_TMP/set.ini" || fail "the second start changed the store: $(diff "$E2E_TMP/set.ini" "$INI")"
save_list "$main" "$E2E_TMP/last-e.txt"
expect_words "$E2E_TMP/last-e.txt" 7 'len(w) == 6 and w[-1] == "e"'
# The restored characters: words that start with q, then words that end with y.
click_control "$main" Option3
expect_setting Option3 True
run_words "$main"
save_list "$main" "$E2E_TMP/start-q.txt"
expect_words "$E2E_TMP/start-q.txt" 7 'len(w) == 6 and w[0] == "Q"'
click_control "$main" Option4
expect_setting Option4 True
run_words "$main"
save_list "$main" "$E2E_TMP/end-y.txt"
expect_words "$E2E_TMP/end-y.txt" 7 'len(w) == 6 and w[-1] == "y"'
passed=$((passed + 1))

# Closing the window writes nothing, and the start after it finds the store as it was left.
cp "$INI" "$E2E_TMP/closed.ini"
close_window "$main"
wait_exit 10 || fail "still running after its window was closed"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
cmp -s "$INI" "$E2E_TMP/closed.ini" || fail "closing changed the store"
start_app
main=$(wait_main) || fail "third start: no main window"
sleep 0.5  # a late write-back would show by now
cmp -s "$INI" "$E2E_TMP/closed.ini" || fail "the third start changed the store"
passed=$((passed + 1))

# A refused length: one message box, and after OK the focus is back in the field.
fill_field "$main" Text2 abc
expect_setting "Letter Count" abc
press_in "$main" Tab
expect_box Tambrel "Must be numeric entry."
sleep 0.5
[ -z "$(boxes_titled Tambrel)" ] || fail "the message came again"
press_in "$main" ctrl+a
type_in "$main" 5
expect_setting "Letter Count" 5
press_in "$main" Tab
sleep 1
[ -z "$(boxes_titled Tambrel)" ] || fail "a passing length was refused"
passed=$((passed + 1))

echo "e2e_settings: $passed passed, 0 failed"
