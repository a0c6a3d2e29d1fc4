#include "model/line_ends.h"

#include "values/utf8.h"

namespace kexa {

CarriageReturns CarriageReturnsOf(std::string_view text) {
  std::string_view start = Utf8Prefix(text, 512);
  if (start.find('\r') == std::string_view::npos) return CarriageReturns::Kept;
  if (start.find('\n') != std::string_view::npos) return CarriageReturns::PartOfLineEnds;
  return CarriageReturns::LineEnds;
}

}  // namespace kexa
