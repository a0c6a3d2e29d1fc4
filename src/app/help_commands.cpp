#include "app/help_commands.h"

#include <memory>

#include "app/app_shell.h"
#include "app/update_tool.h"
#include "contracts/file_copier.h"
#include "contracts/program_name.h"
#include "contracts/ui.h"
#include "speech/app_services.h"

namespace kexa {

namespace {

constexpr const char* kProductCode = "kx";

// True when the update may go on; otherwise the tool has told the user, or stays silent
// for the codes that need no word.
bool GoesOn(UpdateTool& tool, int status, bool nothingNewIsSilent) {
  if (status == UpdateTool::kGoOn) return true;
  const bool silent = status == UpdateTool::kStopSilently ||
                      (nothingNewIsSilent && status == UpdateTool::kNothingNew);
  if (!silent) tool.ReportStatus(status);
  return false;
}

}  // namespace

void HelpCommands::About() {
  parts_.ui.ShowAbout(
      {AboutVersionLine(parts_.version), parts_.services.SpeechEngineInformation()});
}

void HelpCommands::CheckForUpdates() {
  if (!parts_.shell.HasMainWindow()) return;
  const std::unique_ptr<UpdateTool> tool = parts_.shell.CreateUpdateTool();
  if (!tool) return parts_.ui.ShowMessage("Unable to start the update tool.");
  const ProgramVersionNumbers version = parts_.version.value_or(ProgramVersionNumbers{});
  tool->Identify(kProductCode, std::string(kProgramName), VersionHigh(version),
                 VersionLow(version));
  tool->SetFolder(parts_.programFolder);
  if (!GoesOn(*tool, tool->CheckUpdate(), true)) return;
  if (!GoesOn(*tool, tool->FetchUpdate(), false)) return;
  if (!parts_.shell.SaveAllModified()) {
    if (const std::optional<std::string> fetched = tool->FetchedFile()) {
      parts_.files.RemoveFile(*fetched);
    }
    return;
  }
  if (GoesOn(*tool, tool->ApplyUpdate(), false)) parts_.shell.CloseApplication();
}

void HelpCommands::FinishUpdate() {
  if (const std::unique_ptr<UpdateTool> tool = parts_.shell.CreateUpdateTool()) {
    tool->FinishUpdate(kProductCode);
  }
  MessageBoxRequest request;
  request.text = UpdatedMessage(parts_.version);
  request.icon = MessageIcon::Information;
  parts_.ui.ShowMessageBox(request);
}

}  // namespace kexa
