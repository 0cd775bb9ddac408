#!/usr/bin/env bash
# Plays the start sound through the program's wave output into a private PulseAudio server with a
# null sink, records the sink's monitor, and checks the samples arrived.
set -euo pipefail
probe=$1
sound=$2

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/run HOME=$work/home
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER DISPLAY

cleanup() {
    [ -n "${rec_pid:-}" ] && kill -INT "$rec_pid" 2>/dev/null || true
    pulseaudio --kill 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

pulseaudio --daemonize=yes --exit-idle-time=-1 -n --use-pid-file=yes \
    --load="module-null-sink sink_name=test" --load=module-native-protocol-unix 2>"$work/pulse.log"
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink test

parec -d test.monitor --raw --format=s16le --rate=22050 --channels=1 --latency-msec=20 >"$work/rec.raw" &
rec_pid=$!
sleep 0.5
QT_QPA_PLATFORM=offscreen "$probe" "$sound"
sleep 0.3
kill -INT "$rec_pid"
wait "$rec_pid" || true
rec_pid=

/usr/bin/python3 - "$work/rec.raw" <<'PY'
import array, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    data = f.read()
samples.frombytes(data[: len(data) // 2 * 2])
peak = max((abs(s) for s in samples), default=0)
loud = sum(1 for s in samples if abs(s) > 1000)
print(f"recorded {len(samples)} samples, peak {peak}, {loud} above 1000")
if peak < 3000 or loud < 2000:
    print("FAIL: the sound did not reach the sink")
    sys.exit(1)
print("1 passed, 0 failed")
PY
