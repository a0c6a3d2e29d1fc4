#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/backup_restore.h"
#include "app/command_line.h"
#include "app/command_target.h"
#include "app/help_commands.h"
#include "contracts/settings.h"
#include "contracts/shared_values.h"

namespace kexa {

class AppServices;
class AppShell;
class BrailleTranslator;
class Calendar;
class CheckTemplates;
class Environment;
class FileCopier;
class Folders;
class ProfileStore;
class ReferenceLists;
class Ui;
class UserFolders;

// What the application object works with; everything outlives it.
struct CKXAppParts {
  ProfileStore& profile;
  const Environment& environment;
  const Calendar& calendar;
  AppServices& services;
  ReferenceLists& lists;
  Ui& ui;
  AppShell& shell;
  CheckTemplates& templates;
  UserFolders& userFolders;
  Folders& folders;
  FileCopier& files;
  std::optional<ProgramVersionNumbers> version = ProgramVersion();
};

// The application object: start-up in its fixed order, shutdown, the settings and the
// shared values, and the commands the application handles.
class CKXApp final : public CommandTarget {
 public:
  explicit CKXApp(CKXAppParts parts);
  ~CKXApp() override;

  // False when the program must end; ExitInstance runs then all the same.
  bool InitInstance(const CommandLine& commandLine);
  // Writes the reference lists and the settings, once the settings were loaded.
  void ExitInstance();

  Settings& CurrentSettings() { return settings_; }
  SharedValues& Shared() { return shared_; }
  bool Initialised() const { return initialised_; }
  // The text in braille through the braille module; the empty text when the module is
  // missing or the translation fails.
  std::string BrailleTranslate(std::string_view text) const;
  // Start-up printed the files of the command line; the program ends without a window.
  bool PrintedAndDone() const { return printedAndDone_; }

  // A screen reader started or quit while the program runs: with self-voicing off while
  // one runs, the program's own voice stops or takes over at once, without a word.
  void FollowScreenReader();

  bool HandlesCommand(CommandId command) const override;
  bool IsCommandChecked(CommandId command) override;
  void RunCommand(CommandId command) override;

 private:
  void SetSelfVoicingMode(SelfVoicingMode mode);
  void EditSettings();
  // The files of the command line, else the workspace, else a new account; false when
  // none of the named files opens.
  bool OpenStartDocuments(const CommandLine& commandLine);
  bool PrintStartDocuments(const CommandLine& commandLine);
  // True when at least one file of the workspace opened.
  bool ReopenWorkspace();

  CKXAppParts parts_;
  Settings settings_;
  SharedValues shared_;
  BackupRestore backup_;
  HelpCommands help_;
  bool initialised_ = false;
  std::unique_ptr<BrailleTranslator> dotwise_;
  bool printedAndDone_ = false;
};

}  // namespace kexa
