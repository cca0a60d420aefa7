# "Save Results As Excel File" writes the ticked words into a new, visible LibreOffice Calc
# workbook that holds unsaved work: rows 1 and 3 of three ticked land in A2 and A4, A3 stays
# empty, column A is fitted, and closing the workbook asks whether to save it.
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
# The test reaches Calc through a pipe of its own, to read what the workbooks hold.
PROBE="tambrel-e2e-$$"

CALC_PID=""
cleanup_all() {
    # Calc is no child of ours: it is ended by its own id.
    [ -n "$CALC_PID" ] && kill "$CALC_PID" 2>/dev/null || true
    e2e_cleanup
}
trap cleanup_all EXIT

# Prints, for the workbook titled $1: A1 to A5 as type:text, then whether it is modified and
# whether column A was fitted: its width differs from column B's, left at the default.
probe() {
    /usr/bin/python3 - "$PROBE" "$1" <<'PY'
import sys, time, uno
from com.sun.star.connection import NoConnectException
local = uno.getComponentContext()
resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
for _ in range(1200):
    try:
        context = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % sys.argv[1])
        break
    except NoConnectException:
        time.sleep(0.1)
desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
for document in desktop.getComponents():
    if document.getTitle() != sys.argv[2]:
        continue
    sheet = document.getCurrentController().getActiveSheet()
    cells = [sheet.getCellByPosition(0, r) for r in range(5)]
    columns = sheet.getColumns()
    print("|".join("%s:%s" % (c.getType().value, c.getString()) for c in cells),
          document.isModified(), columns.getByIndex(0).Width != columns.getByIndex(1).Width)
PY
}

passed=0

# Three words, rows 1 and 3 ticked.
start_app
main=$(wait_main) || fail "no main window"
fill_field "$main" Text1 3
run_words "$main"
tick_row "$main" 1
tick_row "$main" 3
# The ticked words, as the clipboard export gives them.
click_control "$main" PushButton3
box=$(wait_box Tambrel) || fail "no message after copying"
dismiss_box "$box"
words=$(timeout 10 xclip -o -selection clipboard | tr -d '\r')
w1=$(sed -n 1p <<<"$words")
w3=$(sed -n 2p <<<"$words")

# No Calc runs yet: the export starts it.
click_control "$main" PushButton5
calc=""
for _ in $(seq 1 1200); do
    calc=$(xdotool search --onlyvisible --name '^Untitled 1 - LibreOffice Calc$' 2>/dev/null | head -n 1 || true)
    [ -n "$calc" ] && break
    sleep 0.1
done
[ -n "$calc" ] || fail "no Calc workbook within 120 s"
CALC_PID=$(xdotool getwindowpid "$calc")
# The running Calc opens the test's pipe too.
/usr/bin/soffice "$TAMBREL_SPREADSHEET_ARGS" "--accept=pipe,name=$PROBE;urp;" >"$E2E_TMP/calc.log" 2>&1

# The title and the two ticked words at their rows, as text; unsaved work; column A fitted.
# The workbook shows before its cells are written: its contents are awaited.
expected="TEXT:Generated Words|TEXT:$w1|EMPTY:|TEXT:$w3|EMPTY: True True"
for _ in $(seq 1 100); do
    seen=$(probe "Untitled 1" 2>&1) || true
    [ "$seen" = "$expected" ] && break
    sleep 0.2
done
[ "$seen" = "$expected" ] || fail "the workbook holds: $seen (words: $w1, $w3)"
passed=$((passed + 1))

# It is shown when it is written.
calc=$(xdotool search --onlyvisible --name '^Untitled 1 - LibreOffice Calc$' | head -n 1 || true)
[ -n "$calc" ] || fail "the workbook is not shown"
passed=$((passed + 1))

# Strings stay strings even where Calc would read a formula or a number.
printf '%s\n' '{"op": "new"}' '{"op": "fill", "rows": [["=1+1"], [], ["0012"], ["'"'"'x"]]}' |
    "$APP_DIR/tambrel-calc" /usr/bin/soffice "$TAMBREL_SPREADSHEET_ARGS" >"$E2E_TMP/helper.out"
[ "$(grep -c '"ok": true' "$E2E_TMP/helper.out")" = 3 ] || fail "helper: $(cat "$E2E_TMP/helper.out")"
seen=$(probe "Untitled 2" 2>&1) || true
[ "$seen" = "TEXT:=1+1|EMPTY:|TEXT:0012|TEXT:'x|EMPTY: True True" ] || fail "the strings: $seen"
passed=$((passed + 1))

# Closing the exported workbook asks whether to save it.
press_in "$calc" ctrl+w
question=""
for _ in $(seq 1 300); do
    question=$(xdotool search --onlyvisible --name '^Save Document\?$' 2>/dev/null | head -n 1 || true)
    [ -n "$question" ] && break
    sleep 0.1
done
[ -n "$question" ] || fail "closing the workbook asked nothing"
passed=$((passed + 1))

echo "e2e_spreadsheet: $passed passed, 0 failed"
