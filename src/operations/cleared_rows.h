#pragma once

namespace kexa {

class CKXDoc;

// Ctrl+Enter: marks the selected register rows cleared; on the bank grid it reconciles
// the current bank transaction instead.
void ClearSelection(CKXDoc& doc);
// Ctrl+Shift+Enter: removes the cleared mark of the selected register rows.
void UnclearSelection(CKXDoc& doc);
// Sets the cleared mark of the register rows first to last (row offsets); beeps when
// none of them changes.
void SetClearedRows(CKXDoc& doc, int first, int last, bool on);

}  // namespace kexa
