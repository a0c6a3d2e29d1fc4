#include "interchange/interchange_dialogs.h"

namespace kexa {

namespace {

FileDialogRequest Dialog(const char* title, const char* filterName, const char* extension) {
  FileDialogRequest request;
  request.title = title;
  request.filters = {{filterName, std::string("*.") + extension}, {"All Files (*.*)", "*.*"}};
  request.defaultExtension = extension;
  return request;
}

}  // namespace

FileDialogRequest QifImportDialog() {
  return Dialog("Import QIF File", "QIF Files (*.qif)", "qif");
}

FileDialogRequest OfxImportDialog() {
  FileDialogRequest request = Dialog("Import OFX File", "OFX Files (*.ofx *.qfx *.ofc)", "ofx");
  request.filters.front().pattern = "*.ofx *.qfx *.ofc";
  return request;
}

FileDialogRequest QifExportDialog() {
  return Dialog("Export QIF File", "QIF Files (*.qif)", "qif");
}

// The title's spelling is the program's own.
FileDialogRequest CsvImportDialog() {
  return Dialog("Import CVS File", "CSV Files (*.csv)", "csv");
}

FileDialogRequest CsvExportDialog() {
  return Dialog("Export CSV File", "CSV Files (*.csv)", "csv");
}

}  // namespace kexa
