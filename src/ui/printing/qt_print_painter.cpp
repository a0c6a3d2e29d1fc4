#include "ui/printing/qt_print_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include "ui/shell/qt_text.h"

namespace kexa {

namespace {

Qt::Alignment QtAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return Qt::AlignHCenter;
    case TextAlign::Right:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace

bool QtPrintPainter::SelectFont(const RegisterFont& font) {
  painter_.setFont(fontOf_(font));
  return true;
}

int QtPrintPainter::FontHeight() const { return painter_.fontMetrics().height(); }

int QtPrintPainter::TextWidth(std::string_view text) const {
  return painter_.fontMetrics().horizontalAdvance(QtText(text));
}

void QtPrintPainter::DrawText(std::string_view text, const DeviceBox& box, TextAlign align) {
  const QRect rect(box.left, box.top, box.right - box.left, box.bottom - box.top);
  painter_.drawText(rect, static_cast<int>(Qt::TextSingleLine | Qt::AlignTop | QtAlignment(align)),
                    QtText(text));
}

void QtPrintPainter::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
  painter_.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::FlatCap));
  painter_.drawLine(x1, y1, x2, y2);
}

PrintDevice DeviceOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const int resolution = printer.resolution();
  const QRect paper = layout.fullRectPixels(resolution);
  const QRect printable = layout.paintRectPixels(resolution);
  return PrintDevice{printer.logicalDpiX(), printer.logicalDpiY(), paper.width(),
                     paper.height(),        printable.left(),      printable.top()};
}

bool RunPrintJob(PrintJob& job, QPrinter& printer, QtFontOf fontOf) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  QtPrintPainter print(painter, fontOf);
  const int pages = job.Begin(print, DeviceOf(printer));
  if (pages > 0) printer.setFromTo(1, pages);
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.newPage();
    painter.save();
    job.PrintPage(print, page);
    painter.restore();
  }
  job.End();
  painter.end();
  return true;
}

}  // namespace kexa
