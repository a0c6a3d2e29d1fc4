#!/bin/bash
# The real program with a braille display: a private BRLTTY drives its virtual display,
# whose texts the test reads and whose keys it presses. The display shows what is said;
# its arrow keys move the register's cursor, and a routing key over a row puts the cursor
# in the column under it.
# Usage: braille_session.sh KEXA FIXTURE PYTHON
set -u
kexa=$1
fixture=$2
python=$3
. "$(dirname "$0")/session.sh"
copy_checking
mkdir -p "$XDG_CONFIG_HOME/Norvane"
printf '[Settings]\nSelfVoicing2=2\n' >"$XDG_CONFIG_HOME/Norvane/Kexa.conf"

# BRLTTY with the virtual driver as a server on a socket of the test's own, and its BrlAPI
# on a local socket numbered for this run, open to any client.
api=$((20000 + $$ % 20000))
export BRLAPI_HOST=":$api" BRLAPI_AUTH=none
brltty -n -e -q -b vr -d "server:$work/vr.sock" -x no -A "auth=none,host=:$api" -f /dev/null \
  -P "$work/brltty.pid" -U "$work" -W "$work" >"$work/brltty.txt" 2>&1 &
helpers=$!
await test -S "$work/vr.sock" || fail "BRLTTY did not start: $(cat "$work/brltty.txt")"
mkfifo "$work/keys"
exec 7<>"$work/keys"
"$python" "$(dirname "$0")/braille_display.py" "$work/vr.sock" "$work/shown.txt" <&7 &
helpers="$helpers $!"
await test -s "$work/shown.txt" || fail "the display shows nothing: $(cat "$work/brltty.txt")"

shown() { [ "$(tail -1 "$work/shown.txt")" = "$1" ]; }
displays() { await shown "$1" || fail "after step $step the display shows \"$(tail -1 "$work/shown.txt")\", not \"$1\""; }
braille_key() {
  mark "braille $1"
  echo "$1" >&7
}

start_on_register "$account"
mark Up
xdotool key Up
heard_whole() { await traced "heard $1" || fail "after step $step, not heard: $1"; }
heard_whole "-100.00 Hardware Store"
displays "-100.00 Hardware Store"

braille_key LnUp
heard_whole "-2250.00 Car Dealer"
displays "-2250.00 Car Dealer"

# Cell 10 is the C of "Car Dealer": the Pay Name column.
braille_key "Route 10"
heard_whole "Car Dealer Pay Name"
displays "Car Dealer Pay Name"

braille_key LnDn
heard_whole "Hardware Store -100.00"
displays "Hardware Store -100.00"
braille_key ChrLt
heard_whole "-100.00 Amount"
displays "-100.00 Amount"

mark exit
exit_program
