#include "model/qif_date.h"

#include <algorithm>

#include "values/split_fields.h"
#include "values/utf8.h"

namespace kexa {

namespace {

// Inserts the separator before character `before` and then before character `second`.
void InsertSeparators(std::string& text, char separator, std::size_t before, std::size_t second) {
  text.insert(Utf8Prefix(text, before).size(), 1, separator);
  text.insert(Utf8Prefix(text, second).size(), 1, separator);
}

void SeparateEightDigits(std::string& text, char separator, int yearPosition) {
  if (yearPosition == 1) InsertSeparators(text, separator, 6, 4);
  if (yearPosition == 4) InsertSeparators(text, separator, 6, 2);
  if (yearPosition == 7) InsertSeparators(text, separator, 4, 2);
}

}  // namespace

bool NormalizeQifDate(std::string_view value, char separator, int yearPosition, std::string& out) {
  std::string text(value);
  if (text.find(separator) == std::string::npos) {
    std::replace(text.begin(), text.end(), '/', separator);
    std::replace(text.begin(), text.end(), '-', separator);
  }
  std::replace(text.begin(), text.end(), '\'', separator);
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  if (text.find(separator) == std::string::npos && Utf8Length(text) == 8) {
    SeparateEightDigits(text, separator, yearPosition);
  }
  std::size_t fields = 0;
  ForEachField(text, separator, [&](std::string_view) { return ++fields <= 3; });
  if (fields != 3) return false;
  out = std::move(text);
  return true;
}

}  // namespace kexa
