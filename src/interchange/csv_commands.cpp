#include "interchange/csv_commands.h"

#include <new>
#include <string>
#include <vector>

#include "contracts/ui.h"
#include "contracts/wait_cursor.h"
#include "document/ckx_doc.h"
#include "interchange/bank_csv_reader.h"
#include "interchange/bank_import_review.h"
#include "interchange/bank_layout_memory.h"
#include "interchange/csv_reader.h"
#include "interchange/csv_writer.h"
#include "interchange/document_import.h"
#include "interchange/exported_register.h"
#include "interchange/interchange_dialogs.h"
#include "interchange/interchange_texts.h"
#include "model/file_messages.h"
#include "model/file_system.h"
#include "model/read_failure_message.h"
#include "values/calendar.h"

namespace kexa {

namespace {

// The file's text; none after the message that says why there is none.
std::optional<std::string> ReadCsvText(const std::string& path, const DocumentContext& context) {
  std::optional<std::string> text;
  std::string message(kInvalidCsvFile);
  try {
    FileBytes bytes = context.files.ReadFileBytes(path, kCsvReadLimit);
    if (bytes.bytes) {
      text = CsvFileText(std::move(*bytes.bytes));
    } else {
      message = ReadFailureMessage(bytes.failure, path, kCsvReadLimit, kInvalidCsvFile);
    }
  } catch (const std::bad_alloc&) {
    text.reset();
  }
  if (!text) context.ui.ShowMessage(message);
  return text;
}

// A CSV file that is not one of ours, read as a bank's once the person has heard and
// accepted the preview.
void ImportBankCsv(CKXDoc& doc, ListKind target, PayNameList& payNames, std::string_view text,
                   const std::string& bankLayouts) {
  const DocumentContext& context = doc.Context();
  BankImportReview review{
      FindBankCsvLayout(text, DateOrderOfFormat(context.calendar.ShortDateFormat())), {}};
  BankLayoutMemory memory(context.files, bankLayouts);
  if (review.layout.Readable()) memory.Recall(review.layout);
  if (!review.layout.Readable()) {
    // A file of one column is no table at all.
    const bool table = review.layout.names.size() > 1;
    context.ui.ShowMessage(table ? NoDateOrAmountMessage(review.layout.names)
                                 : std::string(kInvalidCsvFile));
    return;
  }
  review.preview = [&](const BankCsvLayout& layout) {
    return BankImportPreview(text, layout, doc, target);
  };
  if (!context.ui.ReviewBankImport(review)) return;
  memory.Remember(review.layout);
  WaitCursor wait(context.ui);
  ImportIntoDocument(doc, target, ReadBankCsv(text, review.layout).transactions, payNames,
                     AlreadyInList{true});
}

}  // namespace

void ImportCsv(CKXDoc& doc, ListKind target, PayNameList& payNames,
               const std::string& bankLayouts) {
  if (doc.View() == nullptr) return;
  const DocumentContext& context = doc.Context();
  std::vector<std::string> chosen = context.ui.ShowOpenDialog(CsvImportDialog());
  if (chosen.empty()) return;
  std::optional<std::string> text;
  std::optional<CsvStatement> ours;
  {
    WaitCursor wait(context.ui);
    text = ReadCsvText(chosen.front(), context);
    if (text) ours = ReadCsvStatement(*text, context.calendar);
  }
  if (!text) return;
  // The preview of a bank's file is no time for the busy cursor.
  if (!ours) {
    ImportBankCsv(doc, target, payNames, *text, bankLayouts);
    return;
  }
  WaitCursor wait(context.ui);
  ImportIntoDocument(doc, target, std::move(ours->transactions), payNames, {}, ours->cutDate);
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
