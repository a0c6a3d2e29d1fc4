#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kexa {

class Transaction;

// Texts that come in from other programs' files are kept safe for the account file:
// every "^", CR and LF becomes a blank, as the account file's writer does.

// The first limit characters of value, made safe.
std::string ImportedText(std::string_view value, std::size_t limit);

// Makes every text of the transaction and of its split lines safe.
void MakeImportedTextsSafe(Transaction& transaction);

}  // namespace kexa
