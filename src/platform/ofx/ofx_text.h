#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kexa {

// libofx's time grows with the square of a statement's transactions, so a long file is
// given to it in parts, each the whole file with only some of its transactions.
inline constexpr std::size_t kTransactionsPerPart = 500;

struct LibofxInput {
  std::vector<std::string> parts;  // in file order; together they hold every transaction
  std::size_t skipped = 0;         // transactions left out for want of a readable date or amount
};

// The text libofx is given in place of an OFX, QFX or OFC file, so that what it reads is
// what the file says: UTF-8 under a header that says so (each byte that is not part of a
// UTF-8 sequence read as Windows-1252, whatever the header claims; control characters
// made blanks; a lone "&" written as "&amp;"), empty XML elements written open and closed,
// each date posted cut to its calendar date (so no time zone moves it to another day),
// each amount with a decimal point and no thousands separators, and a transaction's PAYEE
// aggregate given as its NAME. A transaction whose date or amount cannot be read is left
// out and counted. None when the bytes hold no <OFX> or <OFC> element.
std::optional<LibofxInput> LibofxInputText(std::string_view bytes);

}  // namespace kexa
