#include "view/register_print_layout.h"

#include <algorithm>

namespace kexa {

namespace {

int RoundedDivision(int value, int divisor) { return (2 * value + divisor) / (2 * divisor); }

}  // namespace

RegisterPageLayout LayOutRegisterPages(const PrintDevice& device, int fontHeight, int columnCount,
                                       int transactionCount) {
  RegisterPageLayout layout;
  layout.verticalLineWidth = std::max(1, RoundedDivision(device.dpiX, 75));
  layout.horizontalLineWidth = std::max(1, RoundedDivision(device.dpiY, 75));
  layout.rowHeight = fontHeight + 3 * layout.horizontalLineWidth;
  layout.rowsPerPage =
      std::max(1, (device.pageHeight - device.dpiY) / std::max(1, layout.rowHeight));
  layout.dataRowsPerPage = std::max(1, layout.rowsPerPage - layout.headerRows);
  layout.pages = (transactionCount + layout.dataRowsPerPage - 1) / layout.dataRowsPerPage;
  layout.leftMargin = std::max(0, RoundedDivision(device.dpiX, 2) - device.offsetX);
  layout.topMargin = std::max(0, RoundedDivision(device.dpiY, 2) - device.offsetY);
  layout.columnWidth = std::max(1, (device.pageWidth - device.dpiX) / std::max(1, columnCount));
  layout.tableWidth = layout.columnWidth * columnCount;
  layout.cellGap = RoundedDivision(device.dpiX, 16) + layout.verticalLineWidth;
  return layout;
}

RegisterFont PrinterFont(const RegisterFont& font, int printerDpiY, int screenDpiY) {
  RegisterFont printer = font;
  printer.height =
      static_cast<int>(static_cast<long long>(font.height) * printerDpiY / std::max(1, screenDpiY));
  return printer;
}

TextAlign PrintAlignment(ColumnId column) {
  switch (column) {
    case ColumnId::Amount:
    case ColumnId::Balance:
      return TextAlign::Right;
    case ColumnId::Date:
    case ColumnId::Status:
      return TextAlign::Center;
    default:
      return TextAlign::Left;
  }
}

DeviceBox RegisterCellBox(const RegisterPageLayout& layout, int column, int y, int height) {
  const int x = layout.leftMargin + column * layout.columnWidth;
  return DeviceBox{x, y, x + layout.columnWidth - layout.cellGap, y + height};
}

}  // namespace kexa
