#include "model/qif_file.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "model/field_limits.h"
#include "model/fields_in_parts.h"
#include "model/file_messages.h"
#include "model/file_text.h"
#include "model/line_ends.h"
#include "model/qif_date.h"
#include "model/read_failure_message.h"
#include "model/split_category.h"
#include "model/text_file.h"
#include "values/amount_text.h"
#include "values/ascii_case.h"
#include "values/c_numbers.h"
#include "values/calendar.h"
#include "values/date_format.h"
#include "values/parse_amount.h"
#include "values/split_fields.h"
#include "values/utf8.h"
#include "values/white_space.h"

namespace kexa {

namespace {

constexpr std::size_t kHeaderSearchLimit = 2048;

void AppendLine(RecordWriter& text, char letter, std::string_view value) {
  text.Line(std::string_view(&letter, 1), value);
}

void AppendCategoryLine(RecordWriter& text, char letter, std::string_view category,
                        std::string_view subcategory) {
  std::string_view start(&letter, 1);
  if (subcategory.empty()) {
    text.Line(start, category);
  } else {
    text.Line(start, category, ':', subcategory);
  }
}

void AppendAmountLine(RecordWriter& text, char letter, Money amount) {
  AppendLine(text, letter, AmountText(amount));
}

void AppendSplitLines(RecordWriter& text, const SplitList& splits) {
  for (const SplitItem& line : splits.items) {
    AppendCategoryLine(text, 'S', line.category, line.subcategory);
    if (!line.memo.empty()) AppendLine(text, 'E', line.memo);
    AppendAmountLine(text, '$', line.amount);
  }
}

// About what the header, a record beside its texts and a split item beside its texts take.
constexpr std::size_t kHeaderRoom = 1024;
constexpr std::size_t kRecordRoom = 128;
constexpr std::size_t kSplitRoom = 48;

// About the size of a transaction's record: rarely more, a little more for a recurring one.
std::size_t RecordSizeOf(const Transaction& transaction) {
  std::size_t size = kRecordRoom + transaction.payee.size() + transaction.item.size() +
                     transaction.memo.size() + transaction.category.size() +
                     transaction.subcategory.size();
  if (!transaction.HasSplits()) return size;
  for (const SplitItem& line : transaction.Splits()->items) {
    size += kSplitRoom + line.category.size() + line.subcategory.size() + line.memo.size();
  }
  return size;
}

// The value kept in a new string: built in place, not assigned.
void Keep(std::string& to, std::string_view value, std::size_t characters) {
  to = std::string(Utf8Prefix(value, characters));
}

// The pay name with its square brackets made round in the one copy.
void KeepPayee(std::string& payee, std::string_view value) {
  Keep(payee, value.empty() ? "<no pay name>" : value, kPayeeLimit);
  for (char& c : payee) {
    if (c == '[') c = '(';
    if (c == ']') c = ')';
  }
}

// The values of S and E lines waiting for the $ line that completes a split item.
struct PendingSplit {
  std::string category;
  std::string subcategory;
  std::string memo;
};

struct RecordState {
  Transaction& transaction;
  PendingSplit split;
  bool amountRead = false;
  bool dateRead = false;
};

void ReadSplitAmount(std::string_view value, RecordState& state) {
  Money amount;
  if (state.split.category.empty() || !ParseMoney(value, amount)) return;
  PendingSplit& split = state.split;
  state.transaction.AddSplitItem(SplitItem{std::move(split.memo), amount, std::move(split.category),
                                           std::move(split.subcategory)});
  split = PendingSplit{};
}

// False for a letter this reader does not use.
bool ReadTextLine(char letter, std::string_view value, RecordState& state) {
  Transaction& transaction = state.transaction;
  switch (letter) {
    case 'T':
      state.amountRead = ParseMoney(value, transaction.amount);
      break;
    case 'C':
      transaction.SetCleared(value == "X" || value == "*");
      break;
    case 'N':
      Keep(transaction.item, value, kItemLimit);
      break;
    case 'P':
      KeepPayee(transaction.payee, value);
      break;
    case 'M':
      Keep(transaction.memo, value, kMemoLimit);
      break;
    case 'L':
      SplitCategory(value, transaction.category, transaction.subcategory);
      break;
    case 'S':
      SplitCategory(value, state.split.category, state.split.subcategory);
      break;
    case 'E':
      Keep(state.split.memo, value, kMemoLimit);
      break;
    case '$':
      ReadSplitAmount(value, state);
      break;
    default:
      return false;
  }
  return true;
}

std::size_t LineCount(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Where the line after the first `lines` lines of text begins.
std::size_t StartOfLine(std::string_view text, std::size_t lines) {
  std::size_t start = 0;
  for (; lines > 0; --lines) start = text.find('\n', start) + 1;
  return start;
}

// The last D line read in the part of the records this thread reads and the date it gave,
// none when it gave none: records in a row often share their date.
struct LastDate {
  std::string value;
  std::string format;
  std::optional<DateValue> date;
};

thread_local LastDate* partDates = nullptr;

// Keeps the last date read on this thread while it reads a part.
class PartDates {
 public:
  PartDates() { partDates = &last_; }
  ~PartDates() { partDates = nullptr; }
  PartDates(const PartDates&) = delete;
  PartDates& operator=(const PartDates&) = delete;

 private:
  LastDate last_;
};

}  // namespace

struct QifFile::PartRead {
  // Where a section of another type starts: the fields from there on are not records.
  std::optional<std::size_t> stop;
  int unread = 0;
  std::optional<DateValue> cutDate;
};

QifFile::QifFile(const Calendar& calendar) : calendar_(calendar) {}

QifFile::~QifFile() = default;

FileResult QifFile::Load(const std::string& path, FileSystem& files) {
  FileBytes read;
  try {
    read = files.ReadFileBytes(path, kFileReadLimit);
  } catch (const std::bad_alloc&) {
    return FileResult::Failure(std::string(kOutOfMemory));
  }
  if (!read.bytes) {
    return FileResult::Failure(ReadFailureMessage(read.failure, path, kFileReadLimit));
  }
  return LoadBytes(std::move(*read.bytes));
}

FileResult QifFile::LoadText(std::string_view bytes) {
  try {
    return LoadBytes(std::string(bytes));
  } catch (const std::bad_alloc&) {
    return FileResult::Failure(std::string(kOutOfMemory));
  }
}

// The text is decoded as DecodeFileLines decodes it, but in place only for lone CRs; the
// header is read from a decoded copy of the start, and each record is read where it lies,
// its line ends' CRs dropped, unless it holds something to blank.
FileResult QifFile::LoadBytes(std::string bytes) {
  try {
    std::string text = Utf8OfFileBytes(std::move(bytes));
    const CarriageReturns returns = CarriageReturnsOf(text);
    if (returns == CarriageReturns::LineEnds) std::replace(text.begin(), text.end(), '\r', '\n');
    dropsLineEndCrs_ = returns == CarriageReturns::PartOfLineEnds;
    std::string message;
    const std::optional<std::size_t> body = ReadHeaderOf(text, message);
    if (body) ParseRecords(std::string_view(text).substr(*body));
    dropsLineEndCrs_ = false;
    return body ? FileResult::Success() : FileResult::Failure(std::move(message));
  } catch (const std::bad_alloc&) {
    dropsLineEndCrs_ = false;
    return FileResult::Failure(std::string(kOutOfMemory));
  }
}

// The header is read from the decoded start of the text, the whole text when it is not
// found there. The header ends with a line end, so the lines it took in the decoded text
// are as many in the text.
std::optional<std::size_t> QifFile::ReadHeaderOf(std::string_view text, std::string& message) {
  constexpr std::size_t kStart =
      4 * kHeaderSearchLimit;  // bytes enough for the characters searched
  for (std::size_t size = std::min(kStart, text.size());; size = text.size()) {
    const std::string start =
        BlankControlCharacters(std::string(text.substr(0, size)), dropsLineEndCrs_);
    std::string_view rest = start;
    if (ReadHeader(rest, message)) {
      return StartOfLine(text,
                         LineCount(std::string_view(start).substr(0, start.size() - rest.size())));
    }
    if (size == text.size()) return std::nullopt;
    message.clear();
  }
}

FileResult QifFile::Save(const std::string& path, FileSystem& files) const {
  RecordWriter text;
  try {
    WriteText(text);
  } catch (const std::bad_alloc&) {
    return FileResult::Failure(std::string(kOutOfMemory));
  }
  if (WriteResult written = WriteTextFile(files, path, text.Text()); !written) {
    return FileResult::Failure(UnableToSave(path, written.reason));
  }
  return FileResult::Success();
}

std::string QifFile::SaveText() const {
  RecordWriter text;
  WriteText(text);
  return text.TakeText();
}

void QifFile::WriteText(RecordWriter& text) const {
  std::size_t size = kHeaderRoom;
  for (const Transaction& transaction : transactions) size += RecordSizeOf(transaction);
  text.Reserve(size);
  WriteHeader(text);
  for (const Transaction& transaction : transactions) {
    WriteRecord(text, transaction, false, std::nullopt);
  }
}

void QifFile::WriteHeader(RecordWriter& text) const { text.Line("!Type:Bank", {}); }

bool QifFile::ReadHeader(std::string_view& text, std::string& message) {
  std::string_view start = Utf8Prefix(text, kHeaderSearchLimit);
  std::size_t match = FindIgnoringCase(start, "!Type:Bank");
  if (match == std::string_view::npos) match = FindIgnoringCase(start, "!Type:CCard");
  if (match == std::string_view::npos) {
    message = kInvalidQifFile;
    return false;
  }
  std::size_t end = start.find('\n', match);
  if (end == std::string_view::npos) return false;
  typeLine = text.substr(match, end - match);
  text.remove_prefix(end + 1);
  return true;
}

std::optional<std::string_view> QifFile::NormalizeDate(std::string_view value, char separator,
                                                       std::string& work) const {
  if (!NormalizeQifDate(value, separator, calendar_.YearPosition(), work)) return std::nullopt;
  return work;
}

void QifFile::WriteRecord(RecordWriter& text, const Transaction& transaction, bool full,
                          std::optional<std::string_view> dateFormat) const {
  std::string_view format = dateFormat.value_or(calendar_.ShortDateFormat());
  text.DateLine("D", transaction.date, format);
  AppendAmountLine(text, 'T', transaction.amount);
  AppendLine(text, 'C', transaction.IsCleared() ? "X" : " ");
  AppendLine(text, 'P', transaction.payee);
  if (!transaction.item.empty() && (full || LeadingWholeNumber(transaction.item) > 0)) {
    AppendLine(text, 'N', transaction.item);
  }
  if (!transaction.memo.empty()) AppendLine(text, 'M', transaction.memo);
  if (!transaction.category.empty()) {
    AppendCategoryLine(text, 'L', transaction.category, transaction.subcategory);
  }
  if (transaction.HasSplits()) AppendSplitLines(text, *transaction.Splits());
  AppendLine(text, '^', {});
}

bool QifFile::ReadRecord(std::string_view recordText, Transaction& transaction,
                         std::optional<std::string_view> dateFormat) const {
  return ReadRecordLines(recordText, transaction, dateFormat.value_or(calendar_.ShortDateFormat()),
                         nullptr);
}

bool QifFile::ReadRecordLines(std::string_view recordText, Transaction& transaction,
                              std::string_view dateFormat, OtherLine otherLine) const {
  RecordState state{transaction, {}};
  std::string date;
  const char* at = recordText.data();
  const char* const end = at + recordText.size();
  while (at < end) {
    const auto* lineEnd =
        static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
    if (lineEnd == nullptr) lineEnd = end;
    const std::string_view line = LineAsRead(std::string_view(at, lineEnd));
    at = lineEnd == end ? end : lineEnd + 1;
    if (line.empty()) continue;
    const std::string_view value = TrimWhiteSpace(std::string_view(line.begin() + 1, line.end()));
    if (line[0] == 'D') {
      if (ReadDate(value, dateFormat, date, transaction.date)) state.dateRead = true;
    } else if (!ReadTextLine(line[0], value, state) && otherLine != nullptr) {
      otherLine(transaction, line);
    }
  }
  return state.amountRead && state.dateRead;
}

bool QifFile::ReadDate(std::string_view value, std::string_view format, std::string& work,
                       DateValue& date) const {
  std::optional<DateValue> parsed;
  if (partDates != nullptr && partDates->value == value && partDates->format == format) {
    parsed = partDates->date;
  } else {
    parsed = ParsedDate(value, format, work);
    if (partDates != nullptr)
      *partDates = LastDate{std::string(value), std::string(format), parsed};
  }
  if (!parsed) return false;
  date = *parsed;
  return true;
}

std::optional<DateValue> QifFile::ParsedDate(std::string_view value, std::string_view format,
                                             std::string& work) const {
  std::optional<std::string_view> normalized = NormalizeDate(value, DateSeparator(format), work);
  if (!normalized) return std::nullopt;
  DateValue parsed = calendar_.ParseDate(*normalized, format);
  if (parsed.IsNone()) return std::nullopt;
  return parsed;
}

std::string_view QifFile::LineAsRead(std::string_view line) const {
  if (dropsLineEndCrs_ && line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

bool QifFile::StartsOtherSection(std::string_view field) const {
  if (dropsLineEndCrs_ && field.starts_with("\r\n")) field.remove_prefix(1);
  if (field.size() < 2 || field[1] != '!') return false;
  std::size_t end = field.find('\n', 1);
  return end != std::string_view::npos && LineAsRead(field.substr(1, end - 1)) != typeLine;
}

// The records are read in parts, each on a thread of its own.
void QifFile::ParseRecords(std::string_view text) {
  auto read = ReadFieldsInParts<Transaction, PartRead>(
      text, '^', [&](std::string_view part, Transaction* slots, char* keep) {
        return ReadPart(part, text, slots, keep);
      });
  int unread = 0;
  std::optional<DateValue> cutDate;
  for (const PartRead& part : read.parts) {
    unread += part.unread;
    if (part.cutDate) cutDate = part.cutDate;
  }
  transactions = std::move(read.items);
  unreadRecords = unread;
  cutRecordDate = cutDate;
}

QifFile::PartRead QifFile::ReadPart(std::string_view part, std::string_view text,
                                    Transaction* first, char* keep) const {
  const PartDates dates;
  PartRead found;
  const bool lastEnded = text.ends_with('^');
  // One look at the whole part spares one at each record of a part with none.
  const bool mayBlank = HasControlCharacters(part, dropsLineEndCrs_);
  std::string blanked;
  std::size_t slot = 0;
  ForEachField(part, '^', [&](std::string_view field) {
    std::string_view record = field;
    if (mayBlank && HasControlCharacters(field, dropsLineEndCrs_)) {
      blanked = BlankControlCharacters(std::string(field), dropsLineEndCrs_);
      record = blanked;
    }
    if (StartsOtherSection(record)) {
      found.stop = slot;
      return false;
    }
    const std::size_t at = slot++;
    if (std::all_of(record.begin(), record.end(), IsWhiteSpace)) return true;
    Transaction& transaction = first[at];
    bool whole = ReadRecord(record, transaction, std::nullopt);
    if (!lastEnded && field.data() + field.size() == text.data() + text.size()) {
      found.cutDate = transaction.date;
      whole = false;
    }
    if (whole) {
      keep[at] = 1;
    } else {
      ++found.unread;
    }
    return true;
  });
  return found;
}

}  // namespace kexa
