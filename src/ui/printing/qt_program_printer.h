#pragma once

#include <memory>

#include "ui/printing/program_printer.h"

class QPrinter;

namespace kexa {

class PrintDialogs;

// The program's printer on Qt, its dialogs those of dialogs and its fonts those of fontOf.
class QtProgramPrinter final : public ProgramPrinter {
 public:
  QtProgramPrinter(PrintDialogs& dialogs, QtFontOf fontOf);
  ~QtProgramPrinter() override;

  // Made on first use: making it asks the print system for its printers.
  QPrinter& Printer();

  bool Run(PrintJob& job) override;
  bool ChoosePrinter() override;
  void Preview(const std::function<void(PagePrinter&)>& print) override;
  void PageSetup() override;

 private:
  PrintDialogs& dialogs_;
  QtFontOf fontOf_;
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace kexa
