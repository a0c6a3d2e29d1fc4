#include "printing/register_print_job.h"

#include <algorithm>
#include <utility>

#include "contracts/ui.h"

namespace kexa {

namespace {

constexpr int kBoldWeight = 700;

}  // namespace

std::string RegisterPageTitle(const std::string& account, bool restricted,
                              const std::string& date) {
  return account + " - " + (restricted ? "Restricted view" : "Full view") + " - " + date;
}

RegisterPrintJob::RegisterPrintJob(RegisterPrintRequest request, const Calendar& calendar, Ui& ui)
    : request_(std::move(request)), calendar_(calendar), ui_(ui) {}

int RegisterPrintJob::Begin(PrintPainter& painter, const PrintDevice& device) {
  printerFont_ = PrinterFont(request_.font, device.dpiY, request_.screenDpiY);
  fontMade_ = painter.SelectFont(printerFont_);
  if (!fontMade_) ui_.ShowMessage("Error creating printer font.");
  layout_ = LayOutRegisterPages(device, painter.FontHeight(), ColumnCount(),
                                static_cast<int>(request_.transactions.size()),
                                request_.pageTitle.empty() ? 1 : 2);
  FitColumnsToTexts(layout_, WidestTexts(painter));
  return layout_.pages;
}

// Each column's widest text: its bold name or any transaction's text.
std::vector<int> RegisterPrintJob::WidestTexts(PrintPainter& painter) {
  std::vector<int> widest(request_.columns.size(), 0);
  SelectFont(painter, kBoldWeight);
  for (std::size_t i = 0; i < widest.size(); ++i) {
    widest[i] = painter.TextWidth(ColumnName(request_.columns[i]));
  }
  SelectFont(painter, printerFont_.weight);
  for (const Transaction& t : request_.transactions) {
    for (std::size_t i = 0; i < widest.size(); ++i) {
      widest[i] =
          std::max(widest[i], painter.TextWidth(t.ColumnText(request_.columns[i], calendar_)));
    }
  }
  return widest;
}

void RegisterPrintJob::SelectFont(PrintPainter& painter, int weight) {
  if (!fontMade_) return;
  RegisterFont font = printerFont_;
  font.weight = weight;
  painter.SelectFont(font);
}

void RegisterPrintJob::PrintPage(PrintPainter& painter, int page) {
  const int count = static_cast<int>(request_.transactions.size());
  const int first = (page - 1) * layout_.dataRowsPerPage;
  const int last = std::min(page * layout_.dataRowsPerPage, count) - 1;
  if (first > last) return;
  PrintHeader(painter);
  SelectFont(painter, printerFont_.weight);
  const int rule = layout_.horizontalLineWidth;
  int y = layout_.topMargin + layout_.headerRows * layout_.rowHeight;
  for (int index = first; index <= last; ++index) {
    const Transaction& t = request_.transactions[static_cast<std::size_t>(index)];
    for (int i = 0; i < ColumnCount(); ++i) {
      const ColumnId column = request_.columns[static_cast<std::size_t>(i)];
      painter.DrawText(t.ColumnText(column, calendar_),
                       RegisterCellBox(layout_, i, y, layout_.rowHeight - 3 * rule),
                       PrintAlignment(column));
    }
    const int lineY = y + layout_.rowHeight - 2 * rule;
    painter.DrawLine(layout_.leftMargin, lineY, layout_.leftMargin + layout_.tableWidth, lineY,
                     rule);
    y += layout_.rowHeight;
  }
  PrintColumnLines(painter, last - first + 1);
}

void RegisterPrintJob::PrintHeader(PrintPainter& painter) {
  SelectFont(painter, kBoldWeight);
  int y = layout_.topMargin;
  if (!request_.pageTitle.empty()) {
    painter.DrawText(request_.pageTitle,
                     DeviceBox{layout_.leftMargin, y, layout_.leftMargin + layout_.tableWidth,
                               y + layout_.rowHeight},
                     TextAlign::Left);
    y += layout_.rowHeight;
  }
  for (int i = 0; i < ColumnCount(); ++i) {
    const ColumnId column = request_.columns[static_cast<std::size_t>(i)];
    painter.DrawText(ColumnName(column), RegisterCellBox(layout_, i, y, layout_.rowHeight),
                     PrintAlignment(column));
  }
}

void RegisterPrintJob::PrintColumnLines(PrintPainter& painter, int rows) {
  const int top = layout_.topMargin + layout_.headerRows * layout_.rowHeight;
  const int bottom = top + rows * layout_.rowHeight - 2 * layout_.horizontalLineWidth;
  for (int i = 1; i < ColumnCount(); ++i) {
    const int left = RegisterCellBox(layout_, i, top, 0).left;
    const int x = left - layout_.verticalLineWidth / 2 - layout_.cellGap / 2;
    painter.DrawLine(x, top, x, bottom, layout_.verticalLineWidth);
  }
}

void RegisterPrintJob::End() { request_.transactions.clear(); }

}  // namespace kexa
