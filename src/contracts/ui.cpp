#include "contracts/ui.h"

namespace kexa {

void Ui::ShowMessage(std::string_view text) {
  MessageBoxRequest request;
  request.text = text;
  ShowMessageBox(request);
}

MessageAnswer Ui::Ask(std::string_view text, MessageButtons buttons) {
  MessageBoxRequest request;
  request.text = text;
  request.buttons = buttons;
  request.icon = MessageIcon::Question;
  return ShowMessageBox(request);
}

bool Ui::EditSettings(SettingsPages&) { return false; }

bool Ui::EditColumnLayout(ColumnLayoutEditor&) { return false; }

std::optional<RegisterFont> Ui::ChooseFont(const RegisterFont&) { return std::nullopt; }

void Ui::ShowHighContrast(bool) {}

std::optional<std::string> Ui::SelectFolder(const SelectFolderRequest&) { return std::nullopt; }

ReplaceFileAnswer Ui::AskReplaceFile(const std::string&) { return ReplaceFileAnswer::Cancel; }

void Ui::ShowAbout(const AboutTexts&) {}
bool Ui::ReviewBankImport(BankImportReview&) { return true; }

}  // namespace kexa
