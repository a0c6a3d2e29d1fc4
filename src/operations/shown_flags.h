#pragma once

namespace kexa {

class CKXDoc;

// Hides a register transaction from the view; the register becomes restricted.
void HideTransaction(CKXDoc& doc, int index);
// Shows a hidden register transaction again; the caller re-evaluates the restriction.
void ShowTransaction(CKXDoc& doc, int index);
// Every register transaction shown; the register is in the full view again.
void ShowAll(CKXDoc& doc);
// After a restriction: the register's balances again and the view rebuilt, keeping its
// current transaction while it is shown.
void RebuildRestricted(CKXDoc& doc);

}  // namespace kexa
