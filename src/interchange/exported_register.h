#pragma once

#include "model/date_position.h"

namespace kexa {

class CKXDoc;

// What an export writes: a copy of the whole register list, shown or hidden, with every
// expanded split folded back into its transaction.
TransactionList ExportedRegister(const CKXDoc& doc);

}  // namespace kexa
