#include "platform/posix/posix_file_copier.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "values/case_fold.h"

namespace kexa {

namespace fs = std::filesystem;

std::vector<std::string> PosixFileCopier::FilesMatching(const std::string& folder,
                                                        std::string_view extension) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    // A link in a backup set could point anywhere on the disk: only plain files are copied.
    std::error_code kindError;
    if (!fs::is_regular_file(entry.symlink_status(kindError))) continue;
    const std::string name = entry.path().filename().string();
    const std::string found = entry.path().extension().string();
    if (found.size() > 1 && EqualIgnoringCase(std::string_view(found).substr(1), extension)) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

CopyResult PosixFileCopier::CopyFile(const std::string& source, const std::string& target,
                                     bool replace) {
  std::error_code error;
  if (!replace && fs::exists(fs::symlink_status(target, error))) {
    return {CopyOutcome::TargetExists, {}};
  }
  const auto options = replace ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  if (fs::copy_file(source, target, options, error)) return {};
  return {CopyOutcome::Failed, error.message()};
}

bool PosixFileCopier::RemoveFile(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  return !fs::exists(fs::symlink_status(path, error));
}

}  // namespace kexa
