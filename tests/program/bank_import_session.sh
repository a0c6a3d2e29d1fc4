#!/bin/bash
# The real program on a desktop with a window manager and a sound server: a bank's CSV
# file (account lines, semicolons, Windows-1252, separate debit and credit columns, day
# first) chosen from File, Import opens the import preview, which is heard: how many
# transactions it takes and the first as it will be stored. "Amounts are charges" checked
# from the keyboard is heard in the preview, with the landlord's rent the register holds
# already now counted as skipped; OK takes the statement, the count of those skipped is
# heard, and the account read back holds its records with the signs turned round and the
# rent once.
# Usage: bank_import_session.sh KEXA FIXTURE
set -u
kexa=$1
fixture=$2
. "$(dirname "$0")/session.sh"
copy_checking
keep_self_voicing
statement=$work/releve.csv
printf 'Compte courant;FR76 3000 1000\n\nDate;Libell\xe9;D\xe9bit;Cr\xe9dit;Solde\n05/03/2024;Boulangerie;3,50;;996,50\n05/03/2024;Landlord;;1200,00;2196,50\n15/03/2024;Virement re\xe7u;;1 234,56;2231,06\nSolde final;;;;2231,06\n' >"$statement"

# A text heard to its end after the last mark, within 60 s (the preview is long), that
# holds each of the arguments.

start_on_register "$account"
mark alt+f
xdotool key --delay 100 alt+f i c
dialog=
await sh -c "xdotool search --all --pid $pid --onlyvisible --name '^Import CVS File\$' >/dev/null" ||
  fail "no file dialog"
sleep 0.5
mark file
type_in "$statement"
open_dialog Return "Import Bank Statement"
began "Import Bank Statement dialog"
# The preview is read a line at a time, as every read-only text is.
await_heard "Import Bank Statement dialog. Preview: text 3 transactions will be taken."
read_line() {
  mark Down
  xdotool key Down
  await_heard "$1"
}
read_line "The first is 03/05/24, Boulangerie, -3.50."
read_line "Dates are read day month year."
read_line "Column 1, Date, is taken as date."

hold alt+a
began "Amounts are charges check box"
sleep 1
hold alt+p
await_heard "Preview: text 2 transactions will be taken; 1 already in the list will be skipped."
read_line "The first is 03/05/24, Boulangerie, 3.50."
read_line "Dates are read day month year."
read_line "Amounts are charges."

mark ok
xdotool key Return
await_heard "Kexa. 1 transaction already in the list was skipped. OK button"
await sh -c "! xdotool search --all --pid $pid --onlyvisible --name '^Import Bank Statement\$' >/dev/null" ||
  fail "the preview stayed"
xdotool key Return
xdotool windowfocus "$window"
await focused "$window" || fail "the main window has no focus"
sleep 0.5
save_account
mark exit
exit_program

records=$(tr -d '\r' <"$account" | awk '/^\^$/ { print r; r = ","; next } { r = r $0 "," }')
grep -qxF ',ZBT 0,D03/05/24,T3.50,C ,PBoulangerie,' <<<"$records" || fail "no Boulangerie record: $records"
grep -qxF ',ZBT 0,D03/15/24,T-1234.56,C ,PVirement reçu,' <<<"$records" ||
  fail "no Virement record: $records"
[ "$(grep -c ',PLandlord,' <<<"$records")" = 1 ] || fail "the rent is not there once: $records"
echo PASS
