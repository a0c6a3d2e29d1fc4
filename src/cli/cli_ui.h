#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/cancelling_ui.h"
#include "interchange/bank_csv_layout.h"
#include "model/account_properties.h"

namespace kexa {

// What the command line changes of a bank CSV file's layout before it is taken.
struct BankLayoutChanges {
  std::vector<std::pair<std::size_t, BankColumnRole>> columns;  // column from 0, role
  std::optional<DateOrder> dateOrder;
  bool charges = false;
};

// The Ui of kexa-cli: messages go to standard error (information to standard output), the
// Results dialog's text to standard output with LF line ends. The file dialogs choose the
// file named on the command line and the properties dialog accepts the values the command
// was given.
// Nobody answers a question or a register dialog: it counts as cancelled.
class CliUi final : public CancellingUi {
 public:
  CliUi(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  void ChooseFile(std::string path) { chosenFile_ = std::move(path); }
  void AcceptProperties(AccountProperties properties) { properties_ = std::move(properties); }
  void ChangeBankLayout(BankLayoutChanges changes) { bankChanges_ = std::move(changes); }
  // How often the person would have been told that something could not be done: each
  // message but information, question and beep.
  int Complaints() const { return complaints_; }

  MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override;
  void Beep() override { ++complaints_; }
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
  std::vector<std::string> ShowOpenDialog(const FileDialogRequest& request) override;
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request) override;
  void ShowResults(const ResultsRequest& request) override;
  bool EditAccountProperties(AccountProperties& properties) override;
  // The file named on the command line.
  bool ChooseEmbosser(EmbosserChoice& choice) override;
  // The layout with the command line's changes; its preview goes to standard output.
  // Cancelled, after saying so, when a changed column is not in the file.
  bool ReviewBankImport(BankImportReview& review) override;

 private:
  std::ostream& out_;
  std::ostream& err_;
  std::optional<std::string> chosenFile_;
  std::optional<AccountProperties> properties_;
  BankLayoutChanges bankChanges_;
  int complaints_ = 0;
};

}  // namespace kexa
