#pragma once

#include <span>

#include "model/transaction.h"

namespace kexa {

// Texts that come in from other programs' files are cleaned as the transaction dialog
// cleans what is typed, so that the account reads back as it was imported: blanks cut
// from both ends, "^" and control characters made blanks, each text cut to its limit, no
// ":" in a category or subcategory and no subcategory without a category, "[" and "]" of
// a pay name made round, an empty pay name "<no pay name>". A split list of one line,
// which no copy of the transaction keeps, gives the transaction back its own values at
// once.
void CleanImportedTexts(std::span<Transaction> transactions);

}  // namespace kexa
