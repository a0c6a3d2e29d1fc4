#include "ui/shell/radio_group_focus.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include "support/test_application.h"
#include "ui/dialog_driver.h"

namespace kexa {
namespace {

// An amount, a transaction type of two buttons (in a button group, or only auto-exclusive)
// and OK.
class RadioGroupFocusTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&dialog);
    amount = new QLineEdit(&dialog);
    layout->addWidget(amount);
    auto* type = new QGroupBox(QStringLiteral("Transaction type"), &dialog);
    auto* row = new QHBoxLayout(type);
    debit = new QRadioButton(QStringLiteral("&Debit"), type);
    credit = new QRadioButton(QStringLiteral("&Credit"), type);
    row->addWidget(debit);
    row->addWidget(credit);
    if (GetParam()) {
      auto* group = new QButtonGroup(&dialog);
      group->addButton(debit);
      group->addButton(credit);
    }
    layout->addWidget(type);
    ok = new QPushButton(QStringLiteral("OK"), &dialog);
    layout->addWidget(ok);
    OpenForKeys(dialog);
  }

  QWidget* After(QWidget* from, Qt::Key key) {
    from->setFocus(Qt::OtherFocusReason);
    Press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    return QApplication::focusWidget();
  }

  QApplication& application = TestApplication();
  RadioGroupFocus radioGroups;
  QDialog dialog;
  QLineEdit* amount;
  QRadioButton* debit;
  QRadioButton* credit;
  QPushButton* ok;
};

TEST_P(RadioGroupFocusTest, TabbingIntoTheGroupLandsOnItsCheckedButton) {
  struct Case {
    QRadioButton* checked;
    QWidget* from;
    Qt::Key key;
    QWidget* lands;
  };
  const Case cases[] = {
      {debit, ok, Qt::Key_Backtab, debit},       {credit, ok, Qt::Key_Backtab, credit},
      {credit, amount, Qt::Key_Tab, credit},     {debit, amount, Qt::Key_Tab, debit},
      {debit, debit, Qt::Key_Tab, ok},  // and leaves it in one step
      {credit, credit, Qt::Key_Backtab, amount},
  };
  for (const Case& move : cases) {
    move.checked->setChecked(true);
    EXPECT_EQ(After(move.from, move.key), move.lands)
        << move.checked->text().toStdString() << " checked, from "
        << move.from->metaObject()->className();
  }
}

// A click on the other button still moves the focus there.
TEST_P(RadioGroupFocusTest, AClickTakesTheFocusToTheButtonClicked) {
  debit->setChecked(true);
  amount->setFocus();
  QTest::mouseClick(credit, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), credit);
  EXPECT_TRUE(credit->isChecked());
}

INSTANTIATE_TEST_SUITE_P(ButtonGroupOrAutoExclusive, RadioGroupFocusTest, testing::Bool());

}  // namespace
}  // namespace kexa
