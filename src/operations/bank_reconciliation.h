#pragma once

namespace kexa {

class CKXDoc;

// A copy of the bank transaction becomes a cleared register transaction; returns its
// index. The bank transaction stays in the bank list.
int AddBankToRegister(CKXDoc& doc, int bankIndex);

// Ctrl+Enter on the bank grid: the register transaction under the register cursor is
// reconciled with the current bank transaction (asking first when the amounts differ),
// or, on the register's blank row, the bank transaction is added; then it leaves the
// bank list.
void ClearBankTransaction(CKXDoc& doc);

// Takes the current bank transaction into the register whatever the register's cursor.
void AddBankTransaction(CKXDoc& doc);

}  // namespace kexa
