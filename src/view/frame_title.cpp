#include "view/frame_title.h"

#include <cstdio>

#include "document/ckx_doc.h"

namespace kexa {

std::string ChildFrameTitle(const CKXDoc& doc) {
  char balance[64];
  std::snprintf(balance, sizeof balance, " %.2f", doc.ClearedAndTotal().cleared);
  std::string title = doc.Title() + balance;
  if (doc.IsModified()) title += '*';
  return title;
}

}  // namespace kexa
