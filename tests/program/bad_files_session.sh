#!/bin/bash
# The real program restarted after an update, on files it cannot open beside one it can:
# the update's message and each bad file's message are shown in turn, read over AT-SPI,
# then the good account opens; the bad files are never written, and only the good one is
# in the workspace. A pipe among them is refused at once: reading it would wait forever.
# Usage: dbus-run-session -- bad_files_session.sh KEXA FIXTURE PYTHON
set -u
. "$(dirname "$0")/accessible_session.sh" "$@"
printf 'Dear Ann,\r\nthe keys are under the mat.\r\n' >"$work/letter.kxf"
printf '{\r\n#ver 2.0\r\n#StartBal 10.00\r\n}\r\n' >"$work/newer.kxf"
touch -d '2001-01-01' "$work/letter.kxf" "$work/newer.kxf"
cp -p "$work/letter.kxf" "$work/newer.kxf" "$HOME"
mkfifo "$work/pipe.kxf"


"$kexa" -Updated "$work/gone.kxf" "$work/letter.kxf" "$work/pipe.kxf" "$work/newer.kxf" "$account" >"$work/output.txt" 2>&1 &
pid=$!

# Each message box is read, then answered with Enter.
messages=()
for _ in 1 2 3 4 5; do
  await sh -c "'$python' '$(dirname "$0")/alert_text.py' $pid >'$work/alert.txt'" || break
  messages+=("$(cat "$work/alert.txt")")
  box=$(xdotool search --pid "$pid" --onlyvisible --name '^Kexa$' | head -1)
  xdotool windowfocus --sync "$box" && xdotool key Return
  await sh -c "! xdotool search --pid $pid --onlyvisible --name '^Kexa\$' | grep -qx '$box'"
done
expected=(
  "Kexa has successfully been updated to version *"
  "Unable to open file."
  "The specified file is not a valid Kexa file."
  "Unable to open file.
$work/pipe.kxf is a folder, a device or a pipe, not a file."
  "This version of Kexa cannot open the specified file.
The file was created with a newer version of Kexa."
)
for i in 0 1 2 3 4; do
  # The update message is a pattern: the version is the build's.
  [[ "${messages[$i]:-}" == ${expected[$i]} ]] ||
    fail "message $((i + 1)): \"${messages[$i]:-}\", wanted \"${expected[$i]}\""
done

window=
await sh -c "xdotool search --pid $pid --onlyvisible --name '^Kexa - \\[checking' >/dev/null" ||
  fail "the good account did not open"
window=$(xdotool search --pid "$pid" --onlyvisible --name '^Kexa - \[checking' | head -1)
xdotool windowfocus --sync "$window" || fail "no focus"
sleep 0.5
xdotool key alt+f
sleep 0.4
xdotool key x
await sh -c "! kill -0 $pid 2>/dev/null" || fail "still running after Exit"
wait "$pid" || fail "exit status $?"

[ -e "$work/gone.kxf" ] && fail "the missing file was made"
for bad in letter.kxf newer.kxf; do
  cmp -s "$work/$bad" "$HOME/$bad" &&
    [ "$(stat -c %Y "$work/$bad")" = "$(stat -c %Y "$HOME/$bad")" ] || fail "$bad was written"
done
grep -qE "^Files=$account\|[0-9]+\|$" "$XDG_CONFIG_HOME/Norvane/Kexa.conf" ||
  fail "workspace: $(grep Files= "$XDG_CONFIG_HOME/Norvane/Kexa.conf")"
echo PASS
