#!/bin/bash
# Starts a command and ends it once $KEXA_TRACE holds a line that begins with WHAT (speak:
# a text handed to the speech engine; sounding: one whose first samples have played;
# heard: one played to its end) and ends it with SIGTERM, as a session's logout does. The
# time from its start to that line in ms is appended to $TIME_FILE and its peak memory in
# kB to $PEAK_FILE; its ending is not timed.
# Usage: first_text.sh WHAT COMMAND [ARGUMENT...]
set -u
what=$1
shift
: >"$KEXA_TRACE"
# Reading a FIFO opened for both ends waits without starting a process.
idle=$(mktemp -u)
mkfifo "$idle"
exec {pause}<>"$idle"
rm -f "$idle"
begun=$EPOCHREALTIME
"$@" >/dev/null 2>&1 &
started=$!
exec {trace}<"$KEXA_TRACE"
line=
seen=
for _ in $(seq 10000); do
  if IFS= read -r -u "$trace" line; then
    [[ $line == "$what "* ]] && seen=$EPOCHREALTIME && break
  else
    read -r -t 0.001 -u "$pause"
  fi
done
peak=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$started/status" 2>/dev/null)
kill "$started" 2>/dev/null
wait "$started" 2>/dev/null
echo "${peak:-0}" >>"$PEAK_FILE"
[ -n "$seen" ] && echo "$begun $seen" | awk '{ printf "%.2f\n", ($2 - $1) * 1000 }' >>"$TIME_FILE"
[[ $line == "$what "* ]]
