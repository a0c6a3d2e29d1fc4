#include "interchange/csv_row.h"

#include <algorithm>

#include "model/field_limits.h"
#include "values/calendar.h"
#include "values/parse_amount.h"
#include "values/utf8.h"

namespace kexa {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Text(std::string_view value, std::size_t limit) {
  return std::string(Utf8Prefix(value, limit));
}

void ReadField(CsvRow& row, ColumnId column, std::string_view value, const Calendar& calendar) {
  Transaction& transaction = row.transaction;
  switch (column) {
    case ColumnId::Amount:
      row.hasAmount = ReadCsvAmount(value, transaction.amount);
      break;
    case ColumnId::PayName:
      transaction.payee = Text(value, kPayeeLimit);
      row.hasPayee = true;
      break;
    case ColumnId::Date:
      transaction.date = calendar.ParseDate(value);
      row.hasDate = !transaction.date.IsNone();
      break;
    case ColumnId::Item:
      transaction.item = Text(value, kItemLimit);
      break;
    case ColumnId::Memo:
      transaction.memo = Text(value, kMemoLimit);
      break;
    case ColumnId::Category:
      transaction.category = Text(value, kCategoryLimit);
      break;
    case ColumnId::Subcategory:
      transaction.subcategory = Text(value, kSubcategoryLimit);
      break;
    case ColumnId::Status:
      transaction.SetCleared(value == "X" || value == "x");
      break;
    case ColumnId::Balance:
      break;
  }
}

}  // namespace

bool ReadCsvAmount(std::string_view text, Money& amount) {
  return std::any_of(text.begin(), text.end(), IsDigit) && ParseMoney(text, amount);
}

CsvRow ReadCsvRow(std::span<const std::string_view> fields,
                  std::span<const std::optional<ColumnId>> columns, const Calendar& calendar) {
  CsvRow row;
  std::size_t count = std::min(fields.size(), columns.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!fields[i].empty() && columns[i]) ReadField(row, *columns[i], fields[i], calendar);
  }
  return row;
}

}  // namespace kexa
