#include "interchange/bank_csv_reader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "interchange/bank_amount.h"
#include "interchange/csv_fields.h"
#include "model/field_limits.h"
#include "values/ascii_case.h"
#include "values/split_fields.h"
#include "values/utf8.h"

namespace kexa {

namespace {

// Calls visit with the fields of each line after the header.
template <class Visit>
void ForEachDataLine(std::string_view text, const BankCsvLayout& layout, Visit&& visit) {
  std::size_t index = 0;
  std::string line;
  std::vector<std::string_view> fields;
  ForEachField(text, '\n', [&](std::string_view data) {
    if (index++ <= layout.headerLine) return true;
    line.assign(data);
    SplitCsvLine(line, fields, layout.separator);
    visit(static_cast<const std::vector<std::string_view>&>(fields));
    return true;
  });
}

std::string_view FieldOf(const std::vector<std::string_view>& fields, std::size_t column) {
  return column < fields.size() ? fields[column] : std::string_view();
}

// +1 for a credit's word, -1 for a debit's, 0 for another.
int SignOfTypeWord(std::string_view word) {
  std::string lower = AsciiLower(word);
  for (std::string_view debit : {"dr", "d", "debit", "débit", "s", "soll", "cargo", "-"}) {
    if (lower == debit) return -1;
  }
  for (std::string_view credit : {"cr", "c", "credit", "crédit", "h", "haben", "abono", "+"}) {
    if (lower == credit) return 1;
  }
  return 0;
}

void AppendText(std::string& to, std::string_view text) {
  if (text.empty()) return;
  if (!to.empty()) to.push_back(' ');
  to.append(text);
}

class RowReader {
 public:
  explicit RowReader(const BankCsvLayout& layout) : layout_(layout) {}

  // None when the row has no valid date or amount.
  std::optional<Transaction> Read(const std::vector<std::string_view>& fields) const {
    Transaction transaction;
    DateValue valueDate;
    std::optional<double> amount, debit, credit;
    bool amountBad = false;
    int sign = 0;
    bool havePayee = false;
    std::string memo;
    for (std::size_t i = 0; i < layout_.roles.size(); ++i) {
      std::string_view value = FieldOf(fields, i);
      if (value.empty()) continue;
      switch (layout_.roles[i]) {
        case BankColumnRole::Date:
          if (transaction.date.IsNone()) transaction.date = ReadBankDate(value, layout_.dateOrder);
          break;
        case BankColumnRole::ValueDate:
          if (valueDate.IsNone()) valueDate = ReadBankDate(value, layout_.dateOrder);
          break;
        case BankColumnRole::PayName:
          if (havePayee) {
            AppendText(memo, value);
          } else {
            transaction.payee = Utf8Prefix(value, kPayeeLimit);
            havePayee = true;
          }
          break;
        case BankColumnRole::Memo:
          AppendText(memo, value);
          break;
        case BankColumnRole::Amount:
          amount = ReadBankAmount(value);
          amountBad = !amount;
          break;
        case BankColumnRole::Debit:
          debit = ReadBankAmount(value);
          break;
        case BankColumnRole::Credit:
          credit = ReadBankAmount(value);
          break;
        case BankColumnRole::CheckNumber:
          transaction.item = Utf8Prefix(value, kItemLimit);
          break;
        case BankColumnRole::DebitCreditType:
          sign = SignOfTypeWord(value);
          break;
        case BankColumnRole::Ignored:
        case BankColumnRole::Balance:
          break;
      }
    }
    if (transaction.date.IsNone()) transaction.date = valueDate;
    if (!amount && !amountBad && (debit || credit)) {
      amount = std::fabs(credit.value_or(0.0)) - std::fabs(debit.value_or(0.0));
    }
    if (transaction.date.IsNone() || !amount) return std::nullopt;
    double value = sign == 0 ? *amount : sign * std::fabs(*amount);
    transaction.amount = MoneyOf(layout_.charges ? -value : value);
    transaction.memo = Utf8Prefix(memo, kMemoLimit);
    return transaction;
  }

 private:
  const BankCsvLayout& layout_;
};

bool IsBlankLine(const std::vector<std::string_view>& fields) {
  return std::all_of(fields.begin(), fields.end(), [](std::string_view f) { return f.empty(); });
}

std::size_t FirstDateColumn(const BankCsvLayout& layout) {
  auto date = std::find(layout.roles.begin(), layout.roles.end(), BankColumnRole::Date);
  if (date == layout.roles.end()) {
    date = std::find(layout.roles.begin(), layout.roles.end(), BankColumnRole::ValueDate);
  }
  return static_cast<std::size_t>(date - layout.roles.begin());
}

}  // namespace

BankCsvRead ReadBankCsv(std::string_view text, const BankCsvLayout& layout) {
  BankCsvRead read;
  if (!layout.Readable()) return read;
  read.transactions.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  RowReader reader(layout);
  std::size_t pending = 0;
  ForEachDataLine(text, layout, [&](const std::vector<std::string_view>& fields) {
    if (IsBlankLine(fields)) return;
    std::optional<Transaction> transaction = reader.Read(fields);
    if (!transaction) {
      ++pending;
      return;
    }
    read.transactions.push_back(std::move(*transaction));
    read.skipped += pending;
    pending = 0;
  });
  return read;
}

DateOrder FindLayoutDateOrder(std::string_view text, const BankCsvLayout& layout, DateOrder usual) {
  const std::size_t column = FirstDateColumn(layout);
  DateOrderVotes votes;
  ForEachDataLine(text, layout, [&](const std::vector<std::string_view>& fields) {
    std::string_view date = FieldOf(fields, column);
    if (!date.empty()) votes.Add(date);
  });
  return votes.Order(usual);
}

}  // namespace kexa
