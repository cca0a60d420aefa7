# Ticked rows reach the real X clipboard, one per line with CR LF, when the user clicks
# "Copy Results To Clipboard": exactly the ticked rows, in list order; unticked rows stay out
# and an empty list leaves the clipboard alone.
source "$E2E_LIB"
passed=0

# A word database of one word: every row reads "apple", so the rows that reach the clipboard
# are told apart by their number.
rm "$APP_DIR/dbWords.mdb"
sqlite3 "$APP_DIR/dbWords.mdb" "CREATE TABLE words (word TEXT); INSERT INTO words VALUES ('apple');"

clipboard_hex() {
    xclip -o -selection clipboard 2>/dev/null | od -An -tx1 | tr -d ' \n'
}

# The message box shows the program's two CRs as line breaks.
COPIED_MESSAGE=$'Results have been copied to the clipboard.\n\n'\
'Click a text area where you normally type and press Ctrl+V to paste the clipboard.'

# Clicks "Copy Results To Clipboard" and closes the message it shows.
copy_and_dismiss() {
    click_control "$main" PushButton3
    local box text
    box=$(wait_box Tambrel) || fail "no message after copying"
    text=$(box_text "$box") || fail "could not read the message after copying"
    [ "$text" = "$COPIED_MESSAGE" ] || fail "the message says '$text'"
    dismiss_box "$box"
}

start_app
main=$(wait_main) || fail "no main window"

# An empty list leaves the clipboard as another program left it.
printf 'from before' | xclip -i -selection clipboard
copy_and_dismiss
[ "$(xclip -o -selection clipboard)" = "from before" ] || fail "an empty list changed the clipboard"
passed=$((passed + 1))

fill_field "$main" Text1 4
run_words "$main"

# Tick rows 2 and 4 of 4.
tick_row "$main" 2
tick_row "$main" 4
copy_and_dismiss
expected=$(printf 'apple\r\napple\r\n' | od -An -tx1 | tr -d ' \n')
actual=$(clipboard_hex)
[ "$actual" = "$expected" ] || fail "clipboard holds $actual, expected $expected"
passed=$((passed + 1))

# Untick both: the clipboard is emptied.
tick_row "$main" 2
tick_row "$main" 4
copy_and_dismiss
[ -z "$(clipboard_hex)" ] || fail "clipboard not emptied: $(clipboard_hex)"
passed=$((passed + 1))

# After "Clear Results" the next copy leaves the clipboard alone again.
tick_row "$main" 1
copy_and_dismiss
click_control "$main" PushButton4
copy_and_dismiss
[ "$(clipboard_hex)" = "$(printf 'apple\r\n' | od -An -tx1 | tr -d ' \n')" ] ||
    fail "clipboard after clearing the list: $(clipboard_hex)"
passed=$((passed + 1))

# With the shipped word database: rows 2, 3 and 5 of 6 ticked, and the clipboard holds those
# three words of the list (saved whole for comparison), in list order.
cp "$TAMBREL_BUILT_APP/dbWords.mdb" "$APP_DIR/dbWords.mdb"
fill_field "$main" Text1 6
run_words "$main"
save_list "$main" "$E2E_TMP/list.txt"
for row in 2 3 5; do tick_row "$main" "$row"; done
copy_and_dismiss
expected=$(sed -n '2p;3p;5p' "$E2E_TMP/list.txt" | od -An -tx1 | tr -d ' \n')
[ "$(clipboard_hex)" = "$expected" ] ||
    fail "clipboard holds '$(xclip -o -selection clipboard | od -c)', expected rows 2, 3, 5 of '$(od -c "$E2E_TMP/list.txt")'"
passed=$((passed + 1))

echo "e2e_clipboard: $passed passed, 0 failed"
