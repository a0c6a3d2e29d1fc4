#include "model/line_ends.h"

#include <algorithm>

#include "values/utf8.h"

namespace kexa {

namespace {

// Every byte is copied and only the ones that are not CR are kept, without a branch.
void RemoveCarriageReturns(std::string& text) {
  char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < size; ++i) {
    data[kept] = data[i];
    kept += data[i] != '\r' ? 1 : 0;
  }
  text.resize(kept);
}

}  // namespace

void NormalizeLineEnds(std::string& text) {
  std::string_view start = Utf8Prefix(text, 512);
  if (start.find('\r') == std::string_view::npos) return;
  if (start.find('\n') != std::string_view::npos) {
    RemoveCarriageReturns(text);
  } else {
    std::replace(text.begin(), text.end(), '\r', '\n');
  }
}

}  // namespace kexa
