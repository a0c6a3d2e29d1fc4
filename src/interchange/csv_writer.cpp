#include "interchange/csv_writer.h"

#include "values/amount_text.h"
#include "values/calendar.h"

namespace kexa {

namespace {

constexpr std::string_view kCsvHeader =
    "Amount,Pay Name,Date,Item,Memo,Category,Subcategory,Status\r\n";

// A quoted text; a line break inside would end the line, so it becomes a blank.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += (c == '\r' || c == '\n') ? ' ' : c;
  }
  out += '"';
}

void AppendOptional(std::string& out, std::string_view text) {
  out += ',';
  if (!text.empty()) AppendQuoted(out, text);
}

void AppendLine(std::string& out, const Transaction& transaction, const Calendar& calendar) {
  out += AmountText(transaction.amount);
  out += ',';
  AppendQuoted(out, transaction.payee);
  out += ',';
  out += calendar.FormatDate(transaction.date);
  AppendOptional(out, transaction.item);
  AppendOptional(out, transaction.memo);
  AppendOptional(out, transaction.category);
  AppendOptional(out, transaction.subcategory);
  out += transaction.IsCleared() ? ",X\r\n" : ",\r\n";
}

}  // namespace

std::string CsvText(std::span<const Transaction> transactions, const Calendar& calendar) {
  std::string text(kCsvHeader);
  text.reserve(text.size() + 96 * transactions.size());
  for (const Transaction& transaction : transactions) AppendLine(text, transaction, calendar);
  return text;
}

}  // namespace kexa
