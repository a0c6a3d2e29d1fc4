#pragma once

#include <QAbstractTableModel>
#include <optional>

#include "view/grid_observer.h"

namespace kexa {

class GridModel;

// A grid model seen as a Qt table: the grid's data rows are the table's rows and its
// header row gives the horizontal header. Cell colours, alignments and texts (also as
// accessible names) come from the grid. The grid tells what changed after the change, so
// during an insertion or removal the table still answers with the rows as they were.
class GridTableModel final : public QAbstractTableModel, private GridObserver {
  Q_OBJECT

 public:
  explicit GridTableModel(GridModel& grid, QObject* parent = nullptr);
  ~GridTableModel() override;

  GridModel& Grid() { return grid_; }
  // Grid rows and table rows: the table starts after the grid's header rows.
  int TableRow(int gridRow) const;
  int GridRow(int tableRow) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  void currentCellChanged();
  void selectionChanged();
  void scrollChanged();
  void columnsFormatted();

 private:
  // While rows are being inserted or removed: table rows from `first` on stand `shift`
  // grid rows further on than the grid's own numbering says.
  struct PendingShift {
    int first;
    int shift;
  };

  void GridReset() override;
  void RowsInserted(int first, int count) override;
  void RowsRemoved(int first, int count) override;
  // shift rows come (above zero) or go (below zero) at grid row `first`.
  void ChangeRows(int first, int shift);
  void CellsChanged(int first, int last) override;
  void CurrentCellChanged() override;
  void SelectionChanged() override;
  void ScrollChanged() override;
  void ColumnsFormatted() override;

  // The grid row that shows a table row now; none for a row that is already gone.
  std::optional<int> ShownGridRow(int tableRow) const;
  QVariant CellData(int gridRow, int col, int role) const;

  GridModel& grid_;
  int rows_ = 0;
  int cols_ = 0;
  std::optional<PendingShift> pending_;
};

}  // namespace kexa
