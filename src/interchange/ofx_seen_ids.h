#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "contracts/list_kind.h"

namespace kexa {

class FileSystem;

// Its name in the user's data folder.
inline constexpr std::string_view kOfxSeenIdsFile = "ofx-ids.txt";

// The bank's ids (FITID) of the OFX transactions imported so far, kept beside the user's
// lists in "ofx-ids.txt" (the account file's format has no place for them): one line per
// id, "ACCOUNT<TAB>LIST<TAB>STATEMENT<TAB>FITID", naming the account file, the list (0
// or 1), the statement's account and the id.
class OfxSeenIds {
 public:
  // The ids seen for one list of one account file and one statement's account.
  OfxSeenIds(std::string accountFile, ListKind list, std::string statementAccount);

  // Reads the file; a missing or unreadable one gives no ids.
  void Load(FileSystem& files, const std::string& path);
  bool Seen(const std::string& fitId) const;
  // Adds the ids to the file, which keeps the ids of every other account and list; false
  // when it could not be written.
  bool Add(FileSystem& files, const std::string& path, const std::vector<std::string>& fitIds);

 private:
  std::string prefix_;
  std::string text_;  // the whole file as read
  std::unordered_set<std::string> seen_;
};

}  // namespace kexa
