#pragma once

namespace kexa {

class CKXDoc;

// Enter on the Status column: flips the cleared mark of a register transaction. A line
// of an expanded split cannot be toggled and beeps.
void ToggleCleared(CKXDoc& doc, int index);

}  // namespace kexa
