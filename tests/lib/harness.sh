# What every test and bench script that starts processes shares; sourced (POSIX sh).
#
#   begin_work             $work, a private folder, removed at exit once everything started in it
#                          has ended; a failure, an interrupt or a normal end all go through that.
#                          Until start_session_bus, the session bus is one that is not there
#   fail MESSAGE           prints FAIL, with $fail_context if set, what the script's own
#                          on_fail prints if it has one, and the end of each file named in
#                          $fail_logs, and ends the script
#   wait_until SECONDS WHAT COMMAND...
#                          runs COMMAND until it succeeds; after SECONDS fails with "waited ..."
#   within TENTHS COMMAND...   the same as a test: 0 once it succeeds, 1 when the time is up
#   start_xvfb [WxH]       a private X display (the server picks its number); exports DISPLAY
#   start_session_bus      a private D-Bus session bus; exports DBUS_SESSION_BUS_ADDRESS
#   start_window_manager NAME   openbox, metacity, xfwm4, icewm, mutter, marco or kwin_x11 on the display
#   start_mutter_wayland   mutter as a Wayland compositor in the X display, with its Xwayland
#   start_kwin_wayland     KWin as a Wayland compositor on a virtual output, with its Xwayland
#   start_compositor_as_nobody sway|cage   a headless compositor run as the user nobody
#   start_weston           a headless weston; exports WAYLAND_DISPLAY
#   start_pulseaudio LOG MODULE_ARGS...   a PulseAudio server with just those modules; sets $pulse
#   start_sound_server KIND   PulseAudio (ours or Debian's) or PipeWire; sets $sound_servers
#   stop PID...            ends those processes and waits until they are gone
#
# Every process the script starts, and everything those start in turn (a D-Bus session starts
# settings daemons and the accessibility bus on demand, and they outlive the bus), carries one
# mark in its environment: CRUSTOPOLIS_RUN, set to $work. At exit every process with the mark is
# ended and waited for before the folder goes, so nothing writes into it while it is removed and
# nothing outlives the test. The suite's own mark (scripts/test.sh) finds whatever escaped that.
# The functions keep their own variables local (dash and bash both have `local`), so a script's
# $pid or $log is never overwritten by them.

# The processes whose environment holds $1 (NAME=value), except this shell (whose own mark is
# not in its environ) and zombies.
marked_processes() {
    local proc pid
    for proc in /proc/[0-9]*; do
        pid=${proc#/proc/}
        [ "$pid" = $$ ] && continue
        # A zombie has ended; only its parent's wait is missing.
        [ "$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "$proc/status" 2>/dev/null)" = Z ] && continue
        if grep -qsxzF "$1" "$proc/environ"; then echo "$pid"; fi
    done
}

# end_marked MARK: TERM to every marked process, KILL after 5 s to any still there, and waits
# until none is left. Prints what had to be killed.
end_marked() {
    local mark=$1 round=0 left pid
    # The mark is taken out of this shell first, so the commands below do not carry it.
    unset CRUSTOPOLIS_RUN
    while :; do
        left=$(marked_processes "CRUSTOPOLIS_RUN=$mark")
        [ -z "$left" ] && break
        if [ $round -eq 0 ]; then
            # shellcheck disable=SC2086
            kill -TERM $left 2>/dev/null || true
        elif [ $round -eq 50 ]; then
            for pid in $left; do echo "killing $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)(pid $pid): it ignored TERM for 5 s" >&2; done
            # shellcheck disable=SC2086
            kill -KILL $left 2>/dev/null || true
        elif [ $round -ge 100 ]; then
            echo "still running after KILL: $left" >&2
            break
        fi
        round=$((round + 1))
        sleep 0.1
    done
    wait 2>/dev/null || true  # reaps this shell's own children
}

finish_work() {
    local status=$?
    trap - EXIT
    end_marked "$work"
    if [ -n "${KEEP_SCREENSHOTS:-}" ]; then cp "$work"/*.png "$KEEP_SCREENSHOTS"/ 2>/dev/null || true; fi
    rm -rf "$work"
    exit $status
}

begin_work() {
    work=$(mktemp -d)
    chmod 700 "$work"
    CRUSTOPOLIS_RUN=$work
    export CRUSTOPOLIS_RUN
    # A desktop always has a session bus. Without an address, every library that wants one
    # (Qt's accessibility, SDL's audio) "autolaunches" its own from whichever thread asks first,
    # and two such launches at once can leave a forked child hanging before it runs dbus-launch,
    # with the signals of SDL's thread blocked so that TERM does not end it. An address where
    # nothing listens fails at once and starts nothing.
    DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
    export DBUS_SESSION_BUS_ADDRESS
    trap finish_work EXIT
    trap 'exit 1' INT TERM HUP PIPE  # through the EXIT trap, so nothing is left running
}

fail() {
    echo "FAIL${fail_context:+ ($fail_context)}: $*"
    command -v on_fail >/dev/null && on_fail
    local log
    for log in ${fail_logs:-}; do
        [ -s "$log" ] && { echo "-- the end of $(basename "$log"):"; tail -n 30 "$log"; }
    done
    exit 1
}

within() {
    local tries=$1
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.1
    done
}

wait_until() {
    local seconds=$1 what=$2
    shift 2
    within $((seconds * 10)) "$@" || fail "waited $seconds s for: $what"
}

# stop PID...: TERM, then waits until each is gone (KILL after 5 s).
stop() {
    local pid
    for pid in "$@"; do kill -TERM "$pid" 2>/dev/null || true; done
    for pid in "$@"; do
        within 50 sh -c "! kill -0 $pid || grep -q '^State:.*Z' /proc/$pid/status" || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# -noreset: otherwise the server resets when the last program leaves, and the next start can
# find no display.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    # A machine slowed by the sanitizers can take a while.
    within 300 test -s "$work/display" || { cat "$work/xvfb.log"; fail "no Xvfb"; }
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}

start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
    bus=$!
    wait_until 30 "the session bus" test -s "$work/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Window managers keep their settings in HOME and XDG_CONFIG_HOME, and some behind the bus.
start_window_manager() {
    HOME=$work XDG_CONFIG_HOME=$work/config
    export HOME XDG_CONFIG_HOME
    mkdir -p "$XDG_CONFIG_HOME"
    [ -n "${bus:-}" ] || start_session_bus
    case $1 in
        openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
        metacity) metacity --sm-disable >"$work/wm.log" 2>&1 & ;;
        xfwm4) xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & ;;
        icewm) icewm >"$work/wm.log" 2>&1 & ;;
        mutter) mutter --x11 --sm-disable >"$work/wm.log" 2>&1 & ;;
        marco) marco --sm-disable --no-composite >"$work/wm.log" 2>&1 & ;;
        # KWin is a Qt program too: it must not inherit a platform meant for the game.
        kwin_x11) QT_QPA_PLATFORM=xcb kwin_x11 >"$work/wm.log" 2>&1 & ;;
        *) fail "unknown window manager $1" ;;
    esac
    wm=$!
    wait_until 30 "the window manager to take the screen" \
        sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# start_mutter_wayland: GNOME's compositor as a Wayland compositor, nested in the X display, with
# a 1024 x 768 output and its own Xwayland (started when first used). Exports WAYLAND_DISPLAY and,
# for its Xwayland, DISPLAY and XAUTHORITY; the X display it is nested in stays in $host_display.
# XDG_CURRENT_DESKTOP says GNOME, as a GNOME session does.
start_mutter_wayland() {
    HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
    export HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR
    mkdir -p "$XDG_CONFIG_HOME"
    [ -n "${bus:-}" ] || start_session_bus
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 mutter --nested --wayland --wayland-display=wayland-mutter \
        --sm-disable >"$work/wm.log" 2>&1 &
    wm=$!
    wait_until 60 "mutter's Wayland socket and Xwayland display" \
        sh -c "test -S '$work/wayland-mutter' && grep -q 'Using public X11 display' '$work/wm.log'"
    host_display=$DISPLAY
    DISPLAY=:$(sed -n 's/.*Using public X11 display :\([0-9]*\).*/\1/p' "$work/wm.log" | head -n 1)
    WAYLAND_DISPLAY=wayland-mutter XDG_CURRENT_DESKTOP=GNOME
    export DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP
    wait_until 30 "mutter's Xwayland authority" sh -c "ls '$work'/.mutter-Xwaylandauth.* >/dev/null 2>&1"
    XAUTHORITY=$(ls "$work"/.mutter-Xwaylandauth.* | head -n 1)
    export XAUTHORITY
    wait_until 60 "mutter to manage Xwayland's screen" \
        sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# start_kwin_wayland: KDE's compositor on a virtual 1024 x 768 output, with its Xwayland.
# Exports WAYLAND_DISPLAY and, for its Xwayland, DISPLAY; XDG_CURRENT_DESKTOP says KDE, as a
# Plasma session does. kwin_wayland carries a file capability (cap_sys_resource), and a
# container without it may not run it at all: a copy runs without.
start_kwin_wayland() {
    HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
    export HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR
    mkdir -p "$XDG_CONFIG_HOME"
    [ -n "${bus:-}" ] || start_session_bus
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    QT_QPA_PLATFORM=offscreen "$work/kwin_wayland" --virtual --xwayland --width 1024 --height 768 \
        --socket wayland-kwin >"$work/wm.log" 2>&1 &
    wm=$!
    wait_until 60 "kwin_wayland's Xwayland" sh -c "ps -o args= --ppid $wm | grep -q '^[^ ]*Xwayland :[0-9]'"
    DISPLAY=$(ps -o args= --ppid $wm | sed -n 's/^[^ ]*Xwayland \(:[0-9]*\).*/\1/p' | head -n 1)
    WAYLAND_DISPLAY=wayland-kwin XDG_CURRENT_DESKTOP=KDE
    export DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP
    wait_until 60 "KWin to manage Xwayland's screen" \
        sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# start_compositor_as_nobody sway|cage: a compositor that refuses to run as root, as the user
# nobody, headless (sway at 1024 x 768, cage at wlroots' 1280 x 720), with its sockets in
# $work/compositor. cage shows one program: here one that waits. Exports WAYLAND_DISPLAY,
# XDG_RUNTIME_DIR and, for sway, SWAYSOCK (root may use nobody's sockets).
start_compositor_as_nobody() {
    local runtime=$work/compositor
    chmod 711 "$work"
    mkdir -p "$runtime"
    chown nobody:nogroup "$runtime"
    chmod 700 "$runtime"
    case $1 in
        sway)
            printf 'output HEADLESS-1 resolution 1024x768\nxwayland disable\n' >"$runtime/config"
            set -- sway -c "$runtime/config" ;;
        cage) set -- cage -- sleep 100000 ;;
        *) fail "unknown compositor $1" ;;
    esac
    setpriv --reuid=nobody --regid=nogroup --clear-groups env -i PATH="$PATH" HOME="$runtime" \
        XDG_RUNTIME_DIR="$runtime" CRUSTOPOLIS_RUN="$CRUSTOPOLIS_RUN" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 "$@" >"$work/compositor.log" 2>&1 &
    compositor=$!
    wait_until 30 "$1 to start" sh -c "ls '$runtime' | grep -q '^wayland-[0-9]*\$'"
    XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$(ls "$runtime" | grep '^wayland-[0-9]*$' | head -n 1)
    export XDG_RUNTIME_DIR WAYLAND_DISPLAY
    if [ "$1" = sway ]; then
        wait_until 30 "sway's command socket" sh -c "ls '$runtime'/sway-ipc.* >/dev/null 2>&1"
        SWAYSOCK=$(ls "$runtime"/sway-ipc.* | head -n 1)
        export SWAYSOCK
    fi
}

start_weston() {
    XDG_RUNTIME_DIR=$work
    export XDG_RUNTIME_DIR
    weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 --width=1024 --height=768 \
        --no-config >"$work/weston.log" 2>&1 &
    weston=$!
    wait_until 30 "weston to start" test -S "$work/wayland-test"
    WAYLAND_DISPLAY=wayland-test
    export WAYLAND_DISPLAY
}

# start_pulseaudio LOG -L "module args" ...: no configuration but the modules given (-n), in
# the foreground, never exiting when idle. CI runs as root, which PulseAudio warns about and
# allows. Its socket is in $XDG_RUNTIME_DIR.
start_pulseaudio() {
    local log=$1
    shift
    pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --log-target=stderr "$@" >>"$log" 2>&1 &
    pulse=$!
    within 100 pactl info || { tail -n 20 "$log"; fail "the sound server did not start"; }
}

# A sound server of one of four kinds, its default sink recorded through its monitor; sets
# $sound_servers (their pids) and logs into $work/server.log. Needs HOME and XDG_RUNTIME_DIR in
# $work. pulseaudio: only a null sink in the clips' format (22050 Hz mono) that never rewinds;
# pulseaudio-stock: Debian's own configuration, whose sink on a machine without sound cards is
# its "always" null sink (44100 Hz stereo, rewinds allowed); pipewire: PipeWire with WirePlumber
# and its PulseAudio service, a null sink at $RATE (48000 unless set) and the graph at that rate;
# pipewire-native: the same, with SDL told to use its own PipeWire driver.
start_sound_server() {
    unset PULSE_SERVER PIPEWIRE_REMOTE SDL_AUDIODRIVER
    local rate=${RATE:-48000}
    case $1 in
    pulseaudio)
        start_pulseaudio "$work/server.log" \
            -L "module-null-sink sink_name=speakers rate=22050 channels=1 format=s16le norewinds=1" \
            -L "module-native-protocol-unix auth-anonymous=1" -L "module-suspend-on-idle timeout=1"
        sound_servers=$pulse
        ;;
    pulseaudio-stock)
        pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr >"$work/server.log" 2>&1 &
        sound_servers=$!
        within 100 pactl info || { tail -n 20 "$work/server.log"; fail "the sound server did not start"; }
        ;;
    pipewire|pipewire-native)
        [ -n "${bus:-}" ] || start_session_bus  # WirePlumber needs one
        mkdir -p "$work/config/pipewire/pipewire.conf.d"
        printf 'context.properties = { default.clock.rate = %s default.clock.allowed-rates = [ %s ] }\n' \
            "$rate" "$rate" >"$work/config/pipewire/pipewire.conf.d/rate.conf"
        XDG_CONFIG_HOME=$work/config
        export XDG_CONFIG_HOME
        pipewire >"$work/server.log" 2>&1 &
        sound_servers=$!
        wait_until 30 "PipeWire's socket" test -S "$XDG_RUNTIME_DIR/pipewire-0"
        wireplumber >"$work/wireplumber.log" 2>&1 &
        sound_servers="$sound_servers $!"
        pipewire-pulse >"$work/pipewire-pulse.log" 2>&1 &
        sound_servers="$sound_servers $!"
        within 300 pactl info || { tail -n 20 "$work/pipewire-pulse.log"; fail "the sound server did not start"; }
        pactl load-module module-null-sink sink_name=speakers rate="$rate" channels=1 >/dev/null
        within 100 sh -c 'pactl list short sinks | grep -q speakers' || fail "no null sink on PipeWire"
        pactl set-default-sink speakers
        within 50 sh -c 'pactl get-default-sink | grep -q speakers' || fail "the null sink is not the default"
        if [ "$1" = pipewire-native ]; then SDL_AUDIODRIVER=pipewire; export SDL_AUDIODRIVER; fi
        ;;
    *) fail "unknown sound server $1" ;;
    esac
}
