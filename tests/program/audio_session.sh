#!/bin/bash
# The real program's sound on a sound server of the test's own: a PulseAudio server with
# a null sink, whose monitor is recorded while keys drive the program under X. An arrow
# key must bring speech at once, a second key must cut the first text off, and moving
# onto a transaction below the minimum balance must be heard as "MinBal.wav", and menus
# (the bar's title at once after Escape) and the manual must be spoken while self-voicing
# is on, menus silent once Ctrl+F12 has turned it off, and a new transaction stored must still be heard as "ching.wav".
# Usage: audio_session.sh KEXA FIXTURE AUDIO_CHECK SOUND_FOLDER
# Exits 77 (skipped) when no sound server can be started here.
set -u
kexa=$1
fixture=$2
check=$3
sounds=$4
. "$(dirname "$0")/session.sh"
copy_fixture
recording=$work/sink.raw
helpers=

if [ "$sound_server" != 1 ]; then
  echo "SKIP: no PulseAudio server could be started:"
  tail -5 "$work/pulseaudio.txt"
  exit 77
fi
parec -d kexa.monitor --raw --format=s16le --rate=22050 --channels=1 --latency-msec=10 \
  >"$recording" 2>"$work/parec.txt" &
helpers="$helpers $!"

# The recording's length in samples: where a key falls in it.
position() { echo $(($(stat -c %s "$recording") / 2)); }
quiet() { "$check" quiet "$recording" 500; }
# Presses a key; `at` is where in the recording it fell.
press_at() {
  mark "$1"
  at=$(position)
  xdotool key --window "$window" "$1"
}
# Sets `onset` and `length` of the sound after a position, once it has come and the
# program has gone quiet again.
span_after() {
  await "$check" span "$recording" "$1" >/dev/null || fail "nothing heard after step $step"
  await quiet || fail "still sounding 10 s after step $step"
  read -r onset length < <("$check" span "$recording" "$1")
}

# The sound file SOUND is heard in the 3 s after a position, and clearly better than OTHER.
heard_after() {
  local score lag other
  read -r score lag < <("$check" match "$recording" "$1" "$sounds/$2")
  read -r other _ < <("$check" match "$recording" "$1" "$sounds/$3")
  echo "step $step: $2 matches $score at $lag ms, $3 $other"
  awk -v s="$score" -v o="$other" 'BEGIN { exit !(s >= 0.6 && o < s - 0.3) }' ||
    fail "$2 not heard ($score, $3 $other)"
}

await sh -c "[ \$(stat -c %s '$recording') -gt 22050 ]" || fail "parec records nothing"
start_on_register "$account"
await quiet || fail "the start-up speech did not end"

# Each text alone, spoken to its end.
press_at Up
span_after "$at"
hardware=$length
echo "Up: speech after $onset ms, $hardware ms long"
[ "$onset" -le 300 ] || fail "speech came $onset ms after the key"
[ "$hardware" -ge 1000 ] || fail "only $hardware ms of speech"
press_at Up
span_after "$at"
dealer=$length
echo "Up: speech after $onset ms, $dealer ms long"

# Back down: the text again, with the minimum balance sound.
press_at Down
span_after "$at"
heard_after "$at" MinBal.wav ching.wav

# The long text cut off after 300 ms by the short one: only the short one is heard to
# its end.
press_at Up
first=$at
sleep 0.3
press_at Down
second=$at
span_after "$first"
gap=$(((second - first) * 1000 / 22050))
echo "Up, Down after $gap ms: $length ms of sound; alone $dealer and $hardware ms"
[ "$length" -le $((gap + hardware + 250)) ] || fail "the first text was not cut off"
[ "$length" -ge $((gap + hardware - 250)) ] || fail "the second text was cut short"

# The self-voicing hook runs in the program: the menu item moved onto is spoken.
status="status Balance is below \$100.00"
press_at alt+o
span_after "$at"
echo "Options menu: speech after $onset ms, $length ms long"
[ "$length" -ge 300 ] || fail "the menu item was not spoken"
# Escape closes the menu: the bar's title comes at once, and the status message is back.
press_at Escape
span_after "$at"
echo "Escape: the bar's title after $onset ms, $length ms long"
[ "$onset" -le 300 ] || fail "the bar's title came $onset ms after Escape"
[ "$length" -ge 300 ] || fail "the bar's title was not spoken"
traced "$status" || fail "after Escape no \"$status\""
# The next Escape leaves the bar.
press_at Escape

# F1: the manual opens in a window of its own, which is spoken. (Closing it with Escape is
# tested offscreen: with no window manager here, the X focus does not follow it.)
press_at F1
await sh -c "xdotool search --pid $pid --onlyvisible --name \"^Kexa User's Manual\" >/dev/null" ||
  fail "F1 opened no manual"
span_after "$at"
echo "Manual: speech after $onset ms, $length ms long"
[ "$length" -ge 300 ] || fail "the manual was not spoken"
xdotool windowfocus --sync "$window" || fail "no focus back on the main window"

# Ctrl+F12 twice: voice on, then voice off, which stops the hook; from then on menus and
# the register are silent.
press ctrl+F12 "speak voice on"
await quiet || fail "voice on did not end"
press_at ctrl+F12
span_after "$at"
echo "voice off: speech after $onset ms, $length ms long"
grep -qxF "speak voice off" "$KEXA_TRACE" || fail "Ctrl+F12 did not say voice off"
[ "$length" -ge 300 ] || fail "voice off was not spoken"
for key in alt+o Escape Up; do
  press_at $key
  sleep 1.5
  heard=$("$check" span "$recording" "$at") && fail "$key was heard with self-voicing off: $heard"
done

# Sounds play with self-voicing off: a new transaction stored is heard as "ching.wav".
open_dialog ctrl+t "New Transaction"
await_transaction_keys
xdotool key alt+p
type_in "Village Bakery"
xdotool key Tab
type_in "12.34"
await quiet || fail "still sounding in the dialog"
press_at Return
await traced "sound ching.wav" || fail "no ching.wav after the transaction was stored"
span_after "$at"
heard_after "$at" ching.wav MinBal.wav

grep -qxF "sound MinBal.wav" "$KEXA_TRACE" || fail "no MinBal.wav in the trace"
echo PASS
