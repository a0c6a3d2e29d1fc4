#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kexa {

// The braille module: turns UTF-8 text into the embosser's braille text.
class BrailleTranslator {
 public:
  virtual ~BrailleTranslator() = default;
  // None when the text cannot be translated.
  virtual std::optional<std::string> Translate(std::string_view text) = 0;
};

}  // namespace kexa
