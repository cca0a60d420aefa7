# Runs started from the window and read back from the saved list: a filtered run keeps only
# words whose 3rd letter is a vowel; counts the run refuses leave the list alone; a count of 0
# starts a run that only empties the list; a count of 2.5 lists 2 words.
source "$E2E_LIB"
passed=0

# Prints the words of a saved list (one per line, LF or CR LF) that fail "3rd letter is a
# vowel": a word shorter than three letters is tested on its last letter. A list with no words
# to check is a failure too.
not_third_vowel() {
    python3 - "$1" <<'PY'
import sys
words = open(sys.argv[1], encoding="utf-8").read().splitlines()
if not words:
    print("(no words to check)")
for word in words:
    letter = word[2] if len(word) >= 3 else word[-1:]
    if letter == "" or letter.lower() not in "aeiou":
        print(repr(word))
PY
}

# The list as it shows now, as a checksum.
list_picture() {
    snap "$main"
    snap_hash ListView1
}

start_app
main=$(wait_main) || fail "no main window"

# "The 3rd letter must be a [vowel]", 100 words.
click_control "$main" Option5
expect_setting Option5 True
choose_item "$main" Combo2 2
expect_setting "Nth Letter" 2
choose_item "$main" Combo3 0
expect_setting "Letter Must Be" 0
fill_field "$main" Text1 100
run_words "$main"
save_list "$main" "$E2E_TMP/vowels.txt"
crlf_lines "$E2E_TMP/vowels.txt" >"$E2E_TMP/vowels.lines"
[ "$(wc -l <"$E2E_TMP/vowels.lines")" = 100 ] || fail "$(wc -l <"$E2E_TMP/vowels.lines") words listed"
expect_listed_words "$E2E_TMP/vowels.lines"
wrong=$(not_third_vowel "$E2E_TMP/vowels.txt")
[ -z "$wrong" ] || fail "3rd letter not a vowel: $wrong"
passed=$((passed + 1))

# 100000 is one too many: the message, and the list stays as it was.
before=$(list_picture)
fill_field "$main" Text1 100000
click_control "$main" PushButton1
expect_box Tambrel "The number is too big because it is larger than 100000"
[ -z "$(boxes_titled Tambrel)" ] || fail "a second message after the refusal"
[ "$(list_picture)" = "$before" ] || fail "the refused run changed the list"
at_rest || fail "the refused run left the window busy"
passed=$((passed + 1))

# Not a number: leaving the field for the button is refused, as a person clicks it (press,
# the message, release), and no run starts.
fill_field "$main" Text1 abc
read -r x y <<<"$(control_point PushButton1)"
xdotool mousemove --window "$main" "$x" "$y" mousedown 1
box=$(wait_box Tambrel) || fail "no message for a count of abc"
xdotool mouseup 1
text=$(box_text "$box")
[ "$text" = "Must be numeric entry." ] || fail "the message for abc says '$text'"
dismiss_box "$box"
sleep 0.5
[ -z "$(boxes_titled Tambrel)" ] || fail "a second message after OK"
[ "$(list_picture)" = "$before" ] || fail "a count of abc changed the list"
at_rest || fail "a count of abc left the window busy"
# The focus is back in the field: typing replaces the refused entry.
press_in "$main" ctrl+a
type_in "$main" 0
expect_setting "How Many" 0
passed=$((passed + 1))

# A tap, press and release in one go, waits for the check too: one message, no run.
fill_field "$main" Text1 abc
click_control "$main" PushButton1
wait_box Tambrel >/dev/null || fail "no message for a tap with a count of abc"
sleep 0.5
boxes=$(boxes_titled Tambrel | wc -l)
[ "$boxes" = 1 ] || fail "a tap with a count of abc brought $boxes messages"
expect_box Tambrel "Must be numeric entry."
sleep 0.5
[ -z "$(boxes_titled '')" ] || fail "another window after the refusal of a tap"
[ "$(list_picture)" = "$before" ] || fail "a tap with a count of abc changed the list"
press_in "$main" ctrl+a
type_in "$main" 0
expect_setting "How Many" 0
passed=$((passed + 1))

# 0 is no refusal: the run starts, empties the list and lists nothing.
run_words "$main"
[ -z "$(boxes_titled Tambrel)" ] || fail "a message for a count of 0"
save_list "$main" "$E2E_TMP/none.txt"
[ ! -s "$E2E_TMP/none.txt" ] || fail "a count of 0 left $(wc -c <"$E2E_TMP/none.txt") bytes"
passed=$((passed + 1))

# 2.5 goes to the even neighbour: two words.
fill_field "$main" Text1 2.5
run_words "$main"
save_list "$main" "$E2E_TMP/two.txt"
[ "$(crlf_lines "$E2E_TMP/two.txt" | wc -l)" = 2 ] || fail "a count of 2.5 listed $(wc -l <"$E2E_TMP/two.txt")"
passed=$((passed + 1))

echo "e2e_generation: $passed passed, 0 failed"
