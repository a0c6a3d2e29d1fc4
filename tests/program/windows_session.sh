#!/bin/bash
# Two account windows in the real program under a window manager: they open maximized,
# and still do after a restart (the main window's title then carries the account's);
# Ctrl+F4 closes the active one, asking first when it was changed.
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
# The main window's title shows the maximized account window's.
shows_maximized() { title | grep -q "^Kexa - \[$1 "; }

# Both on the command line, so that both are recent files; then the card alone, and the
# checking account opened from the recent files while the program runs.
start_on_register "$account" "$card"
await shows_maximized card || fail "card is not maximized: \"$(title)\""
exit_program
start_on_register "$card"
mark recent-file
xdotool key --delay 100 alt+f
sleep 0.4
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

mark ctrl+F4
xdotool key ctrl+F4
await shows_maximized card || fail "Ctrl+F4 left \"$(title)\""
traced "speak card" || fail "the account left was not named"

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
