#pragma once

namespace kexa {

class CKXDoc;

// F5, and Edit on a split: the split dialog on the transaction of the register row at
// index (the whole group of an expanded split line, with that line selected). Splits
// that changed replace the transaction's; expanded splits are folded around the change
// and expanded again.
void SplitTransaction(CKXDoc& doc, int index);

}  // namespace kexa
