#include "ui/dialogs/account_properties_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "support/scripted_ui.h"
#include "support/test_application.h"
#include "support/test_clock.h"
#include "support/transcript.h"
#include "ui/dialog_driver.h"
#include "values/calendar.h"

namespace kexa {
namespace {

class AccountPropertiesDialogTest : public testing::Test {
 protected:
  void Type(AccountPropertiesForm::Field field, const char* text) {
    QLineEdit* edit = dialog.Field(field);
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
  }

  QApplication& application = TestApplication();
  test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
  Transcript transcript;
  ScriptedUi ui{transcript};
  AccountProperties start{25.00_money, 0.00_money, "", "", "", kDefaultNextImport};
  AccountPropertiesDialog dialog{start, calendar, ui, nullptr};
};

TEST_F(AccountPropertiesDialogTest, TypedValuesComeBackOnOk) {
  Type(AccountPropertiesForm::StartingBalance, "-$12.50");
  Type(AccountPropertiesForm::AccountNumber, "9876");
  Type(AccountPropertiesForm::NextImport, "4/1/24");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Properties().startBal, -12.5_money);
  EXPECT_EQ(dialog.Properties().accNum, "9876");
  EXPECT_EQ(dialog.Properties().nextImport, calendar.ParseDate("4/1/24"));
}

TEST_F(AccountPropertiesDialogTest, ABadDateKeepsTheDialogOpenWithTheFocusOnIt) {
  dialog.show();
  Type(AccountPropertiesForm::NextImport, "someday");
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(transcript.lines.back(), "message: The date entered is invalid.");
  EXPECT_EQ(dialog.focusWidget(), dialog.Field(AccountPropertiesForm::NextImport));
  EXPECT_EQ(dialog.Properties().startBal, 25.0_money);
}

// Typing as the dialog opens replaces the starting balance rather than adding to it.
TEST_F(AccountPropertiesDialogTest, TypingAtOnceReplacesTheStartingBalance) {
  OpenForKeys(dialog);
  ASSERT_EQ(QApplication::focusWidget(), dialog.Field(AccountPropertiesForm::StartingBalance));
  QTest::keyClicks(QApplication::focusWidget(), "1300.00");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Properties().startBal, 1300.0_money);
}

TEST_F(AccountPropertiesDialogTest, FieldsShowTheAccountAndLimitTyping) {
  EXPECT_EQ(dialog.windowTitle(), "Account Properties");
  EXPECT_EQ(dialog.Field(AccountPropertiesForm::StartingBalance)->text(), "25.00");
  EXPECT_EQ(dialog.Field(AccountPropertiesForm::NextImport)->text(), "01/01/80");
  EXPECT_EQ(dialog.Field(AccountPropertiesForm::AccountNumber)->maxLength(), 31);
  EXPECT_EQ(dialog.Field(AccountPropertiesForm::Comments)->maxLength(), 255);
}

}  // namespace
}  // namespace kexa
