// Reads arbitrary bytes as a QIF file to import. What an import takes is dated on or
// after the next import date, before the new one and before a record cut short, holds
// safe texts, and reads back from the QIF file it exports to with the same dates,
// amounts and texts.
#include <cstddef>
#include <cstdint>

#include "import_checks.h"
#include "interchange/import_selection.h"
#include "model/qif_file.h"
#include "values/amount_text.h"

namespace {

constexpr kexa::DateValue kNextImport{946684800};  // 1 January 2000

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kexa::fuzz::Check;
  const kexa::Calendar& calendar = kexa::fuzz::FuzzCalendar();
  kexa::QifFile file(calendar);
  if (!file.LoadText(std::string_view(reinterpret_cast<const char*>(data), size)).ok) return 0;
  const kexa::ListKind target = size % 2 ? kexa::kBankList : kexa::kRegisterList;
  kexa::ImportSelection selection = kexa::SelectImports(std::move(file.transactions), kNextImport,
                                                        50, target, file.cutRecordDate);
  for (const kexa::Transaction& t : selection.taken) {
    Check(t.date >= kNextImport && t.date < selection.nextImport &&
          t.bank == kexa::ListNumber(target));
    Check(!file.cutRecordDate || t.date < *file.cutRecordDate);
    kexa::fuzz::CheckSafe(t);
  }
  kexa::QifFile exported(calendar);
  exported.transactions = selection.taken;
  kexa::QifFile again(calendar);
  Check(again.LoadText(exported.SaveText()).ok);
  Check(again.transactions.size() == selection.taken.size());
  for (std::size_t i = 0; i < again.transactions.size(); ++i) {
    Check(again.transactions[i].date == selection.taken[i].date);
    Check(kexa::AmountText(again.transactions[i].amount) ==
          kexa::AmountText(selection.taken[i].amount));
    kexa::fuzz::CheckSameTexts(again.transactions[i], selection.taken[i]);
  }
  return 0;
}
