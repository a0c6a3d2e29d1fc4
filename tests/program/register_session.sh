#!/bin/bash
# The real program on an X server of its own, driven by keys: open an account from the
# command line, move in the register, try the bank grid, save and exit; then check the
# trace, the saved file, the saved workspace and recent files, and that a start without a
# file reopens the workspace.
# Usage: register_session.sh KEXA FIXTURE
set -u
kexa=$1
fixture=$2
. "$(dirname "$0")/session.sh"
copy_checking

start_on_register "$account"
press Up "speak -100.00 Hardware Store"
press Up "speak -2250.00 Car Dealer"
press Down "speak -100.00 Hardware Store"
press Tab beep
save_account
mark exit
exit_program

# What the trace must hold, in this order (other lines may come between).
expected=(
  "speak checking"
  "speak register"
  "== 1 Up"
  "status Friday 03/15/24"
  "speak -100.00 Hardware Store"
  "== 2 Up"
  "speak -2250.00 Car Dealer"
  "== 3 Down"
  "sound MinBal.wav"
  "speak -100.00 Hardware Store"
  "== 4 Tab"
  "beep"
  "== 5 ctrl+s"
  "== 6 exit"
)
next=0
while IFS= read -r line; do
  [ "$next" -lt "${#expected[@]}" ] && [ "$line" = "${expected[$next]}" ] && next=$((next + 1))
done <"$KEXA_TRACE"
[ "$next" -eq "${#expected[@]}" ] || fail "trace lacks \"${expected[$next]}\" in its place"

# The same account was written (the program writes CR LF line ends).
copy_account "$fixture" "$work/opened.kxf"
tr -d '\r' <"$account" | cmp -s - "$work/opened.kxf" || fail "the saved account differs from what was opened"
grep -qxF "Files=$account|4|" "$XDG_CONFIG_HOME/Norvane/Kexa.conf" ||
  fail "workspace: $(grep Files= "$XDG_CONFIG_HOME/Norvane/Kexa.conf")"
grep -qxF "File1=$account" "$XDG_CONFIG_HOME/Norvane/Kexa.conf" || fail "no recent file"

# Started again without a file, the program reopens the workspace.
mark restart
start_program
await sh -c "sed -n '/^== $step restart\$/,\$p' '$KEXA_TRACE' | grep -qxF 'speak checking'" ||
  fail "the workspace was not reopened"
exit_program
echo PASS
