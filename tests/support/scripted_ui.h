#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/ui.h"
#include "dialogs/column_layout_editor.h"
#include "dialogs/settings_pages.h"
#include "interchange/bank_import_review.h"
#include "support/transcript.h"

namespace kexa {

// A Ui that answers from scripts and writes what it shows into a transcript. A question
// or a file dialog without a scripted answer fails the test and is cancelled.
class ScriptedUi : public Ui {
 public:
  explicit ScriptedUi(Transcript& transcript) : transcript_(transcript) {}

  std::deque<MessageAnswer> answers;
  std::deque<std::vector<std::string>> openChoices;
  std::deque<std::optional<std::string>> saveChoices;
  // What the account properties dialog hands back; none cancels it.
  std::deque<std::optional<AccountProperties>> propertiesAnswers;
  std::vector<AccountProperties> propertiesShown;
  // The settings sheet: what it was shown, and the pages it hands back (none cancels).
  std::deque<std::optional<SettingsPages>> settingsAnswers;
  std::vector<SettingsPages> settingsShown;
  // The column layout dialog: each script works on the editor and says whether OK closes
  // the dialog.
  std::deque<std::optional<std::function<bool(ColumnLayoutEditor&)>>> layoutScripts;
  std::vector<std::string> layoutShown;  // the dialog's lines when it opened
  std::deque<std::optional<RegisterFont>> fontAnswers;
  std::vector<RegisterFont> fontsShown;
  std::deque<std::optional<std::string>> folderChoices;
  std::vector<SelectFolderRequest> folderDialogs;
  std::deque<std::optional<ReplaceFileAnswer>> replaceAnswers;
  std::vector<std::string> replaceShown;
  std::vector<AboutTexts> aboutBoxes;
  // What the register's dialogs hand back, in turn, and what each was given; none
  // cancels a dialog.
  std::deque<std::optional<TransactionEntry>> transactionAnswers;
  std::vector<TransactionDialogRequest> transactionDialogs;
  std::deque<std::optional<SplitDialogResult>> splitAnswers;
  std::vector<SplitDialogRequest> splitDialogs;
  std::deque<std::optional<RecurrenceDialogValues>> recurrenceAnswers;
  std::vector<RecurrenceDialogValues> recurrenceDialogs;
  std::deque<std::optional<FindDialogResult>> findAnswers;
  std::vector<std::string> findDialogs;
  std::deque<std::optional<std::string>> findDateAnswers;
  std::vector<FindDateRequest> findDateDialogs;
  std::deque<std::optional<DateRangeTexts>> dateRangeAnswers;
  std::deque<std::optional<std::size_t>> selectAccountAnswers;
  std::vector<SelectAccountRequest> selectAccountDialogs;
  // The bank import preview: the layout each opened on and its preview then, and the
  // layout each hands back (none cancels); with no answer left, the layout found is taken
  // when acceptBankLayouts is set.
  std::deque<std::optional<BankCsvLayout>> bankLayoutAnswers;
  bool acceptBankLayouts = false;
  std::vector<BankCsvLayout> bankLayoutsShown;
  std::vector<std::vector<std::string>> bankPreviews;
  std::vector<MessageBoxRequest> messageBoxes;
  std::vector<FileDialogRequest> fileDialogs;
  std::vector<ResultsRequest> results;
  // Where the embosser dialog sends the text; none cancels it.
  std::deque<std::optional<EmbosserChoice>> embosserAnswers;
  std::vector<EmbosserChoice> embosserShown;
  int waitDepth = 0;
  int waitCursorsShown = 0;

  MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override {
    messageBoxes.push_back(request);
    if (request.buttons == MessageButtons::Ok) {
      transcript_.Add("message: " + request.text);
      return MessageAnswer::Ok;
    }
    transcript_.Add("question: " + request.text);
    if (answers.empty()) {
      ADD_FAILURE() << "question without a scripted answer: " << request.text;
      return MessageAnswer::Cancel;
    }
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  void Beep() override { transcript_.Add("beep"); }

  void BeginWaitCursor() override {
    ++waitDepth;
    ++waitCursorsShown;
  }
  void EndWaitCursor() override {
    EXPECT_GT(waitDepth, 0) << "wait cursor ended more often than begun";
    --waitDepth;
  }

  std::vector<std::string> ShowOpenDialog(const FileDialogRequest& request) override {
    return Choose(request, openChoices, std::vector<std::string>());
  }
  std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request) override {
    return Choose(request, saveChoices, std::optional<std::string>());
  }
  bool EditAccountProperties(AccountProperties& properties) override {
    std::optional<AccountProperties> answer =
        Answer("Account Properties", properties, propertiesShown, propertiesAnswers);
    if (!answer) return false;
    properties = *answer;
    return true;
  }
  void ShowResults(const ResultsRequest& request) override {
    results.push_back(request);
    transcript_.Add("results: " + request.title);
  }
  bool EditSettings(SettingsPages& pages) override {
    std::optional<SettingsPages> answer = Answer("Settings", pages, settingsShown, settingsAnswers);
    if (answer) pages = *answer;
    return answer.has_value();
  }
  bool EditColumnLayout(ColumnLayoutEditor& editor) override {
    const std::vector<std::string> lines = editor.Lines();
    const auto script = Answer("Column Layout", lines.front(), layoutShown, layoutScripts);
    return script && (*script)(editor);
  }
  std::optional<RegisterFont> ChooseFont(const RegisterFont& font) override {
    return Answer("Font", font, fontsShown, fontAnswers);
  }
  std::optional<std::string> SelectFolder(const SelectFolderRequest& request) override {
    return Answer(request.title, request, folderDialogs, folderChoices);
  }
  ReplaceFileAnswer AskReplaceFile(const std::string& path) override {
    return Answer("Replace File " + path, path, replaceShown, replaceAnswers)
        .value_or(ReplaceFileAnswer::Cancel);
  }
  void ShowAbout(const AboutTexts& texts) override {
    aboutBoxes.push_back(texts);
    transcript_.Add("dialog: About Kexa");
  }
  std::optional<TransactionEntry> ShowTransactionDialog(
      const TransactionDialogRequest& request) override {
    const std::string title = request.title.empty() ? "New Transaction" : request.title;
    return Answer(title, request, transactionDialogs, transactionAnswers);
  }
  std::optional<SplitDialogResult> ShowSplitDialog(const SplitDialogRequest& request) override {
    return Answer("Split Transaction", request, splitDialogs, splitAnswers);
  }
  std::optional<RecurrenceDialogValues> ShowRecurrenceDialog(
      const RecurrenceDialogValues& values) override {
    return Answer(values.title, values, recurrenceDialogs, recurrenceAnswers);
  }
  FindDialogResult ShowFindDialog(const std::string& text) override {
    return Answer("Find", text, findDialogs, findAnswers).value_or(FindDialogResult{});
  }
  std::optional<std::string> ShowFindDateDialog(const FindDateRequest& request) override {
    const std::string title = request.title.empty() ? "Find Date" : request.title;
    return Answer(title, request, findDateDialogs, findDateAnswers);
  }
  std::optional<DateRangeTexts> ShowDateRangeDialog() override {
    std::vector<int> shown;
    return Answer("Enter Date Range", 0, shown, dateRangeAnswers);
  }
  std::optional<std::size_t> ShowSelectAccountDialog(const SelectAccountRequest& request) override {
    return Answer(request.title, request, selectAccountDialogs, selectAccountAnswers);
  }

  bool ReviewBankImport(BankImportReview& review) override {
    bankPreviews.push_back(review.preview(review.layout));
    if (acceptBankLayouts && bankLayoutAnswers.empty()) return true;
    std::optional<BankCsvLayout> answer =
        Answer("Import Bank Statement", review.layout, bankLayoutsShown, bankLayoutAnswers);
    if (!answer) return false;
    review.layout = *answer;
    return true;
  }

  bool ChooseEmbosser(EmbosserChoice& choice) override {
    std::optional<EmbosserChoice> answer = Answer("Emboss", choice, embosserShown, embosserAnswers);
    if (!answer) return false;
    choice = *answer;
    return true;
  }

 private:
  // Writes "dialog: <title>", keeps what the dialog was given and hands back the next
  // scripted answer; a dialog without one fails the test and is cancelled.
  template <typename Given, typename Shown, typename Result>
  std::optional<Result> Answer(const std::string& title, const Given& given,
                               std::vector<Shown>& shown,
                               std::deque<std::optional<Result>>& script) {
    shown.push_back(given);
    transcript_.Add("dialog: " + title);
    if (script.empty()) {
      ADD_FAILURE() << "dialog without a scripted answer: " << title;
      return std::nullopt;
    }
    std::optional<Result> answer = std::move(script.front());
    script.pop_front();
    return answer;
  }

  template <typename Choice>
  Choice Choose(const FileDialogRequest& request, std::deque<Choice>& choices, Choice cancel) {
    fileDialogs.push_back(request);
    transcript_.Add("file dialog: " + request.title);
    if (choices.empty()) {
      ADD_FAILURE() << "file dialog without a scripted choice: " << request.title;
      return cancel;
    }
    Choice choice = std::move(choices.front());
    choices.pop_front();
    return choice;
  }

  Transcript& transcript_;
};

}  // namespace kexa
