#pragma once

namespace kexa {

class CKXDoc;

// View, "Cate&gory Summary..." and "Cr&edit/Debit Summary...": the summary of the
// register grid's selected rows when more than one is selected, else of every row it
// shows, in the Results dialog opened on the current transaction's line.
void CategorySummary(const CKXDoc& doc);
void CreditDebitSummary(const CKXDoc& doc);

}  // namespace kexa
