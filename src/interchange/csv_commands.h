#pragma once

#include <string>

#include "contracts/list_kind.h"

namespace kexa {

class CKXDoc;
class PayNameList;

// File, Import, "Register Transactions From a &CSV File..." (target 0) and "Ban&k
// Transactions From a CSV File..." (target 1): the rows of the chosen CSV file dated on
// or after the next import date go into the target list. A bank's file is read as the
// layout remembered in bankLayouts (see BankLayoutMemory) for its header says, and the
// layout accepted is remembered there.
void ImportCsv(CKXDoc& doc, ListKind target, PayNameList& payNames,
               const std::string& bankLayouts = {});

// File, Export, "&CSV File...": the whole register list, one line per transaction and
// splits folded, to the chosen file. The document does not change.
void ExportCsv(const CKXDoc& doc);

}  // namespace kexa
