#include "ui/printing/loaded_printing.h"

#include <dlfcn.h>

#include <utility>

#include "platform/speech/program_library.h"
#include "ui/shell/qt_fonts.h"

namespace kexa {

LoadedPrinting::LoadedPrinting(QWidget* window, std::vector<std::filesystem::path> locations)
    : window_(window), locations_(std::move(locations)) {}

LoadedPrinting::LoadedPrinting(QWidget* window)
    : LoadedPrinting(window, ProgramLibraryLocations(kPrintingLibraryFileName)) {}

LoadedPrinting::~LoadedPrinting() = default;

PrintingLibrary* LoadedPrinting::Library() {
  if (loaded_) return library_.get();
  loaded_ = true;
  void* handle = OpenProgramLibrary(locations_);
  if (handle == nullptr) return nullptr;
  auto entry = reinterpret_cast<PrintingLibraryEntry>(dlsym(handle, kPrintingLibraryEntryName));
  if (entry != nullptr) library_.reset(entry(window_, &QtRegisterFont));
  return library_.get();
}

bool LoadedPrinting::Run(PrintJob& job) {
  PrintingLibrary* library = Library();
  return library != nullptr && library->Printer().Run(job);
}

// Without the library the print goes on to fail as a printer that cannot be started.
bool LoadedPrinting::ChoosePrinter() {
  PrintingLibrary* library = Library();
  return library == nullptr || library->Printer().ChoosePrinter();
}

void LoadedPrinting::Preview(const std::function<void(PagePrinter&)>& print) {
  if (PrintingLibrary* library = Library()) return library->Printer().Preview(print);
  print(*this);
}

void LoadedPrinting::PageSetup() {
  if (PrintingLibrary* library = Library()) library->Printer().PageSetup();
}

std::vector<std::string> LoadedPrinting::PrinterNames() {
  PrintingLibrary* library = Library();
  return library != nullptr ? library->RawPrinters().PrinterNames() : std::vector<std::string>{};
}

std::optional<std::string> LoadedPrinting::SendRaw(const std::string& printer,
                                                   const std::string& documentName,
                                                   std::string_view bytes) {
  PrintingLibrary* library = Library();
  if (library == nullptr) return std::string("The printing library could not be loaded.");
  return library->RawPrinters().SendRaw(printer, documentName, bytes);
}

}  // namespace kexa
