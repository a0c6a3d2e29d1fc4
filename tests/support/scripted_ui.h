#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/ui.h"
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
    return Answer("Account Properties", properties, propertiesShown, propertiesAnswers);
  }
  void ShowResults(const ResultsRequest& request) override {
    results.push_back(request);
    transcript_.Add("results: " + request.title);
  }

  bool ChooseEmbosser(EmbosserChoice& choice) override {
    return Answer("Emboss", choice, embosserShown, embosserAnswers);
  }

 private:
  // A dialog on values: what it was shown is kept, and the scripted answer (none
  // cancels) becomes the values.
  template <typename Values>
  bool Answer(const std::string& title, Values& values, std::vector<Values>& shown,
              std::deque<std::optional<Values>>& scripted) {
    shown.push_back(values);
    transcript_.Add("dialog: " + title);
    if (scripted.empty()) {
      ADD_FAILURE() << title << " dialog without a scripted answer";
      return false;
    }
    std::optional<Values> answer = std::move(scripted.front());
    scripted.pop_front();
    if (!answer) return false;
    values = *answer;
    return true;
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
