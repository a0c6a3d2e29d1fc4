#pragma once

#include "values/date_value.h"

namespace kexa {

class CKXDoc;
class Transaction;

// The occurrence of t dated date: a copy that carries the series on, not split (with the
// values t had before it was split), uncleared, without memo or check number. t stops
// recurring.
Transaction MakeOccurrence(Transaction& t, DateValue date);

// Inserts the occurrence of register transaction index into the register by the
// insertion rule; returns its index.
int PostOccurrence(CKXDoc& doc, int index, DateValue date);

}  // namespace kexa
