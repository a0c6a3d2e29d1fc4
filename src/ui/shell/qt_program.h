#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ckx_app.h"
#include "app/process_environment.h"
#include "contracts/user_folders.h"
#include "lists/reference_lists.h"
#include "platform/posix/posix_file_copier.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_folders.h"
#include "platform/qt/qt_profile_store.h"
#include "printing/check_templates.h"
#include "speech/app_services.h"
#include "speech/file_trace.h"
#include "ui/dialogs/qt_ui.h"
#include "ui/shell/alt_key_guard.h"
#include "ui/shell/braille_link.h"
#include "ui/shell/qt_app_shell.h"
#include "ui/shell/radio_group_focus.h"
#include "ui/shell/single_instance.h"
#include "ui/shell/speech_outputs.h"
#include "values/calendar.h"
#include "values/clock.h"

namespace kexa {

class AccountReadAhead;

// The whole program on Qt, its parts made in the order they depend on each other. A
// QApplication must exist.
class QtProgram {
 public:
  // The account read while the program started goes to the open of its path; none reads
  // every file when it is opened.
  explicit QtProgram(const std::string& programFolder, AccountReadAhead* readAhead = nullptr);

  // Start-up, the message loop and shutdown; the process's exit status, a failure when
  // start-up ended after the settings were loaded.
  int Run(const std::vector<std::string>& arguments);

 private:
  ProcessEnvironment environment_;
  SystemClock clock_;
  Calendar calendar_;
  PosixFileSystem files_;
  PosixFolders folders_;
  PosixFileCopier copier_;
  std::string bellPath_;
  FolderSoundPlayer bell_;
  QtUi ui_;
  AltKeyGuard altKeys_{ui_};
  RadioGroupFocus radioGroups_;
  std::unique_ptr<FileTrace> trace_;
  FolderSoundPlayer sounds_;
  AtSpiReaderProbe screenReader_;
  AppServices services_;
  UserFolders userFolders_;
  ReferenceLists lists_;
  CheckTemplates templates_;
  QtProfileStore profile_;
  SingleInstance instance_;
  QtAppShell shell_;
  CKXApp app_;
  std::unique_ptr<BrailleLink> braille_;
};

}  // namespace kexa
