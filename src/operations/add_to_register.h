#pragma once

namespace kexa {

class CKXDoc;
class Transaction;

// Stores a new register transaction at its date's place, the view leaving a restricted
// view first; false, with "This document is full.", when the register has no room.
bool AddToRegister(CKXDoc& doc, const Transaction& t);

// The check number offered for a new transaction: one after the number of the newest
// debit whose item starts with a number, else 101.
int NextItemNumber(const CKXDoc& doc);

// Says "This document is full." and gives false when the register has no room.
bool RegisterHasRoom(CKXDoc& doc);

}  // namespace kexa
