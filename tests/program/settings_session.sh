#!/bin/bash
# The settings from the keyboard in the real program: Highlight Entire Row, a column
# switched off in Column Layout, sounds switched off in the settings sheet, the manual;
# then the settings the program wrote at exit.
# Usage: settings_session.sh KEXA FIXTURE
set -u
kexa=$1
fixture=$2
. "$(dirname "$0")/session.sh"
account=$work/checking.kxf
copy_account "$fixture" "$account"

start_on_register "$account"
press ctrl+Home "speak -40.00 Corner Grocer"

mark F8
xdotool key --window "$window" F8
# The whole line now, not the cell.
press Down "speak 2500.00 Payroll 03/01/24 DEP  Income  X-- 3460.00"

# View, Column Layout: the second line (Pay Name) off, then OK. Keys that open a window
# are pressed as a person would: sent to a window, their release could miss the server
# once the new window has the focus, and the server would repeat them.
mark column-layout
xdotool key alt+v
sleep 0.4
xdotool key l
await sh -c "xdotool search --onlyvisible --name '^Column Layout\$' >/dev/null" ||
  fail "no Column Layout dialog"
sleep 0.4
xdotool key Down space Return
await sh -c "! xdotool search --onlyvisible --name '^Column Layout\$' >/dev/null" ||
  fail "Column Layout stayed open"

# Settings: Use sounds off, then OK. The dialogs have the focus, and the keys go there.
mark settings
xdotool key ctrl+shift+t
await sh -c "xdotool search --onlyvisible --name '^Settings\$' >/dev/null" || fail "no Settings"
sleep 0.4
xdotool key alt+s
sleep 0.4
xdotool key Return
await sh -c "! xdotool search --onlyvisible --name '^Settings\$' >/dev/null" ||
  fail "Settings stayed open"

# Help Topics: the manual in its own window, closed with Escape.
mark F1
xdotool key F1
await sh -c "xdotool search --onlyvisible --name \"^Kexa User's Manual\$\" >/dev/null" ||
  fail "the manual did not open"
sleep 0.3
xdotool key Escape
await sh -c "! xdotool search --onlyvisible --name \"^Kexa User's Manual\$\" >/dev/null" ||
  fail "the manual stayed open"

mark exit
xdotool windowfocus --sync "$window"
sleep 0.3
exit_program

settings=$HOME/.config/Norvane/Kexa.conf
[ -f "$settings" ] || fail "no settings written"
grep -qx 'HighlightRow=1' "$settings" || fail "HighlightRow: $(grep HighlightRow "$settings")"
grep -qx 'Sounds=0' "$settings" || fail "Sounds: $(grep '^Sounds' "$settings")"
grep -qx 'L1=-2147483647' "$settings" || fail "L1: $(grep '^L1=' "$settings")"
echo PASS
