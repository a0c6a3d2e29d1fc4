#include "view/frame_title.h"

#include "document/ckx_doc.h"
#include "values/amount_text.h"

namespace kexa {

std::string ChildFrameTitle(const CKXDoc& doc) {
  std::string title = doc.Title() + ' ' + AmountText(doc.ClearedAndTotal().cleared);
  if (doc.IsModified()) title += '*';
  return title;
}

}  // namespace kexa
