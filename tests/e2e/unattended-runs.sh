#!/usr/bin/env bash
# Two unattended runs of the built corvelle on a sample prefix under Xvfb:
# one that repairs a practice of a few thousand claims and ends with 0, and
# one on a practice without a claim table that shows the error, is closed by
# hand and ends with 2. Usage: unattended-runs.sh CORVELLE CORVELLE-SAMPLE
set -euo pipefail
corvelle=$1
make_sample=$2

work=$(mktemp -d)
xvfb_pid=
corvelle_pid=
main_shell=$BASHPID
cleanup() {
  # Subshells may inherit the trap; only the script itself cleans up.
  [ "$BASHPID" = "$main_shell" ] || return 0
  [ -n "$corvelle_pid" ] && kill "$corvelle_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Xvfb picks a free display itself and writes its number, so parallel runs
# do not clash. Without -noreset the server resets whenever its last client
# leaves, and a program starting just then cannot connect.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

export WINEPREFIX="$work/prefix"
"$make_sample" --prefix "$WINEPREFIX" --practices 3 --claims 3000 --without-mwcla LAKEPED >/dev/null
root="$WINEPREFIX/drive_c/MediData"

# The id of the visible window whose name matches, waiting up to 20 s.
window_named() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named $1"
}

press() {
  xdotool windowfocus --sync "$1" key "$2"
}

# Waits up to 20 s for corvelle to end by itself and sets status to its exit
# status.
wait_for_exit() {
  for _ in $(seq 200); do kill -0 "$corvelle_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$corvelle_pid" 2>/dev/null && fail "corvelle did not end"
  status=0
  wait "$corvelle_pid" || status=$?
  corvelle_pid=
}

dump() {
  sqlite3 "$1" .dump
}

eligible() {
  sqlite3 "$1" "SELECT
    (SELECT count(*) FROM MWCLA WHERE \"Initial Billing Date 1\" IS NULL AND \"Primary Billing Date\" IS NOT NULL) +
    (SELECT count(*) FROM MWCLA WHERE \"Initial Billing Date 2\" IS NULL AND \"Secondary Billing Date\" IS NOT NULL) +
    (SELECT count(*) FROM MWCLA WHERE \"Initial Billing Date 3\" IS NULL AND \"Tertiary Billing Date\" IS NOT NULL)"
}

for folder in TUTOR FAMCARE LAKEPED; do dump "$root/$folder/tables.sqlite" >"$work/$folder.before"; done

# 1. A repair that succeeds: the completion box, Enter, exit status 0.
store="$root/TUTOR/tables.sqlite"
cp "$store" "$work/expected.sqlite"
[ "$(eligible "$store")" -gt 0 ] || fail "the sample has nothing to repair"
sqlite3 "$work/expected.sqlite" "
  UPDATE MWCLA SET \"Initial Billing Date 1\" = \"Primary Billing Date\" WHERE \"Initial Billing Date 1\" IS NULL;
  UPDATE MWCLA SET \"Initial Billing Date 2\" = \"Secondary Billing Date\" WHERE \"Initial Billing Date 2\" IS NULL;
  UPDATE MWCLA SET \"Initial Billing Date 3\" = \"Tertiary Billing Date\" WHERE \"Initial Billing Date 3\" IS NULL;"
"$corvelle" 'C:\MediData\TUTOR\' &
corvelle_pid=$!
press "$(window_named '^Corvelle$')" Return
wait_for_exit
[ "$status" = 0 ] || fail "the successful run ended with $status"
[ "$(eligible "$store")" = 0 ] || fail "empty initial billing dates are left"
differing=$(sqlite3 "$store" "ATTACH '$work/expected.sqlite' AS expected;
  SELECT (SELECT count(*) FROM (SELECT * FROM MWCLA EXCEPT SELECT * FROM expected.MWCLA)) +
         (SELECT count(*) FROM (SELECT * FROM expected.MWCLA EXCEPT SELECT * FROM MWCLA));")
[ "$differing" = 0 ] || fail "$differing rows differ from the expected repair"
[ "$(sqlite3 "$store" 'SELECT count(*) FROM MWCLA')" = 3000 ] || fail "claims were lost or added"

# 2. A practice without MWCLA: the error box, Enter, then Exit by its access
#    key on the main window, exit status 2.
"$corvelle" 'C:\MediData\LAKEPED\' &
corvelle_pid=$!
press "$(window_named '^Corvelle$')" Return
press "$(window_named '^Corvelle\.\.\. $')" alt+x
wait_for_exit
[ "$status" = 2 ] || fail "the failed run ended with $status"

for folder in FAMCARE LAKEPED; do
  dump "$root/$folder/tables.sqlite" | cmp -s - "$work/$folder.before" || fail "$folder changed"
done
echo "both runs as expected"
