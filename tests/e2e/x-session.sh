# Sourced by the end-to-end scripts: a scratch folder, an X server (Xvfb) of
# the script's own, optionally a window manager on it, the built corvelle
# started and awaited, and everything ended and removed when the script exits.
# Expects $corvelle to name the program.

source "$(dirname "${BASH_SOURCE[0]}")/../support/script.sh"

xvfb_pid=
wm_pid=
corvelle_pid=
clean_up() {
  [ -n "$corvelle_pid" ] && kill "$corvelle_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}

# Runs the command given until it succeeds, every 0.1 s for at most 60 s,
# which a loaded machine may need; fails when it never does.
wait_until() {
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display itself and writes its number, so parallel runs
# do not clash. Without -noreset the server resets whenever its last client
# leaves, and a program starting just then cannot connect.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_until test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# openbox on the display, with its stock settings; returns once it manages
# windows.
start_window_manager() {
  HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until wm_running || fail "openbox did not start: $(cat "$work/openbox.log")"
}

# A sample prefix of three practices under $work, named by WINEPREFIX; any
# arguments go to corvelle-sample. Sets $root to its root data folder.
make_prefix() {
  export WINEPREFIX="$work/prefix"
  "$make_sample" --prefix "$WINEPREFIX" --practices 3 "$@" >/dev/null
  root="$WINEPREFIX/drive_c/MediData"
}

start_corvelle() {
  "$corvelle" "$@" 2>>"$work/corvelle.log" &
  corvelle_pid=$!
}

# The id of the first window whose name matches; with --visible only a
# window on the screen (not one that is minimised or withdrawn).
find_window() {
  local only=()
  if [ "$1" = --visible ]; then
    only=(--onlyvisible)
    shift
  fi
  xdotool search "${only[@]}" --name "$1" 2>/dev/null | head -n1
}

found_window() {
  window=$(find_window "$@")
  [ -n "$window" ]
}

# Waits up to 60 s for a window as find_window finds it and prints its id.
window_named() {
  wait_until found_window "$@" || fail "no window named ${*: -1}"
  echo "$window"
}

press() {
  xdotool windowfocus --sync "$1" key "$2"
}

corvelle_ended() {
  ! kill -0 "$corvelle_pid" 2>/dev/null
}

# Waits up to 60 s for corvelle to end by itself and sets status to its exit
# status.
wait_for_exit() {
  wait_until corvelle_ended || fail "corvelle did not end"
  status=0
  wait "$corvelle_pid" || status=$?
  corvelle_pid=
}

# The number of empty initial billing dates that a repair of the store would
# fill.
eligible() {
  sqlite3 "$1" "SELECT
    (SELECT count(*) FROM MWCLA WHERE \"Initial Billing Date 1\" IS NULL AND \"Primary Billing Date\" IS NOT NULL) +
    (SELECT count(*) FROM MWCLA WHERE \"Initial Billing Date 2\" IS NULL AND \"Secondary Billing Date\" IS NOT NULL) +
    (SELECT count(*) FROM MWCLA WHERE \"Initial Billing Date 3\" IS NULL AND \"Tertiary Billing Date\" IS NOT NULL)"
}
