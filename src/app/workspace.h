#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kexa {

class ProfileStore;

// One open account as the workspace keeps it: its file and the register transaction of
// its cursor.
struct WorkspaceEntry {
  std::string path;
  int transaction = 0;
};

// "Workspace"/"Files": "path|number|" for each entry, bottom-most window first.
std::string WorkspaceText(const std::vector<WorkspaceEntry>& entries);
// The paths of the text, up to an empty path or a missing number field; a path without a
// number is still given.
std::vector<std::string> WorkspacePaths(std::string_view text);

void WriteWorkspace(ProfileStore& profile, const std::vector<WorkspaceEntry>& entries);
std::vector<std::string> ReadWorkspace(ProfileStore& profile);

}  // namespace kexa
