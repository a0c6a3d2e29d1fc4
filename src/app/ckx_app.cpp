#include "app/ckx_app.h"

#include "app/app_services.h"
#include "app/app_shell.h"
#include "app/settings_store.h"
#include "app/ui.h"
#include "app/workspace.h"
#include "checks/calendar.h"
#include "lists/reference_lists.h"
#include "speech/self_voicing_mode.h"

namespace kexa {

CKXApp::CKXApp(CKXAppParts parts) : parts_(parts), settings_(DefaultSettings(parts.environment)) {}

bool CKXApp::InitInstance(const CommandLine& commandLine) {
  if (parts_.shell.AnotherInstanceRuns()) {
    parts_.shell.ActivateRunningInstance(commandLine.files);
    return false;
  }
  settings_ = LoadSettings(parts_.profile, DefaultSettings(parts_.environment));
  initialised_ = true;
  parts_.services.SetSoundsOn(settings_.sounds != 0);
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
  if (!OpenStartDocuments(commandLine)) return false;
  parts_.shell.ShowMainFrame();
  return true;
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

bool CKXApp::ReopenWorkspace() {
  bool opened = false;
  for (const std::string& path : ReadWorkspace(parts_.profile)) {
    opened = parts_.shell.OpenDocumentFile(path) || opened;
  }
  return opened;
}

void CKXApp::ExitInstance() {
  if (!initialised_) return;
  parts_.lists.SaveReferenceLists();
  SaveSettings(parts_.profile, settings_);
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
    case CommandId::FileNew:
    case CommandId::FileOpen:
      return true;
    default:
      return false;
  }
}

bool CKXApp::IsCommandChecked(CommandId command) {
  switch (command) {
    case CommandId::SelfVoicingOff:
      return settings_.selfVoicingMode == kVoiceOff;
    case CommandId::SelfVoicingOffIfReader:
      return settings_.selfVoicingMode == kVoiceOffWithScreenReader;
    case CommandId::SelfVoicingOn:
      return settings_.selfVoicingMode == kVoiceOn;
    case CommandId::HighlightEntireRow:
      return settings_.highlightRow != 0;
    default:
      return false;
  }
}

void CKXApp::RunCommand(CommandId command) {
  switch (command) {
    case CommandId::SelfVoicingOff:
      SetSelfVoicingMode(kVoiceOff);
      break;
    case CommandId::SelfVoicingOffIfReader:
      SetSelfVoicingMode(kVoiceOffWithScreenReader);
      break;
    case CommandId::SelfVoicingOn:
      SetSelfVoicingMode(kVoiceOn);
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
    default:
      break;
  }
}

void CKXApp::SetSelfVoicingMode(int mode) {
  settings_.selfVoicingMode = parts_.services.ApplySelfVoicing(mode, true);
}

}  // namespace kexa
