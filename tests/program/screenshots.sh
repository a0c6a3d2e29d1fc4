#!/bin/bash
# Screenshots of the real program for a look at large print: the default start, after
# View > Font at 20 points, and high contrast with a dialog open. Not a test: the images
# are for a person to look at.
# Usage: xvfb-run -a -s "-screen 0 1280x800x24" bash screenshots.sh KEXA FIXTURE FOLDER
set -u
kexa=$1
fixture=$2
folder=$3
. "$(dirname "$0")/session.sh"
copy_checking
mkdir -p "$folder" "$XDG_CONFIG_HOME/Norvane"
printf '[Settings]\nSelfVoicing2=2\n' >"$XDG_CONFIG_HOME/Norvane/Kexa.conf"

start_on_register "$account"
xdotool windowsize "$window" 1200 760
sleep 1
scrot -o "$folder/default-start.png" || fail "no screenshot"

mark font
xdotool key --delay 150 alt+v f
await sh -c "xdotool search --all --pid $pid --onlyvisible --name '^Select Font\$' >/dev/null" ||
  fail "no Font dialog"
sleep 0.5
xdotool key --delay 100 alt+s ctrl+a
type_in 20
sleep 0.5
scrot -o "$folder/font-dialog.png"
xdotool key Return
sleep 1.5
scrot -o "$folder/font-20-points.png"
xdotool key --delay 150 alt+v
sleep 0.8
scrot -o "$folder/font-20-points-view-menu.png"
xdotool key Escape
exit_program

printf '[Settings]\nSelfVoicing2=2\nHighContrast=1\n' >"$XDG_CONFIG_HOME/Norvane/Kexa.conf"
: >"$KEXA_TRACE"
start_on_register "$account"
sleep 1
scrot -o "$folder/high-contrast.png"
xdotool key --delay 150 alt+v f
await sh -c "xdotool search --all --pid $pid --onlyvisible --name '^Select Font\$' >/dev/null" ||
  fail "no Font dialog"
sleep 0.8
scrot -o "$folder/high-contrast-font-dialog.png"
xdotool key Escape
sleep 0.5
exit_program
echo "screenshots in $folder"
