#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contracts/environment.h"
#include "contracts/folders.h"
#include "contracts/ui.h"
#include "model/file_system.h"

namespace kexa {

enum class SpecialFolderKind { ApplicationData, Documents };

// The folders of the user's files: the data folder for the reference lists and check
// templates, the documents folder for account files, and the program's own read-only
// data. Each answer is a path without a trailing "/", or the empty text.
class UserFolders {
 public:
  UserFolders(Folders& folders, FileSystem& files, const Environment& environment,
              std::string programFolder, Ui& ui);

  // ~/.local/share/Norvane/Kexa (after $XDG_DATA_HOME), made when missing and
  // remembered once found; the program folder when there is no data folder at all.
  std::string UserDataFolder();
  // ~/Documents/Kexa (after "user-dirs.dirs"), made when missing.
  std::string UserDocumentsFolder();
  const std::string& ProgramFolder() const { return programFolder_; }
  // The XDG folder, made with its parents when missing; the empty text when unknown or
  // when it cannot be made.
  std::string SpecialFolder(SpecialFolderKind kind);

 private:
  std::string SpecialFolderPath(SpecialFolderKind kind);
  bool IsOrBecomesFolder(const std::string& path);
  bool MakeFolderPath(const std::string& path);

  Folders& folders_;
  FileSystem& files_;
  const Environment& environment_;
  std::string programFolder_;
  Ui& ui_;
  std::optional<std::string> dataFolder_;
};

// The path cut at its last "/" or "\": the folder that holds the file.
std::string FolderOfPath(std::string_view path);

}  // namespace kexa
