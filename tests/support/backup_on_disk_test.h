#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/backup_restore.h"
#include "contracts/settings.h"
#include "contracts/user_folders.h"
#include "lists/reference_lists.h"
#include "platform/posix/posix_file_copier.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_folders.h"
#include "support/map_environment.h"
#include "support/scripted_shell.h"
#include "support/temp_folder.h"
#include "support/transcript.h"

namespace kexa {

// Backup and restore on the real disk, in a temporary folder of its own: the user's
// folders under home, which HOME names, and a stick beside it to back up onto. Every part
// asks through a TestUi, made from the transcript the shell writes to.
template <typename TestUi>
class BackupOnDiskTest : public ::testing::Test {
 protected:
  template <typename MakeUi>
  BackupOnDiskTest(const std::string& name, MakeUi makeUi) : temp(name), ui(makeUi(transcript)) {
    environment.variables["HOME"] = home.string();
    std::filesystem::create_directories(stick);
  }

  TempFolder temp;
  std::filesystem::path home = temp.Path() / "home";
  std::filesystem::path stick = temp.Path() / "stick";
  Transcript transcript;
  TestUi ui;
  MapEnvironment environment;
  PosixFileSystem files;
  PosixFolders folders;
  PosixFileCopier copier;
  UserFolders userFolders{folders, files, environment, KEXA_RESOURCES, ui};
  ReferenceLists lists{files, folders, userFolders, ui};
  ScriptedShell shell{transcript};
  Settings settings;
  BackupRestore backup{{ui, copier, folders, userFolders, lists, shell, settings}};
};

}  // namespace kexa
