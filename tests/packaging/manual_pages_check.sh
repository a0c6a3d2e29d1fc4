#!/bin/bash
# The manual pages render without a warning, and kexa-cli(1) names every command, option
# and fixed word (such as qif|csv) that `kexa-cli --help` shows.
# Usage: manual_pages_check.sh KEXA_CLI PAGES_FOLDER
set -u
kexa_cli=$1
pages=$2
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

for page in kexa.1 kexa-cli.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pages/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

help=$("$kexa_cli" --help)
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$pages/kexa-cli.1" 2>/dev/null | col -b)
commands=$(sed -n '/^Commands:/,/^$/p' <<<"$help" | grep -oE '^  [a-z][a-z-]*' | tr -d ' ')
[ -n "$commands" ] || fail "no commands in kexa-cli --help"
for command in $commands; do
  grep -qE "^ +$command( |$)" <<<"$rendered" || fail "kexa-cli(1) has no entry for $command"
done
for choice in $(grep -oE '[a-z-]+(\|[a-z-]+)+' <<<"$help" | tr '|' ' '); do
  grep -qE "(^|[ |])$choice([ |]|$)" <<<"$rendered" || fail "kexa-cli(1) does not name $choice"
done
for option in $(grep -oE -- '(^| |\[)--?[a-z][a-z-]*' <<<"$help" | grep -oE -- '-.*' | sort -u); do
  grep -qF -- "$option" <<<"$rendered" || fail "kexa-cli(1) does not name $option"
done
exit $failed
