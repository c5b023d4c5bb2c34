#!/usr/bin/env bash
# Drives the window with the Orca screen reader, as a blind user would, with
# real key presses, and checks what Orca says and that nothing cuts a message
# box off. Runs Xvfb with the openbox window manager (without one the focus
# is lost as a message box closes), a private D-Bus session with its AT-SPI
# bus, and an Orca whose speech is written to a file in place of a sound
# card, all in a folder of their own; every process started here is ended by
# its PID. Usage: scripts/check-screen-reader.sh path/to/quorbel
set -euo pipefail

binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/started-processes.sh"

private_session
mkdir -m 700 "$work/orca"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for_file "$work/display"
export DISPLAY=:$(cat "$work/display")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)

start_atspi_bus

cp "$here/screen-reader/capturespeech.py" "$here/screen-reader/user-settings.conf" "$work/orca/"
export QUORBEL_SPEECH_LOG=$work/speech.log
: >"$QUORBEL_SPEECH_LOG"
/usr/bin/python3 "$here/screen-reader/launch_orca.py" "$work/orca" >"$work/orca.log" 2>&1 &
pids+=($!)
wait_for_file "$QUORBEL_SPEECH_LOG"  # Orca greets once it listens

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$binary" >"$work/quorbel.log" 2>&1 &
app=$!
pids+=("$app")

if ! /usr/bin/python3 "$here/screen-reader/drive.py" "$app" "$QUORBEL_SPEECH_LOG"; then
  echo "--- speech" >&2; cat "$QUORBEL_SPEECH_LOG" >&2
  echo "--- orca" >&2; tail -n 20 "$work/orca.log" >&2
  echo "--- quorbel" >&2; tail -n 20 "$work/quorbel.log" >&2
  exit 1
fi
