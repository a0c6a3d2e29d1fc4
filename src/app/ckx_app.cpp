#include "app/ckx_app.h"

#include "app/app_shell.h"
#include "app/program_version.h"
#include "app/settings_store.h"
#include "app/workspace.h"
#include "contracts/braille_translator.h"
#include "contracts/settings_pages.h"
#include "contracts/ui.h"
#include "contracts/user_folders.h"
#include "lists/reference_lists.h"
#include "printing/check_templates.h"
#include "speech/app_services.h"
#include "speech/self_voicing_mode.h"
#include "values/calendar.h"

namespace kexa {

CKXApp::CKXApp(CKXAppParts parts)
    : parts_(parts),
      settings_(DefaultSettings(parts.environment)),
      backup_({parts.ui, parts.files, parts.folders, parts.userFolders, parts.lists, parts.shell,
               settings_}),
      help_({parts.services, parts.ui, parts.shell, parts.files, parts.userFolders.ProgramFolder(),
             parts.version}) {}

CKXApp::~CKXApp() = default;

bool CKXApp::InitInstance(const CommandLine& commandLine) {
  if (parts_.shell.AnotherInstanceRuns()) {
    parts_.shell.ActivateRunningInstance(commandLine.files);
    return false;
  }
  settings_ = LoadSettings(parts_.profile, DefaultSettings(parts_.environment));
  parts_.templates.LoadCurrent(settings_.checkTemplateName);
  initialised_ = true;
  parts_.services.SetSoundsOn(settings_.sounds != 0);
  parts_.ui.ShowHighContrast(settings_.highContrast != 0);
  shared_.newTransactionDate = parts_.calendar.Today();
  if (!parts_.shell.CreateMainFrame(*this, settings_)) return false;
  if (auto failure = parts_.shell.LoadSpeechEngine()) {
    parts_.ui.ShowMessage(*failure);
    return false;
  }
  if (!parts_.shell.CreateRecorder()) {
    parts_.ui.ShowMessage("Unable to create an instance of the recorder object.");
  }
  settings_.selfVoicingMode = parts_.services.ApplySelfVoicing(settings_.selfVoicingMode, false);
  parts_.lists.LoadReferenceLists();
  if (commandLine.updated) help_.FinishUpdate();
  if (commandLine.print) return PrintStartDocuments(commandLine);
  if (!OpenStartDocuments(commandLine)) return false;
  parts_.shell.ShowMainFrame();
  dotwise_ = parts_.shell.CreateBrailleModule(settings_.brailleTables);
  if (!dotwise_) parts_.ui.ShowMessage("Unable to initialize Dotwise module.");
  return true;
}

std::string CKXApp::BrailleTranslate(std::string_view text) const {
  if (!dotwise_) return {};
  return dotwise_->Translate(text).value_or(std::string());
}

bool CKXApp::OpenStartDocuments(const CommandLine& commandLine) {
  if (!commandLine.files.empty()) {
    bool opened = false;
    for (const std::string& file : commandLine.files) {
      opened = parts_.shell.OpenDocumentFile(file) || opened;
    }
    return opened;
  }
  if (settings_.loadWorkspace == 1 && ReopenWorkspace()) return true;
  parts_.shell.NewDocument();
  return true;
}

// Printing from the command line ends the program once the files are printed.
bool CKXApp::PrintStartDocuments(const CommandLine& commandLine) {
  bool printed = false;
  for (const std::string& file : commandLine.files) {
    printed = parts_.shell.PrintDocumentFile(file) || printed;
  }
  printedAndDone_ = printed;
  return false;
}

bool CKXApp::ReopenWorkspace() {
  bool opened = false;
  for (const std::string& path : ReadWorkspace(parts_.profile)) {
    opened = parts_.shell.OpenDocumentFile(path) || opened;
  }
  return opened;
}

void CKXApp::ExitInstance() {
  if (initialised_) {
    parts_.lists.SaveReferenceLists();
    SaveSettings(parts_.profile, settings_);
  }
  dotwise_.reset();
}

bool CKXApp::HandlesCommand(CommandId command) const {
  switch (command) {
    case CommandId::SelfVoicingOff:
    case CommandId::SelfVoicingOffIfReader:
    case CommandId::SelfVoicingOn:
    case CommandId::StepSelfVoicing:
    case CommandId::AdjustVoice:
    case CommandId::HelpTopics:
    case CommandId::HighlightEntireRow:
    case CommandId::Settings:
    case CommandId::FileNew:
    case CommandId::FileOpen:
    case CommandId::BackupFiles:
    case CommandId::RestoreFiles:
    case CommandId::AppAbout:
    case CommandId::CheckForUpdates:
    case CommandId::FilePrintSetup:
      return true;
    default:
      return false;
  }
}

bool CKXApp::IsCommandChecked(CommandId command) {
  switch (command) {
    case CommandId::SelfVoicingOff:
      return settings_.selfVoicingMode == SelfVoicingMode::Off;
    case CommandId::SelfVoicingOffIfReader:
      return settings_.selfVoicingMode == SelfVoicingMode::OffWithScreenReader;
    case CommandId::SelfVoicingOn:
      return settings_.selfVoicingMode == SelfVoicingMode::On;
    case CommandId::HighlightEntireRow:
      return settings_.highlightRow != 0;
    default:
      return false;
  }
}

void CKXApp::RunCommand(CommandId command) {
  switch (command) {
    case CommandId::SelfVoicingOff:
      SetSelfVoicingMode(SelfVoicingMode::Off);
      break;
    case CommandId::SelfVoicingOffIfReader:
      SetSelfVoicingMode(SelfVoicingMode::OffWithScreenReader);
      break;
    case CommandId::SelfVoicingOn:
      SetSelfVoicingMode(SelfVoicingMode::On);
      break;
    case CommandId::StepSelfVoicing:
      SetSelfVoicingMode(NextSelfVoicingMode(settings_.selfVoicingMode));
      break;
    case CommandId::AdjustVoice:
      parts_.services.AdjustVoice();
      break;
    case CommandId::HelpTopics:
      if (!parts_.services.OpenHelp()) parts_.ui.Beep();
      break;
    case CommandId::HighlightEntireRow:
      settings_.highlightRow = settings_.highlightRow == 0 ? 1 : 0;
      break;
    case CommandId::FileNew:
      parts_.shell.NewDocument();
      break;
    case CommandId::FileOpen:
      parts_.shell.OpenDocuments();
      break;
    case CommandId::Settings:
      EditSettings();
      break;
    case CommandId::BackupFiles:
      backup_.Backup();
      break;
    case CommandId::RestoreFiles:
      backup_.Restore();
      break;
    case CommandId::AppAbout:
      help_.About();
      break;
    case CommandId::CheckForUpdates:
      help_.CheckForUpdates();
      break;
    case CommandId::FilePrintSetup:
      parts_.shell.PrintSetup();
      break;
    default:
      break;
  }
}

void CKXApp::EditSettings() {
  SettingsPages pages = PagesFromSettings(settings_);
  if (!parts_.ui.EditSettings(pages)) return;
  ApplyPages(pages, settings_);
  parts_.services.SetSoundsOn(settings_.sounds != 0);
  parts_.ui.ShowHighContrast(settings_.highContrast != 0);
}

void CKXApp::FollowScreenReader() {
  if (settings_.selfVoicingMode != SelfVoicingMode::OffWithScreenReader) return;
  settings_.selfVoicingMode =
      parts_.services.ApplySelfVoicing(SelfVoicingMode::OffWithScreenReader, false);
}

void CKXApp::SetSelfVoicingMode(SelfVoicingMode mode) {
  settings_.selfVoicingMode = parts_.services.ApplySelfVoicing(mode, true);
}

}  // namespace kexa
