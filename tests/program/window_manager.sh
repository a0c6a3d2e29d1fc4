# Sourced: starts openbox on $DISPLAY, its output in the file $1, and waits until it runs.
# Its process id is then in $window_manager.
start_window_manager() {
  openbox --sm-disable >"$1" 2>&1 &
  window_manager=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && return 0
    sleep 0.1
  done
  return 1
}
