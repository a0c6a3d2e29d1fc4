#include "cli/account_commands.h"

#include <algorithm>
#include <memory>

#include "document/damaged_account.h"
#include "model/account_file.h"
#include "model/account_version.h"
#include "model/document_messages.h"
#include "platform/posix/large_page_heap.h"
#include "values/amount_text.h"

namespace kexa {

namespace {

void PrintField(CliContext& context, std::string_view name, std::string_view value) {
  context.out << name << ": " << value << '\n';
}

void PrintAccount(CliContext& context, const AccountFile& file) {
  const AccountHeader& header = file.header;
  auto bankRecords = std::count_if(file.transactions.begin(), file.transactions.end(),
                                   [](const Transaction& t) { return t.bank != 0; });
  auto registerRecords = static_cast<std::ptrdiff_t>(file.transactions.size()) - bankRecords;
  PrintField(context, "version", VersionText(header.Version));
  PrintField(context, "starting balance", AmountText(header.StartBal));
  PrintField(context, "minimum balance", AmountText(header.MinBal));
  PrintField(context, "account number", header.AccNum);
  PrintField(context, "institution", header.Inst);
  PrintField(context, "comments", header.Comments);
  PrintField(context, "next import", header.NextImport);
  PrintField(context, "register records", std::to_string(registerRecords));
  PrintField(context, "bank records", std::to_string(bankRecords));
}

}  // namespace

int RunCheckCommand(CliContext& context, const std::vector<std::string>& words) {
  if (words.size() != 1) return CliFailure(context, "Give one account file.");
  AccountFile file(context.calendar);
  FileResult loaded = file.Load(words[0], context.files);
  if (!loaded.ok) return CliFailure(context, loaded.message);
  PrintAccount(context, file);
  if (file.unreadRecords > 0) return CliFailure(context, UnreadRecordsMessage(file.unreadRecords));
  return 0;
}

int RunResaveCommand(CliContext& context, const std::vector<std::string>& words) {
  if (words.size() != 2) {
    return CliFailure(context, "Give the account file to read and the file to write.");
  }
  const std::unique_ptr<FileLock> lock = context.files.LockForWriting(words[1]);
  if (!lock) return CliFailure(context, kOpenElsewhere);
  auto file = std::make_unique<AccountFile>(context.calendar);
  FileResult result = file->Load(words[0], context.files);
  // A copy without the records that could not be read would pass for the whole account.
  if (result.ok && file->unreadRecords > 0) {
    result = FileResult::Failure(UnreadRecordsMessage(file->unreadRecords));
  }
  // The file's bytes are freed by now; the text written takes their place.
  GiveBackFreedPages();
  if (result.ok) result = file->Save(words[1], context.files);
  LeaveToProcessEnd(context.leftovers, std::move(file));
  if (!result.ok) return CliFailure(context, result.message);
  return 0;
}

}  // namespace kexa
