#pragma once

#include <string_view>

namespace kexa {

class CKXDoc;
class DocumentList;
class Transaction;

// F4: the mirror of the selected debit goes into another open account, chosen in the
// select-account dialog; this account stays as it is.
void Transfer(CKXDoc& doc, const DocumentList& documents);

// Adds to target's register the credit that mirrors t, named "Trans From " and the name
// of the source account, uncleared and not split.
void TransferTo(CKXDoc& target, std::string_view sourceTitle, const Transaction& t);

// An account as the select-account dialog lists it: its title (the file name without its
// extension) without a trailing "\" or "/".
std::string_view ListedAccountName(std::string_view title);

}  // namespace kexa
