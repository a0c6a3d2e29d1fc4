#pragma once

#include <vector>

namespace kexa {

class CKXDoc;

// The uncleared register transactions, shown or not, that can match the bank
// transaction at bankIndex: the same amount and a bank date 0 to 10 days later.
// Returns their number; out holds their indexes in register order.
int FindMatches(const CKXDoc& doc, int bankIndex, std::vector<int>& out);

// Shows only the given register transactions and selects the first (code 11).
void RestrictToMatches(CKXDoc& doc, const std::vector<int>& indexes);

}  // namespace kexa
