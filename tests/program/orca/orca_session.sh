#!/bin/bash
# The real program beside the real Orca, with self-voicing "off while a screen reader
# runs": what Orca's speech server is asked to say is captured as a synthesizer gets it,
# with the time each utterance starts and whether it was spoken to its end, and every text
# the program's own voice synthesizes is logged. Moving in the register is heard from
# Orca; the status bar (F10) reaches the synthesizer with its punctuation and stops at the
# next key, so Orca's row after Down starts within a second; the New Transaction dialog
# and its message box are heard; the account area has a name; and when Orca quits (the
# desktop's screen-reader flag left set, as a crash leaves it) the program's own voice
# takes over, until Orca is started again. It stays silent while Orca runs.
#
# Usage: orca_session.sh KEXA FIXTURE VOICE_LOG_LIBRARY
# Exit status 77 (skipped) only when Orca cannot start on this machine.
#
# As root the session runs in a PID namespace of its own where the system allows one, so
# that the program sees only this session's Orca and nothing outlives the test, and as the
# user kexatest (created if missing), so that programs of other users on the machine,
# which look for an Orca of their own user, do not see it. Three stages: this process (set-up and verdict); the X
# server and the bus (--display); the session itself (--session).
set -u
here=$(cd "$(dirname "$0")" && pwd)
self=$here/$(basename "$0")
cps=15 # the capture synthesizer's speaking rate, characters a second

# ---------------------------------------------------------------------------------------
# The session, inside dbus-run-session: the desktop, speech-dispatcher, Orca, the program
# and the keys. The verdict goes to $work/result.
if [ "${1:-}" = --session ]; then
  work=$2
  # shellcheck source=/dev/null
  . "$work/env"
  synth=$work/synth.log voice=$work/voice.log
  started=()
  # speech-dispatcher may ignore SIGTERM.
  trap 'kill "${started[@]}" 2>/dev/null; sleep 0.5; kill -9 "${started[@]}" 2>/dev/null' EXIT
  verdict() {
    echo "$1" >"$work/result"
    exit 0
  }
  fail() { verdict "FAIL: $*"; }
  await() { # await SECONDS COMMAND...
    local until=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@" >/dev/null 2>&1; do
      [ "$(date +%s%N)" -ge "$until" ] && return 1
      sleep 0.1
    done
  }
  alive() { kill -0 "$1" 2>/dev/null; }

  # A key as a person presses it: modifiers down, the key held 100 ms, then all up.
  # Its time, just before it went down, is in $pressed.
  press() {
    local IFS=+ parts mods=() m i
    read -ra parts <<<"$1"
    for m in "${parts[@]:0:${#parts[@]}-1}"; do
      case $m in ctrl) mods+=(Control_L) ;; alt) mods+=(Alt_L) ;; shift) mods+=(Shift_L) ;; esac
    done
    echo "== $1" >>"$KEXA_TRACE"
    for m in "${mods[@]}"; do xdotool keydown "$m"; sleep 0.05; done
    pressed=$(date +%s.%N)
    xdotool keydown "${parts[-1]}"
    sleep 0.1
    xdotool keyup "${parts[-1]}"
    for ((i = ${#mods[@]} - 1; i >= 0; i--)); do xdotool keyup "${mods[i]}"; done
  }
  # The first utterance since $pressed whose text matches the regular expression: its
  # start time and process.
  utterance() {
    awk -v since="$pressed" -v text="$1" \
      '$2 == "start" && $1 >= since && $0 ~ text { print $1, $3; exit }' "$synth"
  }
  heard() { [ -n "$(utterance "$1")" ]; }
  # An utterance since $pressed that matches, within SECONDS of the key.
  hear_within() { # hear_within SECONDS REGEX WHAT
    await "$1" heard "$2" || fail "$3: not heard within $1 s of the key"
  }
  # The program's own voice synthesized a text matching the regular expression since
  # $pressed.
  voiced() { awk -v since="$pressed" -v text="$1" '$1 >= since && $0 ~ text { f = 1 } END { exit !f }' "$voice"; }

  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=null" -L module-native-protocol-unix \
    >"$work/pulseaudio.out" 2>&1 &
  started+=($!)
  await 10 pactl info || fail "the sound server did not start"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.out" 2>&1 &
  started+=($!)
  await 10 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
  # What the desktop's screen-reader switch sets.
  for flag in IsEnabled ScreenReaderEnabled; do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method \
      org.freedesktop.DBus.Properties.Set org.a11y.Status "$flag" "<true>" >/dev/null ||
      fail "cannot set $flag"
  done
  openbox --sm-disable >"$work/openbox.out" 2>&1 &
  started+=($!)
  await 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window" ||
    fail "the window manager did not start"
  mkdir -p "$XDG_RUNTIME_DIR/speech-dispatcher"
  speech-dispatcher -s -t 0 -C "$work/speechd" -P "$work/speechd.pid" \
    -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" >"$work/speechd.out" 2>&1 &
  started+=($!)
  await 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    fail "speech-dispatcher did not start"

  pressed=0
  orca >"$work/orca.out" 2>&1 &
  orca=$!
  started+=("$orca")
  await 30 sh -c "grep -q 'Screen reader on' '$synth' || ! kill -0 $orca"
  alive "$orca" || verdict "SKIP: Orca cannot start here: $(tail -5 "$work/orca.out")"
  heard 'Screen reader on' || fail "Orca runs but did not say \"Screen reader on\" within 30 s"
  sleep 1 # Orca listens for windows once it has spoken

  QT_QPA_PLATFORM=xcb LD_PRELOAD=$voice_log KEXA_VOICE_LOG=$voice "$kexa" "$account" \
    >"$work/kexa.out" 2>&1 &
  kx=$!
  started+=("$kx")
  await 20 xdotool search --onlyvisible --pid "$kx" || fail "no window of the program"
  hear_within 20 '^[^ ]+ start [0-9]+ Accounts$' "Orca naming the account area"
  heard 'layered pane' && fail "Orca called the account area \"layered pane\""
  sleep 3 # Orca reads the current row

  press Up
  hear_within 3 'Grocer\.' "Orca reading the row moved onto"
  sleep 2
  press F10
  hear_within 3 'Saturday 03 slash 02 slash 24\. Register\. Trans 2 +slash +3\. Full view' \
    "the status bar, with its punctuation, through Orca's speech server"
  read -r _ status_bar < <(utterance 'Trans 2 +slash +3')
  sleep 0.6
  press Down
  hear_within 3 ' minus 900 \.00\.' "Orca's row after Down while the status bar was being said"
  read -r row_start _ < <(utterance ' minus 900 \.00\.')
  awk -v key="$pressed" -v row="$row_start" 'BEGIN { exit !(row - key < 1.0) }' ||
    fail "Orca's row after Down came $(awk -v key="$pressed" -v row="$row_start" 'BEGIN { printf "%.2f", row - key }') s after the key"
  grep -q " end $status_bar\$" "$synth" && fail "the status bar was said to its end after Down"
  sleep 2

  press ctrl+t
  hear_within 3 '^[^ ]+ start [0-9]+ New Transaction dialog' "the New Transaction dialog"
  sleep 2
  press Return
  hear_within 3 'Payer slash payee cannot be blank\.' "the message box of an empty pay name"
  sleep 2
  press Return
  hear_within 3 'New Transaction dialog' "the dialog again after the message box"
  sleep 2
  press Escape
  hear_within 10 '^[^ ]+ start [0-9]+ Accounts$' "the account area after the dialog"
  heard 'layered pane' && fail "Orca called the account area \"layered pane\""
  sleep 2
  [ -s "$voice" ] && fail "the program's own voice spoke while Orca ran: $(cat "$voice")"

  # Orca quits; the desktop's flag stays set, as after a crash.
  kill "$orca"
  await 3 sh -c "! kill -0 $orca" || kill -9 "$orca"
  wait "$orca" 2>/dev/null
  sleep 2.5
  echo "== Orca quit" >>"$KEXA_TRACE"
  press Up
  await 3 voiced 'Grocer' || fail "the program's own voice did not take over after Orca quit"
  sleep 1
  press F11
  await 3 voiced 'total balance is' || fail "F11 was not said by the program's own voice"
  # (The speech server may still be speaking what the ended Orca had queued.)
  sed -n '/^== Orca quit$/,$p' "$KEXA_TRACE" | grep '^reader ' &&
    fail "texts still went to the screen reader after Orca quit"

  # Orca started again by hand: the program's own voice falls silent again.
  pressed=$(date +%s.%N)
  orca >>"$work/orca.out" 2>&1 &
  orca=$!
  started+=("$orca")
  await 30 heard 'Screen reader on' || fail "Orca did not start again"
  sleep 2.5
  press Down
  hear_within 3 ' minus 900 \.00\.' "Orca's row after Orca started again"
  sleep 1
  voiced . && fail "the program's own voice spoke beside Orca started again: $(tail -1 "$voice")"

  verdict PASS
fi

# ---------------------------------------------------------------------------------------
# The X server, then the session on a bus of its own.
if [ "${1:-}" = --display ]; then
  work=$2
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.out" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  # The bus starts the services it activates with this environment.
  # shellcheck source=/dev/null
  . "$work/env"
  DISPLAY=:$(cat "$work/display") dbus-run-session -- bash "$self" --session "$work" \
    >"$work/session.out" 2>&1
  kill "$xvfb"
  exit 0
fi

# ---------------------------------------------------------------------------------------
# Set-up and verdict.
[ $# -eq 3 ] || { echo "usage: $0 KEXA FIXTURE VOICE_LOG_LIBRARY" >&2; exit 2; }
kexa=$(readlink -f "$1") fixture=$(readlink -f "$2") voice_log=$(readlink -f "$3")
for tool in Xvfb xdotool xprop openbox orca speech-dispatcher pulseaudio pactl dbus-run-session \
  gdbus /usr/libexec/at-spi-bus-launcher /usr/lib/speech-dispatcher-modules/sd_generic; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/kexa-orca.XXXXXX")
chmod 755 "$work"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
mkdir -p "$work"/{home/.config/Norvane,run,speechd/modules,logs}
chmod 700 "$work/run"
account=$work/home/$(basename "$fixture")
cp "$fixture" "$account"
printf '[Settings]\nSelfVoicing2=1\n' >"$work/home/.config/Norvane/Kexa.conf"
touch "$work/synth.log" "$work/voice.log" "$work/trace.txt"

# Debian's speech-dispatcher configuration with one output module, the capture synthesizer;
# its delimiter is a byte that never comes, so that a text is never split.
{
  grep -v -E '^[[:space:]]*(LogLevel|LogDir|AddModule|DefaultModule|LanguageDefaultModule|AudioOutputMethod|Include|CustomLogFile)' \
    /etc/speech-dispatcher/speechd.conf
  printf '%s\n' 'LogLevel 3' "LogDir \"$work/logs\"" 'AddModule "capture" "sd_generic" "capture.conf"' \
    'DefaultModule capture'
} >"$work/speechd/speechd.conf"
printf '%s\n' 'Debug 0' \
  "GenericExecuteSynth \"exec $here/capture_synth.sh $work/synth.log $cps \\'\$DATA\\'\"" \
  'GenericPunctNone " "' 'GenericPunctSome " "' 'GenericPunctMost " "' 'GenericPunctAll " "' \
  "GenericDelimiters \"$(printf '\001')\"" 'GenericMaxChunkLength 100000' \
  'AddVoice "en" "MALE1" "en"' 'DefaultVoice "MALE1"' 'GenericLanguage "en" "en" "utf-8"' \
  >"$work/speechd/modules/capture.conf"
{
  printf 'export HOME=%q XDG_RUNTIME_DIR=%q LANG=C.UTF-8 LC_ALL=C.UTF-8\n' "$work/home" "$work/run"
  printf 'export XDG_CONFIG_HOME=%q XDG_DATA_HOME=%q XDG_CACHE_HOME=%q\n' \
    "$work/home/.config" "$work/home/.local/share" "$work/home/.cache"
  printf 'export PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin KEXA_TRACE=%q\n' "$work/trace.txt"
  printf 'kexa=%q account=%q voice_log=%q\n' "$kexa" "$account" "$voice_log"
} >"$work/env"

if [ "$(id -u)" = 0 ]; then
  user=kexatest
  id "$user" >/dev/null 2>&1 || useradd -M -d /nonexistent -s /bin/bash "$user" ||
    { echo "FAIL: cannot create the user $user"; exit 1; }
  # A build tree the user cannot reach (a home folder closed to others): the session
  # runs as root, still in its own namespace.
  runuser -u "$user" -- test -x "$kexa" -a -r "$voice_log" -a -x "$here/capture_synth.sh" || user=root
  chown -R "$user:" "$work"
  # A container may forbid namespaces: the session then runs beside the machine's other
  # processes, still as its own user.
  namespace=(unshare --pid --fork --mount-proc --kill-child --)
  "${namespace[@]}" true 2>/dev/null || namespace=()
  "${namespace[@]}" runuser -u "$user" -- env -i bash "$self" --display "$work"
else
  env -i bash "$self" --display "$work"
fi

result=$(cat "$work/result" 2>/dev/null)
case $result in
  PASS) echo PASS; exit 0 ;;
  SKIP*) echo "$result"; exit 77 ;;
esac
echo "${result:-FAIL: the session ended without a verdict: $(tail -5 "$work/session.out")}"
echo "--- what the synthesizer got (time, start/end, process, text)"
cat "$work/synth.log"
echo "--- the program's own voice"
cat "$work/voice.log"
echo "--- the program's trace"
cat "$work/trace.txt"
exit 1
