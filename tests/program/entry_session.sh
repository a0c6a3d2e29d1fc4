#!/bin/bash
# The real program on an X server of its own: Ctrl+T, a new check typed into the
# transaction dialog and taken with Enter; then saved, and the pay name kept at exit.
# The keys come from the X test extension, as a keyboard's do.
# Usage: entry_session.sh KEXA FIXTURE
set -u
kexa=$1
fixture=$2
. "$(dirname "$0")/session.sh"
copy_fixture
touch -d '2001-01-01' "$account"


start_on_register "$account"

open_dialog ctrl+t "New Transaction"

await_transaction_keys

# Payee, amount (its minus sign beeps and is not taken), date, item, memo, category.
mark typing
xdotool key alt+p
type_in "Village Bakery"
xdotool key Tab
type_in "-12.34"
xdotool key Tab
type_in "03/20/24"
xdotool key Tab Tab
type_in "rolls"
xdotool key Tab
type_in "Food"
await traced beep || fail "the minus sign was taken"
mark Return
xdotool key Return
await traced "sound ching.wav" || fail "no ching.wav"
await traced "speak -12.34 Village Bakery" || fail "the new row was not said"

# Without a window manager the main window is active again only when given the focus.
xdotool windowfocus "$window"
await focused "$window" || fail "the main window has no focus"
sleep 0.3
mark ctrl+s
xdotool key ctrl+s
await sh -c "[ \$(stat -c %Y '$account') -gt $(date -d 2001-01-02 +%s) ]" || fail "not saved"
mark exit
exit_program

# The record of the new transaction, its lines joined by commas.
saved=$(tr -d '\r' <"$account" | awk '/^\^$/ { if (r ~ /,PVillage Bakery,/) print r; r = ","; next }
  { r = r $0 "," }')
for line in PVillage\ Bakery T-12.34 D03/20/24 LFood Mrolls; do
  case "$saved" in *",$line,"*) ;; *) fail "the new transaction lacks $line: $saved" ;; esac
done
paynames=$(find "$HOME" -name paynames.ini | head -1)
[ -n "$paynames" ] || fail "no paynames.ini"
grep -q "Village Bakery" "$paynames" || fail "pay name not kept: $(cat "$paynames")"
echo PASS
