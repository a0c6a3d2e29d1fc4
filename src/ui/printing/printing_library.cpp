// The printing library: Qt's print support and CUPS, loaded by the program on first use.
#include <type_traits>

#include "platform/printing/cups_raw_printer.h"
#include "ui/printing/print_dialogs.h"
#include "ui/printing/program_printer.h"
#include "ui/printing/qt_program_printer.h"

namespace kexa {

namespace {

class QtPrintingLibrary final : public PrintingLibrary {
 public:
  QtPrintingLibrary(QWidget* window, QtFontOf fontOf)
      : dialogs_(window), printer_(dialogs_, fontOf) {}

  ProgramPrinter& Printer() override { return printer_; }
  RawPrinter& RawPrinters() override { return raw_; }

 private:
  QtPrintDialogs dialogs_;
  QtProgramPrinter printer_;
  CupsRawPrinter raw_;
};

}  // namespace

}  // namespace kexa

extern "C" __attribute__((visibility("default"))) kexa::PrintingLibrary* KexaPrintingLibrary(
    QWidget* window, kexa::QtFontOf fontOf) {
  return new kexa::QtPrintingLibrary(window, fontOf);
}

static_assert(std::is_same_v<decltype(&KexaPrintingLibrary), kexa::PrintingLibraryEntry>);
