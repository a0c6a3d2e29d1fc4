#!/bin/bash
# What the user hears of the dialogs, read from the speech engine's "heard" and "cut"
# lines, on a desktop with a window manager and a sound server: the New Transaction dialog
# and its message box whole, the radio buttons as Shift+Tab and their mnemonics leave
# them, a category deleted with Ctrl+D, punctuation typed, the category summary a line at
# a time, a submenu and the command it runs, the Replace File question of a restore, and
# Account Properties typed over.
# Usage: hearing_session.sh KEXA FIXTURE
set -u
kexa=$1
fixture=$2
. "$(dirname "$0")/session.sh"

# The account in the user's documents folder, and a backup set holding it too.
documents=$HOME/Documents/Kexa
mkdir -p "$documents" "$work/set/kx_backup"
account=$documents/checking.kxf
copy_account "$fixture" "$account"
cp "$account" "$work/set/kx_backup/"

start_on_register "$account"

open_dialog ctrl+t "New Transaction"
await_heard "New Transaction dialog. Payee: combo box"

mark Return
xdotool key Return
await_heard "Kexa. Payer/payee cannot be blank. OK button"
mark Return
xdotool key Return
await_heard "New Transaction dialog. Payee: combo box"

mark shift+Tab
xdotool key shift+Tab
await_heard "Transaction type group. Debit radio button checked"
mark alt+c
xdotool key alt+c
await_heard "Credit radio button checked"

# Ctrl+D deletes the category chosen: the one shown then is heard.
mark alt+g
xdotool key alt+g
await_heard "Category: combo box"
mark Down
xdotool key Down
await_heard "Assistive Technology"
mark ctrl+d
xdotool key ctrl+d
await_heard "Bank Charges"

mark typing
xdotool key alt+a
await_heard "Amount: edit"
mark typing
type_in "7."
await_heard "dot"
mark Escape
xdotool key Escape
await focused "$window" || fail "the register has no focus after the dialog"

open_dialog ctrl+g "Category Summary"
await_heard "Category Summary text Auto:Fuel"
for line in "15.25 total" "1 item"; do
  mark Down
  xdotool key Down
  await_heard "$line"
done
mark Escape
xdotool key Escape
await focused "$window" || fail "the register has no focus after the summary"

# A submenu's item once, and the command it runs with no "File submenu" on the way.
mark alt+f
xdotool key --delay 100 alt+f
await_heard "File submenu. New Ctrl+N"
mark i
xdotool key --delay 100 i
await_heard "Import submenu. Register Transactions From a QIF File..."
traced "heard Import submenu. Register Transactions From a QIF File..." ||
  fail "the submenu's first item was not said once"
open_dialog Return "Import QIF File"
await_heard "Import QIF File dialog. File name: edit"
for kind in heard cut; do
  spoken_as $kind "File submenu" && fail "File submenu said as the command ran"
done
mark Escape
xdotool key Escape
await focused "$window" || fail "the register has no focus after the import"

mark alt+f
xdotool key --delay 100 alt+f
sleep 0.4
open_dialog f "Restore Files"
type_in "$work/set"
open_dialog Return "Replace File"
await_heard "Replace File dialog. The file '$account' already exists. Do you want to replace this file? Yes button"
mark alt+n
xdotool key alt+n
await_heard "Kexa. Restore complete. OK button"
mark Return
xdotool key Return
await focused "$window" || fail "the register has no focus after the restore"

# Account Properties opens on the starting balance selected: typing replaces it.
open_dialog alt+Return "Account Properties"
await_heard "Account Properties dialog. Starting balance: edit 1000.00"
type_in "1300.00"
mark Return
xdotool key Return
await focused "$window" || fail "the register has no focus after the properties"
mark ctrl+s
xdotool key ctrl+s
await sh -c "tr -d '\\r' <'$account' | grep -qx '#StartBal 1300.00'" ||
  fail "starting balance stored as $(grep StartBal "$account")"
exit_program
echo PASS
