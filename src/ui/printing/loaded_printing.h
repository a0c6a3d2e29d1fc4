#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "printing/raw_printer.h"
#include "ui/printing/program_printer.h"

namespace kexa {

// The printing library, loaded when printing is first asked for: Qt's print support and
// the print system's libraries stay out of the program's start. Without the library
// nothing can be printed: a print fails as when the printer cannot be started, and there
// are no raw print queues.
class LoadedPrinting final : public ProgramPrinter, public RawPrinter {
 public:
  // The dialogs go over window.
  LoadedPrinting(QWidget* window, std::vector<std::filesystem::path> locations);
  explicit LoadedPrinting(QWidget* window);
  ~LoadedPrinting() override;

  bool Run(PrintJob& job) override;
  bool ChoosePrinter() override;
  void Preview(const std::function<void(PagePrinter&)>& print) override;
  void PageSetup() override;

  std::vector<std::string> PrinterNames() override;
  std::optional<std::string> SendRaw(const std::string& printer, const std::string& documentName,
                                     std::string_view bytes) override;

 private:
  // None when the library cannot be loaded.
  PrintingLibrary* Library();

  QWidget* window_;
  std::vector<std::filesystem::path> locations_;
  bool loaded_ = false;
  std::unique_ptr<PrintingLibrary> library_;
};

}  // namespace kexa
