# This checkout's own Wine prefix and, when there is no display, its own virtual one. Sourced by ./dev.
# Both servers stay for a while after the last program, so that the next one starts at once.

linger_seconds=900

export WINEPREFIX=$build/wine WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
# No debugger, so that a crash ends the program; no SNMP manager, whose stubs abort; no offers to download or add menus.
export WINEDLLOVERRIDES='winedbg.exe,mgmtapi,mscoree,mshtml,winemenubuilder.exe=d'

start_display() {
    [ -z "${DISPLAY:-}" ] || return 0
    if ! display_is_running; then
        : >"$build/xvfb.display"
        setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -terminate $linger_seconds \
            3>"$build/xvfb.display" </dev/null >"$build/xvfb.log" 2>&1 9>&- &
        echo $! >"$build/xvfb.pid"
        until [ -s "$build/xvfb.display" ]; do
            kill -0 $! 2>/dev/null || fail "Xvfb did not start; see $build/xvfb.log"
            sleep 0.05
        done
    fi
    export DISPLAY=:$(<"$build/xvfb.display")
}

display_is_running() {
    [ -f "$build/xvfb.pid" ] && grep -qsx Xvfb "/proc/$(<"$build/xvfb.pid")/comm" &&
        [ -S "/tmp/.X11-unix/X$(<"$build/xvfb.display")" ]
}

start_wine() {
    # The locale and the Windows version choose code paths, so both are pinned.
    export LC_ALL=C.UTF-8
    if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
        fetch_emulator
        export PATH=$emulator/bin:$PATH
    fi
    start_display
    start_server
    expect_window_manager
}

start_server() {
    mkdir -p "$WINEPREFIX"
    if [ -f "$WINEPREFIX/ready" ] && wineserver -k0 2>/dev/null; then return 0; fi

    [ -f "$WINEPREFIX/ready" ] || say "making the Wine prefix"
    # Wine's background programs keep the output of whoever started them, so a pipe of ours would never end.
    {
        wineserver -p$linger_seconds || true
        wine wineboot && { [ -f "$WINEPREFIX/ready" ] || wine winecfg -v win7; }
    } </dev/null >"$build/wine.log" 2>&1 9>&- || fail "Wine did not start; see $build/wine.log"
    # The glyphs of the caption buttons, which Wine does not find by itself when it is emulated.
    ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    touch "$WINEPREFIX/ready"
}

# Our own display has no window manager, for which Wine would wait two seconds whenever a window closes.
expect_window_manager() {
    local managed=Y
    if display_is_running && [ "$DISPLAY" = ":$(<"$build/xvfb.display")" ]; then managed=N; fi
    if grep -qsx $managed "$WINEPREFIX/managed"; then return 0; fi
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d $managed /f </dev/null >>"$build/wine.log" 2>&1  9>&-
    echo $managed >"$WINEPREFIX/managed"
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    if display_is_running; then kill "$(<"$build/xvfb.pid")"; fi
}
