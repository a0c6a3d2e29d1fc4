#include "lists/pay_name_file.h"

#include "lists/numbered_keys.h"
#include "values/amount_text.h"
#include "values/c_numbers.h"

namespace kexa {

namespace {

constexpr std::string_view kNamesSection = "Names";
constexpr std::size_t kAmountLimit = 511;

// The record of the section of name; none when it has no amount.
std::optional<PayName> ReadRecord(const ProfileFile& file, const std::string& name) {
  const std::size_t occurrence = EntrySectionOccurrence(name, kNamesSection);
  auto value = [&](std::string_view key, std::size_t limit) {
    return file.Value(name, key, limit, occurrence);
  };
  auto amount = value("Amount", kAmountLimit);
  if (!amount || amount->empty()) return std::nullopt;
  PayName record{MoneyOf(LeadingNumber(*amount)), name, {}, {}};
  if (auto category = value("Cat", kPayNameCategoryLimit)) {
    record.category = std::move(*category);
    record.subcategory = value("Subcat", kPayNameCategoryLimit).value_or("");
  }
  return record;
}

std::vector<ProfileEntry> RecordEntries(const PayName& record) {
  std::vector<ProfileEntry> entries{{"Amount", AmountText(record.amount)}};
  if (record.category.empty()) return entries;
  entries.push_back({"Cat", record.category});
  if (!record.subcategory.empty()) entries.push_back({"Subcat", record.subcategory});
  return entries;
}

}  // namespace

std::optional<PayNameList> ReadPayNameFile(const ProfileFile& file) {
  PayNameList list;
  for (const std::string& name : NumberedValues(file, kNamesSection, kPayNameLimit)) {
    auto record = ReadRecord(file, name);
    if (record && list.StorePayName(*record, true) < 0) return std::nullopt;
  }
  return list;
}

std::string PayNameFileText(const PayNameList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.PayNameCount(); ++i) names.push_back(list.PayNameAt(i).name);
  std::string text = ProfileSectionText(kNamesSection, NumberedEntries(names));
  for (int i = 0; i < list.PayNameCount(); ++i) {
    const PayName& record = list.PayNameAt(i);
    if (ReadsBack(record.name)) text += ProfileSectionText(record.name, RecordEntries(record));
  }
  return text;
}

}  // namespace kexa
