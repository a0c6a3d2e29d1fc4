#pragma once

#include <string_view>

namespace kexa {

class CKXDoc;
struct SharedValues;

// Looks through the shown transactions of the active grid's list, from the cell after
// the current one (before it, backward), for a column whose text holds text, letter case
// aside; moves the cursor there. The search does not wrap around.
bool FindText(CKXDoc& doc, std::string_view text, bool forward);

// Ctrl+F: the find dialog on the last text; "Unable to find '...'" when nothing is found.
void FindTextCommand(CKXDoc& doc, SharedValues& shared);
// F3 and Shift+F3: the last text again, or the find dialog when there is none; a beep
// when nothing is found.
void FindAgain(CKXDoc& doc, SharedValues& shared, bool forward);

}  // namespace kexa
