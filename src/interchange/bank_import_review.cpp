#include "interchange/bank_import_review.h"

#include "document/ckx_doc.h"
#include "interchange/bank_csv_reader.h"
#include "interchange/document_import.h"
#include "values/calendar.h"
#include "values/format_amount.h"

namespace kexa {

namespace {

std::string Plural(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string FirstLine(const Transaction& first, const Calendar& calendar) {
  std::string line = "The first is " + calendar.FormatDate(first.date) + ", " + first.payee + ", " +
                     FormatAmount(first.amount);
  if (!first.memo.empty()) line += ", memo " + first.memo;
  if (!first.item.empty()) line += ", check number " + first.item;
  return line + ".";
}

}  // namespace

std::vector<std::string> BankImportPreview(std::string_view text, const BankCsvLayout& layout,
                                           const CKXDoc& doc, ListKind target) {
  std::vector<std::string> lines;
  BankCsvRead read = ReadBankCsv(text, layout);
  const std::size_t inList = DropAlreadyInDocument(doc, target, read.transactions);
  ImportSelection selection = SelectDocumentImports(doc, target, std::move(read.transactions));
  lines.push_back(
      Plural(selection.taken.size(), "transaction", "transactions") + " will be taken" +
      (inList > 0 ? "; " + std::to_string(inList) + " already in the list will be skipped." : "."));
  if (read.skipped > 0) {
    lines.push_back(Plural(read.skipped, "line", "lines") + " without a date or an amount " +
                    (read.skipped == 1 ? "is" : "are") + " skipped.");
  }
  if (!selection.taken.empty()) {
    lines.push_back(FirstLine(selection.taken.front(), doc.Context().calendar));
  }
  lines.push_back("Dates are read " + DateOrderText(layout.dateOrder) + ".");
  if (layout.charges) lines.emplace_back("Amounts are charges.");
  for (std::size_t i = 0; i < layout.roles.size(); ++i) {
    lines.push_back("Column " + std::to_string(i + 1) + ", " + layout.names[i] + ", is taken as " +
                    std::string(RoleText(layout.roles[i])) + ".");
  }
  return lines;
}

std::string NoDateOrAmountMessage(const std::vector<std::string>& names) {
  std::string message = "No column of this file can be a date or an amount. Its columns are: ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) message += ", ";
    message += names[i];
  }
  return message + ".";
}

}  // namespace kexa
