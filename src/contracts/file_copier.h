#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kexa {

enum class CopyOutcome { Copied, TargetExists, Failed };

struct CopyResult {
  CopyOutcome outcome = CopyOutcome::Copied;
  std::string error;  // the system's text for a failure
};

// Lists, copies and removes whole files, for backup, restore, updates and the user's check
// templates.
class FileCopier {
 public:
  virtual ~FileCopier() = default;
  // The names of the plain files (not links) in `folder` whose extension is `extension` (without
  // the dot, in any letter case), sorted; none when the folder cannot be read.
  virtual std::vector<std::string> FilesMatching(const std::string& folder,
                                                 std::string_view extension) = 0;
  // Copies `source` to `target`; an existing target is replaced only when `replace`.
  virtual CopyResult CopyFile(const std::string& source, const std::string& target,
                              bool replace) = 0;
  // False when the file is still there.
  virtual bool RemoveFile(const std::string& path) = 0;
};

}  // namespace kexa
