#pragma once

#include <vector>

namespace kexa {

class CKXDoc;

// The account documents open in the program, kept by the front end.
class DocumentList {
 public:
  virtual ~DocumentList() = default;
  virtual std::vector<CKXDoc*> OpenAccounts() const = 0;
};

}  // namespace kexa
