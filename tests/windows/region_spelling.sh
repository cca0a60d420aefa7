# Sourced by e2e_windows.sh after the portable copy's checks: the window of a user whose Windows
# is set to English (United Kingdom) lists British spellings and no word Britain spells
# otherwise, and "Spelling" in the registry overrides the region.
#
# Wine takes the user's locale from the C library's LC_MESSAGES, which only a locale the C library
# has compiled can give: en_GB is compiled into a folder of the test's own (localedef, from the
# sources of Debian's locales), so nothing of the machine changes. LANG is taken away: Qt on
# Windows reads a LANG before the user's locale, and a Windows user has none.
copy="$tmp/portable/Tambrel-$version-win64"
mkdir -p "$tmp/locale"
localedef -i en_GB -f UTF-8 -c "$tmp/locale/en_GB.UTF-8" >"$tmp/localedef.log" 2>&1 ||
    fail "could not compile the en_GB locale: $(cat "$tmp/localedef.log")"

# British is bit 2 of table word_spellings' mask: its own words, and the American ones it lacks.
sqlite3 "$out/host/app/dbWords.mdb" "SELECT word FROM word_spellings WHERE spellings & 2 <> 0
    AND word NOT IN (SELECT word FROM words)" >"$tmp/british-only.txt"
sqlite3 "$out/host/app/dbWords.mdb" \
    "SELECT word FROM word_spellings WHERE spellings & 2 = 0" >"$tmp/not-british.txt"
{ [ -s "$tmp/british-only.txt" ] && [ -s "$tmp/not-british.txt" ]; } ||
    fail "the database names no British spellings"

# british_user_run NAME: the copy started as the British user, a run of 2,000 words saved one a
# line to $tmp/NAME.lines. About one word in thirty is spelt one way only: a run of 2,000 misses
# them all with a chance below e^-60.
british_user_run() {
    start "$copy" -u LANG -u LC_ALL LOCPATH="$tmp/locale" LC_MESSAGES=en_GB.UTF-8
    fill_field "$MAIN" Text1 2000
    wait_for 5 eval '[ "$(setting "How Many")" = 2000 ]' || fail "How Many did not reach 2000"
    run_and_save "$MAIN" "$tmp/$1.txt"
    sed 's/\r$//' "$tmp/$1.txt" >"$tmp/$1.lines"
    [ "$(wc -l <"$tmp/$1.lines")" = 2000 ] || fail "$1: $(wc -l <"$tmp/$1.lines") words listed"
    stop
}
# in_list LIST NAME: how many words of the run NAME are in the list.
in_list() { grep -Fxc -f "$tmp/$1.txt" "$tmp/$2.lines" || true; }

wine reg delete "$KEY" /f >/dev/null 2>&1 || true
wine reg add "$KEY" /v ShowAgain /t REG_SZ /d 1 /f >/dev/null 2>&1
british_user_run region
strangers=$(grep -Fvx -f "$tmp/words.txt" "$tmp/region.lines" |
    grep -Fvx -f "$tmp/british-only.txt" | head -n 3 || true)
[ -z "$strangers" ] || fail "not in the British list: $strangers"
[ "$(in_list not-british region)" = 0 ] ||
    fail "spelt otherwise in Britain: $(grep -Fx -f "$tmp/not-british.txt" "$tmp/region.lines" | head -n 3)"
[ "$(in_list british-only region)" -gt 0 ] || fail "no British spelling among 2,000 words"
pass "under English (United Kingdom): $(in_list british-only region) British spellings in 2,000 words, none American only"

wine reg add "$KEY" /v Spelling /t REG_SZ /d american /f >/dev/null 2>&1
british_user_run key
[ "$(in_list british-only key)" = 0 ] ||
    fail "British spellings under Spelling=american: $(grep -Fx -f "$tmp/british-only.txt" "$tmp/key.lines" | head -n 3)"
[ "$(in_list not-british key)" -gt 0 ] || fail "no American spelling among 2,000 words"
pass "Spelling=american in $KEY overrides the region"
