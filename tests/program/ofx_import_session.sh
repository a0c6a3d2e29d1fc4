#!/bin/bash
# The real program imports an OFX file from File, Import: of the file's two statements
# the person chooses the first, the transaction the register holds already is skipped
# and the count is said, and the new one is in the saved account with its FITID kept.
# Usage: ofx_import_session.sh KEXA FIXTURE OFX
set -u
kexa=$1
fixture=$2
ofx=$3
. "$(dirname "$0")/session.sh"
copy_checking

start_on_register "$account"
mark menu
xdotool key --delay 100 alt+f
sleep 0.4
xdotool key i
sleep 0.4
open_dialog o "Import OFX File"
type_in "$ofx"
xdotool key Return
dialog=
await sh -c "xdotool search --all --pid $pid --onlyvisible --name '^Choose Statement\$' >/dev/null" ||
  fail "no Choose Statement dialog"
dialog=$(xdotool search --all --pid "$pid" --onlyvisible --name '^Choose Statement$' | head -1)
await focused "$dialog" || fail "the Choose Statement dialog has no focus"
mark choose
xdotool key Return
await_heard "Kexa. 1 transaction already in the list was skipped. OK button"
xdotool key Return
xdotool windowfocus "$window"
await focused "$window" || fail "the main window has no focus"
sleep 0.3
save_account
mark exit
exit_program

payees=$(saved_payees)
[ "$payees" = "Corner Grocer,Payroll,Landlord,Car Dealer,Hardware Store,Gas Station,Stream Co" ] ||
  fail "saved with $payees"
grep -q "checking.kxf	0	111	A2" "$HOME/.local/share/Norvane/Kexa/ofx-ids.txt" ||
  fail "the FITIDs were not kept"
echo PASS
