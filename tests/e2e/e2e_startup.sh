# The built program starts in a real X server and shows its main window; without the word
# database it says so and ends after OK.
source "$E2E_LIB"

start_app
main=$(wait_window Tambrel) || fail "no window titled Tambrel"
geometry=$(xdotool getwindowgeometry "$main")
echo "$geometry" | grep -q "Geometry: 1064x337" || fail "main window geometry: $geometry"
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""

# The first start stored its inputs; a start that ends at once must not write any.
rm -f "$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
rm "$APP_DIR/dbWords.mdb"
# With the splash switched on: the database check comes first, so it never shows.
E2E_SPLASH=1 start_app
box=$(wait_window Tambrel) || fail "no message about the missing database"
press_in "$box" Return
status=$(wait_exit 10) || fail "program still running after OK"
[ "$status" = 0 ] || fail "exit status $status"
[ ! -e "$XDG_CONFIG_HOME/Quorvane/Quorvane.ini" ] || fail "settings written although the program never started"
echo "e2e_startup: 2 passed, 0 failed"
