#pragma once

#include <functional>

class QFont;
class QWidget;

namespace kexa {

class PrintJob;
class RawPrinter;
struct RegisterFont;

// The Qt font of a register font.
using QtFontOf = QFont (*)(const RegisterFont& font);

// Pages printed on one printer.
class PagePrinter {
 public:
  virtual ~PagePrinter() = default;
  // Begin, the pages in order and end; false when the printer cannot be started, and then
  // the job is not begun.
  virtual bool Run(PrintJob& job) = 0;
};

// The program's one printer, with the print, preview and page set-up dialogs on it.
class ProgramPrinter : public PagePrinter {
 public:
  // The print dialog, offering no choice of pages; false when it was cancelled.
  virtual bool ChoosePrinter() = 0;
  // The preview window, which prints its pages with print whenever it needs them.
  virtual void Preview(const std::function<void(PagePrinter&)>& print) = 0;
  virtual void PageSetup() = 0;
};

// What the printing library gives: the program's printer and the raw print queues.
class PrintingLibrary {
 public:
  virtual ~PrintingLibrary() = default;
  virtual ProgramPrinter& Printer() = 0;
  virtual RawPrinter& RawPrinters() = 0;
};

// The printing library's one entry point: its printers, with the dialogs over window and
// the fonts of fontOf.
inline constexpr char kPrintingLibraryFileName[] = "libkexa-printing.so";
inline constexpr char kPrintingLibraryEntryName[] = "KexaPrintingLibrary";
using PrintingLibraryEntry = PrintingLibrary* (*)(QWidget* window, QtFontOf fontOf);

}  // namespace kexa
