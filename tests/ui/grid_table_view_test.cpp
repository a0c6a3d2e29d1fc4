#include "ui/grid/grid_table_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "sona/sona_api.h"
#include "support/test_application.h"
#include "ui/grid/grid_table_model.h"
#include "ui/shell/qt_fonts.h"
#include "view/grid_event_log.h"
#include "view/grid_font.h"
#include "view/grid_model.h"

namespace kexa {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Like the register view with whole-row highlighting: entering a cell off the first
// column moves the cursor to the first column.
class RowCursorLog : public GridEventLog {
 public:
  bool toFirstColumn = false;
  void EnterCell(GridModel& grid) override {
    GridEventLog::EnterCell(grid);
    if (toFirstColumn && grid.Col() != 0) grid.SetCol(0);
  }
};

class GridTableViewTest : public ::testing::Test {
 protected:
  GridTableViewTest() {
    grid.SetCols(3);
    grid.SetFormatString(">Amount|<Pay Name|<Date");
    grid.SetTextMatrix(1, 0, "+1.00");
    for (int i = 2; i <= 30; ++i) grid.AddItem("-" + std::to_string(i) + ".00\tPayee\t1/2/2024");
    grid.SetListener(&log);
    view.resize(400, 300);
    view.show();
    view.setFocus();
    QCoreApplication::processEvents();
    currents =
        std::make_unique<QSignalSpy>(view.selectionModel(), &QItemSelectionModel::currentChanged);
  }

  QModelIndex Current() const { return view.currentIndex(); }
  QPoint CellCentre(int tableRow, int col) const {
    return view.visualRect(view.model()->index(tableRow, col)).center();
  }

  QApplication& application = TestApplication();
  GridModel grid;
  RowCursorLog log;
  GridTableView view{grid, "Register"};
  std::unique_ptr<QSignalSpy> currents;
};

TEST_F(GridTableViewTest, KeysMoveTheGridAndTheCurrentIndexFollows) {
  QTest::keyClick(&view, Qt::Key_Down);
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(Current(), view.model()->index(1, 1));
  QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(grid.RowSel(), 3);
  EXPECT_TRUE(view.selectionModel()->isSelected(view.model()->index(2, 1)));
  EXPECT_EQ(Current(), view.model()->index(1, 1));
  EXPECT_EQ(log.keys.back(), Key::Shift(KeyCode::Down));
}

TEST_F(GridTableViewTest, OnlyTheCellAKeyEndsOnBecomesCurrent) {
  grid.SetCol(2);
  QCoreApplication::processEvents();
  log.toFirstColumn = true;
  currents->clear();
  QTest::keyClick(&view, Qt::Key_Down);
  ASSERT_EQ(currents->size(), 1);
  EXPECT_EQ(currents->at(0).at(0).toModelIndex(), view.model()->index(1, 0));
  EXPECT_THAT(log.events, Contains("Enter 2,2"));
}

TEST_F(GridTableViewTest, AMoveByTheProgramIsFollowedOnceTheEventIsDone) {
  grid.SetRow(5);
  grid.SetRow(7);
  EXPECT_EQ(currents->size(), 0);
  QCoreApplication::processEvents();
  ASSERT_EQ(currents->size(), 1);
  EXPECT_EQ(Current(), view.model()->index(6, 0));
}

TEST_F(GridTableViewTest, TypedCharactersGoToTheGridButNotWithCtrlOrAlt) {
  QTest::keyClicks(&view, "Gr");
  QTest::keyClick(&view, Qt::Key_Q, Qt::ControlModifier);
  QTest::keyClick(&view, Qt::Key_Space);
  EXPECT_THAT(log.events, ElementsAre("KeyDown", "KeyPress 71", "KeyDown", "KeyPress 114",
                                      "KeyDown", "KeyDown", "KeyPress 32"));
  EXPECT_EQ(log.keys[2], Key::Ctrl(KeyCode::Q));
}

TEST_F(GridTableViewTest, ClicksAndDoubleClicksReachTheGrid) {
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(log.events.back(), "Click 3,1");
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, CellCentre(4, 2));
  EXPECT_EQ(log.events.back(), "DblClick 3,1");
  EXPECT_EQ(grid.MouseRow(), 5);
  EXPECT_EQ(Current(), view.model()->index(2, 1));
}

TEST_F(GridTableViewTest, TheContextMenuIsAskedForFromTheMouseAndTheKeyboard) {
  QSignalSpy asked(&view, &GridTableView::contextMenuRequested);
  const QPoint where = CellCentre(3, 2);
  QContextMenuEvent click(QContextMenuEvent::Mouse, where, view.viewport()->mapToGlobal(where));
  QCoreApplication::sendEvent(view.viewport(), &click);
  QTest::keyClick(&view, Qt::Key_Menu);
  QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_EQ(asked.size(), 3);
  EXPECT_FALSE(asked[0][0].toBool());
  EXPECT_TRUE(asked[1][0].toBool());
  EXPECT_TRUE(asked[2][0].toBool());
  EXPECT_EQ(grid.MouseRow(), 4);
  EXPECT_EQ(grid.MouseCol(), 2);
  QHeaderView& header = *view.horizontalHeader();
  const QPoint heading(header.sectionViewportPosition(1) + 2, 2);
  QContextMenuEvent onHeader(QContextMenuEvent::Mouse, heading,
                             header.viewport()->mapToGlobal(heading));
  QCoreApplication::sendEvent(header.viewport(), &onHeader);
  ASSERT_EQ(asked.size(), 4);
  EXPECT_FALSE(asked[3][0].toBool());
  EXPECT_EQ(grid.MouseRow(), 0);
  EXPECT_EQ(grid.MouseCol(), 1);
}

TEST_F(GridTableViewTest, ColumnWidthsAreTheGridsInTwips) {
  const double twipsPerPixel = view.TwipsPerPixel();
  grid.SetColWidth(1, 3000);
  EXPECT_EQ(view.columnWidth(1), static_cast<int>(std::lround(3000 / twipsPerPixel)));
  view.horizontalHeader()->resizeSection(2, 150);
  EXPECT_EQ(grid.ColWidth(2), static_cast<int>(std::lround(150 * twipsPerPixel)));
  EXPECT_EQ(view.columnWidth(2), 150);
}

TEST_F(GridTableViewTest, TheScrollPositionIsTheGrids) {
  grid.SetTopRow(10);
  QCoreApplication::processEvents();
  EXPECT_EQ(view.verticalScrollBar()->value(), 9);
  view.verticalScrollBar()->setValue(4);
  EXPECT_EQ(grid.TopRow(), 5);
  EXPECT_GT(grid.VisibleRows(), 1);
  EXPECT_LT(grid.VisibleRows(), 30);
}

TEST_F(GridTableViewTest, TheTableItsHeadersAndCellsHaveNamesAndTheHookStaysSilent) {
  EXPECT_TRUE(view.property(kSonaSelfVoicedProperty).toBool());
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->text(QAccessible::Name), "Register");
  ASSERT_NE(table->tableInterface(), nullptr);
  QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "Payee");
  const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
  ASSERT_EQ(headers.size(), 1);
  EXPECT_EQ(headers.front()->text(QAccessible::Name), "Pay Name");
}

TEST_F(GridTableViewTest, TheRegisterFontIsTheViewsFontAndSetsTheRowHeight) {
  RegisterFont font;
  font.faceName = "DejaVu Sans";
  font.height = -40;
  font.weight = 700;
  font.italic = 1;
  const int before = view.verticalHeader()->defaultSectionSize();
  view.SetGridFont(QtGridFont(GridFontFor(font, view.logicalDpiY())));
  EXPECT_EQ(view.font().family(), "DejaVu Sans");
  EXPECT_DOUBLE_EQ(view.font().pointSizeF(), 40 * 72.0 / view.logicalDpiY());
  EXPECT_TRUE(view.font().bold());
  EXPECT_TRUE(view.font().italic());
  EXPECT_GT(view.verticalHeader()->defaultSectionSize(), before);
}

}  // namespace
}  // namespace kexa
