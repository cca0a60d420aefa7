# The Debian package and "cmake --install" both put the program, its word database and its
# supplied files in one folder, lib/tambrel, with a relative link in bin/ and the desktop
# entry, icons and AppStream data under share/. Started through the link, the program finds
# its folder and lists words of the installed word database. Nothing is installed into the
# machine: the package is unpacked into a temporary root.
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

# The package, made from this build tree as scripts/package makes it from its own.
cpack --config "$TAMBREL_BUILD_DIR/CPackConfig.cmake" -B "$E2E_TMP/package" >"$E2E_TMP/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$E2E_TMP/cpack.log")"
deb=$(ls "$E2E_TMP"/package/tambrel_*_"$(dpkg --print-architecture)".deb) || fail "no tambrel_*.deb"
# Libraries found from the binaries, and the fonts the window is drawn with.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *fonts-liberation2* ]] || fail "Depends: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = libreoffice-calc ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
lintian "$deb" >"$E2E_TMP/lintian.log" 2>&1 || fail "lintian: $(grep -v '^W:' "$E2E_TMP/lintian.log")"
dpkg-deb -x "$deb" "$E2E_TMP/root"
expect_installed "$E2E_TMP/root/usr"
passed=$((passed + 1))
expect_runs "$E2E_TMP/root/usr"
passed=$((passed + 1))

cmake --install "$TAMBREL_BUILD_DIR" --prefix "$E2E_TMP/prefix" >"$E2E_TMP/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$E2E_TMP/install.log")"
expect_installed "$E2E_TMP/prefix"
expect_runs "$E2E_TMP/prefix"
passed=$((passed + 1))

echo "e2e_package: $passed passed, 0 failed"
