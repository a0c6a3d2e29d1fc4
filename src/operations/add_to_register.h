#pragma once

namespace kexa {

class CKXDoc;
class Transaction;

// Stores a new transaction in the register at its date position and tells the view;
// "This document is full." when there is no room. False when nothing was added.
bool AddToRegister(CKXDoc& doc, const Transaction& t);

}  // namespace kexa
