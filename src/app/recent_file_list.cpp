#include "app/recent_file_list.h"

#include <algorithm>

#include "app/profile_store.h"

namespace kexa {

namespace {

constexpr std::string_view kSection = "Recent File List";

std::string KeyOf(std::size_t index) { return "File" + std::to_string(index + 1); }

}  // namespace

void RecentFileList::Add(const std::string& path) {
  if (path.empty()) return;
  std::erase(files_, path);
  files_.insert(files_.begin(), path);
  if (files_.size() > static_cast<std::size_t>(kRecentFileCount)) files_.pop_back();
}

void RecentFileList::Remove(std::size_t index) {
  if (index < files_.size()) files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Empty or repeated entries, as a hand-edited profile may hold, are left out.
void RecentFileList::Read(const ProfileStore& profile) {
  files_.clear();
  for (std::size_t index = 0; index < static_cast<std::size_t>(kRecentFileCount); ++index) {
    const std::optional<std::string> path = profile.ReadString(kSection, KeyOf(index));
    if (path && !path->empty() && std::ranges::find(files_, *path) == files_.end()) {
      files_.push_back(*path);
    }
  }
}

void RecentFileList::Write(ProfileStore& profile) const {
  profile.DeleteSection(kSection);
  for (std::size_t index = 0; index < files_.size(); ++index) {
    profile.WriteString(kSection, KeyOf(index), files_[index]);
  }
}

CommandId RecentFileCommand(std::size_t index) {
  return static_cast<CommandId>(static_cast<int>(CommandId::FileRecentFirst) +
                                static_cast<int>(index));
}

std::optional<std::size_t> RecentFileIndex(CommandId command) {
  const int index = static_cast<int>(command) - static_cast<int>(CommandId::FileRecentFirst);
  if (index < 0 || index >= kRecentFileCount) return std::nullopt;
  return static_cast<std::size_t>(index);
}

// A "&" of the path stands for itself, not for a mnemonic.
std::string RecentFileMenuText(std::size_t index, const std::string& path) {
  std::string text = "&" + std::to_string(index + 1) + " ";
  for (char c : path) {
    if (c == '&') text += '&';
    text += c;
  }
  return text;
}

}  // namespace kexa
