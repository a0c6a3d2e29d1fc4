#pragma once

#include <string>
#include <vector>

#include "contracts/document_list.h"
#include "contracts/shared_values.h"
#include "operations/post_due.h"
#include "operations/register_commands.h"
#include "support/recording_frame_post.h"
#include "support/register_session.h"

namespace kexa {

class AccountList final : public DocumentList {
 public:
  std::vector<CKXDoc*> accounts;
  std::vector<CKXDoc*> OpenAccounts() const override { return accounts; }
};

// A register session whose commands, Enter and Ctrl+U run the account's own operations,
// and whose account posts what is due when it is opened. What is posted to the main
// frame waits for Deliver.
class OperationsSession : public RegisterSession {
 public:
  explicit OperationsSession(std::int64_t today = SecondsOfDate(2024, 3, 12))
      : RegisterSession(today) {
    shared.newTransactionDate = calendar.Today();
    view.SetCommands(&registerCommands);
    operations = &registerCommands;
    accounts.accounts.push_back(&doc);
    PostDueWhenOpened(doc, posts);
  }

  SharedValues shared;
  RecordingFramePost posts;
  AccountList accounts;
  RegisterCommands registerCommands{doc, {shared, settings, posts, accounts}};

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
