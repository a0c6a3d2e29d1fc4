#pragma once

#include "contracts/print_painter.h"
#include "ui/printing/program_printer.h"

class QPainter;
class QPrinter;

namespace kexa {

// Draws a print layout with a QPainter that is active on a printer.
class QtPrintPainter final : public PrintPainter {
 public:
  QtPrintPainter(QPainter& painter, QtFontOf fontOf) : painter_(painter), fontOf_(fontOf) {}

  bool SelectFont(const RegisterFont& font) override;
  int FontHeight() const override;
  int TextWidth(std::string_view text) const override;
  void DrawText(std::string_view text, const DeviceBox& box, TextAlign align) override;
  void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override;

 private:
  QPainter& painter_;
  QtFontOf fontOf_;
};

// The printer's resolution, paper and printable area in its own device units.
PrintDevice DeviceOf(const QPrinter& printer);

// Begin, the pages in order and end, on the printer, whose page range becomes the pages
// made, its fonts those of fontOf. False when the printer cannot be started, and then the
// job is not begun.
bool RunPrintJob(PrintJob& job, QPrinter& printer, QtFontOf fontOf);

}  // namespace kexa
