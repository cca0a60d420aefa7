# "Save Results As Text File" through the real save dialog: it asks before it replaces an
# existing file, a No keeps the old file, and a Yes writes every row and says "Done.". The
# layout "Save as one line separated by x" asks for the separator first, again after a Cancel,
# and joins the listed words with it.
source "$E2E_LIB"
passed=0

rm "$APP_DIR/dbWords.mdb"
sqlite3 "$APP_DIR/dbWords.mdb" "CREATE TABLE words (word TEXT); INSERT INTO words VALUES ('apple');"

# Prints how many visible windows of the program carry the title $1.
windows_titled() {
    xdotool search --all --onlyvisible --pid "$APP_PID" --name "^$1\$" 2>/dev/null | wc -l
}

# Waits until exactly $2 windows carry the title $1.
wait_count() {
    for _ in $(seq 1 100); do
        [ "$(windows_titled "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "expected $2 windows titled $1, found $(windows_titled "$1")"
}

# Clicks the save button, types the path into the dialog and confirms it; the dialog then
# asks about the existing file.
save_over() {
    click_control "$main" PushButton2
    wait_count Save 1
    dialog=$(wait_window Save) || fail "no save dialog"
    type_path "$dialog" "$1"
    wait_count Save 2
    question=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Save$' | grep -vx "$dialog" | head -n 1)
}

start_app
main=$(wait_main) || fail "no main window"
fill_field "$main" Text1 3
run_words "$main"

target="$E2E_TMP/words.txt"
printf 'keep me\r\n' >"$target"

# No: the old file stays, and cancelling the dialog then writes nothing and says nothing.
save_over "$target"
press_in "$question" n
wait_count Save 1
press_in "$dialog" Escape
wait_count Save 0
sleep 0.3
[ -z "$(boxes_titled Tambrel)" ] || fail "a message after a cancelled save"
[ "$(cat "$target")" = $'keep me\r' ] || fail "the old file changed: $(od -c "$target")"
passed=$((passed + 1))

# Yes: every row, CR LF after each, then "Done.".
save_over "$target"
press_in "$question" y
wait_count Save 0
expect_box Tambrel "Done."
expected=$(printf 'apple\r\napple\r\napple\r\n' | od -An -tx1 | tr -d ' \n')
actual=$(od -An -tx1 "$target" | tr -d ' \n')
[ "$actual" = "$expected" ] || fail "file holds $actual, expected $expected"
passed=$((passed + 1))

# The "x" layout with the shipped word database: the words of the list, in list order, joined
# by the separator as typed, and CR LF; checked against the same list saved one per line.
cp "$TAMBREL_BUILT_APP/dbWords.mdb" "$APP_DIR/dbWords.mdb"
fill_field "$main" Text1 6
run_words "$main"
save_list "$main" "$E2E_TMP/lines.txt"
choose_item "$main" Combo1 4
expect_setting Combo 4
click_control "$main" PushButton2
ask=$(wait_box "Input X") || fail "no separator question"
press_in "$ask" Escape
wait_for 10 window_gone "$ask" || fail "the separator question stayed after Cancel"
ask=$(wait_box "Input X") || fail "Cancel did not ask for the separator again"
[ -z "$(boxes_titled Save)" ] || fail "the save dialog came before the separator question"
type_in "$ask" " -- "
press_in "$ask" Return
dialog=$(wait_box Save) || fail "no save dialog after the separator"
type_path "$dialog" "$E2E_TMP/x.txt"
expect_box Tambrel "Done."
python3 - "$E2E_TMP/lines.txt" "$E2E_TMP/expected-x.txt" <<'PY'
import sys
words = open(sys.argv[1], "rb").read().split(b"\r\n")[:-1]
open(sys.argv[2], "wb").write(b" -- ".join(words) + b"\r\n")
PY
[ "$(crlf_lines "$E2E_TMP/lines.txt" | wc -l)" = 6 ] || fail "the list saved one per line: $(od -c "$E2E_TMP/lines.txt")"
cmp -s "$E2E_TMP/x.txt" "$E2E_TMP/expected-x.txt" ||
    fail "the x layout holds '$(od -c "$E2E_TMP/x.txt")', expected '$(od -c "$E2E_TMP/expected-x.txt")'"
passed=$((passed + 1))

echo "e2e_save: $passed passed, 0 failed"
