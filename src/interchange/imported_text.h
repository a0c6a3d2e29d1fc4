#pragma once

#include <span>

#include "model/transaction.h"

namespace kexa {

// Texts that come in from other programs' files are kept safe for the account file:
// every "^", CR and LF in the texts of the transactions and of their split lines becomes
// a blank, as the account file's writer does.
void MakeImportedTextsSafe(std::span<Transaction> transactions);

}  // namespace kexa
