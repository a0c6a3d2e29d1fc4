# Shared by the whole-program tests, sourced after `set -u`: a private home and runtime
# folder, the trace, waiting, and the program's main window.
work=$(mktemp -d)
pid=
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run KEXA_TRACE=$work/trace.txt
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The processes started, ended by their ids; the work folder goes unless KEEP is set.
desktop=
cleanup() {
  for started in $pid ${helpers:-} $desktop; do kill "$started" 2>/dev/null; done
  [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- trace"
  cat "$KEXA_TRACE" 2>/dev/null
  exit 1
}

step=0
mark() {
  step=$((step + 1))
  echo "== $step $1" >>"$KEXA_TRACE"
}

# Waits up to 10 s for a command to succeed.
await() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The key, then the trace line it must bring after its mark.
press() {
  mark "$1"
  xdotool key --window "$window" "$1"
  await sh -c "sed -n '/^== $step $1\$/,\$p' '$KEXA_TRACE' | tail -n +2 | grep -qxF -- '$2'" ||
    fail "after $1 no \"$2\""
}

# Copies an account fixture without its recurrences: opening it posts nothing, whatever
# today's date.
copy_account() {
  grep -v '^Z\(RecurType\|PrePost\|PrefDay\|PrefDay2\|Weekend\|XDays\|ActualDay\) ' "$1" >"$2"
}

# The account: a copy of $fixture under its own name.
copy_fixture() {
  account=$work/$(basename "$fixture")
  copy_account "$fixture" "$account"
}

# The fixture as $work/checking.kxf, its file dated 2001 so that a save shows.
copy_checking() {
  account=$work/checking.kxf
  copy_account "$fixture" "$account"
  touch -d '2001-01-01' "$account"
}

# Self-voicing on, even while a screen reader of the same user runs elsewhere.
keep_self_voicing() {
  mkdir -p "$XDG_CONFIG_HOME/Norvane"
  printf '[Settings]\nSelfVoicing2=2\n' >"$XDG_CONFIG_HOME/Norvane/Kexa.conf"
}

focused() { [ "$(xdotool getwindowfocus)" = "$1" ]; }

# The key (pressed as a person would, so the dialog may take the focus), then the dialog
# titled $2 in $dialog, focused.
open_dialog() {
  mark "$1"
  xdotool key "$1"
  dialog=
  for _ in $(seq 100); do
    dialog=$(xdotool search --all --pid "$pid" --onlyvisible --name "^$2\$" | head -1)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "no dialog $2 after $1"
  await focused "$dialog" || fail "the dialog $2 has no focus"
}

# A key held as a person holds it, its modifier pressed first and let go last.
hold() {
  mark "$1"
  local key=${1##*+} modifier=
  [ "$key" != "$1" ] && modifier=${1%+*}
  [ -n "$modifier" ] && xdotool keydown "$modifier" && sleep 0.05
  xdotool keydown "$key"
  sleep 0.1
  xdotool keyup "$key"
  [ -n "$modifier" ] && sleep 0.05 && xdotool keyup "$modifier"
  true
}

# Heard to its end after the last mark, within 10 s.
heard() { await traced "heard $1" || fail "after step $step, not heard whole: $1"; }
# A text that began to play after the last mark, heard whole or cut off later.
began() {
  await sh -c "sed -n '/^== $step /,\$p' '$KEXA_TRACE' | grep -q -e '^heard $1' -e '^cut $1'" ||
    fail "after step $step, nothing heard beginning \"$1\""
}

# A trace line after the last mark.
traced() { sed -n "/^== $step /,\$p" "$KEXA_TRACE" | tail -n +2 | grep -qxF -- "$1"; }
# The speech engine's "heard" and "cut" lines after the last mark.
hearing() { sed -n "/^== $step /,\$p" "$KEXA_TRACE" | grep '^\(heard\|cut\) '; }
# TEXT was heard to its end after the last mark: `await heard TEXT`.
heard() { hearing | grep -qxF -- "heard $1"; }
type_in() { xdotool type --delay 30 -- "$1"; }

# After the last mark, a text that holds $2 and was heard to its end ($1 heard) or cut
# off before it ($1 cut).
spoken_as() {
  sed -n "/^== $step /,\$p" "$KEXA_TRACE" | tail -n +2 | grep "^$1 " | grep -qF -- "$2"
}
# Waits until a text holding $1 has been heard to its end (speech takes its time).
await_heard() {
  for _ in $(seq 200); do
    spoken_as heard "$1" && return 0
    spoken_as cut "$1" && fail "\"$1\" was cut off"
    sleep 0.1
  done
  fail "\"$1\" was not heard"
}

# The keys reach the transaction dialog once a letter typed in its amount field (Alt+A)
# beeps.
await_transaction_keys() {
  mark amount
  for _ in $(seq 20); do
    xdotool key alt+a
    type_in x
    for _ in $(seq 10); do traced beep && break; sleep 0.1; done
    traced beep && break
  done
  traced beep || fail "keys do not reach the dialog"
}

# Starts the program with the given arguments and waits for its main window, focused.
start_program() {
  "$kexa" "$@" >"$work/output.txt" 2>&1 &
  pid=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$pid" --onlyvisible --name '^Kexa' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no main window"
  xdotool windowfocus --sync "$window" || fail "no focus"
  sleep 0.5
}

# The program started on these arguments, once its register grid has been named.
start_on_register() {
  start_program "$@"
  await grep -qxF "speak register" "$KEXA_TRACE" || fail "the register grid was not named"
}

# The pay names of the saved account, in file order, joined by commas.
saved_payees() { tr -d '\r' <"$account" | sed -n 's/^P//p' | paste -sd,; }

# File, Exit; then the program must end well.
exit_program() {
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key --delay 100 alt+f
  sleep 0.4
  xdotool key x
  await_end Exit
}

# Until the program has ended, 10 s at most, and ended well after WHAT.
await_end() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "still running after $1"
  wait "$pid" || fail "exit status $? after $1"
}

# Ctrl+S on an account whose file was dated 2001 until then.
save_account() {
  mark ctrl+s
  xdotool key --window "$window" ctrl+s
  await sh -c "[ \$(stat -c %Y '$account') -gt $(date -d 2001-01-02 +%s) ]" || fail "not saved"
}

# A desktop as users have one: a window manager (it gives the focus back when a dialog
# closes) and a sound server of the test's own, a PulseAudio server with a null sink at
# the engine's rate, in mono, so that what is recorded from kexa.monitor is what was
# played. `sound_server` is 1 when it runs.
. "$(dirname "${BASH_SOURCE[0]}")/window_manager.sh"
start_desktop() {
  start_window_manager "$work/openbox.txt" ||
    fail "the window manager did not start: $(cat "$work/openbox.txt")"
  desktop=$window_manager
  export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse.sock
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-module-loading \
    -L "module-null-sink sink_name=kexa rate=22050 channels=1" \
    -L "module-native-protocol-unix socket=${PULSE_SERVER#unix:} auth-anonymous=1" \
    >"$work/pulseaudio.txt" 2>&1 &
  desktop="$desktop $!"
  sound_server=0
  await pactl info >/dev/null 2>&1 && sound_server=1
}
start_desktop
