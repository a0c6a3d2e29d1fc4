#include "ui/printing/qt_program_printer.h"

#include <QPrinter>

#include "ui/printing/print_dialogs.h"
#include "ui/printing/qt_print_painter.h"

namespace kexa {

namespace {

// The printer a preview draws on.
class QtPagePrinter final : public PagePrinter {
 public:
  QtPagePrinter(QPrinter& printer, QtFontOf fontOf) : printer_(printer), fontOf_(fontOf) {}

  bool Run(PrintJob& job) override { return RunPrintJob(job, printer_, fontOf_); }

 private:
  QPrinter& printer_;
  QtFontOf fontOf_;
};

}  // namespace

QtProgramPrinter::QtProgramPrinter(PrintDialogs& dialogs, QtFontOf fontOf)
    : dialogs_(dialogs), fontOf_(fontOf) {}

QtProgramPrinter::~QtProgramPrinter() = default;

QPrinter& QtProgramPrinter::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool QtProgramPrinter::Run(PrintJob& job) { return RunPrintJob(job, Printer(), fontOf_); }

bool QtProgramPrinter::ChoosePrinter() { return dialogs_.ChoosePrinter(Printer()); }

void QtProgramPrinter::Preview(const std::function<void(PagePrinter&)>& print) {
  dialogs_.Preview(Printer(), [this, &print](QPrinter& shown) {
    QtPagePrinter pages(shown, fontOf_);
    print(pages);
  });
}

void QtProgramPrinter::PageSetup() { dialogs_.PageSetup(Printer()); }

}  // namespace kexa
