#include "ui/dialogs/transaction_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "support/dialog_typing.h"
#include "support/entry_lists_fixture.h"
#include "support/scripted_ui.h"
#include "support/test_application.h"
#include "support/test_clock.h"
#include "values/calendar.h"

namespace kexa {
namespace {

using F = TransactionField;
using Texts = std::vector<std::string>;

TransactionDialogRequest NewCheck() {
  TransactionDialogRequest request;
  request.dateText = "03/15/24";
  request.suggestedCheckNumber = 105;
  return request;
}

class TransactionDialogTest : public testing::Test {
 protected:
  void Open(const TransactionDialogRequest& request) {
    dialog = std::make_unique<TransactionDialog>(request, lists.Lists(), calendar, ui, nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  void Type(F field, const char* text) { TypeOver(dialog->Field(field), text); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PressKey(key, modifiers);
  }
  QString Text(F field) { return FieldText(dialog->Field(field)); }

  QApplication& application = TestApplication();
  EntryListsFixture lists;
  test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
  Transcript transcript;
  ScriptedUi ui{transcript};
  std::unique_ptr<TransactionDialog> dialog;
};

TEST_F(TransactionDialogTest, TypedFieldsComeBackOnEnterAndReachTheLists) {
  Open(NewCheck());
  EXPECT_EQ(dialog->windowTitle(), "New Transaction");
  EXPECT_EQ(QApplication::focusWidget(), dialog->Field(F::Payee));
  Type(F::Payee, "[Home] Rent");
  Type(F::Amount, "-1,250.75");
  EXPECT_EQ(Text(F::Amount), "1250.75");
  EXPECT_EQ(transcript.lines, (Texts{"beep", "beep"}));
  Type(F::Date, "4/1/24");
  Type(F::Item, "Transfer");
  Type(F::Memo, "May");
  Type(F::Category, "Food");
  EXPECT_TRUE(dialog->Field(F::Subcategory)->isEnabled());
  EXPECT_EQ(ComboTexts(dialog->Field(F::Subcategory)), (QStringList{"Dinner", "Lunch"}));
  Type(F::Subcategory, "Brunch");
  Key(Qt::Key_Return);

  ASSERT_EQ(dialog->result(), QDialog::Accepted);
  const TransactionEntry& entry = dialog->Entry().value();
  EXPECT_EQ(entry.amount, -1250.75_money);
  EXPECT_EQ(entry.date, calendar.ParseDate("4/1/24"));
  EXPECT_EQ(entry.payee, "(Home) Rent");
  EXPECT_EQ(entry.item, "Transfer");
  EXPECT_EQ(entry.memo, "May");
  EXPECT_EQ(entry.category, "Food");
  EXPECT_EQ(entry.subcategory, "Brunch");
  EXPECT_EQ(lists.payNames.PayNameAt(0).name, "(Home) Rent");
  EXPECT_EQ(lists.categories.Subcategories(1), (Texts{"Lunch", "Dinner", "Brunch"}));
  EXPECT_EQ(lists.items.Items().back(), "Transfer");
}

TEST_F(TransactionDialogTest, ChoosingAPayNameFillsTheFieldsAndCreditEmptiesTheCategory) {
  Open(NewCheck());
  EXPECT_EQ(ComboTexts(dialog->Field(F::Item)), (QStringList{"Check 105", "ATM", "Deposit"}));
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(Text(F::Payee), "Grocer");
  EXPECT_EQ(Text(F::Amount), "42.50");
  EXPECT_TRUE(qobject_cast<QRadioButton*>(dialog->Field(F::Debit))->isChecked());
  EXPECT_EQ(Text(F::Category), "Food");
  EXPECT_EQ(Text(F::Subcategory), "Dinner");

  dialog->Field(F::Debit)->setFocus();
  Key(Qt::Key_Right);
  EXPECT_TRUE(qobject_cast<QRadioButton*>(dialog->Field(F::Credit))->isChecked());
  EXPECT_EQ(dialog->PayeeLabel()->text(), "&Payer:");
  EXPECT_EQ(Text(F::Category), "");
  EXPECT_FALSE(dialog->Field(F::Subcategory)->isEnabled());
  EXPECT_EQ(ComboTexts(dialog->Field(F::Item)), (QStringList{"ATM", "Deposit"}));
}

TEST_F(TransactionDialogTest, AFailedCheckKeepsTheDialogOpenWithTheFocusOnTheField) {
  Open(NewCheck());
  Type(F::Payee, "Shop");
  Type(F::Date, "x");
  Key(Qt::Key_Return);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(transcript.lines, (Texts{"message: The date entered is invalid."}));
  EXPECT_EQ(QApplication::focusWidget(), dialog->Field(F::Date));
  EXPECT_FALSE(dialog->Entry());
  EXPECT_EQ(lists.payNames.PayNameCount(), 3);
}

TEST_F(TransactionDialogTest, CtrlDDeletesFromTheListOfTheFocusedBox) {
  Open(NewCheck());
  dialog->Field(F::Item)->setFocus();
  Key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(transcript.lines, (Texts{"beep"}));
  Key(Qt::Key_Down);
  EXPECT_EQ(Text(F::Item), "Check 105");
  Key(Qt::Key_D, Qt::ControlModifier);
  Key(Qt::Key_Down);
  Key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(transcript.lines, (Texts{"beep", "beep"}));
  EXPECT_EQ(lists.items.Items(), (Texts{"Deposit"}));
  EXPECT_EQ(ComboTexts(dialog->Field(F::Item)), (QStringList{"Check 105", "Deposit"}));

  dialog->Field(F::Category)->setFocus();
  Type(F::Category, "Bank");
  Key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(lists.categories.FindCategory("Bank"), -1);
  EXPECT_FALSE(ComboTexts(dialog->Field(F::Category)).contains("Bank"));
  dialog->Field(F::Memo)->setFocus();
  Key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(transcript.lines.size(), 3u);
}

TEST_F(TransactionDialogTest, EditingASplitTransactionKeepsAmountAndKindFixed) {
  TransactionDialogRequest request;
  request.title = "Edit Transaction";
  request.editing = true;
  request.focus = ColumnId::Memo;
  request.source.amount = 60.00_money;
  request.source.payee = "Employer";
  request.source.memo = "bonus";
  request.source.date = calendar.ParseDate("2/2/24");
  request.source.EnsureSplits();
  Open(request);
  EXPECT_EQ(dialog->windowTitle(), "Edit Transaction");
  EXPECT_EQ(QApplication::focusWidget(), dialog->Field(F::Memo));
  EXPECT_FALSE(dialog->Field(F::Amount)->isEnabled());
  EXPECT_FALSE(dialog->Field(F::Debit)->isEnabled());
  EXPECT_EQ(Text(F::Date), "02/02/24");
  EXPECT_EQ(ComboTexts(dialog->Field(F::Item)), (QStringList{"ATM", "Deposit"}));
  Key(Qt::Key_End);
  QTest::keyClicks(QApplication::focusWidget(), " paid");
  Key(Qt::Key_Return);
  ASSERT_TRUE(dialog->Entry());
  EXPECT_EQ(dialog->Entry()->memo, "bonus paid");
  EXPECT_EQ(dialog->Entry()->amount, 60.00_money);
}

// An Alt key that names no field must not type its letter over the selected amount.
TEST_F(TransactionDialogTest, AltLettersLeaveTheAmountAsItWas) {
  TransactionDialogRequest request;
  request.title = "Edit Transaction";
  request.editing = true;
  request.focus = ColumnId::Amount;
  request.source.amount = -15.25_money;
  request.source.payee = "Gas Station";
  request.source.date = calendar.ParseDate("3/20/24");
  Open(request);
  ASSERT_EQ(QApplication::focusWidget(), dialog->Field(F::Amount));
  for (Qt::Key key : {Qt::Key_F, Qt::Key_X, Qt::Key_5}) Key(key, Qt::AltModifier);
  EXPECT_EQ(Text(F::Amount), "15.25");
  EXPECT_EQ(transcript.lines, (Texts{"beep", "beep", "beep"}));
  Key(Qt::Key_Return);
  ASSERT_TRUE(dialog->Entry());
  EXPECT_EQ(dialog->Entry()->amount, -15.25_money);
}

TEST_F(TransactionDialogTest, EveryFieldHasALabelAndTabFollowsTheLayout) {
  Open(NewCheck());
  const F order[] = {F::Debit, F::Payee, F::Amount,   F::Date,
                     F::Item,  F::Memo,  F::Category, F::Subcategory};
  for (F field : order) {
    QWidget* widget = dialog->Field(field);
    if (qobject_cast<QRadioButton*>(widget)) continue;
    bool labelled = false;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      labelled |= label->buddy() == widget && label->isVisible() && label->text().contains('&');
    }
    EXPECT_TRUE(labelled) << static_cast<int>(field);
  }
  Type(F::Category, "Food");
  dialog->Field(F::Debit)->setFocus();
  for (std::size_t i = 1; i < std::size(order); ++i) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->Field(order[i])) << i;
  }
}

}  // namespace
}  // namespace kexa
