#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kexa {

class Ui;
class UserFolders;
struct Settings;

// The file dialogs for account files. While OpenToUserDir is 1 they start in the user
// documents folder.
class AccountFileDialogs {
 public:
  AccountFileDialogs(Ui& ui, Settings& settings, UserFolders& folders)
      : ui_(ui), settings_(settings), folders_(folders) {}

  // Open: the chosen files; the caller calls Opened once one of them has opened.
  std::vector<std::string> PromptOpen();
  void Opened();
  // Save As: the name chosen, starting from `proposed`.
  std::optional<std::string> PromptSaveAs(const std::string& proposed);

 private:
  std::string StartFolder();

  Ui& ui_;
  Settings& settings_;
  UserFolders& folders_;
};

}  // namespace kexa
