#pragma once

#include <string>

namespace kexa {

class CKXDoc;

// An account window's title: the document's title, a space and its cleared balance
// with two decimals, and "*" while it is modified.
std::string ChildFrameTitle(const CKXDoc& doc);

}  // namespace kexa
