# "Save Results As Text File" through the real save dialog: it asks before it replaces an
# existing file, a No keeps the old file, and a Yes writes every row and says "Done.".
source "$E2E_LIB"
passed=0

rm "$APP_DIR/dbWords.mdb"
sqlite3 "$APP_DIR/dbWords.mdb" "CREATE TABLE words (word TEXT); INSERT INTO words VALUES ('apple');"

# Places in the window's own pixels (twips / 15).
count_field=(268 118)   # Text1
start_button=(268 315)  # PushButton1
save_button=(664 246)   # PushButton2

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
    click_in "$main" "${save_button[@]}"
    wait_count Save 1
    dialog=$(wait_window Save) || fail "no save dialog"
    sleep 0.3
    type_in "$dialog" "$1"
    press_in "$dialog" Return
    wait_count Save 2
    question=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Save$' | grep -vx "$dialog" | head -n 1)
}

start_app
main=$(wait_window Tambrel) || fail "no window titled Tambrel"
click_in "$main" "${count_field[@]}"
press_in "$main" ctrl+a
type_in "$main" 3
click_in "$main" "${start_button[@]}"
sleep 2

target="$E2E_TMP/words.txt"
printf 'keep me\r\n' >"$target"

# No: the old file stays, and cancelling the dialog then writes nothing and says nothing.
save_over "$target"
press_in "$question" n
wait_count Save 1
press_in "$dialog" Escape
wait_count Save 0
sleep 0.3
[ "$(windows_titled Tambrel)" = 1 ] || fail "a message after a cancelled save"
[ "$(cat "$target")" = $'keep me\r' ] || fail "the old file changed: $(od -c "$target")"
passed=$((passed + 1))

# Yes: every row, CR LF after each, then "Done.".
save_over "$target"
press_in "$question" y
wait_count Save 0
wait_count Tambrel 2
box=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Tambrel$' | grep -vx "$main" | head -n 1)
press_in "$box" Return
wait_count Tambrel 1
expected=$(printf 'apple\r\napple\r\napple\r\n' | od -An -tx1 | tr -d ' \n')
actual=$(od -An -tx1 "$target" | tr -d ' \n')
[ "$actual" = "$expected" ] || fail "file holds $actual, expected $expected"
passed=$((passed + 1))

echo "e2e_save: $passed passed, 0 failed"
