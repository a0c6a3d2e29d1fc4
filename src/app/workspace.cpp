#include "app/workspace.h"

#include "app/profile_store.h"

namespace kexa {

namespace {

constexpr std::string_view kSection = "Workspace";
constexpr std::string_view kFilesKey = "Files";

}  // namespace

std::string WorkspaceText(const std::vector<WorkspaceEntry>& entries) {
  std::string text;
  for (const WorkspaceEntry& entry : entries) {
    if (entry.path.empty()) continue;
    text += entry.path + "|" + std::to_string(entry.transaction < 0 ? 0 : entry.transaction) + "|";
  }
  return text;
}

std::vector<std::string> WorkspacePaths(std::string_view text) {
  std::vector<std::string> paths;
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t pathEnd = text.find('|', position);
    if (pathEnd == std::string_view::npos || pathEnd == position) break;
    paths.emplace_back(text.substr(position, pathEnd - position));
    position = pathEnd + 1;
    const std::size_t numberEnd = text.find('|', position);
    if (numberEnd == std::string_view::npos || numberEnd == position) break;
    position = numberEnd + 1;
  }
  return paths;
}

void WriteWorkspace(ProfileStore& profile, const std::vector<WorkspaceEntry>& entries) {
  profile.WriteString(kSection, kFilesKey, WorkspaceText(entries));
}

std::vector<std::string> ReadWorkspace(ProfileStore& profile) {
  return WorkspacePaths(profile.ReadString(kSection, kFilesKey).value_or(""));
}

}  // namespace kexa
