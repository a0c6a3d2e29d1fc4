#include "interchange/ofx_import.h"

#include <algorithm>
#include <new>
#include <vector>

#include "contracts/ui.h"
#include "contracts/wait_cursor.h"
#include "document/ckx_doc.h"
#include "interchange/already_in_list.h"
#include "interchange/document_import.h"
#include "interchange/imported_text.h"
#include "interchange/interchange_dialogs.h"
#include "interchange/interchange_texts.h"
#include "interchange/ofx_seen_ids.h"
#include "model/field_limits.h"
#include "model/file_system.h"
#include "values/money.h"
#include "values/utf8.h"

namespace kexa {

namespace {

std::string Cut(std::string_view text, std::size_t limit) {
  return std::string(Utf8Prefix(text, limit));
}

std::optional<OfxStatements> ReadOfxFile(const std::string& path, const DocumentContext& context,
                                         OfxReader& reader) {
  try {
    std::optional<std::string> bytes = context.files.ReadFile(path);
    if (!bytes) return std::nullopt;
    return reader.Read(*bytes);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::string StatementLine(const OfxStatement& statement) {
  const std::size_t count = statement.records.size();
  return (statement.accountId.empty() ? std::string("(no account id)") : statement.accountId) +
         (statement.creditCard ? ", credit card, " : ", bank, ") + std::to_string(count) +
         (count == 1 ? " transaction" : " transactions");
}

// The statement to import, as ImportOfx says.
std::optional<std::size_t> ChooseStatement(const OfxStatements& file, const OfxImportParts& parts,
                                           Ui& ui) {
  const auto withTransactions =
      std::count_if(file.statements.begin(), file.statements.end(),
                    [](const OfxStatement& statement) { return !statement.records.empty(); });
  if (!parts.accountId.empty() || !parts.askForStatement || withTransactions < 2) {
    return FindStatement(file, parts.accountId);
  }
  SelectAccountRequest request{"Choose Statement", {}};
  for (const OfxStatement& statement : file.statements) {
    request.accounts.push_back(StatementLine(statement));
  }
  return ui.ShowSelectAccountDialog(request);
}

}  // namespace

Transaction OfxTransaction(const OfxRecord& record) {
  Transaction t;
  t.date = record.date;
  t.amount = MoneyOf(record.amount);
  const std::string_view name = record.name.empty() ? record.memo : record.name;
  t.payee = Cut(name.empty() ? std::string_view("<no pay name>") : name, kPayeeLimit);
  t.memo = Cut(record.memo, kMemoLimit);
  t.item = Cut(record.checkNumber, kItemLimit);
  return t;
}

std::optional<std::size_t> FindStatement(const OfxStatements& file, std::string_view accountId) {
  const auto& statements = file.statements;
  auto found = accountId.empty()
                   ? std::find_if(statements.begin(), statements.end(),
                                  [](const OfxStatement& s) { return !s.records.empty(); })
                   : std::find_if(statements.begin(), statements.end(),
                                  [&](const OfxStatement& s) { return s.accountId == accountId; });
  if (found == statements.end()) {
    if (!accountId.empty() || statements.empty()) return std::nullopt;
    found = statements.begin();
  }
  return static_cast<std::size_t>(found - statements.begin());
}

std::size_t ImportOfxStatement(CKXDoc& doc, ListKind list, const OfxStatement& statement,
                               PayNameList& payNames, const std::string& seenIdsPath) {
  FileSystem& files = doc.Context().files;
  OfxSeenIds seen(doc.PathName(), list, statement.accountId);
  if (!seenIdsPath.empty()) seen.Load(files, seenIdsPath);
  const DateValue nextImport = doc.Properties().nextImport;

  // Those dated for the import, less the ones seen before, with their FITIDs.
  std::vector<Transaction> read;
  std::vector<std::string> fitIds;
  read.reserve(statement.records.size());
  fitIds.reserve(statement.records.size());
  std::size_t skipped = 0;
  for (const OfxRecord& record : statement.records) {
    if (record.date < nextImport || record.date > kLastValidDate) continue;
    if (seen.Seen(record.fitId)) {
      ++skipped;
      continue;
    }
    read.push_back(OfxTransaction(record));
    fitIds.push_back(record.fitId);
  }
  CleanImportedTexts(read);
  const std::vector<bool> inList = AlreadyInListFlags(read, doc.List(list));
  std::vector<Transaction> fresh;
  std::vector<std::string> freshIds;
  std::vector<std::string> taken;  // the FITIDs now in the list
  fresh.reserve(read.size());
  freshIds.reserve(read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (inList[i]) {
      ++skipped;
      taken.push_back(std::move(fitIds[i]));
    } else {
      fresh.push_back(std::move(read[i]));
      freshIds.push_back(std::move(fitIds[i]));
    }
  }
  const std::size_t count =
      ImportIntoDocument(doc, list, std::move(fresh), payNames, AlreadyInList{false, skipped});
  if (count == 0) return 0;
  taken.insert(taken.end(), freshIds.begin(), freshIds.begin() + static_cast<long>(count));
  if (!seenIdsPath.empty()) seen.Add(files, seenIdsPath, taken);
  return count;
}

void ImportOfx(CKXDoc& doc, ListKind target, PayNameList& payNames, const OfxImportParts& parts) {
  if (doc.View() == nullptr) return;
  const DocumentContext& context = doc.Context();
  if (parts.reader == nullptr) {
    context.ui.ShowMessage(kOfxNotAvailable);
    return;
  }
  std::vector<std::string> chosen = context.ui.ShowOpenDialog(OfxImportDialog());
  if (chosen.empty()) return;
  std::optional<OfxStatements> file;
  {
    WaitCursor wait(context.ui);
    file = ReadOfxFile(chosen.front(), context, *parts.reader);
  }
  if (!file) {
    context.ui.ShowMessage(kInvalidOfxFile);
    return;
  }
  std::optional<std::size_t> statement = ChooseStatement(*file, parts, context.ui);
  if (!statement) {
    if (!parts.accountId.empty()) context.ui.ShowMessage(kNoSuchStatement);
    return;
  }
  WaitCursor wait(context.ui);
  ImportOfxStatement(doc, target, file->statements[*statement], payNames, parts.seenIdsPath);
}

}  // namespace kexa
