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
#include "model/read_failure_message.h"

namespace kexa {

namespace {

// The file's statement; none after the message that says why there is none.
std::optional<CsvStatement> ReadCsvFile(const std::string& path, const DocumentContext& context) {
  std::optional<CsvStatement> statement;
  std::string message(kInvalidCsvFile);
  try {
    FileBytes bytes = context.files.ReadFileBytes(path, kCsvReadLimit);
    if (bytes.bytes) {
      statement = ReadCsvStatement(CsvFileText(std::move(*bytes.bytes)), context.calendar);
    } else {
      message = ReadFailureMessage(bytes.failure, path, kCsvReadLimit, kInvalidCsvFile);
    }
  } catch (const std::bad_alloc&) {
    statement.reset();
  }
  if (!statement) context.ui.ShowMessage(message);
  return statement;
}

}  // namespace

void ImportCsv(CKXDoc& doc, int target, PayNameList& payNames) {
  if (doc.View() == nullptr) return;
  const DocumentContext& context = doc.Context();
  std::vector<std::string> chosen = context.ui.ShowOpenDialog(CsvImportDialog());
  if (chosen.empty()) return;
  WaitCursor wait(context.ui);
  std::optional<CsvStatement> read = ReadCsvFile(chosen.front(), context);
  if (!read) return;
  ImportIntoDocument(doc, target, std::move(read->transactions), payNames, read->cutDate);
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
