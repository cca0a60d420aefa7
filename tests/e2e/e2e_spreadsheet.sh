# "Save Results As Excel File" opens the ticked words in LibreOffice Calc as a new, untitled
# workbook: rows 1 and 3 of three ticked land in A2 and A4, A3 stays empty.
source "$E2E_LIB"

# Calc runs on a fresh profile of its own, without its first-start tips.
CALC_PROFILE="$E2E_TMP/calc-profile"
mkdir -p "$CALC_PROFILE/user"
cat >"$CALC_PROFILE/user/registrymodifications.xcu" <<'XCU'
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
XCU
export TAMBREL_SPREADSHEET_ARGS="-env:UserInstallation=file://$CALC_PROFILE"
unset TAMBREL_SPREADSHEET
CALC_PID=""

cleanup_all() {
    # Calc is no child of ours once started; end it by its own id if the test did not.
    [ -n "$CALC_PID" ] && kill "$CALC_PID" 2>/dev/null || true
    e2e_cleanup
}
trap cleanup_all EXIT

passed=0

# Three words, rows 1 and 3 ticked.
start_app
main=$(wait_main) || fail "no main window"
fill_field "$main" Text1 3
run_words "$main"
tick_row "$main" 1
tick_row "$main" 3

# The export: Calc shows a new workbook called "Untitled ...".
click_control "$main" PushButton5
calc=""
for _ in $(seq 1 1200); do
    calc=$(xdotool search --onlyvisible --name '^Untitled' 2>/dev/null | head -n 1 || true)
    [ -n "$calc" ] && break
    sleep 0.1
done
[ -n "$calc" ] || fail "no Calc window titled Untitled within 120 s"
CALC_PID=$(xdotool getwindowpid "$calc")
title=$(xdotool getwindowname "$calc")
echo "$title" | grep -q "LibreOffice Calc" || fail "window title: $title"
passed=$((passed + 1))

# The workbook handed over holds the title and the two ticked words at their rows.
workbook=$(ls "$XDG_CACHE_HOME"/Quorvane/Tambrel/spreadsheets/workbook-*.xlsx) ||
    fail "no workbook in the cache folder"
cells=$(/usr/bin/python3 - "$workbook" <<'PY'
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
print("|".join(str(sheet.cell(row=r, column=1).value) for r in range(1, 6)))
PY
)
echo "workbook: $cells"
IFS='|' read -r a1 a2 a3 a4 a5 <<<"$cells"
[ "$a1" = "Generated Words" ] || fail "A1: $a1"
[ -n "$a2" ] && [ "$a2" != None ] || fail "A2 empty"
[ "$a3" = None ] || fail "A3 should be empty: $a3"
[ -n "$a4" ] && [ "$a4" != None ] || fail "A4 empty"
[ "$a5" = None ] || fail "A5 should be empty: $a5"
passed=$((passed + 1))

# Calc shows what the workbook holds: copy A4 from its window. Keys sent while Calc is still
# settling can be lost, so the copy is tried again.
copied=""
for _ in $(seq 1 20); do
    press_in "$calc" ctrl+Home Down Down Down ctrl+c
    for _ in $(seq 1 30); do
        copied=$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r\n' || true)
        [ -n "$copied" ] && break 2
        sleep 0.1
    done
done
[ "$copied" = "$a4" ] || fail "Calc's A4 holds '$copied', the workbook '$a4'"
passed=$((passed + 1))

# Quit Calc cleanly: an unchanged new workbook closes without a question.
press_in "$calc" ctrl+q
for _ in $(seq 1 600); do
    kill -0 "$CALC_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$CALC_PID" 2>/dev/null && fail "Calc still running 60 s after Ctrl+Q"
CALC_PID=""
passed=$((passed + 1))

echo "e2e_spreadsheet: $passed passed, 0 failed"
