#!/usr/bin/env bash
# Opens the window under the Wayland compositor weston (its headless backend)
# and checks, in the compositor's own protocol log, that the window's toplevel
# carries the desktop entry's name as its app id and the window's caption as
# its title and that the window draws into it, then through a private AT-SPI
# bus that the window answers. Every process started here is ended by its PID.
# Usage: scripts/check-wayland.sh path/to/quorbel
set -euo pipefail

binary=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/started-processes.sh"
app_id=org.quorbel.Quorbel
title="Quorbel: A New Factoring Algorithm"

fail() {
  echo "check-wayland: $1" >&2
  echo "--- quorbel" >&2; tail -n 20 "$work/quorbel.log" >&2
  exit 1
}

# The first line of weston's log matching the pattern, waited for.
logged() {  # extended pattern
  local line
  for _ in $(seq $((hang_seconds * 20))); do
    line=$(grep -m 1 -E "$1" "$work/weston.log" || true)
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.05
  done
  return 1
}

# The argument of a client's last request of that name to its toplevel.
last_request() {  # client, request
  { grep -F "client $1 rq xdg_toplevel@" "$work/weston.log" || true; } | grep -F ".$2(" |
    tail -n 1 | sed 's/.*(\(.*\))$/\1/'
}

private_session
start_atspi_bus

# The kiosk shell and no input method: weston then starts no clients of its own.
printf '[core]\nshell=kiosk-shell.so\n[input-method]\npath=\n' >"$work/weston.ini"
# Its log goes to stderr, unbuffered; the proto scope adds every request and event.
weston --backend=headless-backend.so --socket=quorbel-0 --idle-time=0 --config="$work/weston.ini" \
  --logger-scopes=log,proto >/dev/null 2>"$work/weston.log" &
pids+=($!)
for _ in $(seq $((hang_seconds * 20))); do [ -S "$XDG_RUNTIME_DIR/quorbel-0" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/quorbel-0" ] || fail "weston did not start: $(tail -n 3 "$work/weston.log")"
export WAYLAND_DISPLAY=quorbel-0

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=wayland "$binary" >"$work/quorbel.log" 2>&1 &
app=$!
pids+=("$app")

toplevel=$(logged ' rq xdg_wm_base@[0-9]+\.get_xdg_surface\(') || fail "the window made no toplevel"
client=$(sed 's/.* client \(0x[0-9a-f]*\) rq .*/\1/' <<<"$toplevel")
logged "client $client rq wl_surface@[0-9]+\\.attach\\(wl_buffer@" >/dev/null ||
  fail "the window drew nothing"
[ "$(last_request "$client" set_app_id)" = "\"$app_id\"" ] ||
  fail "app id $(last_request "$client" set_app_id), not \"$app_id\""
[ "$(last_request "$client" set_title)" = "\"$title\"" ] ||
  fail "title $(last_request "$client" set_title), not \"$title\""

/usr/bin/python3 "$here/wayland/window_answers.py" "$app" || fail "the window did not answer over AT-SPI"
kill -0 "$app" 2>/dev/null || fail "the window has ended"
