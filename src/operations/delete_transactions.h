#pragma once

namespace kexa {

class CKXDoc;

// Del: removes the selected transactions of the active grid after asking. While splits
// are expanded only a single row that is not a split line can be deleted.
void DeleteSelection(CKXDoc& doc);

}  // namespace kexa
