#include "printing/register_print_layout.h"

#include <algorithm>

namespace kexa {

namespace {

int RoundedDivision(int value, int divisor) { return (2 * value + divisor) / (2 * divisor); }

}  // namespace

RegisterPageLayout LayOutRegisterPages(const PrintDevice& device, int fontHeight, int columnCount,
                                       int transactionCount, int headerRows) {
  RegisterPageLayout layout;
  layout.headerRows = headerRows;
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
  for (int i = 0; i <= columnCount; ++i) layout.columnLefts.push_back(i * layout.columnWidth);
  return layout;
}

void FitColumnsToTexts(RegisterPageLayout& layout, const std::vector<int>& widestTexts) {
  const int count = static_cast<int>(widestTexts.size());
  if (count == 0) return;
  long long wanted = 0;
  for (int width : widestTexts) wanted += std::max(0, width) + layout.cellGap;
  const long long room = layout.tableWidth;
  const long long extra = wanted <= room ? (room - wanted) / count : 0;
  layout.columnLefts.assign(1, 0);
  for (int width : widestTexts) {
    const long long own = std::max(0, width) + layout.cellGap;
    const long long share = wanted <= room ? own + extra : own * room / std::max(1LL, wanted);
    layout.columnLefts.push_back(layout.columnLefts.back() + std::max(1, static_cast<int>(share)));
  }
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
  const auto index = static_cast<std::size_t>(column);
  const bool fitted = index + 1 < layout.columnLefts.size();
  const int left = fitted ? layout.columnLefts[index] : column * layout.columnWidth;
  const int right = fitted ? layout.columnLefts[index + 1] : left + layout.columnWidth;
  const int x = layout.leftMargin + left;
  return DeviceBox{x, y, layout.leftMargin + right - layout.cellGap, y + height};
}

}  // namespace kexa
