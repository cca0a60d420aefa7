# The built program starts in a real X server. A first start, with no settings at all, shows
# the designed inputs and stores them; a run with them lists 100 words of the word database.
# Without the word database the program says so and ends after OK, writing nothing.
source "$E2E_LIB"
passed=0

# First start: no settings file yet.
start_app_as_is
main=$(wait_main) || fail "no main window"
geometry=$(xdotool getwindowgeometry "$main")
echo "$geometry" | grep -q "Geometry: 1064x337" || fail "main window geometry: $geometry"
expect_setting "How Many" 100
expect_setting "Letter Count" 4
expect_setting "Start Letter" a
expect_setting "End Letter" a
# A box the program leaves clear reports no change, so "Check1" may not be stored yet.
case "$(setting Check1)" in "" | 0) ;; *) fail "Check1 holds '$(setting Check1)'" ;; esac
expect_setting "Option1" True
expect_setting "Option2" False
for key in Option3 Option4 Option5; do expect_setting "$key" False; done
expect_setting "Option6" True
expect_setting "Combo" 0
expect_setting "Nth Letter" 0
expect_setting "Letter Must Be" 0
passed=$((passed + 1))

# Nothing touched: "Start Generating" lists 100 words, saved one per line with CR LF.
run_words "$main"
save_list "$main" "$E2E_TMP/defaults.txt"
[ "$(crlf_lines "$E2E_TMP/defaults.txt" | wc -l)" = 100 ] ||
    fail "$(wc -l <"$E2E_TMP/defaults.txt") lines saved, expected 100"
[ "$(grep -c $'\r$' "$E2E_TMP/defaults.txt")" = 100 ] || fail "a line without CR LF"
[ "$(tail -c 2 "$E2E_TMP/defaults.txt" | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
    fail "the file does not end with CR LF"
crlf_lines "$E2E_TMP/defaults.txt" >"$E2E_TMP/defaults.lines"
expect_listed_words "$E2E_TMP/defaults.lines"
passed=$((passed + 1))

# Closing the window ends the program normally.
close_window "$main"
wait_exit 10 || fail "program still running after its window was closed"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS after closing the window"
passed=$((passed + 1))

# Without the word database: the message names the missing file, OK ends the program, and a
# start that ends at once stores no settings. The check comes before the splash, which a start
# without a store would otherwise show.
rm -f "$INI" "$APP_DIR/dbWords.mdb"
start_app_as_is
# It stands in the middle of the screen, give or take the window frame Qt allows for when no
# window manager draws one (10 by 40 px); centred on the hidden main window it stood at the top
# left.
# X may report it mapped a moment before it reports its place: the check waits for the place.
box=$(wait_box Tambrel) || fail "no message for the missing database"
screen=($(xdotool getdisplaygeometry))
centred() {
    eval "$(xdotool getwindowgeometry --shell "$box")"
    off_x=$((X + WIDTH / 2 - screen[0] / 2)) off_y=$((Y + HEIGHT / 2 - screen[1] / 2))
    [ "${off_x#-}" -le 40 ] && [ "${off_y#-}" -le 40 ]
}
wait_for 2 centred ||
    fail "the message stands ${off_x},${off_y} px off the middle of the screen"
expect_box Tambrel "$APP_DIR/dbWords.mdb not found."
wait_exit 10 || fail "program still running after OK"
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
[ ! -e "$INI" ] || fail "settings written although the program never started"
passed=$((passed + 1))

echo "e2e_startup: $passed passed, 0 failed"
