#!/bin/bash
# The program as the package installs it, unpacked into a folder of its own with the
# source and build trees out of sight: it loads its speech engine, speaks the register,
# copies the default categories from its own data and ends well.
# Usage: installed_session.sh KEXA FIXTURE DATA_FOLDER
set -u
kexa=$1
fixture=$2
data=$3
. "$(dirname "$0")/../program/session.sh"
copy_checking

start_on_register "$account"
press Up "speak -100.00 Hardware Store"
exit_program
grep -q "SONA" "$work/output.txt" && fail "$(cat "$work/output.txt")"
cmp -s "$XDG_DATA_HOME/Norvane/Kexa/category.ini" "$data/category.ini" ||
  fail "the default categories were not copied from $data"
echo "the installed program started, spoke and ended"
