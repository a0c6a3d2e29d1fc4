#include "app/account_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/account_window.h"
#include "contracts/command_id.h"
#include "support/register_session.h"

namespace kexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kPath = "/accounts/checking.kxf";

// Writes down "title <the session's title>", "saved <path>" and "close".
class RecordingAccountWindow final : public AccountWindow {
 public:
  explicit RecordingAccountWindow(AccountSession& session) : session_(session) {}

  std::vector<std::string> calls;

  void RefreshTitle() override { calls.push_back("title " + session_.FrameTitle()); }
  void Saved(const std::string& path) override { calls.push_back("saved " + path); }
  void CloseWindow() override { calls.push_back("close"); }

 private:
  AccountSession& session_;
};

// The parts of the session's own account, for another one in no window and with no view.
AccountSessionParts PartsOf(RegisterSession& session) {
  return {DocumentContext{session.calendar, session.files, session.io.ui, session.io.services,
                          session.settings},
          {session.shared, session.settings, session.posts, session.accounts}};
}

// checking.kxf opened in a window; the Corner Grocer (the first transaction) renamed and
// not yet saved.
class AccountSessionTest : public testing::Test {
 protected:
  void SetUp() override {
    session.account.SetWindow(&window);
    ASSERT_TRUE(session.Open("checking.kxf"));
    session.doc.List(kRegisterList)[0].payee = "Renamed Grocer";
    session.doc.SetModifiedFlag();
  }

  std::string& File() { return session.files.files[kPath]; }

  RegisterSession session;
  RecordingAccountWindow window{session.account};
};

TEST_F(AccountSessionTest, AnOpenedAccountIsNamedAfterItsFileAndItsTitleFollowsTheModifiedMark) {
  EXPECT_EQ(session.doc.Title(), "checking");
  EXPECT_EQ(session.doc.PathName(), kPath);
  EXPECT_THAT(window.calls, ElementsAre("title checking 3444.75"));
  EXPECT_TRUE(session.account.TitleOutOfDate());
  EXPECT_EQ(session.account.FrameTitle(), "checking 3444.75*");
  EXPECT_FALSE(session.account.TitleOutOfDate());
}

TEST_F(AccountSessionTest, ClosingAModifiedAccountAsksAndDoesWhatTheAnswerSays) {
  struct Case {
    MessageAnswer answer;
    bool closes;
    bool written;
  };
  for (const Case& c : {Case{MessageAnswer::Yes, true, true}, Case{MessageAnswer::No, true, false},
                        Case{MessageAnswer::Cancel, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    RegisterSession other;
    ASSERT_TRUE(other.Open("checking.kxf"));
    other.doc.List(kRegisterList)[0].payee = "Renamed Grocer";
    other.doc.SetModifiedFlag();
    other.io.ui.answers.push_back(c.answer);

    EXPECT_EQ(other.account.Close(), c.closes);
    ASSERT_EQ(other.io.ui.messageBoxes.size(), 1u);
    EXPECT_EQ(other.io.ui.messageBoxes[0].text, "Save changes to checking?");
    EXPECT_EQ(other.io.ui.messageBoxes[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(other.io.ui.messageBoxes[0].icon, MessageIcon::Warning);
    EXPECT_EQ(other.files.files[kPath].find("Renamed Grocer") != std::string::npos, c.written);
    EXPECT_EQ(other.doc.IsModified(), !c.written);
  }
}

TEST_F(AccountSessionTest, AnUnmodifiedAccountClosesWithoutAQuestion) {
  session.doc.SetModifiedFlag(false);
  EXPECT_TRUE(session.account.Close());
  EXPECT_THAT(session.io.ui.messageBoxes, IsEmpty());
}

TEST_F(AccountSessionTest, SaveWritesTheFileAndTellsTheWindow) {
  window.calls.clear();
  session.Press(Key::Ctrl(KeyCode::S));
  EXPECT_THAT(File(), HasSubstr("Renamed Grocer"));
  EXPECT_FALSE(session.doc.IsModified());
  EXPECT_THAT(window.calls, ElementsAre("title checking 3444.75", "saved /accounts/checking.kxf"));
}

TEST_F(AccountSessionTest, AnAccountWithoutAFileAndNoSaveAsDialogStaysUnsaved) {
  AccountSession fresh{PartsOf(session)};
  fresh.New("Account1");
  fresh.Document().SetModifiedFlag();
  EXPECT_FALSE(fresh.Save());
  EXPECT_EQ(fresh.Document().PathName(), "");
  EXPECT_TRUE(fresh.Document().IsModified());
}

// What takes a command depends on what the session has: Close needs a window, the view's
// commands a view; the account's own and the operations are always there. A command the
// session does not take goes on along the road.
TEST_F(AccountSessionTest, ACommandIsTakenOnlyByAPartTheSessionHas) {
  AccountSession bare{PartsOf(session)};
  struct Case {
    CommandId command;
    bool bare;
    bool windowed;
  };
  for (const Case& c :
       {Case{CommandId::FileSave, true, true}, Case{CommandId::Properties, true, true},
        Case{CommandId::NewTransaction, true, true}, Case{CommandId::FileClose, false, true},
        Case{CommandId::SayAccountName, false, true},
        Case{CommandId::ImportRegisterQif, false, false},
        Case{CommandId::SayStatusBar, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.command));
    EXPECT_EQ(bare.HandlesCommand(c.command), c.bare);
    EXPECT_EQ(session.account.HandlesCommand(c.command), c.windowed);
  }
}

TEST_F(AccountSessionTest, TheCloseCommandIsTheWindowsToCarryOut) {
  window.calls.clear();
  session.Command(CommandId::FileClose);
  EXPECT_THAT(window.calls, ElementsAre("close"));
  EXPECT_THAT(File(), Not(HasSubstr("Renamed Grocer")));
}

}  // namespace
}  // namespace kexa
