#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/backup_dialogs.h"
#include "contracts/program_name.h"
#include "contracts/register_dialogs.h"
#include "contracts/register_font.h"
#include "model/account_properties.h"

namespace kexa {

struct BankImportReview;
class ColumnLayoutEditor;
struct SettingsPages;

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Question, Error };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageBoxRequest {
  std::string text;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::Warning;
  std::string caption{kProgramName};
  // A question whose Yes would write over something: Enter answers No.
  bool noByDefault = false;
};

// One entry of a file dialog's type list: "QIF Files (*.qif)" with "*.qif".
struct FileFilter {
  std::string name;
  std::string pattern;
};

struct FileDialogRequest {
  std::string title;
  std::vector<FileFilter> filters;
  std::string defaultExtension;  // without the dot; added to a name typed without one
  std::string folder;            // where the dialog starts; empty leaves it to the system
  std::string fileName;          // the name proposed
  bool multiple = false;         // an open dialog lets several files be chosen
};

// The Results dialog: a report shown as read-only text with a Close button. The text
// opens with its caret on the starting line (see ResultsCaret); lines end in CR LF.
struct ResultsRequest {
  std::string title;
  std::string text;
  std::optional<int> startingLine;
};

// Where embossed text goes: one of the printers offered, or a braille file.
struct EmbosserChoice {
  std::vector<std::string> printers;  // the embossers to choose from, the default first
  std::string printer;                // the one chosen
  bool toFile = false;                // a file instead of a printer
  std::string fileName;               // the ".brf" file then
};

// The About box's two lines filled in when it opens.
struct AboutTexts {
  std::string versionLine;  // "Kexa version 1.2.0.0", or empty
  std::string engineInformation;
};

// Everything the program asks of the person at the keyboard. Each dialog of the program
// comes here as one more method that takes the dialog's own state and says how it closed.
class Ui {
 public:
  virtual ~Ui() = default;

  virtual MessageAnswer ShowMessageBox(const MessageBoxRequest& request) = 0;
  // The system's default beep.
  virtual void Beep() = 0;
  // Calls nest; use WaitCursor.
  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;
  // The existing files chosen; none when the dialog was cancelled.
  virtual std::vector<std::string> ShowOpenDialog(const FileDialogRequest& request) = 0;
  // The name chosen, an existing file only when the person agreed to replace it; none
  // when the dialog was cancelled.
  virtual std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request) = 0;
  // The account properties dialog on these values; false when it was cancelled, else
  // the values hold what was accepted.
  virtual bool EditAccountProperties(AccountProperties& properties) = 0;
  // Returns when the person closes it.
  virtual void ShowResults(const ResultsRequest& request) = 0;
  // The embosser dialog on this choice; false when it was cancelled, else the choice
  // holds a printer or a file name.
  virtual bool ChooseEmbosser(EmbosserChoice& choice) = 0;

  // The dialogs of the settings, backup and the About box. A Ui without windows (the
  // command line, benchmarks) keeps these defaults: each is cancelled, nothing is shown.

  // The settings sheet on copies of the values; false when it was cancelled, else the
  // pages hold what was accepted.
  virtual bool EditSettings(SettingsPages& pages);
  // The Column Layout dialog, working on the editor; false when it was cancelled.
  virtual bool EditColumnLayout(ColumnLayoutEditor& editor);
  // The font dialog over the main window, starting at `font`; none when it was cancelled.
  virtual std::optional<RegisterFont> ChooseFont(const RegisterFont& font);
  // The program's colours: the desktop's, or high contrast.
  virtual void ShowHighContrast(bool on);
  // The existing folder chosen; none when the dialog was cancelled.
  virtual std::optional<std::string> SelectFolder(const SelectFolderRequest& request);
  // The file at `path` exists: replace it?
  virtual ReplaceFileAnswer AskReplaceFile(const std::string& path);
  virtual void ShowAbout(const AboutTexts& texts);
  // The import preview of a bank's CSV file; false when it was cancelled, else the
  // review's layout is the one to take. Without windows the layout found is taken.
  virtual bool ReviewBankImport(BankImportReview& review);
  // The dialogs of the register's commands; none when cancelled.
  virtual std::optional<TransactionEntry> ShowTransactionDialog(
      const TransactionDialogRequest& request) = 0;
  virtual std::optional<SplitDialogResult> ShowSplitDialog(const SplitDialogRequest& request) = 0;
  virtual std::optional<RecurrenceDialogValues> ShowRecurrenceDialog(
      const RecurrenceDialogValues& values) = 0;
  virtual FindDialogResult ShowFindDialog(const std::string& text) = 0;
  // The date text accepted, which parses.
  virtual std::optional<std::string> ShowFindDateDialog(const FindDateRequest& request) = 0;
  virtual std::optional<DateRangeTexts> ShowDateRangeDialog() = 0;
  // Asked only when there is another account; none also when no line was selected.
  virtual std::optional<std::size_t> ShowSelectAccountDialog(
      const SelectAccountRequest& request) = 0;

  // A failure report: the text with an OK button.
  void ShowMessage(std::string_view text);
  // A question with the question icon and these buttons.
  MessageAnswer Ask(std::string_view text, MessageButtons buttons);
};

}  // namespace kexa
