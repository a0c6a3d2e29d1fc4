#include "platform/posix/program_folder.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "contracts/user_folders.h"

namespace kexa {

std::string ExecutablePath() {
  std::vector<char> buffer(4096);
  ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return {};
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string ProgramDataFolder(const std::string& executablePath, Folders& folders) {
  std::string programFolder = FolderOfPath(executablePath);
  std::string installed =
      std::filesystem::path(programFolder + "/" + KEXA_DATA_FROM_PROGRAM).lexically_normal();
  if (!programFolder.empty() && folders.KindOf(installed) == PathKind::Folder) return installed;
  if (folders.KindOf(KEXA_SOURCE_DATA_FOLDER) == PathKind::Folder) return KEXA_SOURCE_DATA_FOLDER;
  return programFolder;
}

}  // namespace kexa
