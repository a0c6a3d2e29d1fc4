#!/bin/bash
# Two account windows in the real program under a window manager: they open maximized,
# and still do after a restart (the main window's title then carries the account's);
# Arrange Icons is offered in the Window menu; Ctrl+F4 closes the active account window,
# asking first when it was changed.
# Usage: windows_session.sh KEXA FIXTURE
set -u
kexa=$1
fixture=$2
. "$(dirname "$0")/session.sh"
copy_checking
card=$work/card.kxf
copy_account "$fixture" "$card"
settings=$XDG_CONFIG_HOME/Norvane/Kexa.conf

title() { xdotool getwindowname "$window"; }
# Alt and the menu's letter, then the open menu, a second window of the program.
open_menu() {
  mark "menu $1"
  xdotool key --delay 100 "alt+$1"
  await sh -c "[ \$(xdotool search --all --onlyvisible --pid $pid | wc -l) -ge 2 ]" ||
    fail "the menu of alt+$1 did not open"
  sleep 0.2
}
# The main window's title shows the maximized account window's.
shows_maximized() { title | grep -q "^Kexa - \[$1 "; }

# Both on the command line, so that both are recent files; then the card alone, and the
# checking account opened from the recent files while the program runs.
start_on_register "$account" "$card"
await shows_maximized card || fail "card is not maximized: \"$(title)\""
exit_program
start_on_register "$card"
open_menu f
xdotool key 2
await shows_maximized checking || fail "checking did not open maximized: \"$(title)\""
mark exit
exit_program
grep -qx 'MaximizeDocuments=1' "$settings" ||
  fail "MaximizeDocuments: $(grep MaximizeDocuments "$settings")"

# The workspace reopens both, maximized.
mark restart
start_program
await shows_maximized checking || fail "after a restart checking is not maximized: \"$(title)\""

# Window > Arrange Icons: Up from the top of the menu goes to its last item, F10 says
# the prompt of the item the menu is on, and Return carries it out, closing the menu (a
# disabled item leaves it open).
open_menu w
xdotool key Up
sleep 0.3
xdotool key F10
await traced "speak Arrange icons at the bottom of the window" ||
  fail "Arrange Icons is not the last item of the Window menu"
xdotool key Return
await sh -c "[ \$(xdotool search --all --onlyvisible --pid $pid | wc -l) -eq 1 ]" ||
  fail "Arrange Icons did not run"

mark ctrl+F4
xdotool key ctrl+F4
await shows_maximized card || fail "Ctrl+F4 left \"$(title)\""
await traced "speak card" || fail "the account left was not named"

# Changed (cleared, then uncleared), the account asks before it closes.
xdotool key ctrl+Return ctrl+shift+Return
await sh -c "xdotool getwindowname $window | grep -qF '*]'" || fail "not changed: \"$(title)\""
open_dialog ctrl+F4 Kexa
xdotool key n
await sh -c "[ \"\$(xdotool getwindowname $window)\" = Kexa ]" || fail "still open: \"$(title)\""
copy_account "$fixture" "$work/opened.kxf"
tr -d '\r' <"$card" | cmp -s - "$work/opened.kxf" || fail "answering No changed the file"
mark exit
exit_program
echo PASS
