#!/bin/bash
# The register's commands in the real program, from their keys: the lowest running
# balance, the previous uncleared transaction, a swap of two transactions of one day,
# hiding one and Escape; then the saved account.
# Usage: operations_session.sh KEXA FIXTURE
set -u
kexa=$1
fixture=$2
. "$(dirname "$0")/session.sh"
copy_checking

start_on_register "$account"
press ctrl+Home "speak -40.00 Corner Grocer"
press ctrl+l "speak -15.25 Gas Station"
press ctrl+F9 "speak -100.00 Hardware Store"
press ctrl+Home "speak -40.00 Corner Grocer"
# The Corner Grocer and the Payroll share 1 March.
press F2 "speak +2500.00 Amount"
press ctrl+h "speak -40.00 Corner Grocer"
press Escape "speak -40.00 Corner Grocer"
# The whole register again: the hidden Payroll heads it.
press ctrl+Home "speak +2500.00 Payroll"
save_account
mark exit
exit_program

# Swapped, and nothing hidden is lost.
payees=$(saved_payees)
[ "$payees" = "Payroll,Corner Grocer,Landlord,Car Dealer,Hardware Store,Gas Station" ] ||
  fail "saved in the order $payees"
echo PASS
