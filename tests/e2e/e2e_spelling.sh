# The window as a user in Great Britain meets it: started under LANG=en_GB.UTF-8 (Qt reads the
# region from LANG itself, so the locale need not be installed), a run lists British spellings
# ("colour") and never a word British English spells otherwise ("color"); "Spelling" in the
# settings file overrides the region.
source "$E2E_LIB"
passed=0

DB="$TAMBREL_BUILT_APP/dbWords.mdb"
# British (bit 2 of table word_spellings' mask): its words of its own, and the American words it
# lacks.
sqlite3 "$DB" "SELECT word FROM word_spellings WHERE spellings & 2 <> 0
               AND word NOT IN (SELECT word FROM words)" >"$E2E_TMP/british-only.txt"
sqlite3 "$DB" "SELECT word FROM word_spellings WHERE spellings & 2 = 0" >"$E2E_TMP/not-british.txt"
{ [ -s "$E2E_TMP/british-only.txt" ] && [ -s "$E2E_TMP/not-british.txt" ]; } ||
    fail "the shipped database names no British spellings"

# run_and_save WINDOW NAME: a run of 2,000 words, saved one a line to $E2E_TMP/NAME.lines. About
# one word in thirty is spelt one way only, so a run of 2,000 misses every one of them with a
# chance below e^-60.
run_and_save() {
    fill_field "$1" Text1 2000
    expect_setting "How Many" 2000
    run_words "$1"
    save_list "$1" "$E2E_TMP/$2.txt"
    crlf_lines "$E2E_TMP/$2.txt" >"$E2E_TMP/$2.lines"
    [ "$(wc -l <"$E2E_TMP/$2.lines")" = 2000 ] || fail "$2: $(wc -l <"$E2E_TMP/$2.lines") words listed"
}

# count_in LIST NAME: how many lines of the run's list are words of the list.
count_in() {
    grep -Fxc -f "$E2E_TMP/$1.txt" "$E2E_TMP/$2.lines" || true
}

LANG=en_GB.UTF-8 start_app
main=$(wait_main) || fail "no main window"
run_and_save "$main" region
strangers=$(grep -Fvx -f "$WORD_LIST" "$E2E_TMP/region.lines" |
    grep -Fvx -f "$E2E_TMP/british-only.txt" | head -n 3 || true)
[ -z "$strangers" ] || fail "not in the British list: $strangers"
[ "$(count_in not-british region)" = 0 ] ||
    fail "spelt otherwise in Britain: $(grep -Fx -f "$E2E_TMP/not-british.txt" "$E2E_TMP/region.lines" | head -n 3)"
[ "$(count_in british-only region)" -gt 0 ] || fail "no British spelling among 2,000 words"
echo "ok: under en_GB: $(count_in british-only region) British spellings, none American only"
passed=$((passed + 1))

# The key over the region: American, in the settings file as a user types it.
close_window "$main"
wait_exit 10 || fail "the program did not end on close"
sed -i '/^\[Tambrel\]/a Spelling=us' "$INI"
LANG=en_GB.UTF-8 start_app
main=$(wait_main) || fail "no main window after the restart"
run_and_save "$main" key
expect_listed_words "$E2E_TMP/key.lines"
[ "$(count_in british-only key)" = 0 ] ||
    fail "British spellings in an American run: $(grep -Fx -f "$E2E_TMP/british-only.txt" "$E2E_TMP/key.lines" | head -n 3)"
[ "$(count_in not-british key)" -gt 0 ] || fail "no American spelling among 2,000 words"
echo "ok: Spelling=us under en_GB: $(count_in not-british key) American spellings"
passed=$((passed + 1))

echo "e2e_spelling: $passed passed, 0 failed"
