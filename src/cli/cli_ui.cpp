#include "cli/cli_ui.h"

#include "interchange/bank_import_review.h"

namespace kexa {

MessageAnswer CliUi::ShowMessageBox(const MessageBoxRequest& request) {
  if (request.icon == MessageIcon::Information) {
    out_ << request.text << '\n';
    return MessageAnswer::Ok;
  }
  ++complaints_;
  err_ << request.text << '\n';
  return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

std::vector<std::string> CliUi::ShowOpenDialog(const FileDialogRequest&) {
  if (!chosenFile_) return {};
  return {*chosenFile_};
}

std::optional<std::string> CliUi::ShowSaveDialog(const FileDialogRequest&) { return chosenFile_; }

void CliUi::ShowResults(const ResultsRequest& request) {
  std::string_view text = request.text;
  for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos;) {
    out_ << text.substr(0, end) << '\n';
    text.remove_prefix(end + 2);
  }
  out_ << text;
}

bool CliUi::ChooseEmbosser(EmbosserChoice& choice) {
  if (!chosenFile_) return false;
  choice.toFile = true;
  choice.fileName = *chosenFile_;
  return true;
}

bool CliUi::EditAccountProperties(AccountProperties& properties) {
  if (!properties_) return false;
  properties = *properties_;
  return true;
}

bool CliUi::ReviewBankImport(BankImportReview& review) {
  BankCsvLayout& layout = review.layout;
  for (const auto& [column, role] : bankChanges_.columns) {
    if (column >= layout.roles.size()) {
      ShowMessage("The file has no column " + std::to_string(column + 1) + ".");
      return false;
    }
    layout.roles[column] = role;
  }
  if (bankChanges_.dateOrder) layout.dateOrder = *bankChanges_.dateOrder;
  layout.charges = layout.charges || bankChanges_.charges;
  for (const std::string& line : review.preview(layout)) out_ << line << '\n';
  return true;
}

}  // namespace kexa
