#pragma once

#include "app/ui.h"

namespace kexa {

// The file dialogs of QIF and CSV import and export.
FileDialogRequest QifImportDialog();
FileDialogRequest QifExportDialog();
FileDialogRequest CsvImportDialog();
FileDialogRequest CsvExportDialog();

}  // namespace kexa
