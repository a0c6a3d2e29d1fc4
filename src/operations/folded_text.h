#pragma once

#include <string>
#include <string_view>

namespace kexa {

// A text to look for, letter case aside (case folded as FoldCase folds it).
class FoldedText {
 public:
  explicit FoldedText(std::string_view text);

  bool Empty() const { return folded_.empty(); }
  // Whether text holds it.
  bool FoundIn(std::string_view text) const;

 private:
  std::u32string folded_;
  bool ascii_ = true;
  std::string asciiText_;
  mutable std::u32string scratch_;
};

}  // namespace kexa
