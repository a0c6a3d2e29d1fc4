#include "printing/braille_wrap.h"

#include <algorithm>
#include <vector>

#include "values/utf8.h"

namespace kexa {

namespace {

using Characters = std::vector<std::string_view>;

Characters SplitCharacters(std::string_view text) {
  Characters characters;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    NextCodePoint(text, i);
    characters.push_back(text.substr(start, i - start));
  }
  return characters;
}

std::size_t LastSpace(const Characters& line) {
  for (std::size_t p = line.size(); p-- > 0;) {
    if (line[p] == " ") return p;
  }
  return std::string::npos;
}

void Append(std::string& out, const Characters& characters, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) out += characters[i];
}

}  // namespace

WrappedText WrapBrailleText(std::string_view text, int width, int indent) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 2));
  const std::size_t n = static_cast<std::size_t>(std::clamp(indent, 0, static_cast<int>(w) - 1));
  const Characters characters = SplitCharacters(text);
  const std::string spaces(n, ' ');
  WrappedText wrapped;
  // The line being broken: the indent, then the characters from `next` on.
  std::size_t next = 0;
  while (n + characters.size() - next > w) {
    Characters line(n, std::string_view(" "));
    line.insert(line.end(), characters.begin() + static_cast<std::ptrdiff_t>(next),
                characters.begin() + static_cast<std::ptrdiff_t>(next + w + 1 - n));
    const std::size_t space = LastSpace(line);
    const bool atSpace = space != std::string::npos && space >= n;
    const std::size_t taken = atSpace ? space : w;
    wrapped.text += spaces;
    Append(wrapped.text, characters, next, next + taken - n);
    wrapped.text += "\r\n";
    next += taken - n + (atSpace ? 1 : 0);
    ++wrapped.lines;
  }
  wrapped.text += spaces;
  Append(wrapped.text, characters, next, characters.size());
  return wrapped;
}

}  // namespace kexa
