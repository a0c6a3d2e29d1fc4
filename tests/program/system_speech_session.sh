#!/bin/bash
# The real program with "System speech" chosen in its voice settings and speech-dispatcher
# played by a stand-in on a private address: the register's texts go to it, not to the
# program's own voice, one text to a turn, and the server's end and cancel events give the
# trace its heard and cut lines.
# Usage: system_speech_session.sh KEXA FIXTURE PYTHON
set -u
kexa=$1
fixture=$2
python=$3
. "$(dirname "$0")/session.sh"
copy_checking
messages=$work/messages.txt
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock
"$python" "$(dirname "$0")/fake_speechd.py" "${SPEECHD_ADDRESS#unix_socket:}" "$messages" &
helpers=$!
await test -S "${SPEECHD_ADDRESS#unix_socket:}" || fail "the speech-dispatcher stand-in did not start"
# Self-voicing on, even while a screen reader of the same user runs elsewhere.
mkdir -p "$XDG_CONFIG_HOME/Norvane"
printf '[Settings]\nSelfVoicing2=2\n' >"$XDG_CONFIG_HOME/Norvane/Kexa.conf"
printf '[Voice]\nSpeech=System speech\nRate=175\n' >"$XDG_CONFIG_HOME/Norvane/sona.conf"

# The speech server was given this text, alone, at text priority.
told() {
  await grep -qxF "TEXT|$1" "$messages" || fail "speech-dispatcher was not given \"$1\": $(cat "$messages")"
}

start_on_register "$account"
told "checking. register. -15.25 Gas Station"
await grep -qxF "heard checking. register. -15.25 Gas Station" "$KEXA_TRACE" || fail "the opening was not heard"
mark Up
xdotool key --window "$window" Up
told "-100.00 Hardware Store"
await heard "-100.00 Hardware Store" || fail "no end event heard: $(hearing)"

# Two keys in quick succession: the first text is cancelled by the second.
mark Up-Up
xdotool key --window "$window" Up
sleep 0.2
xdotool key --window "$window" Down
told "-2250.00 Car Dealer"
await heard "-100.00 Hardware Store" || fail "the second text was not heard: $(hearing)"
hearing | grep -qxF "cut -2250.00 Car Dealer" || fail "the first text was not cut: $(hearing)"
echo PASS
