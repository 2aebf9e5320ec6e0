#!/usr/bin/env bash
# The built corvelle started where there is no display: it says so on
# standard error, naming the display it tried, and ends with status 1 (as any
# other start-up failure does), not with the toolkit's abort and a core dump.
# Usage: no-display.sh CORVELLE
set -euo pipefail
corvelle=$1
source "$(dirname "$0")/../support/script.sh"

# A display number that no X server here holds: no socket, no lock file, no
# abstract socket.
free_display() {
  local n
  for n in $(seq 4200 4300); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    echo ":$n"
    return 0
  done
  fail "no free display number"
}
display=$(free_display)

# expect MESSAGE ENV... : runs corvelle with only these display settings.
expect() {
  local message=$1; shift
  local status=0 output
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
    "$corvelle" 2>&1 >/dev/null) || status=$?
  [ "$status" = 1 ] || fail "with $* the status is $status, not 1: $output"
  [ "$output" = "$message" ] || fail "with $* the message is '$output', not '$message'"
}

expect "Corvelle needs a display: DISPLAY is not set."
expect "Corvelle needs a display: DISPLAY is not set." QT_QPA_PLATFORM=
expect "Corvelle needs a display: cannot open display '$display'." DISPLAY="$display"
expect "Corvelle needs a display: cannot open display '$display'." DISPLAY="$display" QT_QPA_PLATFORM=xcb
echo "every start without a display ended as expected"
