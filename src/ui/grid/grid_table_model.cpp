#include "ui/grid/grid_table_model.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cstdlib>

#include "ui/shell/qt_text.h"
#include "view/grid_model.h"

namespace kexa {

namespace {

Qt::Alignment AlignmentOf(ColumnAlignment alignment) {
  switch (alignment) {
    case ColumnAlignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case ColumnAlignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlignment::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

QVariant ColorOf(CellColor color) {
  const QPalette palette = QGuiApplication::palette();
  switch (color) {
    case CellColor::Highlight:
      return palette.color(QPalette::Highlight);
    case CellColor::HighlightText:
      return palette.color(QPalette::HighlightedText);
    case CellColor::Default:
      break;
  }
  return {};
}

}  // namespace

GridTableModel::GridTableModel(GridModel& grid, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      rows_(std::max(grid.Rows() - grid.FixedRows(), 0)),
      cols_(grid.Cols()) {
  grid_.SetObserver(this);
}

GridTableModel::~GridTableModel() { grid_.SetObserver(nullptr); }

int GridTableModel::TableRow(int gridRow) const { return gridRow - grid_.FixedRows(); }

int GridTableModel::GridRow(int tableRow) const { return tableRow + grid_.FixedRows(); }

int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

std::optional<int> GridTableModel::ShownGridRow(int tableRow) const {
  if (!pending_ || tableRow < pending_->first) return GridRow(tableRow);
  if (pending_->shift < 0 && tableRow < pending_->first - pending_->shift) return std::nullopt;
  return GridRow(tableRow) + pending_->shift;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const std::optional<int> gridRow = ShownGridRow(index.row());
  if (!gridRow) return {};
  return CellData(*gridRow, index.column(), role);
}

QVariant GridTableModel::CellData(int gridRow, int col, int role) const {
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return QtText(grid_.TextMatrix(gridRow, col));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(AlignmentOf(grid_.ColAlignment(col)));
    case Qt::BackgroundRole:
      return ColorOf(grid_.CellBackColor(gridRow, col));
    case Qt::ForegroundRole:
      return ColorOf(grid_.CellForeColor(gridRow, col));
    default:
      return {};
  }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical || section < 0 || section >= cols_) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return grid_.FixedRows() > 0 ? QtText(grid_.TextMatrix(0, section)) : QString();
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(AlignmentOf(grid_.ColAlignment(section)));
    default:
      return {};
  }
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void GridTableModel::GridReset() {
  beginResetModel();
  rows_ = std::max(grid_.Rows() - grid_.FixedRows(), 0);
  cols_ = grid_.Cols();
  endResetModel();
}

void GridTableModel::RowsInserted(int first, int count) { ChangeRows(first, count); }

void GridTableModel::RowsRemoved(int first, int count) { ChangeRows(first, -count); }

void GridTableModel::ChangeRows(int first, int shift) {
  const int tableFirst = TableRow(first);
  const int tableLast = tableFirst + std::abs(shift) - 1;
  pending_ = PendingShift{tableFirst, shift};
  if (shift > 0) {
    beginInsertRows(QModelIndex(), tableFirst, tableLast);
  } else {
    beginRemoveRows(QModelIndex(), tableFirst, tableLast);
  }
  pending_.reset();
  rows_ += shift;
  if (shift > 0) {
    endInsertRows();
  } else {
    endRemoveRows();
  }
}

void GridTableModel::CellsChanged(int first, int last) {
  if (first < grid_.FixedRows() && cols_ > 0) {
    emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
  }
  const int tableFirst = std::max(TableRow(first), 0);
  const int tableLast = std::min(TableRow(last), rows_ - 1);
  if (tableFirst <= tableLast && cols_ > 0) {
    emit dataChanged(index(tableFirst, 0), index(tableLast, cols_ - 1));
  }
}

void GridTableModel::CurrentCellChanged() { emit currentCellChanged(); }

void GridTableModel::SelectionChanged() { emit selectionChanged(); }

void GridTableModel::ScrollChanged() { emit scrollChanged(); }

void GridTableModel::ColumnsFormatted() {
  if (cols_ > 0) {
    emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
  }
  emit columnsFormatted();
}

}  // namespace kexa
