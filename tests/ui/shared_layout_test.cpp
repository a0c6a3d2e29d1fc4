#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMdiArea>
#include <QTest>
#include <filesystem>
#include <memory>

#include "app/memory_profile_store.h"
#include "app/recent_file_list.h"
#include "contracts/column_layout_editor.h"
#include "contracts/settings.h"
#include "contracts/shared_values.h"
#include "contracts/user_folders.h"
#include "platform/posix/posix_file_copier.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_folders.h"
#include "printing/check_templates.h"
#include "support/command_target_double.h"
#include "support/map_environment.h"
#include "support/temp_folder.h"
#include "support/test_application.h"
#include "support/test_clock.h"
#include "support/test_services.h"
#include "ui/grid/grid_table_view.h"
#include "ui/printing/print_dialogs.h"
#include "ui/printing/qt_printing.h"
#include "ui/printing/qt_program_printer.h"
#include "ui/shell/child_frame.h"
#include "ui/shell/document_windows.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/qt_fonts.h"
#include "values/calendar.h"
#include "view/column_widths.h"

namespace kexa {
namespace {

// Two account windows in one main frame: what the layout, font and width commands do
// reaches both at once.
class SharedLayoutTest : public ::testing::Test {
 protected:
  SharedLayoutTest() {
    TestApplication();
    frame = std::make_unique<CMainFrame>(test.services, application, profile, settings);
    printing = std::make_unique<QtPrinting>(QtPrintingParts{calendar, test.ui, test.services,
                                                            settings, frame->Metrics(), templates,
                                                            printer, frame.get()});
    windows = new DocumentWindows(
        {calendar, files, test.ui, test.services, userFolders, profile, recent, shared, *printing},
        *frame, settings);
    frame->resize(900, 600);
    frame->show();
    // Copies: an open account holds its file's writer lock, and tests run side by side.
    for (const char* name : {"checking.kxf", "reconcile.kxf"}) {
      const std::filesystem::path copy = folder.Path() / name;
      std::filesystem::copy_file(std::filesystem::path(KEXA_TEST_DATA "/view") / name, copy);
      EXPECT_TRUE(windows->OpenDocumentFile(copy.string()));
    }
    QCoreApplication::processEvents();
  }

  // The register table of each window, the active one last.
  std::vector<GridTableView*> Registers() {
    std::vector<GridTableView*> tables;
    for (CChildFrame* window : windows->Windows()) {
      tables.push_back(window->findChild<GridTableView*>());
    }
    return tables;
  }

  int Pixels(int twips, const GridTableView& table) {
    return static_cast<int>(std::lround(twips / table.TwipsPerPixel()));
  }

  // Every table shows the widths of the settings, position by position.
  void ExpectSettingsWidths() {
    for (GridTableView* table : Registers()) {
      const std::vector<ColumnId>& columns = settings.columnLayout.VisibleColumns();
      ASSERT_EQ(table->model()->columnCount(), static_cast<int>(columns.size()));
      for (std::size_t position = 0; position < columns.size(); ++position) {
        const int twips = settings.columnWidths[static_cast<std::size_t>(columns[position])];
        EXPECT_EQ(table->columnWidth(static_cast<int>(position)), Pixels(twips, *table))
            << "position " << position;
      }
    }
  }

  TempFolder folder{"shared-layout"};
  TestServices test;
  CommandTargetDouble application;
  MemoryProfileStore profile;
  Settings settings;
  PosixFileSystem files;
  PosixFolders folders;
  PosixFileCopier copier;
  MapEnvironment environment;
  UserFolders userFolders{folders, files, environment, KEXA_RESOURCES, test.ui};
  RecentFileList recent;
  SharedValues shared;
  test::FixedClock clock;
  Calendar calendar{clock, "%m/%d/%y"};
  CheckTemplates templates{files, folders, copier, userFolders, test.ui};
  QtPrintDialogs printDialogs{nullptr};
  QtProgramPrinter printer{printDialogs, &QtRegisterFont};
  std::unique_ptr<CMainFrame> frame;
  std::unique_ptr<QtPrinting> printing;
  DocumentWindows* windows = nullptr;
};

TEST_F(SharedLayoutTest, AColumnSwitchedOffLeavesEveryWindowAndWidthsReturnToTheirDefaults) {
  ASSERT_EQ(Registers().size(), 2u);
  settings.columnWidths[static_cast<std::size_t>(ColumnId::PayName)] = 5000;
  test.ui.layoutScripts.push_back([](ColumnLayoutEditor& editor) {
    editor.Select(4);
    return editor.Toggle();
  });

  ASSERT_TRUE(frame->Router().Execute(CommandId::ColumnLayout));

  EXPECT_EQ(settings.columnLayout.VisibleColumns().size(), 8u);
  EXPECT_EQ(settings.columnWidths, DefaultColumnWidths(frame->Metrics(), settings.registerFont));
  for (GridTableView* table : Registers()) {
    EXPECT_EQ(table->model()->headerData(4, Qt::Horizontal).toString(), "Category");
  }
  ExpectSettingsWidths();
}

TEST_F(SharedLayoutTest, OkWithoutAChangeStillReturnsTheWidthsToTheirDefaults) {
  settings.columnWidths[static_cast<std::size_t>(ColumnId::Memo)] = 9000;
  test.ui.layoutScripts.push_back([](ColumnLayoutEditor&) { return true; });
  frame->Router().Execute(CommandId::ColumnLayout);
  EXPECT_EQ(settings.columnLayout, ColumnLayout());
  EXPECT_EQ(settings.columnWidths, DefaultColumnWidths(frame->Metrics(), settings.registerFont));
  ExpectSettingsWidths();
}

TEST_F(SharedLayoutTest, CancellingLeavesLayoutAndWidthsAlone) {
  const Settings before = settings;
  test.ui.layoutScripts.push_back([](ColumnLayoutEditor& editor) {
    editor.Defaults();
    return false;
  });
  frame->Router().Execute(CommandId::ColumnLayout);
  test.ui.fontAnswers.push_back(std::nullopt);
  frame->Router().Execute(CommandId::Font);
  EXPECT_EQ(settings, before);
}

TEST_F(SharedLayoutTest, ANewFontReachesBothWindowsWithItsDefaultWidths) {
  RegisterFont font;
  font.faceName = "DejaVu Sans Mono";
  font.height = -20;
  font.weight = 700;
  test.ui.fontAnswers.push_back(font);

  ASSERT_TRUE(frame->Router().Execute(CommandId::Font));

  EXPECT_EQ(settings.registerFont, font);
  EXPECT_EQ(settings.columnWidths, DefaultColumnWidths(frame->Metrics(), font));
  for (GridTableView* table : Registers()) {
    EXPECT_EQ(table->font().family(), "DejaVu Sans Mono");
    EXPECT_TRUE(table->font().bold());
    EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), table->fontMetrics().height() + 4);
  }
  ExpectSettingsWidths();
}

TEST_F(SharedLayoutTest, WideningInOneWindowAndDraggingInTheOtherReachBoth) {
  const int before = settings.columnWidths[static_cast<std::size_t>(ColumnId::Amount)];
  ASSERT_TRUE(frame->Router().Execute(CommandId::WidenColumn));
  EXPECT_GT(settings.columnWidths[static_cast<std::size_t>(ColumnId::Amount)], before);
  ExpectSettingsWidths();

  GridTableView* other = Registers().front();
  other->horizontalHeader()->resizeSection(1, 250);
  for (int tick = 0; tick < 5; ++tick) frame->Core().OnTimer();
  EXPECT_EQ(settings.columnWidths[static_cast<std::size_t>(ColumnId::PayName)],
            static_cast<int>(std::lround(250 * other->TwipsPerPixel())));
  ExpectSettingsWidths();
}

}  // namespace
}  // namespace kexa
