#include "model/line_ends.h"

#include <algorithm>

#include "model/utf8.h"

namespace kexa {

void NormalizeLineEnds(std::string& text) {
  std::string_view start = Utf8Prefix(text, 512);
  if (start.find('\r') == std::string_view::npos) return;
  if (start.find('\n') != std::string_view::npos) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  } else {
    std::replace(text.begin(), text.end(), '\r', '\n');
  }
}

}  // namespace kexa
