#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/cancelling_ui.h"

namespace kexa {

// A Ui that shows nothing: every dialog is cancelled, except that the file dialogs
// choose `chosenFile` when there is one.
class QuietUi final : public CancellingUi {
 public:
  std::optional<std::string> chosenFile;

  MessageAnswer ShowMessageBox(const MessageBoxRequest&) override { return MessageAnswer::Ok; }
  void Beep() override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  std::vector<std::string> ShowOpenDialog(const FileDialogRequest&) override {
    if (!chosenFile) return {};
    return {*chosenFile};
  }
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest&) override {
    return chosenFile;
  }
  bool EditAccountProperties(AccountProperties&) override { return false; }
  void ShowResults(const ResultsRequest&) override {}
  bool ChooseEmbosser(EmbosserChoice& choice) override {
    if (!chosenFile) return false;
    choice.toFile = true;
    choice.fileName = *chosenFile;
    return true;
  }
};

}  // namespace kexa
