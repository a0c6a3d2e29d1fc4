#!/bin/bash
# The real program on a desktop with a window manager and a sound server: Shift+F10 in the
# register opens its context menu, whose first item is heard, and Enter on it, Edit,
# opens the Edit Transaction dialog on the current transaction: its amount is heard, and
# a memo typed there is saved with that transaction. The Menu key opens the menu too.
# Usage: context_menu_session.sh KEXA FIXTURE
set -u
kexa=$1
fixture=$2
. "$(dirname "$0")/session.sh"
copy_checking
keep_self_voicing

start_on_register "$account"
hold Up
heard "-100.00 Hardware Store"
hold Up
heard "-2250.00 Car Dealer"

hold shift+F10
heard "Edit"
hold Return
dialog=
await sh -c "xdotool search --all --pid $pid --onlyvisible --name '^Edit Transaction\$' >/dev/null" ||
  fail "no Edit Transaction dialog"
dialog=$(xdotool search --all --pid "$pid" --onlyvisible --name '^Edit Transaction$' | head -1)
await focused "$dialog" || fail "the Edit Transaction dialog has no focus"
began "Edit Transaction dialog"
await sh -c "sed -n '/^== $step /,\$p' '$KEXA_TRACE' | grep -E '^(heard|cut) ' | grep -qF 2250.00" ||
  fail "the dialog's amount was not heard"

await_transaction_keys
mark memo
xdotool key alt+m
type_in "from the menu"
mark Return
xdotool key Return
await traced "sound ching.wav" || fail "the edit was not stored"
# The window manager gives the focus back to the main window.
await sh -c "! xdotool search --all --pid $pid --onlyvisible --name '^Edit Transaction\$' >/dev/null" ||
  fail "the dialog stayed"
sleep 0.5

hold Menu
heard "Edit"
hold Escape
save_account
mark exit
exit_program

# The memo went to the Car Dealer's record, and only there.
records=$(tr -d '\r' <"$account" | awk '/^\^$/ { print r; r = ","; next } { r = r $0 "," }')
case "$(grep -F ',PCar Dealer,' <<<"$records")" in
  *",Mfrom the menu,"*) ;;
  *) fail "the Car Dealer has no memo: $records" ;;
esac
[ "$(grep -cF ',Mfrom the menu,' <<<"$records")" -eq 1 ] || fail "the memo went elsewhere too"
echo PASS
