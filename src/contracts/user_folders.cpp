#include "contracts/user_folders.h"

#include "contracts/program_name.h"
#include "contracts/xdg_folders.h"

namespace kexa {

UserFolders::UserFolders(Folders& folders, FileSystem& files, const Environment& environment,
                         std::string programFolder, Ui& ui)
    : folders_(folders),
      files_(files),
      environment_(environment),
      programFolder_(std::move(programFolder)),
      ui_(ui) {}

std::string UserFolders::UserDataFolder() {
  if (dataFolder_) return *dataFolder_;
  std::string path = SpecialFolder(SpecialFolderKind::ApplicationData);
  if (path.empty()) {
    dataFolder_ = programFolder_;
    return *dataFolder_;
  }
  path += "/" + std::string(kCompanyName);
  if (!IsOrBecomesFolder(path)) {
    ui_.ShowMessage("Unable to create folder '" + path + "'.");
    return {};
  }
  path += "/" + std::string(kProgramName);
  if (!IsOrBecomesFolder(path)) {
    ui_.ShowMessage("Unable to create the '" + std::string(kProgramName) + "' folder.");
    return {};
  }
  dataFolder_ = path;
  return path;
}

std::string UserFolders::UserDocumentsFolder() {
  std::string path = SpecialFolder(SpecialFolderKind::Documents);
  if (path.empty()) return path;
  path += "/" + std::string(kProgramName);
  if (!IsOrBecomesFolder(path)) {
    ui_.ShowMessage("Error creating " + std::string(kProgramName) + " user folder.");
    return {};
  }
  return path;
}

std::string UserFolders::SpecialFolder(SpecialFolderKind kind) {
  std::string path = SpecialFolderPath(kind);
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  if (path.empty() || !MakeFolderPath(path)) return {};
  return path;
}

std::string UserFolders::SpecialFolderPath(SpecialFolderKind kind) {
  if (kind == SpecialFolderKind::ApplicationData) return XdgDataHome(environment_);
  std::string userDirs = UserDirsFile(environment_);
  std::string text = userDirs.empty() ? std::string() : files_.ReadFile(userDirs).value_or("");
  return XdgDocumentsFolder(text, HomeFolder(environment_));
}

bool UserFolders::IsOrBecomesFolder(const std::string& path) {
  return folders_.KindOf(path) == PathKind::Folder || folders_.CreateFolder(path);
}

bool UserFolders::MakeFolderPath(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    if (!IsOrBecomesFolder(path.substr(0, slash))) return false;
  }
  return IsOrBecomesFolder(path);
}

std::string FolderOfPath(std::string_view path) {
  std::size_t cut = path.find_last_of("/\\");
  return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}

}  // namespace kexa
