#pragma once

#include "contracts/ui.h"

namespace kexa {

// The file dialogs of QIF, CSV and OFX import and export.
FileDialogRequest QifImportDialog();
FileDialogRequest OfxImportDialog();
FileDialogRequest QifExportDialog();
FileDialogRequest CsvImportDialog();
FileDialogRequest CsvExportDialog();

}  // namespace kexa
