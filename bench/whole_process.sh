#!/bin/bash
# Whole processes on generated accounts of 1,000, 10,000 and 34,500 transactions, each
# beside a process that only reads the same file and exits: `kexa-cli info`,
# `kexa-cli resave`, and the program from its start to the first text it hands to the
# speech engine (speak), to the first whose sound has reached the ear (sounding: what a
# person hears first) and to the first heard to its end (heard), under Xvfb with a window
# manager and a sound server of its own. Prints the medians and the peak memory.
# The heard text is the opening's whole, so its time is mostly the time it takes to say.
# Usage: bench/whole_process.sh [BUILD_FOLDER]
# (RUNS=N runs each, 15 unless told; HEARD_RUNS=N for the heard text, 3 unless told)
set -u
[ -n "${DISPLAY:-}" ] || exec xvfb-run -a "$0" "$@"
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${RUNS:-15}
cli=$build/src/cli/kexa-cli
kexa=$build/src/ui/kexa
. "$here/../tests/program/session.sh"
export PEAK_FILE=$work/peak.txt

# The median of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak memory in MB of a command, the median of several runs.
peak_mb() {
  for _ in $(seq 5); do /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; done |
    median | awk '{ printf "%.1f", $1 / 1024 }'
}

# Times the named commands with hyperfine and prints "name: median ms".
medians() {
  local json=$work/times.json count=$1
  shift
  hyperfine -N --style none --warmup 2 --runs "$count" --export-json "$json" "$@" >/dev/null ||
    fail "hyperfine: $*"
  python3 -c 'import json, sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("  %-14s %7.1f ms" % (r["command"] + ":", r["median"] * 1000))' "$json"
}

# The program and the reference until their first WHAT line, with the program's peak
# memory: each run times itself to the line, so the program's ending is not counted.
program_medians() {
  local what=$1 account=$2 count=$3 name command fake="echo '$1 reference' >>'$KEXA_TRACE'"
  : >"$PEAK_FILE"
  for name in "read ($what)" "kexa to $what"; do
    command=("$kexa" "$account")
    [ "$name" = "read ($what)" ] && command=(sh -c "cat '$account' >/dev/null; $fake")
    for _ in 1 2; do TIME_FILE=/dev/null "$here/tools/first_text.sh" "$what" "${command[@]}"; done
    : >"$work/times.txt"
    for _ in $(seq "$count"); do
      TIME_FILE=$work/times.txt "$here/tools/first_text.sh" "$what" "${command[@]}" ||
        fail "$name: no $what line"
    done
    printf '  %-14s %7.1f ms\n' "$name:" "$(median <"$work/times.txt")"
  done
}

for count in 1000 10000 34500; do
  account=$work/account-$count.kxf
  "$build/bench/make_bench_account" "$count" "$account" || fail "no account of $count"
  echo "== $count transactions, $(stat -c %s "$account") bytes, $runs runs each"
  medians "$runs" -n read "cat $account" -n info "$cli info $account" \
    -n resave "$cli resave $account $work/resaved.kxf"
  echo "  peak memory: info $(peak_mb "$cli" info "$account") MB," \
    "resave $(peak_mb "$cli" resave "$account" "$work/resaved.kxf") MB"
  program_medians speak "$account" "$runs"
  echo "  peak memory of the program to its first spoken text:" \
    "$(tail -n "$runs" "$PEAK_FILE" | median | awk '{ printf "%.1f", $1 / 1024 }') MB"
  program_medians sounding "$account" "$runs"
  program_medians heard "$account" "${HEARD_RUNS:-3}"
done
