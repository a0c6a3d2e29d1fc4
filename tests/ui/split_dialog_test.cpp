#include "ui/dialogs/split_dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "support/dialog_typing.h"
#include "support/entry_lists_fixture.h"
#include "support/scripted_ui.h"
#include "support/test_application.h"

namespace kexa {
namespace {

using F = SplitField;
using Texts = std::vector<std::string>;

SplitDialogRequest Request(double total, std::vector<SplitItem> items = {}) {
  SplitDialogRequest request;
  request.splits.total = MoneyOf(total);
  request.splits.category = "Food";
  request.splits.subcategory = "Lunch";
  request.splits.items = std::move(items);
  return request;
}

class SplitDialogTest : public testing::Test {
 protected:
  void Open(const SplitDialogRequest& request) {
    dialog = std::make_unique<SplitDialog>(request, lists.categories, ui, nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  void Type(F field, const char* text) { TypeOver(dialog->Field(field), text); }
  void Key(Qt::Key key) { PressKey(key); }
  QStringList Lines() {
    auto* list = qobject_cast<QListWidget*>(dialog->Field(F::Lines));
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // The lines as a screen reader or the self-voicing hook names them.
  QStringList HeardLines() {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(dialog->Field(F::Lines));
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i) names << list->child(i)->text(QAccessible::Name);
    return names;
  }
  QString Text(F field) { return FieldText(dialog->Field(field)); }

  QApplication& application = TestApplication();
  EntryListsFixture lists;
  Transcript transcript;
  ScriptedUi ui{transcript};
  std::unique_ptr<SplitDialog> dialog;
};

TEST_F(SplitDialogTest, LeavingTheAmountFieldAddsASplitAndOkAddsTheRemainder) {
  Open(Request(100.0));
  EXPECT_EQ(dialog->windowTitle(), "Split Transaction [100.00]");
  EXPECT_EQ(Lines(), (QStringList{"1: [100.00]"}));
  EXPECT_EQ(QApplication::focusWidget(), dialog->Field(F::Amount));
  EXPECT_FALSE(dialog->Field(F::Memo)->isEnabled());
  EXPECT_FALSE(dialog->RemoveButton()->isEnabled());

  Type(F::Amount, "40");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Lines(), (QStringList{"1: 40.00", "2: [60.00]"}));
  EXPECT_EQ(HeardLines(), (QStringList{"1: 40.00", "2: 60.00 unassigned"}));
  EXPECT_EQ(Text(F::Category), kUnassignedSplit);
  EXPECT_TRUE(dialog->Field(F::Memo)->isEnabled());

  Type(F::Category, "Auto");
  Type(F::Memo, "tyres");
  Key(Qt::Key_Return);
  ASSERT_EQ(dialog->result(), QDialog::Accepted);
  SplitDialogResult result = dialog->Result();
  EXPECT_TRUE(result.modified);
  ASSERT_EQ(result.splits.items.size(), 2u);
  EXPECT_EQ(result.splits.items[0], (SplitItem{"tyres", 40.0_money, "Auto", ""}));
  EXPECT_EQ(result.splits.items[1], (SplitItem{"", 60.0_money, "Food", "Lunch"}));
}

TEST_F(SplitDialogTest, EscAfterTypingAnAmountLeavesTheSplitsAsTheyWere) {
  SplitDialogRequest request = Request(-100.0, {{"", -100.0_money, "Rent", ""}});
  Open(request);
  EXPECT_EQ(QApplication::focusWidget(), dialog->Field(F::Lines));
  Type(F::Amount, "40");
  Key(Qt::Key_Escape);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(dialog->Result().splits, request.splits);
  EXPECT_FALSE(dialog->Result().modified);
}

TEST_F(SplitDialogTest, AClickOnCancelDropsTheEditBeforeTheFieldLosesTheFocus) {
  SplitDialogRequest request = Request(50.0, {{"", 50.0_money, "Rent", ""}});
  Open(request);
  Type(F::Category, "Travel");
  auto* cancel = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
  QTest::mouseClick(cancel, Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(lists.categories.FindCategory("Travel"), -1);
  EXPECT_EQ(dialog->Result().splits, request.splits);
}

TEST_F(SplitDialogTest, DeleteInTheListRemovesTheSplitAndTheFocusStaysUsable) {
  Open(Request(30.0, {{"", 10.0_money, "Rent", ""}, {"", 20.0_money, "Auto", ""}}));
  EXPECT_EQ(Lines(), (QStringList{"1: 10.00", "2: 20.00"}));
  Key(Qt::Key_Down);
  EXPECT_EQ(Text(F::Amount), "20.00");
  EXPECT_EQ(Text(F::Category), "Auto");
  Key(Qt::Key_Delete);
  EXPECT_EQ(Lines(), (QStringList{"1: 10.00", "2: [20.00]"}));
  Key(Qt::Key_Delete);
  EXPECT_EQ(transcript.lines, (Texts{"beep"}));

  dialog->Field(F::Lines)->setFocus();
  Key(Qt::Key_Up);
  QTest::mouseClick(dialog->RemoveButton(), Qt::LeftButton);
  EXPECT_EQ(Lines(), (QStringList{"1: [30.00]"}));
  EXPECT_EQ(QApplication::focusWidget(), dialog->Field(F::Lines));
  EXPECT_TRUE(dialog->Result().modified);
}

TEST_F(SplitDialogTest, TheLimitMessageComesAfterTheEditAndPutsTheAmountBack) {
  std::vector<SplitItem> items(30, SplitItem{"", 1.0_money, "Food", ""});
  Open(Request(40.0, items));
  Type(F::Amount, "5");
  Key(Qt::Key_Tab);
  EXPECT_TRUE(transcript.lines.empty());
  QCoreApplication::processEvents();
  ASSERT_EQ(transcript.lines.size(), 1u);
  EXPECT_EQ(transcript.lines[0].rfind("message: You cannot edit a split amount", 0), 0u);
  EXPECT_EQ(Text(F::Amount), "1.00");
  EXPECT_EQ(dialog->Result().splits.items[0].amount, 1.00_money);
}

TEST_F(SplitDialogTest, CtrlDDeletesTheTypedSubcategory) {
  Open(Request(10.0, {{"", 10.0_money, "Food", "Lunch"}}));
  EXPECT_EQ(Text(F::Subcategory), "Lunch");
  dialog->Field(F::Subcategory)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(lists.categories.Subcategories(1), (Texts{"Dinner"}));
}

TEST_F(SplitDialogTest, EveryFieldHasALabelAndTabFollowsTheLayout) {
  Open(Request(10.0, {{"", 10.0_money, "Food", "Lunch"}}));
  const F order[] = {F::Lines, F::Amount, F::Category, F::Subcategory, F::Memo};
  for (F field : order) {
    bool labelled = false;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      labelled |= label->buddy() == dialog->Field(field) && label->isVisible() &&
                  label->text().contains('&');
    }
    EXPECT_TRUE(labelled) << static_cast<int>(field);
  }
  for (std::size_t i = 1; i < std::size(order); ++i) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->Field(order[i])) << i;
  }
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), dialog->RemoveButton());
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(),
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
}

}  // namespace
}  // namespace kexa
