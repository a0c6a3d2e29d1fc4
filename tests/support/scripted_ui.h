#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ui.h"
#include "dialogs/column_layout_editor.h"
#include "dialogs/settings_pages.h"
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
  std::deque<std::function<bool(ColumnLayoutEditor&)>> layoutScripts;
  std::deque<std::optional<RegisterFont>> fontAnswers;
  std::deque<std::optional<std::string>> folderChoices;
  std::vector<SelectFolderRequest> folderDialogs;
  std::deque<ReplaceFileAnswer> replaceAnswers;
  std::vector<AboutTexts> aboutBoxes;
  std::vector<MessageBoxRequest> messageBoxes;
  std::vector<FileDialogRequest> fileDialogs;
  std::vector<ResultsRequest> results;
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
    propertiesShown.push_back(properties);
    transcript_.Add("dialog: Account Properties");
    if (propertiesAnswers.empty()) {
      ADD_FAILURE() << "account properties without a scripted answer";
      return false;
    }
    std::optional<AccountProperties> answer = std::move(propertiesAnswers.front());
    propertiesAnswers.pop_front();
    if (!answer) return false;
    properties = *answer;
    return true;
  }
  void ShowResults(const ResultsRequest& request) override {
    results.push_back(request);
    transcript_.Add("results: " + request.title);
  }
  bool EditSettings(SettingsPages& pages) override {
    settingsShown.push_back(pages);
    std::optional<SettingsPages> answer = Next("Settings", settingsAnswers);
    if (answer) pages = *answer;
    return answer.has_value();
  }
  bool EditColumnLayout(ColumnLayoutEditor& editor) override {
    const std::function<bool(ColumnLayoutEditor&)> script = Next("Column Layout", layoutScripts);
    return script && script(editor);
  }
  std::optional<RegisterFont> ChooseFont(const RegisterFont&) override {
    return Next("Font", fontAnswers);
  }
  std::optional<std::string> SelectFolder(const SelectFolderRequest& request) override {
    folderDialogs.push_back(request);
    return Next(request.title, folderChoices);
  }
  ReplaceFileAnswer AskReplaceFile(const std::string& path) override {
    return Next("Replace File " + path, replaceAnswers, ReplaceFileAnswer::Cancel);
  }
  void ShowAbout(const AboutTexts& texts) override {
    aboutBoxes.push_back(texts);
    transcript_.Add("dialog: About Kexa");
  }

 private:
  // Writes "dialog: <title>" and hands back the next scripted answer; a dialog without
  // one fails the test and gets `cancel`.
  template <typename Answer>
  Answer Next(const std::string& title, std::deque<Answer>& script, Answer cancel = {}) {
    transcript_.Add("dialog: " + title);
    if (script.empty()) {
      ADD_FAILURE() << "dialog without a scripted answer: " << title;
      return cancel;
    }
    Answer answer = std::move(script.front());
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
