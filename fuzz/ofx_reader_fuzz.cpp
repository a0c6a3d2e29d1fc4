// Reads arbitrary bytes as an OFX file. What it gives has dates the
// program can hold, amounts a balance can add, and texts in UTF-8 that become a
// transaction's fields within their lengths.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "interchange/ofx_file_reader.h"
#include "interchange/ofx_import.h"
#include "model/field_limits.h"
#include "values/date_value.h"
#include "values/utf8.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kexa::OfxFileReader reader;
  std::optional<kexa::OfxStatements> file =
      reader.Read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!file) return 0;
  Check(!file->statements.empty());
  for (const kexa::OfxStatement& statement : file->statements) {
    Check(kexa::IsValidUtf8(statement.accountId));
    for (const kexa::OfxRecord& record : statement.records) {
      Check(record.date > kexa::DateValue() && record.date <= kexa::kLastValidDate &&
            record.date.Seconds() % 86400 == 0);
      Check(std::isfinite(record.amount) && std::fabs(record.amount) < 1e12);
      for (const std::string* text : {&record.name, &record.memo, &record.checkNumber}) {
        Check(kexa::IsValidUtf8(*text));
      }
      const kexa::Transaction t = kexa::OfxTransaction(record);
      Check(!t.payee.empty() && kexa::Utf8Length(t.payee) <= kexa::kPayeeLimit);
      Check(kexa::Utf8Length(t.memo) <= kexa::kMemoLimit);
      Check(kexa::Utf8Length(t.item) <= kexa::kItemLimit);
    }
  }
  return 0;
}
