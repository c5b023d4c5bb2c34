#!/usr/bin/env bash
# Drives the window with the Orca screen reader, as a blind user would, and
# checks what Orca says. Runs Xvfb, a private D-Bus session with its AT-SPI
# bus, and an Orca whose speech is written to a file in place of a sound
# card, all in a folder of their own; every process started here is ended by
# its PID. Usage: scripts/check-screen-reader.sh path/to/quorbel
set -euo pipefail

binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()

# A process and all it started, children before their parent.
tree() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null); do tree "$child"; done
  echo "$1"
}

stop_all() {
  local started=() pid
  # Newest first; the AT-SPI launcher's own bus and registry daemon with it.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    started+=($(tree "${pids[i]}"))
  done
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do
    for _ in $(seq 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap stop_all EXIT

wait_for_file() {  # file, seconds
  for _ in $(seq $(($2 * 20))); do [ -s "$1" ] && return 0; sleep 0.05; done
  echo "check-screen-reader: $1 did not appear" >&2
  return 1
}

mkdir -m 700 "$work/run" "$work/home" "$work/orca"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
export XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 LANG=C.UTF-8
unset WAYLAND_DISPLAY SESSION_MANAGER

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for_file "$work/display" 10
export DISPLAY=:$(cat "$work/display")

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
pids+=($!)
wait_for_file "$work/bus" 10
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)

cp "$here/screen-reader/capturespeech.py" "$here/screen-reader/user-settings.conf" "$work/orca/"
export QUORBEL_SPEECH_LOG=$work/speech.log
: >"$QUORBEL_SPEECH_LOG"
/usr/bin/python3 "$here/screen-reader/launch_orca.py" "$work/orca" >"$work/orca.log" 2>&1 &
pids+=($!)
wait_for_file "$QUORBEL_SPEECH_LOG" 20  # Orca greets once it listens

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$binary" >"$work/quorbel.log" 2>&1 &
app=$!
pids+=("$app")

if ! /usr/bin/python3 "$here/screen-reader/drive.py" "$app" "$QUORBEL_SPEECH_LOG"; then
  echo "--- speech" >&2; cat "$QUORBEL_SPEECH_LOG" >&2
  echo "--- orca" >&2; tail -n 20 "$work/orca.log" >&2
  echo "--- quorbel" >&2; tail -n 20 "$work/quorbel.log" >&2
  exit 1
fi
