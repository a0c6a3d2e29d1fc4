#include "app/account_file_dialogs.h"

#include "contracts/settings.h"
#include "contracts/ui.h"
#include "contracts/user_folders.h"

namespace kexa {

namespace {

FileDialogRequest AccountRequest(std::string title, std::string folder) {
  FileDialogRequest request;
  request.title = std::move(title);
  request.filters = {{std::string(kProgramName) + " Files (*.kxf)", "*.kxf"},
                     {"All Files (*.*)", "*.*"}};
  request.defaultExtension = "kxf";
  request.folder = std::move(folder);
  return request;
}

}  // namespace

std::string AccountFileDialogs::StartFolder() {
  return settings_.openToUserDir == 1 ? folders_.UserDocumentsFolder() : std::string();
}

std::vector<std::string> AccountFileDialogs::PromptOpen() {
  FileDialogRequest request = AccountRequest("Open", StartFolder());
  request.multiple = true;
  return ui_.ShowOpenDialog(request);
}

void AccountFileDialogs::Opened() { settings_.openToUserDir = 0; }

std::optional<std::string> AccountFileDialogs::PromptSaveAs(const std::string& proposed) {
  const std::string folder = StartFolder();
  FileDialogRequest request = AccountRequest("Save As", folder);
  request.fileName = proposed;
  std::optional<std::string> chosen = ui_.ShowSaveDialog(request);
  if (chosen && !folder.empty()) settings_.openToUserDir = 0;
  return chosen;
}

}  // namespace kexa
