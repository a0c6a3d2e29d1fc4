#include "interchange/csv_fields.h"

#include <algorithm>

namespace kexa {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Turns each doubled quote of text into one, moving the rest of it down.
std::string_view Undouble(char* text, std::size_t size) {
  char* out = text;
  for (std::size_t i = 0; i < size; ++i) {
    *out++ = text[i];
    if (text[i] == '"' && i + 1 < size && text[i + 1] == '"') ++i;
  }
  return std::string_view(text, static_cast<std::size_t>(out - text));
}

std::string_view FieldValue(char* start, std::size_t size) {
  std::string_view text = TrimBlanks(std::string_view(start, size));
  if (text.empty() || text.front() != '"') {
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return text;
  }
  text.remove_prefix(1);
  if (!text.empty() && text.back() == '"') text.remove_suffix(1);
  if (text.find("\"\"") == std::string_view::npos) return text;
  return Undouble(start + (text.data() - start), text.size());
}

}  // namespace

bool HasCommaOutsideQuotes(std::string_view line) {
  bool inQuotes = false;
  for (char c : line) {
    if (c == '"') inQuotes = !inQuotes;
    if (c == ',' && !inQuotes) return true;
  }
  return false;
}

void SplitCsvLine(std::string& line, std::vector<std::string_view>& fields, char separator) {
  fields.clear();
  bool inQuotes = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (inQuotes) {
      i = std::min(line.find('"', i), line.size());
      inQuotes = i == line.size();
    } else if (line[i] == '"') {
      inQuotes = true;
    } else if (line[i] == separator) {
      fields.push_back(FieldValue(line.data() + start, i - start));
      start = i + 1;
    }
  }
  if (!inQuotes && start < line.size()) {
    fields.push_back(FieldValue(line.data() + start, line.size() - start));
  }
}

}  // namespace kexa
