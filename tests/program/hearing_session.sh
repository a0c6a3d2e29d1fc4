#!/bin/bash
# What the user hears, read from the engine's "heard" and "cut" lines: the opened account
# is heard as one text (its name, its grid, then the current row), a second key cuts the
# first text off, and on a sound server of the test's own a long text is heard only once
# the recording of the server's output has it whole.
# Usage: hearing_session.sh KEXA FIXTURE AUDIO_CHECK
# Exits 77 (skipped) after the first two when no sound server can be started here.
set -u
kexa=$1
fixture=$2
check=$3
. "$(dirname "$0")/session.sh"
copy_fixture
helpers=

recording=$work/sink.raw
if [ "$sound_server" = 1 ]; then
  parec -d kexa.monitor --raw --format=s16le --rate=22050 --channels=1 --latency-msec=10 \
    >"$recording" 2>"$work/parec.txt" &
  helpers="$helpers $!"
fi

# Opening: one text, whole, though the cursor went through the first row on its way to
# the current one.
mark open
start_on_register "$account"
await hearing >/dev/null || fail "the opening was not heard"
opening=$(hearing | head -1)
[ "$opening" = "heard checking. register. -15.25 Gas Station" ] || fail "opening: $opening"

# Up, then Down before its text has ended: the first is cut, the second heard.
press Up "speak -100.00 Hardware Store"
sleep 0.3
xdotool key --window "$window" Down
await heard "-15.25 Gas Station" || fail "Down was not heard"
[ "$(hearing | paste -sd '|')" = "cut -100.00 Hardware Store|heard -15.25 Gas Station" ] ||
  fail "Up then Down: $(hearing | paste -sd '|')"

if [ "$sound_server" != 1 ]; then
  echo "SKIP: no PulseAudio server for the stream's part:"
  tail -5 "$work/pulseaudio.txt"
  exit 77
fi

# Ctrl+Space, the whole transaction: several seconds of speech. Its "heard" line may come
# only once the server has played it: where the line came in the recording is no earlier
# than the end of the sound recorded.
position() { echo $(($(stat -c %s "$recording") / 2)); }
await "$check" quiet "$recording" 500 || fail "still sounding before Ctrl+Space"
mark ctrl+space
at=$(position)
xdotool key --window "$window" ctrl+space
line="-15.25 Gas Station 03/20/24   Auto Fuel X-- -105.25"
for _ in $(seq 500); do
  heard "$line" && break
  sleep 0.02
done
heard_at=$(position)
heard "$line" || fail "Ctrl+Space was not heard"
await "$check" quiet "$recording" 500 || fail "still sounding after Ctrl+Space"
read -r onset length < <("$check" span "$recording" "$at")
heard_ms=$(((heard_at - at) * 1000 / 22050))
echo "Ctrl+Space: sound from $onset ms for $length ms; heard at $heard_ms ms"
[ "$length" -ge 2500 ] || fail "only $length ms of sound"
[ "$heard_ms" -ge $((onset + length - 100)) ] || fail "heard at $heard_ms ms, before the sound ended"
[ "$heard_ms" -le $((onset + length + 800)) ] || fail "heard at $heard_ms ms, long after the sound ended"
echo PASS
