# shellcheck shell=bash
# The installer and the uninstaller over a user's whole life with Tambrel, silent, for this user
# alone; sourced by e2e_windows.sh after the portable copy's checks, with its helpers. An older
# version (made here from the same folder, with one file changed and one more folder) is
# installed and given a setting; the newer one refuses to install while the older runs, then
# replaces it: one list entry with the newer version, exactly the newer version's files, the
# Start-menu entry and the setting kept; installed over itself, it stays one entry. The installed copy then passes every check of the
# portable one. The uninstaller refuses while Tambrel runs and keeps its list entry while
# another program holds one of its files, changing nothing and saying so in its status; once
# both are closed it removes the program and its entries and keeps the settings.

UNINSTALL_LIST='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
STATUS_RUNNING=2 STATUS_FILE_LEFT=3
programs=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')")/Programs/Tambrel
menu=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')")
menu="$menu/Microsoft/Windows/Start Menu/Programs/Tambrel.lnk"
stage="$tmp/portable/Tambrel-$version-win64"

# Every installed file with its checksum, and the two entries: what a refused run must not change.
installed_state() {
    (cd "$programs" && find . -type f -exec md5sum {} + | sort)
    [ -f "$menu" ] && echo "menu entry"
    wine reg query "$UNINSTALL_KEY" /v DisplayVersion 2>/dev/null | tr -d '\r' | grep REG_SZ || true
}
# How many entries of the installed-programs list are Tambrel.
list_entries() {
    wine reg query "$UNINSTALL_LIST" /s 2>/dev/null | tr -d '\r' |
        grep -c '^ *DisplayName *REG_SZ *Tambrel$' || true
}
# Runs "$@" under Wine and prints its exit status.
status_of() {
    local status=0
    wine "$@" >/dev/null 2>&1 || status=$?
    echo "$status"
}

# The older version: one file differs, and one folder the newer version no longer ships.
older=0.9
cp -r "$stage" "$tmp/older"
echo "Tambrel $older" >>"$tmp/older/licenses/Tambrel.txt"
mkdir "$tmp/older/imageformats"
cp "$stage/platforms/qwindows.dll" "$tmp/older/imageformats/qretired.dll"
"$here/../../packaging/windows/installer" "$tmp/older" "$older" "$tmp/Tambrel-$older-setup.exe" ||
    fail "the older installer could not be made"

[ "$(status_of "$tmp/Tambrel-$older-setup.exe" /S)" = 0 ] || fail "the install of $older failed"
[ -f "$programs/imageformats/qretired.dll" ] || fail "nothing of $older installed in $programs"
wine reg add "$KEY" /v "Kept Across Upgrades" /t REG_SZ /d yes /f >/dev/null 2>&1
pass "installed $older, a setting added"

start "$programs"
state=$(installed_state)
[ "$(status_of "$out/Tambrel-$version-setup.exe" /S)" = "$STATUS_RUNNING" ] ||
    fail "the install over a running Tambrel did not end with status $STATUS_RUNNING"
[ "$(installed_state)" = "$state" ] || fail "the refused install changed the installed copy"
stop
pass "the install over a running Tambrel: refused, status $STATUS_RUNNING, nothing changed"

[ "$(status_of "$out/Tambrel-$version-setup.exe" /S)" = 0 ] || fail "the upgrade failed"
[ "$(list_entries)" = 1 ] || fail "$(list_entries) entries of Tambrel in the installed-programs list"
wine reg query "$UNINSTALL_KEY" /v DisplayVersion 2>/dev/null | grep -q "REG_SZ *$version" ||
    fail "the list entry does not show version $version"
diff -r -x uninstall.exe "$stage" "$programs" >&2 || fail "the upgrade left other files than $version's"
[ "$(resource "$programs/uninstall.exe" ProductVersion)" = "$version" ] ||
    fail "the uninstaller is not $version's"
[ -f "$menu" ] || fail "the upgrade lost the Start-menu entry at $menu"
[ "$(setting "Kept Across Upgrades")" = yes ] || fail "the upgrade lost the settings"
pass "upgraded $older to $version: one list entry, only $version's files, the menu entry and settings kept"
# The same version again, as a repair would: the same one entry and files.
[ "$(status_of "$out/Tambrel-$version-setup.exe" /S)" = 0 ] || fail "the install over $version failed"
[ "$(list_entries)" = 1 ] && diff -r -x uninstall.exe "$stage" "$programs" >&2 ||
    fail "the install over the same version left $(list_entries) list entries or other files"
pass "installed $version over itself: one list entry, the same files"
check_copy "$programs" installed

start "$programs"
state=$(installed_state)
before=$(setting "How Many")
[ "$(status_of "$programs/uninstall.exe" /S)" = "$STATUS_RUNNING" ] ||
    fail "the uninstall of a running Tambrel did not end with status $STATUS_RUNNING"
[ "$(installed_state)" = "$state" ] || fail "the refused uninstall changed the installed copy"
stop
pass "the uninstall of a running Tambrel: refused, status $STATUS_RUNNING, nothing changed"

# Another program holds files of the folder: tambrel-words.exe, blocked on a pipe nobody reads
# on once its first word has arrived, which shows it loaded.
mkfifo "$tmp/words.fifo"
(cd "$programs" && exec wine ./tambrel-words.exe -n 100000000000) >"$tmp/words.fifo" 2>/dev/null &
words_pid=$!
exec 3<"$tmp/words.fifo"
read -r _ <&3 || fail "tambrel-words.exe did not start"
[ "$(status_of "$programs/uninstall.exe" /S)" = "$STATUS_FILE_LEFT" ] ||
    fail "the uninstall with a file in use did not end with status $STATUS_FILE_LEFT"
[ -f "$programs/tambrel-words.exe" ] || fail "tambrel-words.exe went while it ran"
wine reg query "$UNINSTALL_KEY" /v UninstallString >/dev/null 2>&1 ||
    fail "the uninstall that left a file removed its list entry"
[ -f "$programs/uninstall.exe" ] || fail "the uninstall that left a file removed itself"
# A closed pipe ends tambrel-words quietly.
exec 3<&-
wait_for 60 eval '! kill -0 "$words_pid" 2>/dev/null' || fail "tambrel-words.exe did not end"
pass "the uninstall with a file held by another program: status $STATUS_FILE_LEFT, the list entry kept"

# Its own file and the folder are taken by a copy of it once it has ended, so that is waited for.
[ "$(status_of "$programs/uninstall.exe" /S)" = 0 ] || fail "the silent uninstall failed"
wait_for 60 eval '[ ! -e "$programs" ]' || fail "the uninstall left $(ls -R "$programs")"
[ ! -e "$menu" ] || fail "the uninstall left the Start-menu entry"
[ "$(list_entries)" = 0 ] || fail "the uninstall left its list entry"
[ -n "$before" ] && [ "$(setting "How Many")" = "$before" ] || fail "the uninstall took the settings"
pass "uninstalled silently: the program, its menu and list entries gone, the settings kept"
