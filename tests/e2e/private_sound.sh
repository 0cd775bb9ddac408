# Sourced by the sound tests: a private sound server with a null sink named "test", in a private
# XDG_RUNTIME_DIR below $work, so that nothing reaches or disturbs the desktop's own sound server.
# Where the desktop runs PipeWire (pipewire-pulse installed) the private server is PipeWire with
# its PulseAudio front end; elsewhere a private PulseAudio. GALLOWSBY_SOUND_SERVER=pipewire or
# pulseaudio picks one by hand.

sound_server_kind() {
    if [ -n "${GALLOWSBY_SOUND_SERVER:-}" ]; then
        echo "$GALLOWSBY_SOUND_SERVER"
    elif dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q "install ok installed"; then
        echo pipewire
    else
        echo pulseaudio
    fi
}

# Starts the server; the caller sets work (a private temporary folder) and calls stop_sound_server.
start_sound_server() {
    export XDG_RUNTIME_DIR=$work/run
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset PULSE_SERVER PIPEWIRE_REMOTE PULSE_RUNTIME_PATH
    sound_pids=()
    case $(sound_server_kind) in
    pipewire)
        # PipeWire needs a session bus for its session manager: a private one.
        if command -v dbus-daemon >/dev/null; then
            eval "$(dbus-launch --sh-syntax 2>/dev/null || true)"
            [ -n "${DBUS_SESSION_BUS_PID:-}" ] && sound_pids+=("$DBUS_SESSION_BUS_PID")
        fi
        pipewire >"$work/pipewire.log" 2>&1 &
        sound_pids+=($!)
        if command -v wireplumber >/dev/null; then
            wireplumber >"$work/session.log" 2>&1 &
        else
            pipewire-media-session >"$work/session.log" 2>&1 &
        fi
        sound_pids+=($!)
        pipewire-pulse >"$work/pipewire-pulse.log" 2>&1 &
        sound_pids+=($!)
        for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
        pactl load-module module-null-sink sink_name=test >/dev/null
        ;;
    pulseaudio)
        pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
            --load="module-null-sink sink_name=test" --load=module-native-protocol-unix \
            2>"$work/pulse.log"
        for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
        ;;
    *)
        echo "unknown sound server $(sound_server_kind)" >&2
        return 1
        ;;
    esac
    for _ in $(seq 50); do pactl list short sinks 2>/dev/null | grep -q "^[0-9]*[[:space:]]test[[:space:]]" && break; sleep 0.1; done
    pactl set-default-sink test
    echo "private $(sound_server_kind) server in $XDG_RUNTIME_DIR"
}

stop_sound_server() {
    [ -n "${rec_pid:-}" ] && kill -INT "$rec_pid" 2>/dev/null || true
    rec_pid=
    if [ "$(sound_server_kind)" = pulseaudio ]; then
        pulseaudio --kill 2>/dev/null || true
    fi
    local pid
    for pid in ${sound_pids[@]+"${sound_pids[@]}"}; do kill "$pid" 2>/dev/null || true; done
    for pid in ${sound_pids[@]+"${sound_pids[@]}"}; do wait "$pid" 2>/dev/null || true; done
    sound_pids=()
}

# Records the null sink's monitor into $work/rec.raw until stop_recording.
start_recording() {
    parec -d test.monitor --raw --format=s16le --rate=22050 --channels=1 --latency-msec=20 \
        >"$work/rec.raw" &
    rec_pid=$!
    sleep 0.5
}

stop_recording() {
    sleep 0.3
    kill -INT "$rec_pid"
    wait "$rec_pid" || true
    rec_pid=
}

# Fails unless a sound of some length reached the sink.
check_recording() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/recording.py" "$work/rec.raw"
}
