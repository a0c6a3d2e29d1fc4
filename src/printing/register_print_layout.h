#pragma once

#include <vector>

#include "contracts/print_painter.h"
#include "contracts/register_font.h"
#include "model/column_id.h"

namespace kexa {

// Where the ruled table of a register print goes on each page, in device units.
struct RegisterPageLayout {
  int headerRows = 1;
  int rowsPerPage = 1;  // the header row included
  int dataRowsPerPage = 1;
  int rowHeight = 0;
  int leftMargin = 0;
  int topMargin = 0;
  int columnWidth = 1;             // each column's share of the table, before fitting
  std::vector<int> columnLefts{};  // from the table's left edge; one more than the columns
  int tableWidth = 0;
  int cellGap = 0;
  int verticalLineWidth = 1;
  int horizontalLineWidth = 1;
  int pages = 0;

  friend bool operator==(const RegisterPageLayout&, const RegisterPageLayout&) = default;
};

// The table spans the paper less an inch each way; rows are a line of the font high,
// with room for the rule under them.
RegisterPageLayout LayOutRegisterPages(const PrintDevice& device, int fontHeight, int columnCount,
                                       int transactionCount, int headerRows = 1);

// Each column as wide as its widest text and the gap after it, the room left shared
// evenly; when the texts need more than the table's width, each gives up its share.
void FitColumnsToTexts(RegisterPageLayout& layout, const std::vector<int>& widestTexts);

// The register font scaled from the screen to the printer.
RegisterFont PrinterFont(const RegisterFont& font, int printerDpiY, int screenDpiY);

// Amount and Balance right, Date and Status centred, the rest left.
TextAlign PrintAlignment(ColumnId column);

// The box of column position `column` in a row that starts at y and is `height` high.
DeviceBox RegisterCellBox(const RegisterPageLayout& layout, int column, int y, int height);

}  // namespace kexa
