#pragma once

#include <QString>
#include <string>

#include "contracts/ui.h"

class QWidget;

namespace kexa {

class Calendar;
class ReferenceLists;

class FileTrace;
class SoundPlayer;

// The Ui on Qt Widgets: message boxes, the beep, the wait cursor and the file dialogs.
// Dialogs belong to the modal dialog on screen, else to the main window.
class QtUi final : public Ui {
 public:
  // The beep plays `bellName` on `bellPlayer`; without a player it is the window
  // system's bell, which a Linux desktop seldom sounds.
  QtUi(SoundPlayer* bellPlayer, std::string bellName);

  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  void SetTrace(FileTrace* trace) { trace_ = trace; }
  // The calendar the dialogs read and write dates with.
  void SetCalendar(const Calendar* calendar) { calendar_ = calendar; }
  // The reference lists the entry dialogs offer and change.
  void SetReferenceLists(ReferenceLists* lists) { lists_ = lists; }

  MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override;
  void Beep() override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  std::vector<std::string> ShowOpenDialog(const FileDialogRequest& request) override;
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request) override;
  bool EditAccountProperties(AccountProperties& properties) override;
  void ShowResults(const ResultsRequest& request) override;
  bool EditSettings(SettingsPages& pages) override;
  bool EditColumnLayout(ColumnLayoutEditor& editor) override;
  std::optional<RegisterFont> ChooseFont(const RegisterFont& font) override;
  void ShowHighContrast(bool on) override;
  std::optional<std::string> SelectFolder(const SelectFolderRequest& request) override;
  ReplaceFileAnswer AskReplaceFile(const std::string& path) override;
  void ShowAbout(const AboutTexts& texts) override;
  bool ChooseEmbosser(EmbosserChoice& choice) override;
  std::optional<TransactionEntry> ShowTransactionDialog(
      const TransactionDialogRequest& request) override;
  std::optional<SplitDialogResult> ShowSplitDialog(const SplitDialogRequest& request) override;
  std::optional<RecurrenceDialogValues> ShowRecurrenceDialog(
      const RecurrenceDialogValues& values) override;
  FindDialogResult ShowFindDialog(const std::string& text) override;
  std::optional<std::string> ShowFindDateDialog(const FindDateRequest& request) override;
  std::optional<DateRangeTexts> ShowDateRangeDialog() override;
  std::optional<std::size_t> ShowSelectAccountDialog(const SelectAccountRequest& request) override;
  bool ReviewBankImport(BankImportReview& review) override;

 private:
  QWidget* DialogParent() const;

  SoundPlayer* bellPlayer_;
  std::string bellName_;
  QWidget* mainWindow_ = nullptr;
  FileTrace* trace_ = nullptr;
  const Calendar* calendar_ = nullptr;
  ReferenceLists* lists_ = nullptr;
};

// A file type as the Qt dialogs take it: "Kexa Files (*.kxf)". The pattern "*.*" (every
// file on Windows) becomes "*", and ";" between patterns a space.
QString NameFilterOf(const FileFilter& filter);

}  // namespace kexa
