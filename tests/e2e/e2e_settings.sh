# Every input survives a restart: values typed in one start of the real program are on disk at
# once (a kill loses nothing) and come back in the next start. Leaving a refused entry shows
# one message box, and the focus comes back to the field.
source "$E2E_LIB"

INI="$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"
passed=0

# The stored text of a key of the group "Tambrel" (QSettings writes a space in a key as %20).
setting() {
    local key=${1// /%20}
    [ -f "$INI" ] || return 0
    sed -n '/^\[Tambrel\]/,/^\[/p' "$INI" | grep -m1 "^$key=" | cut -d= -f2- || true
}

# Waits up to 5 s for a key to hold a value.
expect_setting() {
    for _ in $(seq 1 50); do
        [ "$(setting "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$1 holds '$(setting "$1")', expected '$2'"
}

windows_titled_tambrel() {
    xdotool search --onlyvisible --pid "$APP_PID" --name '^Tambrel$' 2>/dev/null | wc -l
}

# Control centres in window pixels (the layout is fixed).
TEXT1=(268 119)
TEXT2=(399 59)
OPTION2=(31 59)
CHECK1=(32 272)
COMBO1=(796 204)

# First start: an empty store gives the defaults, written back at once.
start_app
main=$(wait_window Tambrel) || fail "first start: no main window"
expect_setting "How Many" 100
expect_setting "Option6" True
expect_setting "End Letter" a
passed=$((passed + 1))

# The focus starts in the word count; each keystroke is stored.
press_in "$main" ctrl+a
type_in "$main" 250
expect_setting "How Many" 250
click_in "$main" "${TEXT2[@]}"
press_in "$main" ctrl+a
type_in "$main" 7
expect_setting "Letter Count" 7
click_in "$main" "${OPTION2[@]}"
expect_setting "Option2" True
expect_setting "Option1" False
click_in "$main" "${CHECK1[@]}"
expect_setting "Check1" 1
click_in "$main" "${COMBO1[@]}"
sleep 0.5
press_in "$main" Escape
press_in "$main" Down Down Down Down
expect_setting "Combo" 4
# Killed, not closed: nothing is saved at exit, so everything must already be on disk.
kill -9 "$APP_PID"; wait "$APP_PID" 2>/dev/null || true; APP_PID=""
before=$(sed -n '/^\[Tambrel\]/,$p' "$INI" | sort)
passed=$((passed + 1))

# Second start on the same store: the write-backs of the restore leave every value as it was,
# which they would not if a control came back with its default.
start_app
main=$(wait_window Tambrel) || fail "second start: no main window"
sleep 1
after=$(sed -n '/^\[Tambrel\]/,$p' "$INI" | sort)
[ "$before" = "$after" ] || fail "the second start changed the store: $before // $after"
# The controls hold the values: typing at their end extends them.
press_in "$main" End
type_in "$main" 1
expect_setting "How Many" 2501
click_in "$main" "${CHECK1[@]}"
expect_setting "Check1" 0
click_in "$main" "${COMBO1[@]}"
sleep 0.5
press_in "$main" Escape
press_in "$main" Up
expect_setting "Combo" 3
passed=$((passed + 1))

# A refused length: one message box, and after OK the focus is back in the field.
click_in "$main" "${TEXT2[@]}"
press_in "$main" ctrl+a
type_in "$main" abc
expect_setting "Letter Count" abc
press_in "$main" Tab
for _ in $(seq 1 50); do
    [ "$(windows_titled_tambrel)" -ge 2 ] && break
    sleep 0.1
done
sleep 1
count=$(windows_titled_tambrel)
[ "$count" = 2 ] || fail "expected the main window and one message box, found $count windows"
box=$(xdotool search --onlyvisible --pid "$APP_PID" --name '^Tambrel$' | grep -v "^$main\$" | head -n 1)
press_in "$box" Return
for _ in $(seq 1 50); do
    [ "$(windows_titled_tambrel)" = 1 ] && break
    sleep 0.1
done
[ "$(windows_titled_tambrel)" = 1 ] || fail "the message box did not close, or came again"
press_in "$main" ctrl+a
type_in "$main" 5
expect_setting "Letter Count" 5
press_in "$main" Tab
sleep 1
[ "$(windows_titled_tambrel)" = 1 ] || fail "a passing length was refused"
passed=$((passed + 1))

echo "e2e_settings: $passed passed, 0 failed"
