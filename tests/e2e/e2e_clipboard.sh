# Ticked rows reach the real X clipboard, one per line with CR LF, when the user clicks
# "Copy Results To Clipboard"; unticked rows stay out and an empty list leaves it alone.
source "$E2E_LIB"
passed=0

# A word database of one word: every row reads "apple", so the rows that reach the clipboard
# are told apart by their number.
rm "$APP_DIR/dbWords.mdb"
sqlite3 "$APP_DIR/dbWords.mdb" "CREATE TABLE words (word TEXT); INSERT INTO words VALUES ('apple');"

# Places in the window's own pixels (twips / 15).
count_field=(268 118)    # Text1
start_button=(268 315)   # PushButton1
copy_button=(928 246)    # PushButton3
clear_button=(928 280)   # PushButton4
tick_x=546               # check boxes of the results list, one row every 14 pixels
tick_y0=35

clipboard_hex() {
    xclip -o -selection clipboard 2>/dev/null | od -An -tx1 | tr -d ' \n'
}

# Clicks "Copy Results To Clipboard" and closes the message it shows.
copy_and_dismiss() {
    click_in "$main" "${copy_button[@]}"
    local box=""
    for _ in $(seq 1 100); do
        box=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Tambrel$' 2>/dev/null |
              grep -vx "$main" | head -n 1 || true)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "no message after copying"
    press_in "$box" Return
    for _ in $(seq 1 50); do
        xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Tambrel$' | grep -qvx "$main" ||
            return 0
        sleep 0.1
    done
    fail "the message stayed open"
}

start_app
main=$(wait_window Tambrel) || fail "no window titled Tambrel"

# An empty list leaves the clipboard as another program left it.
printf 'from before' | xclip -i -selection clipboard
copy_and_dismiss
[ "$(xclip -o -selection clipboard)" = "from before" ] || fail "an empty list changed the clipboard"
passed=$((passed + 1))

click_in "$main" "${count_field[@]}"
press_in "$main" ctrl+a
type_in "$main" 4
click_in "$main" "${start_button[@]}"
sleep 2

# Tick rows 2 and 4 of 4.
click_in "$main" "$tick_x" $((tick_y0 + 14))
click_in "$main" "$tick_x" $((tick_y0 + 3 * 14))
copy_and_dismiss
expected=$(printf 'apple\r\napple\r\n' | od -An -tx1 | tr -d ' \n')
actual=$(clipboard_hex)
[ "$actual" = "$expected" ] || fail "clipboard holds $actual, expected $expected"
passed=$((passed + 1))

# Untick both: the clipboard is emptied.
click_in "$main" "$tick_x" $((tick_y0 + 14))
click_in "$main" "$tick_x" $((tick_y0 + 3 * 14))
copy_and_dismiss
[ -z "$(clipboard_hex)" ] || fail "clipboard not emptied: $(clipboard_hex)"
passed=$((passed + 1))

# After "Clear Results" the next copy leaves the clipboard alone again.
click_in "$main" "$tick_x" "$tick_y0"
copy_and_dismiss
click_in "$main" "${clear_button[@]}"
copy_and_dismiss
[ "$(clipboard_hex)" = "$(printf 'apple\r\n' | od -An -tx1 | tr -d ' \n')" ] ||
    fail "clipboard after clearing the list: $(clipboard_hex)"
passed=$((passed + 1))

echo "e2e_clipboard: $passed passed, 0 failed"
