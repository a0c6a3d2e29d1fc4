// Embosses the transactions of arbitrary bytes read as a CSV file, on every embosser
// geometry. The layout ends: every page ends in a form feed, and no pay-name, item or memo
// line is wider than the line length.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/settings.h"
#include "import_checks.h"
#include "interchange/csv_reader.h"
#include "printing/embosser_text.h"
#include "values/utf8.h"

namespace {

// Every line but the first of each entry, which holds the figures; a form feed ends a line.
void CheckWidths(std::string text, const kexa::EmbosserPageGeometry& geometry) {
  for (char& c : text) c = c == '\f' ? '\n' : c;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const bool figures = line.ends_with(" x") || line.ends_with(" -");
    if (!figures) {
      kexa::fuzz::Check(kexa::Utf8Length(line) <= static_cast<std::size_t>(geometry.lineLength));
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kexa::Calendar& calendar = kexa::fuzz::FuzzCalendar();
  auto read = kexa::ReadCsvTransactions(
      kexa::CsvFileText(std::string(reinterpret_cast<const char*>(data), size)), calendar);
  if (!read) return 0;
  for (int type = 0; type < 8; ++type) {
    kexa::Settings settings;
    settings.leftMarginType = static_cast<kexa::LeftMarginType>(type & 1);
    settings.lineLengthType = static_cast<kexa::LineLengthType>((type >> 1) & 1);
    settings.linesPerPageType = static_cast<kexa::LinesPerPageType>((type >> 2) & 1);
    const kexa::EmbosserPageGeometry geometry = kexa::EmbosserGeometry(settings);
    const std::string text = kexa::EmbosserText(
        *read, geometry, calendar, [](std::string_view word) { return std::string(word) + "#"; });
    kexa::fuzz::Check(read->empty() == text.empty());
    kexa::fuzz::Check(text.empty() || text.back() == '\f');
    CheckWidths(text, geometry);
  }
  return 0;
}
