#pragma once

namespace kexa {

class CKXDoc;

// Hides the transactions of the selected register rows and rebuilds the view. Does
// nothing, and returns false, while the register grid shows one transaction or none.
bool HideSelection(CKXDoc& doc);

// Shows only the transactions of the selected register rows.
void RestrictBySelection(CKXDoc& doc);

}  // namespace kexa
