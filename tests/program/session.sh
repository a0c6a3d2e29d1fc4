# Shared by the whole-program tests, sourced after `set -u`: a private home and runtime
# folder, the trace, waiting, and the program's main window.
work=$(mktemp -d)
pid=
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run KEXA_TRACE=$work/trace.txt
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The processes started, ended by their ids; the work folder goes unless KEEP is set.
cleanup() {
  for started in $pid ${helpers:-}; do kill "$started" 2>/dev/null; done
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

# Copies an account fixture without its recurrences: opening it posts nothing, whatever
# today's date.
copy_account() {
  grep -v '^Z\(RecurType\|PrePost\|PrefDay\|PrefDay2\|Weekend\|XDays\|ActualDay\) ' "$1" >"$2"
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
