// Reads arbitrary bytes as a CSV file to import. What is read holds complete rows, an
// import makes its texts safe, and writing them out and reading them again gives the same
// values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "import_checks.h"
#include "interchange/csv_reader.h"
#include "interchange/csv_writer.h"
#include "interchange/import_selection.h"
#include "values/amount_text.h"

namespace {

bool SameValues(const kexa::Transaction& a, const kexa::Transaction& b) {
  return kexa::AmountText(a.amount) == kexa::AmountText(b.amount) && a.payee == b.payee &&
         a.date == b.date && a.item == b.item && a.memo == b.memo && a.category == b.category &&
         a.subcategory == b.subcategory && a.IsCleared() == b.IsCleared();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kexa::fuzz::Check;
  const kexa::Calendar& calendar = kexa::fuzz::FuzzCalendar();
  std::string text = kexa::CsvFileText(std::string(reinterpret_cast<const char*>(data), size));
  auto csv = kexa::ReadCsvTransactions(text, calendar);
  if (!csv || csv->empty()) return 0;
  std::size_t count = csv->size();
  std::vector<kexa::Transaction> read =
      kexa::SelectImports(std::move(*csv), kexa::DateValue(), count, kexa::kRegisterList).taken;
  for (const kexa::Transaction& t : read) {
    Check(!t.date.IsNone() && !t.payee.empty());
    kexa::fuzz::CheckSafe(t);
  }
  auto again =
      kexa::ReadCsvTransactions(kexa::CsvFileText(kexa::CsvText(read, calendar)), calendar);
  Check(again && again->size() == read.size());
  for (std::size_t i = 0; i < read.size(); ++i) Check(SameValues(read[i], (*again)[i]));
  return 0;
}
