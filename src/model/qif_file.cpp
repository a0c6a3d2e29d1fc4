#include "model/qif_file.h"

#include <algorithm>
#include <new>

#include "model/field_limits.h"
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

void AppendAmountLine(RecordWriter& text, char letter, double amount) {
  AppendLine(text, letter, AmountText(amount));
}

void AppendSplitLines(RecordWriter& text, const SplitList& splits) {
  for (const SplitItem& line : splits.items) {
    AppendCategoryLine(text, 'S', line.category, line.subcategory);
    if (!line.memo.empty()) AppendLine(text, 'E', line.memo);
    AppendAmountLine(text, '$', line.amount);
  }
}

std::string PayeeOfValue(std::string_view value) {
  std::string payee(Utf8Prefix(value.empty() ? "<no pay name>" : value, kPayeeLimit));
  std::replace(payee.begin(), payee.end(), '[', '(');
  std::replace(payee.begin(), payee.end(), ']', ')');
  return payee;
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
  double amount = 0.0;
  if (state.split.category.empty() || !ParseAmount(value, amount)) return;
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
      state.amountRead = ParseAmount(value, transaction.amount);
      break;
    case 'C':
      transaction.SetCleared(value == "X" || value == "*");
      break;
    case 'N':
      transaction.item = Utf8Prefix(value, kItemLimit);
      break;
    case 'P':
      transaction.payee = PayeeOfValue(value);
      break;
    case 'M':
      transaction.memo = Utf8Prefix(value, kMemoLimit);
      break;
    case 'L':
      SplitCategory(value, transaction.category, transaction.subcategory);
      break;
    case 'S':
      SplitCategory(value, state.split.category, state.split.subcategory);
      break;
    case 'E':
      state.split.memo = Utf8Prefix(value, kMemoLimit);
      break;
    case '$':
      ReadSplitAmount(value, state);
      break;
    default:
      return false;
  }
  return true;
}

// How many records end in text; memchr finds each end.
std::size_t RecordEnds(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = text.find('^'); i != std::string_view::npos; i = text.find('^', i + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

QifFile::QifFile(const Calendar& calendar) : calendar_(calendar) {}

QifFile::~QifFile() = default;

FileResult QifFile::Load(const std::string& path, FileSystem& files) {
  FileBytes text;
  try {
    text = ReadTextFile(files, path);
  } catch (const std::bad_alloc&) {
    return FileResult::Failure(std::string(kOutOfMemory));
  }
  if (!text.bytes) {
    return FileResult::Failure(ReadFailureMessage(text.failure, path, kFileReadLimit));
  }
  return LoadDecoded(std::move(*text.bytes));
}

FileResult QifFile::LoadText(std::string_view bytes) {
  try {
    return LoadDecoded(DecodeFileText(std::string(bytes)));
  } catch (const std::bad_alloc&) {
    return FileResult::Failure(std::string(kOutOfMemory));
  }
}

FileResult QifFile::LoadDecoded(std::string text) {
  try {
    NormalizeLineEnds(text);
    std::string_view body = text;
    std::string message;
    if (!ReadHeader(body, message)) return FileResult::Failure(std::move(message));
    ParseRecords(body);
  } catch (const std::bad_alloc&) {
    return FileResult::Failure(std::string(kOutOfMemory));
  }
  return FileResult::Success();
}

FileResult QifFile::Save(const std::string& path, FileSystem& files) const {
  std::string text;
  try {
    text = SaveText();
  } catch (const std::bad_alloc&) {
    return FileResult::Failure(std::string(kOutOfMemory));
  }
  if (WriteResult written = WriteTextFile(files, path, text); !written) {
    return FileResult::Failure(UnableToSave(path, written.reason));
  }
  return FileResult::Success();
}

std::string QifFile::SaveText() const {
  RecordWriter text;
  text.Reserve(200 * transactions.size());
  WriteHeader(text);
  for (const Transaction& transaction : transactions) {
    WriteRecord(text, transaction, false, std::nullopt);
  }
  return text.TakeText();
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

bool QifFile::NormalizeDate(std::string_view value, char separator, std::string& out) const {
  return NormalizeQifDate(value, separator, calendar_.YearPosition(), out);
}

void QifFile::WriteRecord(RecordWriter& text, const Transaction& transaction, bool full,
                          std::optional<std::string_view> dateFormat) const {
  std::string_view format = dateFormat.value_or(calendar_.ShortDateFormat());
  AppendLine(text, 'D', calendar_.FormatDate(transaction.date, format));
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
                         {});
}

bool QifFile::ReadRecordLines(std::string_view recordText, Transaction& transaction,
                              std::string_view dateFormat,
                              const std::function<void(std::string_view)>& otherLine) const {
  RecordState state{transaction, {}};
  std::string date;
  ForEachField(recordText, '\n', [&](std::string_view line) {
    if (line.empty()) return true;
    std::string_view value = TrimWhiteSpace(line.substr(1));
    if (line[0] == 'D') {
      if (ReadDate(value, dateFormat, date, transaction.date)) state.dateRead = true;
    } else if (!ReadTextLine(line[0], value, state) && otherLine) {
      otherLine(line);
    }
    return true;
  });
  return state.amountRead && state.dateRead;
}

bool QifFile::ReadDate(std::string_view value, std::string_view format, std::string& work,
                       DateValue& date) const {
  if (!NormalizeDate(value, DateSeparator(format), work)) return false;
  DateValue parsed = calendar_.ParseDate(work, format);
  if (parsed.IsNone()) return false;
  date = parsed;
  return true;
}

bool QifFile::StartsOtherSection(std::string_view field) const {
  if (field.size() < 2 || field[1] != '!') return false;
  std::size_t end = field.find('\n', 1);
  return end != std::string_view::npos && field.substr(1, end - 1) != typeLine;
}

void QifFile::ParseRecords(std::string_view text) {
  std::vector<Transaction> read;
  read.reserve(RecordEnds(text) + 1);
  int unread = 0;
  std::optional<DateValue> cutDate;
  const bool lastEnded = text.ends_with('^');
  ForEachField(text, '^', [&](std::string_view field) {
    if (StartsOtherSection(field)) return false;
    if (TrimWhiteSpace(field).empty()) return true;
    Transaction& transaction = read.emplace_back();
    bool whole = ReadRecord(field, transaction, std::nullopt);
    if (!lastEnded && field.data() + field.size() == text.data() + text.size()) {
      cutDate = transaction.date;
      whole = false;
    }
    if (!whole) {
      read.pop_back();
      ++unread;
    }
    return true;
  });
  transactions = std::move(read);
  unreadRecords = unread;
  cutRecordDate = cutDate;
}

}  // namespace kexa
