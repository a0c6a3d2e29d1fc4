#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/file_text.h"
#include "values/calendar.h"
#include "values/clock.h"
#include "values/date_value.h"
#include "values/split_fields.h"
#include "values/white_space.h"

namespace kexa {

// The same calendar on every run: 15 June 2024, the default short date format.
inline const Calendar& FuzzCalendar() {
  struct FixedClock final : Clock {
    std::int64_t UtcNow() const override { return SecondsOfDate(2024, 6, 15); }
    std::int64_t LocalBias() const override { return 0; }
  };
  static const FixedClock clock;
  static const Calendar calendar(clock, "%m/%d/%y");
  return calendar;
}

// A line as a reader sees it: the white space around a value does not count, a header
// line without a value counts as no line (the header starts from its defaults), and an
// empty pay name is "<no pay name>".
inline std::string ComparableLine(std::string_view line) {
  if (line.empty()) return {};
  if (line[0] == '#') {
    std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return {};
    std::string_view value = TrimWhiteSpace(line.substr(space + 1));
    return value.empty() ? std::string() : std::string(line.substr(0, space + 1)) += value;
  }
  std::string_view value = TrimWhiteSpace(line.substr(1));
  if (line[0] == 'P' && value.empty()) value = "<no pay name>";
  return std::string(1, line[0]) += value;
}

// The lines of a text as the reader sees them. A value written from what was read loses
// at most the blanks the reader drops anyway; nothing else may change.
inline std::string ComparableLines(std::string_view text) {
  std::string lines;
  ForEachField(text, '\n', [&](std::string_view line) {
    std::string comparable = ComparableLine(line);
    if (!comparable.empty()) (lines += comparable) += '\n';
    return true;
  });
  return lines;
}

// Loads the bytes; when they load, what the file writes must read back and be written
// again the same, or a writer has made a file its reader takes otherwise.
template <class File>
void LoadSaveAndLoad(const std::uint8_t* data, std::size_t size) {
  File file(FuzzCalendar());
  if (!file.LoadText(std::string_view(reinterpret_cast<const char*>(data), size)).ok) return;
  std::string saved = file.SaveText();
  File again(FuzzCalendar());
  if (!again.LoadText(saved).ok) std::abort();
  if (again.transactions.size() != file.transactions.size()) std::abort();
  if (ComparableLines(again.SaveText()) != ComparableLines(saved)) {
    std::abort();
  }
}

// Records are read where they lie in the file: what the bytes give must be what their
// whole decoded text gives (but for a second byte-order mark, which reading the decoded
// text would drop too).
template <class File>
void ReadsAsItsDecodedText(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = DecodeFileLines(bytes);
  if (text.starts_with("\xEF\xBB\xBF")) return;
  File file(FuzzCalendar());
  File decoded(FuzzCalendar());
  const bool read = file.LoadText(bytes).ok;
  if (read != decoded.LoadText(text).ok) std::abort();
  if (!read) return;
  if (file.SaveText() != decoded.SaveText() || file.unreadRecords != decoded.unreadRecords ||
      file.cutRecordDate != decoded.cutRecordDate) {
    std::abort();
  }
}

}  // namespace kexa
