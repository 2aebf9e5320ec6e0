#!/usr/bin/env bash
# Two unattended runs of the built corvelle on a sample prefix under Xvfb:
# one that repairs a practice of a few thousand claims and ends with 0, and
# one on a practice without a claim table that shows the error, is closed by
# hand and ends with 2. Usage: unattended-runs.sh CORVELLE CORVELLE-SAMPLE
set -euo pipefail
corvelle=$1
make_sample=$2

source "$(dirname "$0")/x-session.sh"

start_display
make_prefix --claims 3000 --without-mwcla LAKEPED

dump() {
  sqlite3 "$1" .dump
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
start_corvelle 'C:\MediData\TUTOR\'
press "$(window_named --visible '^Corvelle$')" Return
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
start_corvelle 'C:\MediData\LAKEPED\'
press "$(window_named --visible '^Corvelle$')" Return
press "$(window_named --visible '^Corvelle\.\.\. $')" alt+x
wait_for_exit
[ "$status" = 2 ] || fail "the failed run ended with $status"

for folder in FAMCARE LAKEPED; do
  dump "$root/$folder/tables.sqlite" | cmp -s - "$work/$folder.before" || fail "$folder changed"
done
echo "both runs as expected"
