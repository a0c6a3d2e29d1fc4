#include "model/account_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "model/account_version.h"
#include "model/file_messages.h"
#include "model/recurrence.h"
#include "values/c_numbers.h"
#include "values/date_format.h"
#include "values/split_fields.h"

namespace kexa {

namespace {

std::int16_t Cut16(int value) { return static_cast<std::int16_t>(value); }

std::int16_t Clamp16(int value, std::int16_t low, std::int16_t high) {
  return std::clamp(Cut16(value), low, high);
}

// One Z line: how it starts, how its number is read into a transaction, and the number
// written.
struct ZField {
  std::string_view start;  // "Z", the key, a blank
  void (*read)(Transaction& transaction, int value);
  std::int64_t (*write)(const Transaction& transaction);

  std::string_view Key() const { return start.substr(1, start.size() - 2); }
};

// ZBT first, then the recurrence in the order it is written.
constexpr std::array<ZField, 8> kZFields{{
    {"ZBT ", [](Transaction& t, int v) { t.bank = v != 0 ? 1 : 0; },
     [](const Transaction& t) -> std::int64_t { return t.bank; }},
    {"ZRecurType ", [](Transaction& t, int v) { t.SetRecurType(std::clamp(v, 0, 9)); },
     [](const Transaction& t) -> std::int64_t { return t.recurType; }},
    {"ZPrePost ", [](Transaction& t, int v) { t.prePost = Clamp16(v, 0, 90); },
     [](const Transaction& t) -> std::int64_t { return t.prePost; }},
    {"ZPrefDay ", [](Transaction& t, int v) { t.prefDay = Clamp16(v, 1, 31); },
     [](const Transaction& t) -> std::int64_t { return t.prefDay; }},
    {"ZPrefDay2 ", [](Transaction& t, int v) { t.prefDay2 = Clamp16(v, 1, 31); },
     [](const Transaction& t) -> std::int64_t { return t.prefDay2; }},
    {"ZWeekend ", [](Transaction& t, int v) { t.weekend = std::clamp(v, 0, 2); },
     [](const Transaction& t) -> std::int64_t { return t.weekend; }},
    {"ZXDays ", [](Transaction& t, int v) { t.xDays = Clamp16(v, 1, 2000); },
     [](const Transaction& t) -> std::int64_t { return t.xDays; }},
    {"ZActualDay ", [](Transaction& t, int v) { t.actualDay = DateValue(v); },
     [](const Transaction& t) -> std::int64_t { return t.actualDay.Seconds(); }},
}};

void AppendZLine(RecordWriter& text, const ZField& field, const Transaction& transaction) {
  std::array<char, 24> number{};
  auto written =
      std::to_chars(number.data(), number.data() + number.size(), field.write(transaction));
  text.Line(field.start, std::string_view(number.data(), written.ptr));
}

// The rest of a Z line after the "Z": key, a blank and a number.
void ApplyZLine(Transaction& transaction, std::string_view line) {
  std::size_t space = line.find(' ');
  if (space == std::string_view::npos || space + 1 == line.size()) return;
  std::string_view key = line.substr(0, space);
  auto field = std::find_if(kZFields.begin(), kZFields.end(),
                            [&](const ZField& candidate) { return candidate.Key() == key; });
  if (field != kZFields.end()) field->read(transaction, LeadingInt(line.substr(space + 1)));
}

}  // namespace

AccountFile::AccountFile(const Calendar& calendar) : QifFile(calendar) {}

void AccountFile::WriteHeader(RecordWriter& text) const { WriteHeaderBlock(text, header); }

bool AccountFile::ReadHeader(std::string_view& text, std::string& message) {
  std::size_t end = text.starts_with("{\n") ? text.find("}\n", 1) : std::string_view::npos;
  if (end == std::string_view::npos) {
    message = kInvalidAccountFile;
    return false;
  }
  std::string_view block = text.substr(0, end + 2);
  AccountHeader read;
  ForEachField(block, '\n', [&](std::string_view line) {
    ApplyHeaderLine(read, line);
    return true;
  });
  text.remove_prefix(block.size());
  if (!IsReadableVersion(read.Version)) {
    message = kNewerAccountFile;
    return false;
  }
  header = std::move(read);
  return true;
}

std::optional<std::string_view> AccountFile::NormalizeDate(std::string_view value, char,
                                                           std::string&) const {
  return value;
}

void AccountFile::WriteRecord(RecordWriter& text, const Transaction& transaction, bool,
                              std::optional<std::string_view>) const {
  std::size_t zLines = transaction.recurType != 0 ? kZFields.size() : 1;
  for (std::size_t i = 0; i < zLines; ++i) AppendZLine(text, kZFields[i], transaction);
  QifFile::WriteRecord(text, transaction, true, kFileDateFormat);
}

bool AccountFile::ReadRecord(std::string_view recordText, Transaction& transaction,
                             std::optional<std::string_view>) const {
  auto zLine = [](Transaction& read, std::string_view line) {
    if (line.size() >= 2 && line[0] == 'Z') ApplyZLine(read, line.substr(1));
  };
  if (!ReadRecordLines(recordText, transaction, kFileDateFormat, zLine)) return false;
  if (transaction.recurType == kRecurSemimonthly && transaction.prefDay >= transaction.prefDay2) {
    transaction.SetRecurType(kRecurOff);
  }
  return true;
}

}  // namespace kexa
