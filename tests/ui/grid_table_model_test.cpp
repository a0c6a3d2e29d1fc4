#include "ui/grid/grid_table_model.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

#include "support/test_application.h"
#include "ui/model_tester.h"
#include "view/grid_model.h"

namespace kexa {
namespace {

class GridTableModelTest : public ::testing::Test {
 protected:
  GridTableModelTest() {
    TestApplication();
    grid.SetCols(3);
    grid.SetFormatString(">Amount|<Pay Name|^Date");
    grid.SetTextMatrix(1, 0, "-3.00");
    grid.AddItem("+12.50\tGrocer\t1/2/2024");
    grid.AddItem("-40.00\tLandlord\t1/3/2024");
  }

  QString Cell(int row, int col, int role = Qt::DisplayRole) const {
    return model.data(model.index(row, col), role).toString();
  }

  GridModel grid;
  GridTableModel model{grid};
};

TEST_F(GridTableModelTest, DataRowsAreTableRowsAndTheHeaderRowIsTheHeader) {
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.columnCount(), 3);
  EXPECT_EQ(Cell(1, 1), "Grocer");
  EXPECT_EQ(Cell(1, 1, Qt::AccessibleTextRole), "Grocer");
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Pay Name");
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::AccessibleTextRole).toString(), "Amount");
  const auto alignment = [&](int col) {
    return model.data(model.index(0, col), Qt::TextAlignmentRole).value<Qt::Alignment>() &
           Qt::AlignHorizontal_Mask;
  };
  EXPECT_EQ(alignment(0), Qt::AlignRight);
  EXPECT_EQ(alignment(1), Qt::AlignLeft);
  EXPECT_EQ(alignment(2), Qt::AlignHCenter);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
}

TEST_F(GridTableModelTest, TheCursorColoursAreTheSystemHighlight) {
  grid.SetRow(2);
  grid.SetCol(1);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  grid.SetCellBackColor(CellColor::Highlight);
  grid.SetCellForeColor(CellColor::HighlightText);
  ASSERT_EQ(changed.size(), 2);
  EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
  const QPalette palette = QGuiApplication::palette();
  EXPECT_EQ(model.data(model.index(1, 1), Qt::BackgroundRole).value<QColor>(),
            palette.color(QPalette::Highlight));
  EXPECT_EQ(model.data(model.index(1, 1), Qt::ForegroundRole).value<QColor>(),
            palette.color(QPalette::HighlightedText));
  EXPECT_FALSE(model.data(model.index(1, 0), Qt::BackgroundRole).isValid());
}

TEST_F(GridTableModelTest, EveryChangeOfTheGridKeepsTheTableConsistent) {
  CheckedModel checked(model);
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  grid.AddItem("+1.00\tBaker\t1/4/2024", 2);
  grid.RemoveItem(1);
  grid.SetRows(8);
  grid.SetRows(3);
  grid.RemoveItem(2);
  grid.SetCols(4);
  grid.SetFormatString("A|B|C|D");
  grid.SetTextMatrix(2, 3, "x");
  grid.SetRedraw(false);
  grid.AddItem("-2.00\tCafe");
  grid.RemoveItem(1);
  grid.SetRedraw(true);
  grid.Clear();

  ASSERT_EQ(inserted.size(), 2);
  EXPECT_EQ(inserted[0][1].toInt(), 1);
  EXPECT_EQ(inserted[1][1].toInt(), 3);
  EXPECT_EQ(inserted[1][2].toInt(), 6);
  ASSERT_EQ(removed.size(), 3);
  EXPECT_EQ(removed[0][1].toInt(), 0);
  EXPECT_EQ(removed[1][1].toInt(), 2);
  EXPECT_EQ(removed[1][2].toInt(), 6);
  EXPECT_EQ(removed[2][1].toInt(), 1);
  EXPECT_EQ(model.rowCount(), grid.Rows() - 1);
  EXPECT_EQ(model.columnCount(), 4);
}

// The grid has already changed when the table hears of it.
TEST_F(GridTableModelTest, DuringAnInsertionOrRemovalTheTableAnswersWithTheRowsAsTheyWere) {
  QStringList seen;
  QObject::connect(
      &model, &QAbstractItemModel::rowsAboutToBeInserted,
      [&](const QModelIndex&, int first, int) { seen << Cell(first - 1, 1) << Cell(first, 1); });
  QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved,
                   [&](const QModelIndex&, int first, int last) {
                     seen << Cell(first - 1, 1) << Cell(last + 1, 1);
                   });
  grid.AddItem("+1.00\tBaker", 3);
  grid.RemoveItem(2);
  EXPECT_EQ(seen, QStringList({"Grocer", "Landlord", "", "Baker"}));
  EXPECT_EQ(Cell(1, 1), "Baker");
  EXPECT_EQ(Cell(2, 1), "Landlord");
}

}  // namespace
}  // namespace kexa
