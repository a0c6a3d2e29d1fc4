#pragma once

namespace kexa {

class CKXDoc;

// F2: exchanges the selected register transaction with the next one of the same date;
// beeps when it cannot (a restricted view, a split line, another date, the last row).
void SwapWithNext(CKXDoc& doc);

}  // namespace kexa
