#pragma once

#include <string>

#include "support/register_session.h"

namespace kexa {

// A register session whose commands, Enter and Ctrl+U run the account's own operations.
// What opening posts to the main frame waits for Deliver.
class OperationsSession : public RegisterSession {
 public:
  explicit OperationsSession(std::int64_t today = SecondsOfDate(2024, 3, 12))
      : RegisterSession(today) {
    shared.newTransactionDate = calendar.Today();
    view.SetCommands(&account.Operations());
  }

  // The main frame takes what was posted to it.
  void Deliver() {
    for (int count : posts.recurringPosted) frame.OnRecurringPosted(count);
    posts.recurringPosted.clear();
  }

  // Saves the account and gives the file's text.
  std::string Saved() {
    const std::string path = "/accounts/saved.kxf";
    EXPECT_TRUE(doc.OnSaveDocument(path));
    return files.files[path];
  }
};

}  // namespace kexa
