// Reads arbitrary bytes as a CSV file to import. What is read holds complete rows with
// safe texts, and writing it out and reading it again gives the same values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "checks/amount_text.h"
#include "checks/calendar.h"
#include "checks/clock.h"
#include "interchange/csv_reader.h"
#include "interchange/csv_writer.h"

namespace {

class FixedClock final : public kexa::Clock {
 public:
  std::int64_t UtcNow() const override { return 1704067200; }
  std::int64_t LocalBias() const override { return 0; }
};

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsSafe(const std::string& text) { return text.find_first_of("^\r\n") == std::string::npos; }

bool SameValues(const kexa::Transaction& a, const kexa::Transaction& b) {
  return kexa::AmountText(a.amount) == kexa::AmountText(b.amount) && a.payee == b.payee &&
         a.date == b.date && a.item == b.item && a.memo == b.memo && a.category == b.category &&
         a.subcategory == b.subcategory && a.IsCleared() == b.IsCleared();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FixedClock clock;
  static const kexa::Calendar calendar(clock, "%m/%d/%y");
  std::string text = kexa::CsvFileText(std::string(reinterpret_cast<const char*>(data), size));
  auto read = kexa::ReadCsvTransactions(text, calendar);
  if (!read || read->empty()) return 0;
  for (const kexa::Transaction& t : *read) {
    Check(t.date != 0 && !t.payee.empty());
    for (const std::string* value : {&t.payee, &t.item, &t.memo, &t.category, &t.subcategory}) {
      Check(IsSafe(*value));
    }
  }
  auto again =
      kexa::ReadCsvTransactions(kexa::CsvFileText(kexa::CsvText(*read, calendar)), calendar);
  Check(again && again->size() == read->size());
  for (std::size_t i = 0; i < read->size(); ++i) Check(SameValues((*read)[i], (*again)[i]));
  return 0;
}
