#include "interchange/exported_register.h"

#include "document/ckx_doc.h"
#include "model/split_folding.h"

namespace kexa {

TransactionList ExportedRegister(const CKXDoc& doc) {
  TransactionList transactions = doc.List(kRegisterList);
  int none = -1;
  if (doc.SplitsExpanded()) FoldAll(transactions, none);
  return transactions;
}

}  // namespace kexa
