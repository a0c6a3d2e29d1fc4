# What the whole-program tests share: a fresh home folder, waiting, and the real program
# started on an account with its main window found. Sourced by the session scripts.
# Needs: $kexa (the program) and $fixture (an account file).

work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run KEXA_TRACE=$work/trace.txt
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
account=$work/$(basename "$fixture")
cp "$fixture" "$account"

fail() {
  echo "FAIL: $*"
  echo "--- trace"
  cat "$KEXA_TRACE" 2>/dev/null
  echo "--- output"
  cat "$work/output.txt" 2>/dev/null
  exit 1
}

# Waits up to 10 s for a command to succeed.
await() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Starts the program on the account and sets $window to its focused main window.
start_kexa() {
  "$kexa" "$account" >"$work/output.txt" 2>&1 &
  pid=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$pid" --onlyvisible --name '^Kexa' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no main window"
  xdotool windowfocus --sync "$window" || fail "no focus"
}
