#include "interchange/qif_commands.h"

#include <string>
#include <vector>

#include "contracts/ui.h"
#include "contracts/wait_cursor.h"
#include "document/ckx_doc.h"
#include "interchange/document_import.h"
#include "interchange/exported_register.h"
#include "interchange/interchange_dialogs.h"
#include "interchange/interchange_texts.h"
#include "model/file_system.h"
#include "model/qif_file.h"

namespace kexa {

void ImportQif(CKXDoc& doc, ListKind target, PayNameList& payNames) {
  if (doc.View() == nullptr) return;
  const DocumentContext& context = doc.Context();
  std::vector<std::string> chosen = context.ui.ShowOpenDialog(QifImportDialog());
  if (chosen.empty()) return;
  QifFile file(context.calendar);
  FileResult loaded = file.Load(chosen.front(), context.files);
  if (!loaded.ok) {
    if (!loaded.message.empty()) context.ui.ShowMessage(loaded.message);
    return;
  }
  WaitCursor wait(context.ui);
  ImportIntoDocument(doc, target, std::move(file.transactions), payNames, AlreadyInList{true},
                     file.cutRecordDate);
}

void ExportQif(const CKXDoc& doc) {
  if (doc.View() == nullptr) return;
  const DocumentContext& context = doc.Context();
  std::optional<std::string> path = context.ui.ShowSaveDialog(QifExportDialog());
  if (!path) return;
  WaitCursor wait(context.ui);
  QifFile file(context.calendar);
  file.transactions = ExportedRegister(doc);
  FileResult saved = file.Save(*path, context.files);
  if (saved.ok) return;
  if (!saved.message.empty()) context.ui.ShowMessage(saved.message);
  context.ui.ShowMessage(kExportFailed);
}

}  // namespace kexa
