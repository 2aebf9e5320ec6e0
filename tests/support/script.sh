# Sourced by the shell tests: fail, and a scratch folder $work that is removed
# when the script exits, after the script's own clean_up (if it has one).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
main_shell=$BASHPID
remove_work() {
  # Subshells may inherit the trap; only the script itself cleans up.
  [ "$BASHPID" = "$main_shell" ] || return 0
  if declare -F clean_up >/dev/null; then clean_up; fi
  rm -rf "$work"
}
trap remove_work EXIT
