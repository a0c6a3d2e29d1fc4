#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kexa {

// Colours the program gives a cell: the grid's own, or the system's highlight colours.
enum class CellColor : std::uint8_t { Default, Highlight, HighlightText };

enum class ColumnAlignment : std::uint8_t { Left, Center, Right };

inline constexpr int kDefaultColumnWidth = 1440;  // twips

// The contents of a grid: rows of cell texts, each row with its RowData, colours for the
// few cells that have them, and the width and alignment of each column. Rows and columns
// are numbered from 0; callers check the numbers. A row keeps its cells as one text,
// separated by tabs, so a cell text set alone has its tabs turned into spaces. A row can
// be added with its data alone: its cells are made from the data when first needed, from
// what the data stands for at that moment.
class GridCells {
 public:
  // Makes the tab-separated cells of a row from its data.
  using RowMaker = std::function<void(std::string& cells, std::int32_t data)>;

  GridCells(int rows, int cols);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  int ColCount() const { return static_cast<int>(columns_.size()); }
  void SetRowCount(int rows);
  void SetColCount(int cols);

  std::string_view Text(int row, int col) const;
  void SetText(int row, int col, std::string_view text);
  std::int32_t Data(int row) const { return rows_[row].data; }
  void SetData(int row, std::int32_t data) { rows_[row].data = data; }

  // Inserts a row at `row` whose cells are the tab-separated parts of text; parts beyond
  // the last column are dropped.
  void InsertRow(int row, std::string_view text);
  // The maker of the rows added by AppendRowMadeLater; it must outlive them.
  void SetRowMaker(const RowMaker* maker) { maker_ = maker; }
  // Adds a row at the end whose cells the row maker makes from `data` when first needed.
  void AppendRowMadeLater(std::int32_t data);
  void RemoveRow(int row);
  // Empties every cell and drops every colour; rows, columns and RowData stay.
  void Clear();

  CellColor ForeColor(int row, int col) const;
  CellColor BackColor(int row, int col) const;
  void SetForeColor(int row, int col, CellColor color);
  void SetBackColor(int row, int col, CellColor color);

  int Width(int col) const { return columns_[col].width; }
  void SetWidth(int col, int twips) { columns_[col].width = twips; }
  ColumnAlignment Alignment(int col) const { return columns_[col].alignment; }
  void SetAlignment(int col, ColumnAlignment alignment) { columns_[col].alignment = alignment; }

 private:
  struct CellColors {
    CellColor fore = CellColor::Default;
    CellColor back = CellColor::Default;
  };
  struct Row {
    std::string cells;  // tab-separated; cells missing at the end are empty
    std::int32_t data = 0;
    bool later = false;                               // the cells are still to make
    std::unique_ptr<std::vector<CellColors>> colors;  // none while every cell is default
  };
  struct Column {
    int width = kDefaultColumnWidth;
    ColumnAlignment alignment = ColumnAlignment::Left;
  };

  // The row's cells, made first when they were still to make.
  std::string& Cells(int row) const;
  const CellColors* ColorsAt(int row, int col) const;
  CellColors& ColorsFor(int row, int col);
  void DropDefaultColors(int row);

  mutable std::vector<Row> rows_;  // reading a row can make its cells
  std::vector<Column> columns_;
  const RowMaker* maker_ = nullptr;
};

}  // namespace kexa
