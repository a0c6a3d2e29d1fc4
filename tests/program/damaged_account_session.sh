#!/bin/bash
# The real program opening an account cut short inside its last record: the message that
# records could not be read is shown and read over AT-SPI, the first save asks before it
# writes, and the file as it was is kept beside the account as NAME.kxf.damaged.
# Usage: dbus-run-session -- damaged_account_session.sh KEXA FIXTURE PYTHON
set -u
. "$(dirname "$0")/accessible_session.sh" "$@"
cut=$work/cut.kxf
whole=$(cat "$account")
printf '%s' "${whole%T*}T-44" >"$cut"
cp "$cut" "$work/original.kxf"

"$kexa" "$cut" >"$work/output.txt" 2>&1 &
pid=$!

# Reads the message box shown, then answers it with Enter; the main window, once there,
# bears the program's name too.
window=none
answer_box() {
  await sh -c "'$python' '$(dirname "$0")/alert_text.py' $pid >'$work/alert.txt'" ||
    fail "no message box"
  box=$(xdotool search --pid "$pid" --onlyvisible --name '^Kexa$' | grep -vx "$window" | head -1)
  xdotool windowfocus --sync "$box" && xdotool key Return
  await sh -c "! xdotool search --pid $pid --onlyvisible --name '^Kexa\$' | grep -qx '$box'" ||
    fail "the message box stayed"
}

answer_box
[ "$(cat "$work/alert.txt")" = "1 records of this account could not be read." ] ||
  fail "message: \"$(cat "$work/alert.txt")\""

await sh -c "xdotool search --pid $pid --onlyvisible --name '^Kexa - \\[cut' >/dev/null" ||
  fail "the account did not open"
window=$(xdotool search --pid "$pid" --onlyvisible --name '^Kexa - \[cut' | head -1)
xdotool windowfocus --sync "$window" || fail "no focus"
sleep 0.5
cmp -s "$cut" "$work/original.kxf" || fail "the account was written before it was saved"
xdotool key ctrl+s
answer_box
grep -qF "kept as $cut.damaged" "$work/alert.txt" || fail "question: \"$(cat "$work/alert.txt")\""
await test -e "$cut.damaged" || fail "no copy of the damaged file"
cmp -s "$cut.damaged" "$work/original.kxf" || fail "the copy is not the file as it was"
await sh -c "tail -c 3 '$cut' | od -c | grep -q '\\^'" || fail "the account was not saved whole"

xdotool windowfocus --sync "$window" || fail "no focus"
xdotool key alt+f
sleep 0.4
xdotool key x
await sh -c "! kill -0 $pid 2>/dev/null" || fail "still running after Exit"
wait "$pid" || fail "exit status $?"
echo PASS
