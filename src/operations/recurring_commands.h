#pragma once

namespace kexa {

class CKXDoc;
class MainFramePost;
struct Settings;

// Ctrl+R: the recurrence dialog on the current register transaction; what it accepts
// becomes the transaction's recurrence, and whatever is due is posted at once.
void RecurringCommand(CKXDoc& doc, Settings& settings, MainFramePost& frame);

// Posts the next occurrence of the current register transaction now, whenever it falls
// due; beeps when its series has no next date.
void PostNextRecurrence(CKXDoc& doc);

// Posts every occurrence due through the date the find-date dialog accepts.
void ProjectRecurring(CKXDoc& doc, MainFramePost& frame);

}  // namespace kexa
