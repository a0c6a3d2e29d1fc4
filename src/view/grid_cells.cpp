#include "view/grid_cells.h"

#include <algorithm>
#include <utility>

namespace kexa {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Where cell `col` begins in the tab-separated cells, or kNone when there are fewer.
std::size_t CellStart(std::string_view cells, int col) {
  std::size_t start = 0;
  for (int i = 0; i < col; ++i) {
    std::size_t tab = cells.find('\t', start);
    if (tab == kNone) return kNone;
    start = tab + 1;
  }
  return start;
}

// The cells before `cols`, without the tab that ends them.
std::string_view FirstCells(std::string_view cells, int cols) {
  std::size_t end = CellStart(cells, cols);
  return end == kNone ? cells : cells.substr(0, end - 1);
}

}  // namespace

GridCells::GridCells(int rows, int cols) : rows_(rows), columns_(cols) {}

void GridCells::SetRowCount(int rows) { rows_.resize(rows); }

void GridCells::SetColCount(int cols) {
  for (int row = 0; row < RowCount(); ++row) Cells(row);
  columns_.resize(cols);
  for (Row& row : rows_) {
    row.cells.resize(FirstCells(row.cells, cols).size());
    if (row.colors && row.colors->size() > static_cast<std::size_t>(cols)) {
      row.colors->resize(cols);
    }
  }
}

std::string& GridCells::Cells(int row) const {
  Row& made = rows_[row];
  if (std::exchange(made.later, false) && maker_ != nullptr) {
    std::string cells;
    (*maker_)(cells, made.data);
    made.cells.assign(FirstCells(cells, ColCount()));
  }
  return made.cells;
}

std::string_view GridCells::Text(int row, int col) const {
  std::string_view cells = Cells(row);
  std::size_t start = CellStart(cells, col);
  if (start == kNone) return {};
  std::size_t end = cells.find('\t', start);
  return cells.substr(start, end == kNone ? kNone : end - start);
}

void GridCells::SetText(int row, int col, std::string_view text) {
  std::string& cells = Cells(row);
  std::size_t start = CellStart(cells, col);
  if (start == kNone) {
    const auto present = static_cast<int>(std::count(cells.begin(), cells.end(), '\t')) + 1;
    cells.append(col - present + 1, '\t');
    start = cells.size();
  }
  std::size_t end = cells.find('\t', start);
  cells.replace(start, (end == kNone ? cells.size() : end) - start, text);
  const auto first = cells.begin() + static_cast<std::ptrdiff_t>(start);
  std::replace(first, first + static_cast<std::ptrdiff_t>(text.size()), '\t', ' ');
}

void GridCells::InsertRow(int row, std::string_view text) {
  Row added;
  added.cells.assign(FirstCells(text, ColCount()));
  rows_.insert(rows_.begin() + row, std::move(added));
}

void GridCells::AppendRowMadeLater(std::int32_t data) {
  Row& added = rows_.emplace_back();
  added.data = data;
  added.later = true;
}

void GridCells::RemoveRow(int row) { rows_.erase(rows_.begin() + row); }

void GridCells::Clear() {
  for (Row& row : rows_) {
    row.cells.clear();
    row.colors.reset();
    row.later = false;
  }
}

const GridCells::CellColors* GridCells::ColorsAt(int row, int col) const {
  const auto& colors = rows_[row].colors;
  if (!colors || colors->size() <= static_cast<std::size_t>(col)) return nullptr;
  return &(*colors)[col];
}

GridCells::CellColors& GridCells::ColorsFor(int row, int col) {
  auto& colors = rows_[row].colors;
  if (!colors) colors = std::make_unique<std::vector<CellColors>>();
  if (colors->size() <= static_cast<std::size_t>(col)) colors->resize(col + 1);
  return (*colors)[col];
}

CellColor GridCells::ForeColor(int row, int col) const {
  const CellColors* colors = ColorsAt(row, col);
  return colors ? colors->fore : CellColor::Default;
}

CellColor GridCells::BackColor(int row, int col) const {
  const CellColors* colors = ColorsAt(row, col);
  return colors ? colors->back : CellColor::Default;
}

void GridCells::SetForeColor(int row, int col, CellColor color) {
  if (color == CellColor::Default && !ColorsAt(row, col)) return;
  ColorsFor(row, col).fore = color;
  DropDefaultColors(row);
}

void GridCells::SetBackColor(int row, int col, CellColor color) {
  if (color == CellColor::Default && !ColorsAt(row, col)) return;
  ColorsFor(row, col).back = color;
  DropDefaultColors(row);
}

void GridCells::DropDefaultColors(int row) {
  auto& colors = rows_[row].colors;
  for (const CellColors& cell : *colors) {
    if (cell.fore != CellColor::Default || cell.back != CellColor::Default) return;
  }
  colors.reset();
}

}  // namespace kexa
