#pragma once

#include "contracts/list_kind.h"

namespace kexa {

class CKXDoc;
class PayNameList;

// File, Import, "&Register Transactions From a QIF File..." (target 0) and "&Bank
// Transactions From a QIF File..." (target 1): the transactions of the chosen QIF file
// dated on or after the next import date go into the target list.
void ImportQif(CKXDoc& doc, ListKind target, PayNameList& payNames);

// File, Export, "&QIF File...": the whole register list, splits folded, to the chosen
// file. The document does not change.
void ExportQif(const CKXDoc& doc);

}  // namespace kexa
