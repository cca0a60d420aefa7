# Wine for Tambrel's Windows build: sourced by scripts/windows, wine-run and the end-to-end test.

# wine_env CACHE PREFIX: the environment every Wine call of the build shares.
wine_env() {
    local cache=$1 dirs dir path=""
    export WINEPREFIX=$2 WINEARCH=win64
    # No prompts to install Mono or Gecko, and none of Wine's own chatter.
    export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=${WINEDEBUG:--all}
    dirs=("$cache/qt/bin" "$cache/sqlite/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix
        /usr/x86_64-w64-mingw32/lib)
    for dir in "${dirs[@]}"; do
        path+="Z:${dir//\//\\};"
    done
    export WINEPATH="${path%;}"
}

# wine_prefix_init: makes the prefix when it is missing. Wine has no Arial, which the window
# asks for: Liberation Sans, of the same metrics, stands in, as it does on Linux.
wine_prefix_init() {
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
        /d 'Liberation Sans' /f >/dev/null 2>&1
    wineserver -w
}

# wine_stop: a Wine server left from an earlier X server breaks window creation in the next.
wine_stop() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}
