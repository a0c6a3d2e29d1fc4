#include "interchange/csv_commands.h"

#include <new>
#include <string>
#include <vector>

#include "app/ui.h"
#include "app/wait_cursor.h"
#include "interchange/csv_reader.h"
#include "interchange/csv_writer.h"
#include "interchange/document_import.h"
#include "interchange/exported_register.h"
#include "interchange/interchange_dialogs.h"
#include "interchange/interchange_texts.h"
#include "model/ckx_doc.h"
#include "model/file_messages.h"
#include "model/file_system.h"

namespace kexa {

namespace {

std::optional<std::vector<Transaction>> ReadCsvFile(const std::string& path,
                                                    const DocumentContext& context) {
  try {
    std::optional<std::string> bytes = context.files.ReadFile(path);
    if (!bytes) return std::nullopt;
    return ReadCsvTransactions(CsvFileText(std::move(*bytes)), context.calendar);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace

void ImportCsv(CKXDoc& doc, int target, PayNameList& payNames) {
  if (doc.View() == nullptr) return;
  const DocumentContext& context = doc.Context();
  std::vector<std::string> chosen = context.ui.ShowOpenDialog(CsvImportDialog());
  if (chosen.empty()) return;
  WaitCursor wait(context.ui);
  std::optional<std::vector<Transaction>> read = ReadCsvFile(chosen.front(), context);
  if (!read) {
    context.ui.ShowMessage(kInvalidCsvFile);
    return;
  }
  ImportIntoDocument(doc, target, std::move(*read), payNames);
}

void ExportCsv(const CKXDoc& doc) {
  if (doc.View() == nullptr) return;
  const DocumentContext& context = doc.Context();
  std::optional<std::string> path = context.ui.ShowSaveDialog(CsvExportDialog());
  if (!path) return;
  WaitCursor wait(context.ui);
  const WriteResult written =
      context.files.ReplaceFile(*path, CsvText(ExportedRegister(doc), context.calendar));
  if (!written) {
    context.ui.ShowMessage(std::string(kExportFailed) + "\n" +
                           FileAndReason(*path, written.reason));
  }
}

}  // namespace kexa
