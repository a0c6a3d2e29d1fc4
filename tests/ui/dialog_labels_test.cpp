#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <memory>
#include <vector>

#include "contracts/user_folders.h"
#include "dialogs/column_layout_editor.h"
#include "printing/check_templates.h"
#include "support/entry_lists_fixture.h"
#include "support/map_environment.h"
#include "support/memory_files.h"
#include "support/scripted_ui.h"
#include "support/test_application.h"
#include "support/test_clock.h"
#include "support/transcript.h"
#include "ui/check_templates/more_check_templates_dialog.h"
#include "ui/check_templates/save_check_template_dialog.h"
#include "ui/dialogs/account_properties_dialog.h"
#include "ui/dialogs/column_layout_dialog.h"
#include "ui/dialogs/date_range_dialog.h"
#include "ui/dialogs/find_date_dialog.h"
#include "ui/dialogs/find_dialog.h"
#include "ui/dialogs/recurrence_dialog.h"
#include "ui/dialogs/select_account_dialog.h"
#include "ui/dialogs/select_folder_dialog.h"
#include "ui/dialogs/split_dialog.h"
#include "ui/dialogs/transaction_dialog.h"
#include "ui/printing/embosser_dialog.h"
#include "values/calendar.h"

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
  EntryListsFixture lists;
  MemoryFiles files{MemoryFiles::Parents::Assumed};
  MapEnvironment environment;
  environment.variables["HOME"] = "/home/reader";
  UserFolders userFolders{files, files, environment, "/opt/kexa", ui};
  CheckTemplates templates{files, files, files, userFolders, ui};
  std::vector<std::unique_ptr<QDialog>> dialogs;
  dialogs.push_back(std::make_unique<ColumnLayoutDialog>(layout, ui, nullptr));
  dialogs.push_back(std::make_unique<SelectFolderDialog>(SelectFolderRequest{}, ui, nullptr));
  dialogs.push_back(std::make_unique<RecurrenceDialog>(RecurrenceDialogValues{}, ui, nullptr));
  dialogs.push_back(std::make_unique<FindDialog>("", ui, nullptr));
  dialogs.push_back(std::make_unique<FindDateDialog>(FindDateRequest{}, calendar, ui, nullptr));
  dialogs.push_back(std::make_unique<DateRangeDialog>(calendar, ui, nullptr));
  dialogs.push_back(std::make_unique<SelectAccountDialog>(
      SelectAccountRequest{"", {"Checking", "Savings"}}, nullptr));
  dialogs.push_back(std::make_unique<TransactionDialog>(TransactionDialogRequest{}, lists.Lists(),
                                                        calendar, ui, nullptr));
  dialogs.push_back(
      std::make_unique<SplitDialog>(SplitDialogRequest{}, lists.categories, ui, nullptr));
  dialogs.push_back(
      std::make_unique<AccountPropertiesDialog>(AccountProperties{}, calendar, ui, nullptr));
  dialogs.push_back(std::make_unique<SaveCheckTemplateDialog>("Checks", nullptr));
  dialogs.push_back(std::make_unique<EmbosserDialog>(
      EmbosserChoice{{"Embosser"}, "Embosser", false, "out.brf"}, ui, nullptr));
  dialogs.push_back(std::make_unique<MoreCheckTemplatesDialog>(
      TemplateChoice{CheckTemplate{}, "*Wallet", false}, templates, ui,
      [](const std::string&) -> std::optional<std::string> { return std::nullopt; }, nullptr));
  for (const auto& dialog : dialogs) {
    dialog->show();
    int controls = 0;
    for (const QWidget* control : dialog->findChildren<QWidget*>()) {
      // A drop-down box's list and edit field are named by the box itself.
      if (!control->isVisible() || !(control->focusPolicy() & Qt::TabFocus) ||
          qobject_cast<const QAbstractButton*>(control) ||
          qobject_cast<const QComboBox*>(control->parentWidget())) {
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
