#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "contracts/command_id.h"

namespace kexa {

class ProfileStore;

// The account files used last, the most recent first, at most kRecentFileCount of them,
// kept in the section "Recent File List" as "File1", "File2" and so on.
class RecentFileList {
 public:
  const std::vector<std::string>& Files() const { return files_; }

  // The file comes first; a file already listed moves up and the oldest one may fall off.
  void Add(const std::string& path);
  void Remove(std::size_t index);

  void Read(const ProfileStore& profile);
  void Write(ProfileStore& profile) const;

 private:
  std::vector<std::string> files_;
};

// The command of the entry at `index`, and the entry of a command; none for a command
// that is no recent-file entry.
CommandId RecentFileCommand(std::size_t index);
std::optional<std::size_t> RecentFileIndex(CommandId command);

// The menu text of the entry at `index`: its number as the mnemonic, then the path.
std::string RecentFileMenuText(std::size_t index, const std::string& path);

}  // namespace kexa
