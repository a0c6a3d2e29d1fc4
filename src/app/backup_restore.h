#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kexa {

class AppShell;
class FileCopier;
class Folders;
class ReferenceLists;
class Ui;
class UserFolders;
struct Settings;

// What one backup or restore carries from copy step to copy step.
struct CopyStatus {
  bool failed = false;
  bool cancelled = false;
  bool yesToAll = false;
  std::string message;
};

struct BackupParts {
  Ui& ui;
  FileCopier& copier;
  Folders& folders;
  UserFolders& userFolders;
  ReferenceLists& lists;
  AppShell& shell;  // saves and reloads the open accounts
  Settings& settings;
};

// Backup Files and Restore Files: all of the user's account files, reference lists and
// check templates to and from the "kx_backup" folder inside a folder the user picks.
class BackupRestore {
 public:
  explicit BackupRestore(BackupParts parts) : parts_(parts) {}

  void Backup();
  void Restore();

  // Copies every file of `folder` with the extension to `destination`. With `ask` an
  // existing file is replaced only after the Replace File dialog agrees.
  void CopyMatching(const std::string& folder, std::string_view extension,
                    const std::string& destination, bool ask, CopyStatus& status);

 private:
  struct UserFolderPair {
    std::string documents;
    std::string data;
  };
  std::optional<UserFolderPair> BothUserFolders(CopyStatus& status);
  void CopyToSet(const std::string& set, CopyStatus& status);
  void CopyFromSet(const std::string& set, CopyStatus& status);
  // The folder chosen for a restore, asked again until it holds a backup set.
  bool ChooseRestoreFolder(std::string& folder);
  bool CopyOne(const std::string& source, const std::string& target, bool& ask, CopyStatus& status);
  bool IsFolder(const std::string& path);

  BackupParts parts_;
};

}  // namespace kexa
