# Sourced by the scripts that drive the window in a display of their own:
# keeps the PIDs of what they start in "pids" and their files in "work", and
# ends each process by its PID when the script exits.
work=$(mktemp -d)
pids=()
# How long a wait for what a started process brings may last before it
# counts as a hang: far beyond what any step takes on a loaded machine, so
# that only what never comes fails by it.
hang_seconds=60

# A process and all it started, children before their parent.
tree() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null); do tree "$child"; done
  echo "$1"
}

# Running, not a zombie that its parent has yet to collect.
running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [[ $state != Z* ]]
}

stop_all() {
  local started=() pid
  # Newest first; the AT-SPI launcher's own bus and registry daemon with it.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    started+=($(tree "${pids[i]}"))
  done
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do
    for _ in $(seq 60); do running "$pid" || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap stop_all EXIT

wait_for_file() {  # file
  for _ in $(seq $((hang_seconds * 20))); do [ -s "$1" ] && return 0; sleep 0.05; done
  echo "$(basename "$0" .sh): $1 did not appear" >&2
  return 1
}

# A private home and runtime folder, so no desktop session of the user's is met.
private_session() {
  mkdir -m 700 "$work/run" "$work/home"
  export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
  export XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
  export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 LANG=C.UTF-8
  unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER
}

# A D-Bus session of its own with its AT-SPI bus.
start_atspi_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
  pids+=($!)
  wait_for_file "$work/bus"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
  pids+=($!)
}
