#!/usr/bin/env bash
# The built corvelle under a real window manager (openbox on Xvfb), driven
# and read from outside as a user sees it: keys typed into whatever has the
# focus, windows restored, maximised and closed through the window manager,
# their state read from their properties and their pixels.
# Usage: window-manager.sh CASE CORVELLE CORVELLE-SAMPLE, where CASE is one of
# chooser-focus, minimised-restore, minimised-close, maximised-restore,
# disabled-caption.
set -euo pipefail
case_name=$1
corvelle=$2
make_sample=$3
source "$(dirname "$0")/x-session.sh"

start_display
start_window_manager
make_prefix --claims 300

# The main window's client size and its Fix button, as its form gives them.
main_size="451x97"
fix_caption_area="45x13+383+14"  # inside Fix's frame, around its caption

property() {
  xprop -id "$1" "$2"
}

window_state_is() {
  property "$1" WM_STATE | grep -q "window state: $2"
}

net_state_has() {
  property "$1" _NET_WM_STATE | grep -q "$2"
}

client_size() {
  xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

size_is() {
  [ "$(client_size "$1")" = "$2" ]
}

has_focus() {
  [ "$(xdotool getwindowfocus)" = "$1" ]
}

# The darkest grey (0 black, 1 white) in an area of a window.
darkest() {
  import -silent -window "$1" -crop "$2" +repage -colorspace Gray -format '%[fx:minima]' info:
}

# Leaves the chooser with Ok on its second row: the grid has the keyboard
# when the chooser comes up, so Down moves the row, not the focus.
choose_second_practice() {
  local chooser
  chooser=$(window_named --visible '^Choose A Practice$')
  wait_until has_focus "$chooser" || fail "the chooser did not get the keyboard focus"
  xdotool key Down
  xdotool key alt+o
}

case $case_name in
  chooser-focus)
    start_corvelle
    choose_second_practice
    main=$(window_named --visible '^Corvelle\.\.\. ')
    name=$(xdotool getwindowname "$main")
    [ "$name" = "Corvelle... Lakeside Pediatrics" ] || fail "Down then Alt+O chose '$name'"
    press "$main" alt+x
    wait_for_exit
    [ "$status" = 0 ] || fail "the run ended with $status"
    ;;

  minimised-restore)
    store="$root/TUTOR/tables.sqlite"
    CORVELLE_SHOW_COMMAND=7 start_corvelle 'C:\MediData\TUTOR\'
    icon=$(window_named '^Pellory$')
    wait_until window_state_is "$icon" Iconic || fail "the main window did not start minimised"
    wmctrl -i -a "$icon"
    main=$(window_named --visible '^Corvelle\.\.\. $')
    box=$(window_named --visible '^Corvelle$')
    window_state_is "$main" Normal || fail "the main window is not in the normal state: $(property "$main" WM_STATE)"
    xwininfo -id "$main" | grep -q IsViewable || fail "the main window is not on the screen beside the completion box"
    press "$box" Return
    wait_for_exit
    [ "$status" = 0 ] || fail "the repair after the restore ended with $status"
    [ "$(eligible "$store")" = 0 ] || fail "the repair did not run"
    ;;

  minimised-close)
    store="$root/TUTOR/tables.sqlite"
    before=$(eligible "$store")
    CORVELLE_SHOW_COMMAND=7 start_corvelle 'C:\MediData\TUTOR\'
    icon=$(window_named '^Pellory$')
    wait_until window_state_is "$icon" Iconic || fail "the main window did not start minimised"
    wmctrl -i -c "$icon"
    wait_for_exit
    [ "$status" = 2 ] || fail "closed before its repair, the unattended run ended with $status"
    [ "$(eligible "$store")" = "$before" ] || fail "the store changed"
    ;;

  maximised-restore)
    CORVELLE_SHOW_COMMAND=3 start_corvelle
    choose_second_practice
    main=$(window_named --visible '^Corvelle\.\.\. ')
    wait_until net_state_has "$main" _NET_WM_STATE_MAXIMIZED_HORZ || fail "the main window did not start maximised"
    [ "$(client_size "$main")" != "$main_size" ] || fail "maximised, the main window did not grow"
    wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
    wait_until size_is "$main" "$main_size" || fail "restored, the main window is $(client_size "$main"), not $main_size"
    ! net_state_has "$main" _NET_WM_STATE_MAXIMIZED || fail "the main window is still maximised"
    hints=$(property "$main" WM_NORMAL_HINTS)
    grep -q "minimum size: ${main_size/x/ by }" <<<"$hints" && grep -q "maximum size: ${main_size/x/ by }" <<<"$hints" ||
      fail "restored, the main window is not of a fixed size: $hints"
    ! property "$main" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_RESIZE ||
      fail "the window manager lets the restored main window be resized"
    press "$main" alt+x
    wait_for_exit
    ;;

  disabled-caption)
    # Fix stays disabled while the completion box of an unattended run is open.
    start_corvelle 'C:\MediData\TUTOR\'
    main=$(window_named --visible '^Corvelle\.\.\. $')
    box=$(window_named --visible '^Corvelle$')
    disabled=$(darkest "$main" "$fix_caption_area")
    press "$box" Return
    wait_for_exit
    start_corvelle
    choose_second_practice
    main=$(window_named --visible '^Corvelle\.\.\. ')
    enabled=$(darkest "$main" "$fix_caption_area")
    press "$main" alt+x
    wait_for_exit
    awk -v d="$disabled" -v e="$enabled" 'BEGIN { exit !(d > e + 0.2) }' ||
      fail "Fix's caption is not lighter while disabled (darkest grey $disabled) than while enabled ($enabled)"
    ;;

  *)
    fail "no case $case_name"
    ;;
esac
echo "$case_name as expected"
