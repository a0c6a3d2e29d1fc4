#!/bin/bash
# Emboss Register in the real program with no printer to be found: Ctrl+M opens the
# embosser dialog on the braille file beside the account, Enter writes it, and its bytes
# are the expected braille.
# Usage: emboss_session.sh KEXA FIXTURE EXPECTED.brf
set -u
kexa=$1
fixture=$2
expected=$3
. "$(dirname "$0")/session.sh"
export LC_ALL=C.UTF-8 CUPS_SERVER=$work/no-cupsd.sock
account=$work/checking.kxf
brf=$work/checking.brf
copy_account "$fixture" "$account"

start_on_register "$account"
open_dialog ctrl+m "Emboss Register"

# Enter once the keys reach the dialog: the file name field has the focus.
mark enter
for _ in $(seq 10); do
  xdotool key Return
  for _ in $(seq 20); do [ -s "$brf" ] && break; sleep 0.1; done
  [ -s "$brf" ] && break
done
[ -s "$brf" ] || fail "no braille file"
await grep -qxF "status Register sent to the embosser." "$KEXA_TRACE" || fail "not told it was sent"
cmp "$brf" "$expected" || fail "the braille differs from $expected"
xdotool windowfocus "$window"
mark exit
exit_program
echo PASS
