#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/grid_event_log.h"
#include "view/grid_model.h"

namespace kexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A header and `rows` data rows of three columns, cell texts "r<row>c<col>".
class GridModelTest : public ::testing::Test {
 protected:
  void Fill(int rows) {
    grid.SetCols(3);
    grid.SetRows(1);
    for (int r = 1; r <= rows; ++r) {
      const std::string n = std::to_string(r);
      grid.AddItem("r" + n + "c0\tr" + n + "c1\tr" + n + "c2");
      grid.SetRowData(r, r - 1);
    }
  }
  void Listen() {
    grid.SetListener(&log);
    log.events.clear();
  }

  GridModel grid{1};
  GridEventLog log;
};

TEST_F(GridModelTest, StartsAsOneEmptyDataRowUnderTheHeader) {
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cols(), 1);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 0);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_TRUE(grid.Redraw());
  EXPECT_EQ(grid.RowData(1), 0);
}

TEST_F(GridModelTest, AddItemSplitsTheTextAtTabs) {
  Fill(1);
  grid.AddItem("only");
  grid.AddItem("a\t\tc\textra");
  grid.AddItem("");
  EXPECT_EQ(grid.Rows(), 5);
  EXPECT_EQ(grid.TextMatrix(1, 2), "r1c2");
  EXPECT_EQ(grid.TextMatrix(2, 0), "only");
  EXPECT_EQ(grid.TextMatrix(2, 1), "");
  EXPECT_EQ(grid.TextMatrix(3, 0), "a");
  EXPECT_EQ(grid.TextMatrix(3, 1), "");
  EXPECT_EQ(grid.TextMatrix(3, 2), "c");
  EXPECT_EQ(grid.TextMatrix(4, 0), "");
  EXPECT_EQ(grid.RowData(4), 0);
}

TEST_F(GridModelTest, AddItemAtARowPushesTheRowsBelowDown) {
  Fill(3);
  EXPECT_TRUE(grid.AddItem("new", 2));
  EXPECT_EQ(grid.TextMatrix(2, 0), "new");
  EXPECT_EQ(grid.TextMatrix(3, 0), "r2c0");
  EXPECT_EQ(grid.RowData(3), 1);
  EXPECT_TRUE(grid.AddItem("last", grid.Rows()));
  EXPECT_EQ(grid.TextMatrix(5, 0), "last");
  EXPECT_FALSE(grid.AddItem("header", 0));
  EXPECT_FALSE(grid.AddItem("beyond", 7));
  EXPECT_EQ(grid.Rows(), 6);
}

TEST_F(GridModelTest, SetTextMatrixChangesOneCell) {
  Fill(2);
  grid.AddItem("short");
  EXPECT_TRUE(grid.SetTextMatrix(3, 2, "far"));
  EXPECT_EQ(grid.TextMatrix(3, 0), "short");
  EXPECT_EQ(grid.TextMatrix(3, 1), "");
  EXPECT_EQ(grid.TextMatrix(3, 2), "far");
  EXPECT_TRUE(grid.SetTextMatrix(1, 1, "a\tb"));
  EXPECT_EQ(grid.TextMatrix(1, 1), "a b");
  EXPECT_EQ(grid.TextMatrix(1, 2), "r1c2");
  EXPECT_TRUE(grid.SetTextMatrix(1, 0, ""));
  EXPECT_EQ(grid.TextMatrix(1, 0), "");
  EXPECT_EQ(grid.TextMatrix(1, 1), "a b");
}

TEST_F(GridModelTest, OutsideTheGridThereIsNoTextAndNoTransaction) {
  Fill(2);
  EXPECT_EQ(grid.TextMatrix(3, 0), "");
  EXPECT_EQ(grid.TextMatrix(1, 3), "");
  EXPECT_EQ(grid.TextMatrix(-1, 0), "");
  EXPECT_EQ(grid.RowData(3), -1);
  EXPECT_EQ(grid.RowData(-1), -1);
  EXPECT_FALSE(grid.SetTextMatrix(1, 3, "x"));
  EXPECT_FALSE(grid.SetRowData(3, 7));
}

TEST_F(GridModelTest, SettingRowFromCodeRaisesTheEventsOfAMove) {
  Fill(4);
  grid.SetCol(1);
  grid.SetRowSel(3);
  Listen();
  EXPECT_TRUE(grid.SetRow(2));
  EXPECT_THAT(log.events, ElementsAre("Leave 1,1", "Enter 2,1", "Sel 2,1:2,1"));
  log.events.clear();
  EXPECT_TRUE(grid.SetCol(2));
  EXPECT_THAT(log.events, ElementsAre("Leave 2,1", "Enter 2,2", "Sel 2,2:2,2"));
}

TEST_F(GridModelTest, SettingTheCurrentRowAgainOnlyDropsTheSelection) {
  Fill(4);
  Listen();
  EXPECT_TRUE(grid.SetRow(1));
  EXPECT_THAT(log.events, IsEmpty());
  grid.SetRowSel(4);
  grid.SetColSel(2);
  EXPECT_THAT(log.events, ElementsAre("Sel 1,0:4,0", "Sel 1,0:4,2"));
  log.events.clear();
  EXPECT_TRUE(grid.SetRow(1));
  EXPECT_EQ(grid.RowSel(), 1);
  EXPECT_EQ(grid.ColSel(), 0);
  EXPECT_THAT(log.events, ElementsAre("Sel 1,0:1,0"));
}

TEST_F(GridModelTest, TheCursorCannotBeSetOutsideTheDataRows) {
  Fill(2);
  Listen();
  EXPECT_FALSE(grid.SetRow(0));
  EXPECT_FALSE(grid.SetRow(3));
  EXPECT_FALSE(grid.SetCol(3));
  EXPECT_FALSE(grid.SetRowSel(0));
  EXPECT_FALSE(grid.SetColSel(-1));
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_THAT(log.events, IsEmpty());
}

// The view moves the cursor again while it handles EnterCell (a whole-row cursor goes
// back to the first column); the events of the inner move come inside the outer ones.
class MoveToFirstColumn : public GridEventLog {
 public:
  void EnterCell(GridModel& grid) override {
    GridEventLog::EnterCell(grid);
    grid.SetCol(0);
  }
};

TEST_F(GridModelTest, AMoveInsideEnterCellNestsItsEvents) {
  Fill(3);
  grid.SetCol(2);
  MoveToFirstColumn listener;
  grid.SetListener(&listener);
  grid.PressKey(Key::Plain(KeyCode::Down));
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 0);
  EXPECT_THAT(listener.events, ElementsAre("KeyDown", "Leave 1,2", "Enter 2,2", "Leave 2,2",
                                           "Enter 2,0", "Sel 2,0:2,0", "Sel 2,0:2,0"));
}

TEST_F(GridModelTest, RemoveItemKeepsTheCursorRowAndNeverTheLastDataRow) {
  Fill(3);
  grid.SetRow(2);
  Listen();
  EXPECT_TRUE(grid.RemoveItem(1));
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.TextMatrix(2, 0), "r3c0");
  EXPECT_TRUE(grid.RemoveItem(2));
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_FALSE(grid.RemoveItem(1));
  EXPECT_FALSE(grid.RemoveItem(0));
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.TextMatrix(1, 0), "r2c0");
  EXPECT_THAT(log.events, IsEmpty());
}

TEST_F(GridModelTest, ShrinkingRowsPullsTheCursorUpWithoutEvents) {
  Fill(5);
  grid.SetRow(5);
  grid.SetTopRow(4);
  Listen();
  EXPECT_TRUE(grid.SetRows(3));
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.RowSel(), 2);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_FALSE(grid.SetRows(0));
  EXPECT_TRUE(grid.SetRows(4));
  EXPECT_EQ(grid.TextMatrix(3, 0), "");
  EXPECT_THAT(log.events, IsEmpty());
}

TEST_F(GridModelTest, RefillingPutsTheCursorOnTheFirstDataRow) {
  Fill(4);
  grid.SetRow(3);
  Listen();
  grid.SetRedraw(false);
  grid.Clear();
  grid.SetRows(1);
  EXPECT_EQ(grid.Row(), 0);
  grid.AddItem("x\ty\tz");
  grid.AddItem("u\tv\tw");
  grid.SetRedraw(true);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.RowData(2), 0);
  EXPECT_THAT(log.events, IsEmpty());
}

TEST_F(GridModelTest, ClearEmptiesCellsAndColoursButKeepsSizeAndRowData) {
  Fill(2);
  grid.SetFormatString(">A|<B|C");
  grid.SetCellBackColor(CellColor::Highlight);
  grid.Clear();
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.TextMatrix(0, 0), "");
  EXPECT_EQ(grid.TextMatrix(2, 2), "");
  EXPECT_EQ(grid.RowData(2), 1);
  EXPECT_EQ(grid.CellBackColor(1, 0), CellColor::Default);
  EXPECT_EQ(grid.ColAlignment(0), ColumnAlignment::Right);
}

TEST_F(GridModelTest, FewerColumnsDropTheirTexts) {
  Fill(2);
  grid.SetCol(2);
  EXPECT_TRUE(grid.SetCols(2));
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_TRUE(grid.SetCols(3));
  EXPECT_EQ(grid.TextMatrix(1, 2), "");
  EXPECT_EQ(grid.TextMatrix(1, 1), "r1c1");
  EXPECT_FALSE(grid.SetCols(0));
}

TEST_F(GridModelTest, FormatStringSetsHeadersAndAlignments) {
  grid.SetCols(9);
  grid.SetFormatString(
      ">Amount|<Pay Name|<Date|<Item|<Memo|<Category|<Subcategory|<Status|>Balance");
  EXPECT_EQ(grid.TextMatrix(0, 0), "Amount");
  EXPECT_EQ(grid.TextMatrix(0, 1), "Pay Name");
  EXPECT_EQ(grid.TextMatrix(0, 8), "Balance");
  EXPECT_EQ(grid.ColAlignment(0), ColumnAlignment::Right);
  EXPECT_EQ(grid.ColAlignment(1), ColumnAlignment::Left);
  EXPECT_EQ(grid.ColAlignment(8), ColumnAlignment::Right);

  grid.SetCols(2);
  grid.SetFormatString("^Mid|Plain|Extra");
  EXPECT_EQ(grid.TextMatrix(0, 0), "Mid");
  EXPECT_EQ(grid.ColAlignment(0), ColumnAlignment::Center);
  EXPECT_EQ(grid.TextMatrix(0, 1), "Plain");
  EXPECT_EQ(grid.ColAlignment(1), ColumnAlignment::Left);
}

TEST_F(GridModelTest, CellColoursPaintTheCurrentCellAndMoveWithItsRow) {
  Fill(3);
  grid.SetRow(2);
  grid.SetCol(1);
  grid.SetCellBackColor(CellColor::Highlight);
  grid.SetCellForeColor(CellColor::HighlightText);
  EXPECT_EQ(grid.CellBackColor(2, 1), CellColor::Highlight);
  EXPECT_EQ(grid.CellForeColor(2, 1), CellColor::HighlightText);
  EXPECT_EQ(grid.CellBackColor(2, 0), CellColor::Default);

  grid.AddItem("above", 1);
  EXPECT_EQ(grid.CellBackColor(3, 1), CellColor::Highlight);
  EXPECT_EQ(grid.CellBackColor(2, 1), CellColor::Default);

  grid.SetRow(3);
  grid.SetCellBackColor(CellColor::Default);
  grid.SetCellForeColor(CellColor::Default);
  EXPECT_EQ(grid.CellBackColor(3, 1), CellColor::Default);
  EXPECT_EQ(grid.CellForeColor(3, 1), CellColor::Default);
  EXPECT_EQ(grid.CellBackColor(9, 9), CellColor::Default);
}

TEST_F(GridModelTest, TopRowStaysWhereTheScreenIsFull) {
  Fill(10);
  grid.SetVisibleRows(4);
  grid.SetTopRow(9);
  EXPECT_EQ(grid.TopRow(), 7);
  grid.SetTopRow(0);
  EXPECT_EQ(grid.TopRow(), 1);
  grid.SetTopRow(3);
  EXPECT_TRUE(grid.RowIsVisible(0));
  EXPECT_FALSE(grid.RowIsVisible(2));
  EXPECT_TRUE(grid.RowIsVisible(3));
  EXPECT_TRUE(grid.RowIsVisible(6));
  EXPECT_FALSE(grid.RowIsVisible(7));
  EXPECT_FALSE(grid.RowIsVisible(11));
  grid.SetVisibleRows(8);
  EXPECT_EQ(grid.TopRow(), 3);
  EXPECT_TRUE(grid.RowIsVisible(10));
  grid.SetVisibleRows(20);
  EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(GridModelTest, SettingRowFromCodeDoesNotScroll) {
  Fill(10);
  grid.SetVisibleRows(3);
  grid.SetRow(9);
  EXPECT_EQ(grid.TopRow(), 1);
  EXPECT_FALSE(grid.RowIsVisible(9));
}

TEST_F(GridModelTest, ColumnWidthsAndLeftColumn) {
  Fill(1);
  EXPECT_EQ(grid.ColWidth(0), kDefaultColumnWidth);
  EXPECT_TRUE(grid.SetColWidth(2, 2000));
  EXPECT_EQ(grid.ColWidth(2), 2000);
  EXPECT_TRUE(grid.SetColWidth(1, 0));
  EXPECT_FALSE(grid.SetColWidth(1, -1));
  EXPECT_FALSE(grid.SetColWidth(3, 100));
  EXPECT_EQ(grid.ColWidth(3), 0);
  grid.SetLeftCol(2);
  EXPECT_EQ(grid.LeftCol(), 2);
  grid.SetLeftCol(5);
  EXPECT_EQ(grid.LeftCol(), 2);
}

TEST_F(GridModelTest, AClickMovesTheCursorBeforeTheClickEvent) {
  Fill(4);
  Listen();
  grid.ClickCell(3, 2, false);
  EXPECT_THAT(log.events, ElementsAre("Leave 1,0", "Enter 3,2", "Sel 3,2:3,2", "Click 3,2"));
  EXPECT_EQ(grid.MouseRow(), 3);
  EXPECT_EQ(grid.MouseCol(), 2);
  log.events.clear();
  grid.ClickCell(1, 0, true);
  EXPECT_THAT(log.events, ElementsAre("Sel 3,2:1,0", "Click 3,2"));
  log.events.clear();
  grid.DoubleClickCell(3, 2);
  EXPECT_THAT(log.events, ElementsAre("DblClick 3,2"));
}

TEST_F(GridModelTest, AClickOnTheHeaderOrOutsideMovesNothing) {
  Fill(2);
  Listen();
  grid.ClickCell(0, 1, false);
  grid.ClickCell(7, 1, false);
  EXPECT_EQ(grid.MouseRow(), -1);
  EXPECT_EQ(grid.MouseCol(), -1);
  EXPECT_THAT(log.events, ElementsAre("Click 1,0", "Click 1,0"));
  grid.SetMouseCell(0, 2);
  EXPECT_EQ(grid.MouseRow(), 0);
  EXPECT_EQ(grid.MouseCol(), 2);
}

class GridNoticeTest : public GridModelTest {
 protected:
  void Observe() {
    grid.SetObserver(&notices);
    notices.notices.clear();
  }
  GridNoticeLog notices;
};

TEST_F(GridNoticeTest, ChangesWhileRedrawIsOffAreToldAsOneReset) {
  Fill(3);
  Observe();
  grid.SetRedraw(false);
  grid.Clear();
  grid.SetRows(1);
  for (int i = 0; i < 100; ++i) grid.AddItem("a\tb\tc");
  grid.SetRow(50);
  EXPECT_THAT(notices.notices, IsEmpty());
  grid.SetRedraw(true);
  EXPECT_THAT(notices.notices, ElementsAre("reset"));
  notices.notices.clear();
  grid.SetRedraw(false);
  grid.SetRedraw(true);
  EXPECT_THAT(notices.notices, IsEmpty());
}

TEST_F(GridNoticeTest, EveryChangeIsToldWhileRedrawIsOn) {
  Fill(3);
  Observe();
  grid.AddItem("x", 1);
  EXPECT_THAT(notices.notices, ElementsAre("inserted 1+1", "current", "selection", "scroll"));
  notices.notices.clear();
  grid.SetRow(2);
  grid.SetRowSel(3);
  grid.SetTextMatrix(3, 1, "t");
  grid.SetCellBackColor(CellColor::Highlight);
  grid.SetColWidth(0, 99);
  grid.RemoveItem(4);
  EXPECT_THAT(notices.notices,
              ElementsAre("current", "selection", "selection", "cells 3-3", "cells 2-2", "columns",
                          "removed 4+1", "current", "selection", "scroll"));
}

TEST_F(GridNoticeTest, KeyMovesTellTheCurrentCellAndTheScroll) {
  Fill(5);
  grid.SetVisibleRows(2);
  grid.SetRow(2);
  Observe();
  grid.PressKey(Key::Plain(KeyCode::Down));
  EXPECT_THAT(notices.notices, ElementsAre("scroll", "current", "selection"));
}

// Rows added with their RowData alone: each text is made once, when first read, for the
// RowData the row holds then, cut to the columns as AddItem cuts it; a cell set, Clear
// and a change of columns act as on rows added with their text.
TEST_F(GridModelTest, RowsMadeLaterAreMadeOnceWhenFirstReadForTheirRowDataThen) {
  std::vector<int> made;
  grid.SetItemMaker([&made](std::string& text, std::int32_t data) {
    made.push_back(data);
    text = "d" + std::to_string(data) + "\tx\ty\tbeyond";
  });
  grid.SetCols(3);
  grid.SetRows(1);
  for (int data : {10, 11, 12}) grid.AddItemMadeLater(data);
  EXPECT_EQ(grid.Rows(), 4);
  EXPECT_EQ(grid.RowData(2), 11);
  EXPECT_THAT(made, IsEmpty());

  grid.SetRowData(2, 21);  // the list moved under the row before it was shown
  EXPECT_EQ(grid.TextMatrix(2, 0), "d21");
  EXPECT_EQ(grid.TextMatrix(2, 2), "y");
  EXPECT_EQ(grid.TextMatrix(2, 3), "");
  EXPECT_EQ(grid.TextMatrix(2, 1), "x");
  EXPECT_THAT(made, ElementsAre(21));

  EXPECT_TRUE(grid.SetTextMatrix(1, 1, "set"));
  EXPECT_EQ(grid.TextMatrix(1, 0), "d10");
  EXPECT_EQ(grid.TextMatrix(1, 1), "set");
  grid.SetRowData(1, 30);
  EXPECT_EQ(grid.TextMatrix(1, 0), "d10") << "a made row was made again";

  grid.SetCols(1);
  EXPECT_EQ(grid.TextMatrix(3, 0), "d12");
  grid.SetCols(3);
  EXPECT_EQ(grid.TextMatrix(3, 1), "") << "cells dropped by fewer columns came back";

  grid.AddItemMadeLater(13);
  grid.Clear();
  EXPECT_EQ(grid.TextMatrix(4, 0), "");
  EXPECT_EQ(grid.RowData(4), 13);
  EXPECT_THAT(made, ElementsAre(21, 10, 12));
}

}  // namespace
}  // namespace kexa
