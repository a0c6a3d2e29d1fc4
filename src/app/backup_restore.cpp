#include "app/backup_restore.h"

#include <optional>

#include "app/app_shell.h"
#include "contracts/backup_dialogs.h"
#include "contracts/file_copier.h"
#include "contracts/folders.h"
#include "contracts/settings.h"
#include "contracts/ui.h"
#include "contracts/user_folders.h"
#include "contracts/wait_cursor.h"
#include "lists/reference_lists.h"
#include "values/white_space.h"

namespace kexa {

namespace {

constexpr const char* kSetName = "kx_backup";
constexpr const char* kTemplates = "templates";

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string WithoutSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string SetFolderIn(const std::string& chosen) { return WithSlash(chosen) + kSetName + "/"; }

}  // namespace

bool BackupRestore::IsFolder(const std::string& path) {
  return parts_.folders.KindOf(path) == PathKind::Folder;
}

void BackupRestore::CopyMatching(const std::string& folder, std::string_view extension,
                                 const std::string& destination, bool ask, CopyStatus& status) {
  status.failed = false;
  status.cancelled = false;
  if (status.yesToAll) ask = false;
  // Without the user's folders a pattern would start at the root of the disk.
  if (folder.empty() || destination.empty()) {
    status.failed = true;
    return;
  }
  for (const std::string& name : parts_.copier.FilesMatching(folder, extension)) {
    if (!CopyOne(WithSlash(folder) + name, WithSlash(destination) + name, ask, status)) return;
  }
}

// False when the step stops: cancelled or failed.
bool BackupRestore::CopyOne(const std::string& source, const std::string& target, bool& ask,
                            CopyStatus& status) {
  CopyResult result = parts_.copier.CopyFile(source, target, !ask);
  if (result.outcome == CopyOutcome::TargetExists) {
    switch (parts_.ui.AskReplaceFile(target)) {
      case ReplaceFileAnswer::Yes:
        break;
      case ReplaceFileAnswer::YesToAll:
        status.yesToAll = true;
        ask = false;
        break;
      case ReplaceFileAnswer::No:
        return true;
      case ReplaceFileAnswer::Cancel:
        status.cancelled = true;
        return false;
    }
    result = parts_.copier.CopyFile(source, target, true);
  }
  if (result.outcome == CopyOutcome::Copied) return true;
  status.failed = true;
  status.message = "An error occurred while copying " + source + ".\n" + result.error;
  return false;
}

void BackupRestore::Backup() {
  if (!parts_.shell.SaveAllModified()) return;
  const std::optional<std::string> answer = parts_.ui.SelectFolder(
      {"Backup Files", "Enter the folder where the files will be backed up:",
       "Select the folder where the files will be backed up.", parts_.settings.backupPath});
  if (!answer) return;
  const std::string chosen(TrimWhiteSpace(*answer));
  CopyStatus status;
  {
    WaitCursor wait(parts_.ui);
    if (parts_.lists.SaveReferenceLists()) {
      CopyToSet(SetFolderIn(chosen), status);
    } else {
      status.failed = true;
      status.message = "Error saving .ini files.";
    }
  }
  if (status.failed) {
    if (!status.message.empty()) parts_.ui.ShowMessage(status.message);
    parts_.ui.ShowMessage("Backup failed.");
    return;
  }
  parts_.settings.backupPath = chosen;
  parts_.ui.ShowMessage("Backup complete.");
}

// Both of the user's folders; when either is unavailable nothing may be copied, so that a
// backup or restore is never left half done.
std::optional<BackupRestore::UserFolderPair> BackupRestore::BothUserFolders(CopyStatus& status) {
  UserFolderPair pair{parts_.userFolders.UserDocumentsFolder(),
                      parts_.userFolders.UserDataFolder()};
  if (!pair.documents.empty() && !pair.data.empty()) return pair;
  status.failed = true;
  return std::nullopt;
}

void BackupRestore::CopyToSet(const std::string& set, CopyStatus& status) {
  const std::optional<UserFolderPair> user = BothUserFolders(status);
  if (!user) return;
  parts_.folders.CreateFolder(WithoutSlash(set));
  CopyMatching(user->documents, "kxf", set, false, status);
  if (!status.failed) CopyMatching(user->data, "ini", set, false, status);
  parts_.folders.CreateFolder(set + kTemplates);
  if (!status.failed) {
    CopyMatching(WithSlash(user->data) + kTemplates, "kxc", set + kTemplates, false, status);
  }
}

void BackupRestore::Restore() {
  if (!parts_.shell.SaveAllModified()) return;
  std::string chosen = parts_.settings.backupPath;
  if (!ChooseRestoreFolder(chosen)) return;
  CopyStatus status;
  {
    WaitCursor wait(parts_.ui);
    CopyFromSet(SetFolderIn(chosen), status);
    if (!status.failed && !parts_.lists.LoadReferenceLists()) {
      status.failed = true;
      status.message = "Error loading .ini files.";
    }
  }
  if (status.failed) {
    if (!status.message.empty()) parts_.ui.ShowMessage(status.message);
    parts_.ui.ShowMessage("Restore failed.");
    return;
  }
  parts_.settings.backupPath = chosen;
  parts_.ui.ShowMessage(status.cancelled ? "The restore was canceled." : "Restore complete.");
  parts_.shell.ReloadDocuments();
}

bool BackupRestore::ChooseRestoreFolder(std::string& folder) {
  for (;;) {
    const std::optional<std::string> chosen =
        parts_.ui.SelectFolder({"Restore Files", "Enter the folder to restore files from:",
                                "Select the folder to restore files from.", folder});
    if (!chosen) return false;
    folder = std::string(TrimWhiteSpace(*chosen));
    if (IsFolder(WithoutSlash(folder) + "/" + kSetName)) return true;
    parts_.ui.ShowMessage("The selected folder does not contain a valid backup set.");
  }
}

void BackupRestore::CopyFromSet(const std::string& set, CopyStatus& status) {
  const std::optional<UserFolderPair> user = BothUserFolders(status);
  if (!user) return;
  CopyMatching(set, "ini", user->data, false, status);
  if (status.failed || status.cancelled) return;
  const std::string templates = WithSlash(user->data) + kTemplates;
  if (!IsFolder(templates)) parts_.folders.CreateFolder(templates);
  CopyMatching(set + kTemplates, "kxc", templates, true, status);
  if (status.failed || status.cancelled) return;
  CopyMatching(set, "kxf", user->documents, true, status);
}

}  // namespace kexa
