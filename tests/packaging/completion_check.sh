#!/bin/bash
# Bash completion of kexa-cli: every command and option that `kexa-cli --help` shows is
# offered, the fixed words of a command in their place, account and statement files by
# their extension, and nothing after an option that takes free text.
# Usage: completion_check.sh KEXA_CLI COMPLETION_FILE
set -u
kexa_cli=$1
. /usr/share/bash-completion/bash_completion
. "$2"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# The completions of the line (the cursor at its end), sorted, one a line.
completions() {
  COMP_LINE=$1
  COMP_POINT=${#COMP_LINE}
  read -ra COMP_WORDS <<<"$1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _kexa_cli kexa-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

# The line must complete to exactly these words.
expect() {
  local line=$1 got wanted
  shift
  got=$(completions "$line")
  wanted=$(printf '%s\n' "$@" | sort)
  [ "$got" = "$wanted" ] || fail "\"$line\" gave [$(echo $got)], not [$(echo $wanted)]"
}

# The line's completions must include every one of these words.
expect_all() {
  local line=$1 got word
  shift
  got=$(completions "$line")
  for word in "$@"; do
    grep -qxF -- "$word" <<<"$got" || fail "\"$line\" does not offer $word"
  done
}

# Every command of the help, and in each the options and fixed words its usage lines name.
help=$("$kexa_cli" --help)
usage=$(sed -n '/^Commands:/,/^$/p' <<<"$help" | tail -n +2)
commands=$(grep -oE '^  [a-z][a-z-]*' <<<"$usage" | tr -d ' ')
expect_all "kexa-cli " $commands --help
for command in $commands; do
  options=$(awk -v c="$command" '/^  [a-z]/ { on = ($1 == c) } on' <<<"$usage" |
    grep -oE -- '(^| |\[)--?[a-z][a-z-]*' | grep -oE -- '-.*')
  [ -z "$options" ] || expect_all "kexa-cli $command -" $options
  # Fixed words such as qif|csv follow the account file.
  choices=$(awk -v c="$command" '/^  [a-z]/ { on = ($1 == c) } on' <<<"$usage" |
    grep -oE '[a-z-]+(\|[a-z-]+)+' | tr '|' ' ')
  [ -z "$choices" ] || expect_all "kexa-cli $command x.kxf " $choices
done
# The account commands take --date-format besides.
for command in new info register add import export summary post-due emboss; do
  expect_all "kexa-cli $command x.kxf --d" --date-format
done

cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
touch home.kxf march.qif march.csv march.ofx notes.txt out.brf
mkdir folder

cases=(
  "kexa-cli wo|words"
  "kexa-cli import home.kxf |qif csv ofx"
  "kexa-cli export home.kxf |qif csv"
  "kexa-cli import home.kxf --bank c|csv"
  "kexa-cli summary home.kxf c|category credit-debit"
  "kexa-cli info |home.kxf folder"
  "kexa-cli resave home.kxf |home.kxf folder"
  "kexa-cli import home.kxf ofx |march.qif march.csv march.ofx folder"
  "kexa-cli emboss home.kxf -o |out.brf folder"
  "kexa-cli add home.kxf --payee |"
  "kexa-cli add home.kxf --payee Grocer --amount -5 --c|--category --cleared"
  "kexa-cli date 03/15/24 --format %d|%d/%m/%y %d.%m.%y"
  "kexa-cli words |"
)
for entry in "${cases[@]}"; do
  # shellcheck disable=SC2086
  expect "${entry%%|*}" ${entry#*|}
done
exit $failed
