# The Debian packages and "cmake --install" both put the program, its word database and its
# supplied files in one folder, lib/tambrel, with a relative link in bin/ and the desktop
# entry, icons and AppStream data under share/. Started through the link, the program finds
# its folder and lists words of the installed word database. The three packages (the word
# database, the command line, the window) are unpacked into a temporary root; the command line
# needs no Qt library, and neither does anything its package depends on. As root, on a machine
# without Tambrel installed, the packages are also installed and removed with apt.
source "$E2E_LIB"
passed=0
ID=example.quorvane.Tambrel

# expect_installed PREFIX: every file in its place, the link relative, the entry and the
# metadata valid.
expect_installed() {
    local prefix=$1 file size
    for file in tambrel dbWords.mdb HAND-M.CUR tambrel.png Splash/splash.png x/o.cjs; do
        [ -f "$prefix/lib/tambrel/$file" ] || fail "lib/tambrel/$file is missing"
    done
    [ -x "$prefix/lib/tambrel/tambrel" ] || fail "lib/tambrel/tambrel cannot be run"
    [ -x "$prefix/lib/tambrel/tambrel-calc" ] || fail "lib/tambrel/tambrel-calc cannot be run"
    [ "$(readlink "$prefix/bin/tambrel")" = ../lib/tambrel/tambrel ] ||
        fail "bin/tambrel is '$(readlink "$prefix/bin/tambrel")', not a link to ../lib/tambrel/tambrel"
    for size in 16 22 24 32 48 64 128 256; do
        file=$prefix/share/icons/hicolor/${size}x${size}/apps/$ID.png
        [ "$(identify -format %wx%h "$file" 2>/dev/null)" = "${size}x${size}" ] ||
            fail "no ${size} px icon"
    done
    [ -f "$prefix/share/doc/tambrel/copyright" ] || fail "no copyright file"
    gzip -t "$prefix/share/doc/tambrel/changelog.gz" || fail "no changelog.gz"
    desktop-file-validate "$prefix/share/applications/$ID.desktop" ||
        fail "the desktop entry is not valid"
    appstreamcli validate --no-net "$prefix/share/metainfo/$ID.metainfo.xml" >"$E2E_TMP/as.log" ||
        fail "the AppStream data is not valid: $(cat "$E2E_TMP/as.log")"
}

# expect_runs PREFIX: PREFIX/bin/tambrel shows the window "Tambrel", and a run of 10 words
# lists 10 words of PREFIX's word database.
expect_runs() {
    local prefix=$1 main class
    APP_DIR=$prefix/bin
    sqlite3 "$prefix/lib/tambrel/dbWords.mdb" "SELECT word FROM words" >"$WORD_LIST"
    rm -rf "$XDG_CONFIG_HOME" && mkdir -p "$XDG_CONFIG_HOME"
    start_app
    main=$(wait_main) || fail "no window titled Tambrel from $prefix/bin/tambrel"
    # On X11 a taskbar ties the window to its menu entry, and so to its icon, by its class.
    class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$ID.desktop")
    [[ $(xprop -id "$main" WM_CLASS) == *", \"$class\"" ]] ||
        fail "the window's $(xprop -id "$main" WM_CLASS) is not the entry's '$class'"
    rm -f "$E2E_TMP/words.txt"
    fill_field "$main" Text1 10
    run_words "$main"
    save_list "$main" "$E2E_TMP/words.txt"
    crlf_lines "$E2E_TMP/words.txt" >"$E2E_TMP/words.lines"
    [ "$(wc -l <"$E2E_TMP/words.lines")" = 10 ] || fail "$(wc -l <"$E2E_TMP/words.lines") words listed"
    expect_listed_words "$E2E_TMP/words.lines"
    close_window "$main"
    wait_exit 10 || fail "the program did not end when its window closed"
}

# no_qt WHAT LIST: fails when a name in LIST (one a line) is a Qt library or package.
no_qt() {
    if grep -iE 'qt[0-9]|libqt' <<<"$2" >"$E2E_TMP/qt.txt"; then
        fail "$1 names Qt: $(tr '\n' ' ' <"$E2E_TMP/qt.txt")"
    fi
}

# The command line as built loads no Qt library, not even through another library.
no_qt "ldd tambrel-words" "$(ldd "$TAMBREL_BUILT_APP/tambrel-words")"
passed=$((passed + 1))

# The packages, made from this build tree as scripts/package makes them from its own.
cpack --config "$TAMBREL_BUILD_DIR/CPackConfig.cmake" -B "$E2E_TMP/package" >"$E2E_TMP/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$E2E_TMP/cpack.log")"
arch=$(dpkg --print-architecture)
deb=$(ls "$E2E_TMP"/package/tambrel_*_"$arch".deb) || fail "no tambrel_*.deb"
words_deb=$(ls "$E2E_TMP"/package/tambrel-words_*_"$arch".deb) || fail "no tambrel-words_*.deb"
data_deb=$(ls "$E2E_TMP"/package/tambrel-data_*_all.deb) || fail "no tambrel-data_*_all.deb"
version=$(dpkg-deb -f "$deb" Version)
# The window: libraries found from the binaries, the other two packages, and the fonts the
# window is drawn with; the spreadsheet program only recommended.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *fonts-liberation2* && $depends == *python3* &&
    $depends == *"tambrel-data (= $version)"* && $depends == *"tambrel-words (= $version)"* ]] ||
    fail "Depends: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = "libreoffice-calc, python3-uno" ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
# The command line: SQLite, utf8proc and the word database, nothing of Qt.
words_depends=$(dpkg-deb -f "$words_deb" Depends)
[[ $words_depends == *libsqlite3-0* && $words_depends == *libutf8proc* &&
    $words_depends == *"tambrel-data (= $version)"* ]] || fail "tambrel-words Depends: $words_depends"
no_qt "tambrel-words Depends" "$words_depends"
[ -z "$(dpkg-deb -f "$words_deb" Recommends)" ] || fail "tambrel-words recommends $(dpkg-deb -f "$words_deb" Recommends)"
# Nor anything those depend on, however deep, as the archive describes them.
closure=$(sed 's/([^)]*)//g; s/[,|]/\n/g' <<<"$words_depends" | sed 's/ //g' | grep -v '^tambrel-data$' |
    grep . | xargs apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
        --no-breaks --no-replaces --no-enhances 2>/dev/null | grep -v '^ ' || true)
[ -n "$closure" ] || fail "apt-cache found nothing tambrel-words depends on"
no_qt "what tambrel-words depends on" "$closure"
[ "$(dpkg-deb -f "$data_deb" Architecture)" = all ] || fail "tambrel-data is for $(dpkg-deb -f "$data_deb" Architecture)"
[ -z "$(dpkg-deb -f "$data_deb" Depends)" ] || fail "tambrel-data depends on $(dpkg-deb -f "$data_deb" Depends)"
for package in "$deb" "$words_deb" "$data_deb"; do
    lintian "$package" >"$E2E_TMP/lintian.log" 2>&1 ||
        fail "lintian $(basename "$package"): $(grep -v '^W:' "$E2E_TMP/lintian.log")"
done
passed=$((passed + 1))
# Each file in exactly one package.
for package in "$deb" "$words_deb" "$data_deb"; do
    dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}'
done | sort | uniq -d >"$E2E_TMP/twice.txt"
[ ! -s "$E2E_TMP/twice.txt" ] || fail "in two packages: $(tr '\n' ' ' <"$E2E_TMP/twice.txt")"
# The command-line package alone, with its word database: it runs from its link.
dpkg-deb -x "$data_deb" "$E2E_TMP/words-root"
dpkg-deb -x "$words_deb" "$E2E_TMP/words-root"
[ "$("$E2E_TMP/words-root/usr/bin/tambrel-words" -n 3 --seed 1 | wc -l)" = 3 ] ||
    fail "tambrel-words from its package gave no words"
[ -f "$E2E_TMP/words-root/usr/share/man/man1/tambrel-words.1.gz" ] || fail "no manual page"
[ ! -e "$E2E_TMP/words-root/usr/lib/tambrel/tambrel" ] || fail "the window came with tambrel-words"
passed=$((passed + 1))
for package in "$deb" "$words_deb" "$data_deb"; do dpkg-deb -x "$package" "$E2E_TMP/root"; done
expect_installed "$E2E_TMP/root/usr"
passed=$((passed + 1))
expect_runs "$E2E_TMP/root/usr"
passed=$((passed + 1))

cmake --install "$TAMBREL_BUILD_DIR" --prefix "$E2E_TMP/prefix" >"$E2E_TMP/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$E2E_TMP/install.log")"
expect_installed "$E2E_TMP/prefix"
expect_runs "$E2E_TMP/prefix"
passed=$((passed + 1))

# Installed and removed with apt, as a user would; only as root, and never over a Tambrel that
# is already installed. Nothing is fetched: every dependency is already on a machine that built
# the program.
skipped=0
if [ "$(id -u)" != 0 ] || dpkg-query -W tambrel tambrel-words tambrel-data >/dev/null 2>&1; then
    echo "SKIP: installing with apt needs root and a machine without Tambrel installed" >&2
    skipped=1
else
    export DEBIAN_FRONTEND=noninteractive
    apt_get() { apt-get -y -q --no-install-recommends -o Dpkg::Use-Pty=0 "$@" >>"$E2E_TMP/apt.log" 2>&1; }
    remove_all() { apt_get purge tambrel tambrel-words tambrel-data || true; }
    trap 'remove_all; e2e_cleanup' EXIT
    apt_get install "$data_deb" "$words_deb" || fail "apt install tambrel-words: $(tail -5 "$E2E_TMP/apt.log")"
    [ "$(/usr/bin/tambrel-words -n 3 | wc -l)" = 3 ] || fail "the installed tambrel-words gave no words"
    ! dpkg-query -W tambrel >/dev/null 2>&1 || fail "tambrel-words brought the window"
    apt_get install "$deb" || fail "apt install tambrel: $(tail -5 "$E2E_TMP/apt.log")"
    [ -x /usr/lib/tambrel/tambrel ] || fail "the installed window is missing"
    apt_get remove tambrel || fail "apt remove tambrel: $(tail -5 "$E2E_TMP/apt.log")"
    [ ! -e /usr/lib/tambrel/tambrel ] && [ -x /usr/bin/tambrel-words ] ||
        fail "removing the window took the command line, or left the window"
    apt_get purge tambrel-words tambrel-data || fail "apt purge: $(tail -5 "$E2E_TMP/apt.log")"
    [ ! -e /usr/bin/tambrel-words ] && [ ! -e /usr/lib/tambrel ] || fail "files left after removal"
    passed=$((passed + 1))
fi

echo "e2e_package: $passed passed, 0 failed, $skipped skipped"
[ "$skipped" = 0 ] || exit "$E2E_SKIPPED"
