#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <memory>
#include <vector>

#include "checks/calendar.h"
#include "dialogs/column_layout_editor.h"
#include "support/scripted_ui.h"
#include "support/test_application.h"
#include "support/test_clock.h"
#include "support/transcript.h"
#include "ui/column_layout_dialog.h"
#include "ui/date_range_dialog.h"
#include "ui/find_date_dialog.h"
#include "ui/find_dialog.h"
#include "ui/recurrence_dialog.h"
#include "ui/select_account_dialog.h"
#include "ui/select_folder_dialog.h"

namespace kexa {
namespace {

// The label that names the control to a screen reader and gives it its mnemonic.
const QLabel* LabelOf(const QDialog& dialog, const QWidget* control) {
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->buddy() == control) return label;
  }
  return nullptr;
}

TEST(DialogLabelsTest, EveryFieldAndListHasAVisibleLabelWithAMnemonic) {
  TestApplication();
  test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
  Transcript transcript;
  ScriptedUi ui{transcript};
  ColumnLayoutEditor layout{ColumnLayout()};
  std::vector<std::unique_ptr<QDialog>> dialogs;
  dialogs.push_back(std::make_unique<ColumnLayoutDialog>(layout, ui, nullptr));
  dialogs.push_back(std::make_unique<SelectFolderDialog>(SelectFolderRequest{}, ui, nullptr));
  dialogs.push_back(std::make_unique<RecurrenceDialog>(RecurrenceDialogValues{}, ui, nullptr));
  dialogs.push_back(std::make_unique<FindDialog>("", ui, nullptr));
  dialogs.push_back(std::make_unique<FindDateDialog>(FindDateRequest{}, calendar, ui, nullptr));
  dialogs.push_back(std::make_unique<DateRangeDialog>(calendar, ui, nullptr));
  dialogs.push_back(std::make_unique<SelectAccountDialog>(
      SelectAccountRequest{"", {"Checking", "Savings"}}, nullptr));
  for (const auto& dialog : dialogs) {
    dialog->show();
    int controls = 0;
    for (const QWidget* control : dialog->findChildren<QWidget*>()) {
      if (!(control->focusPolicy() & Qt::TabFocus) ||
          qobject_cast<const QAbstractButton*>(control)) {
        continue;
      }
      ++controls;
      const QLabel* label = LabelOf(*dialog, control);
      ASSERT_NE(label, nullptr) << dialog->windowTitle().toStdString() << " "
                                << control->metaObject()->className();
      EXPECT_TRUE(label->isVisible()) << label->text().toStdString();
      EXPECT_TRUE(label->text().contains('&')) << label->text().toStdString();
    }
    EXPECT_GT(controls, 0) << dialog->windowTitle().toStdString();
  }
}

}  // namespace
}  // namespace kexa
