#pragma once

#include <string>
#include <string_view>

namespace kexa {

struct WrappedText {
  std::string text;  // lines joined by CR LF, none at the end
  int lines = 1;
};

// Puts indent spaces in front of text and of every line it breaks into, so that no line
// is longer than width characters: at the last space of a line that lies past the
// indent, else after width characters. An indent of width or more is taken as width - 1
// so that every line carries text.
WrappedText WrapBrailleText(std::string_view text, int width, int indent);

}  // namespace kexa
