#!/bin/bash
# The real program with an account open keeps kexa-cli from writing it: add is refused
# with its message while commands that only read still run, and the file stays byte for
# byte; once the program has exited, the same add goes in. Ended by SIGTERM, as a
# session's logout ends it, the program leaves neither lock behind.
# Usage: lock_session.sh KEXA KEXA-CLI FIXTURE
set -u
kexa=$1
cli=$2
fixture=$3
. "$(dirname "$0")/session.sh"
copy_checking
cp -p "$account" "$work/before.kxf"

add() { LC_ALL=C "$cli" add "$account" --amount -12.34 --payee "Held open" --date 03/20/24; }

start_on_register "$account"
add >"$work/cli.txt" 2>&1
status=$?
[ "$status" = 1 ] || fail "kexa-cli add exited $status while the program had the account open"
[ "$(cat "$work/cli.txt")" = "The account is open in another program." ] ||
  fail "kexa-cli add said: $(cat "$work/cli.txt")"
LC_ALL=C "$cli" info "$account" >/dev/null 2>&1 || fail "kexa-cli info was refused"
cmp -s "$account" "$work/before.kxf" || fail "the account was written while the program had it"

exit_program
add >"$work/cli.txt" 2>&1 || fail "after the program exited, kexa-cli add said: $(cat "$work/cli.txt")"
grep -qx $'PHeld open\r' "$account" || fail "the transaction is not in the account"
[ -e "$work/.checking.kxf.lock" ] && fail "the lock file was left behind"

start_on_register "$account"
kill -TERM "$pid"
await_end SIGTERM
for lock in "$work/.checking.kxf.lock" "$XDG_RUNTIME_DIR/kexa.lock"; do
  [ -e "$lock" ] && fail "SIGTERM left $lock behind"
done
echo PASS
