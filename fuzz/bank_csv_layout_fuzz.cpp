// Reads arbitrary bytes as a bank's CSV file: the layout found names one role for each
// header field, every transaction read has a valid date, an amount within the bound and
// texts within their limits, the charges turn each amount round, and the preview's texts
// are whole UTF-8 once an import has made them safe.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "import_checks.h"
#include "interchange/bank_csv_reader.h"
#include "interchange/csv_reader.h"
#include "interchange/import_selection.h"
#include "model/field_limits.h"
#include "values/money.h"
#include "values/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kexa::fuzz::Check;
  std::string text = kexa::CsvFileText(std::string(reinterpret_cast<const char*>(data), size));
  kexa::BankCsvLayout layout = kexa::FindBankCsvLayout(text, kexa::DateOrder::DayMonthYear);
  Check(layout.names.size() == layout.roles.size());
  kexa::BankCsvRead read = kexa::ReadBankCsv(text, layout);
  if (!layout.Readable()) {
    Check(read.transactions.empty());
    return 0;
  }
  for (const kexa::Transaction& t : read.transactions) {
    Check(!t.date.IsNone() && kexa::Abs(t.amount).InCents() <= kexa::kCentsLimit);
    Check(kexa::Utf8Length(t.payee) <= kexa::kPayeeLimit && kexa::IsValidUtf8(t.payee));
    Check(kexa::Utf8Length(t.memo) <= kexa::kMemoLimit && kexa::IsValidUtf8(t.memo));
  }
  layout.charges = true;
  kexa::BankCsvRead charges = kexa::ReadBankCsv(text, layout);
  Check(charges.transactions.size() == read.transactions.size());
  for (std::size_t i = 0; i < read.transactions.size(); ++i) {
    Check(charges.transactions[i].amount == -read.transactions[i].amount);
  }
  const std::size_t count = read.transactions.size();
  for (const kexa::Transaction& t :
       kexa::SelectImports(std::move(read.transactions), kexa::DateValue(), count,
                           kexa::kRegisterList)
           .taken) {
    kexa::fuzz::CheckSafe(t);
  }
  return 0;
}
