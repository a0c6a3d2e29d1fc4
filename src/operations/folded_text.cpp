#include "operations/folded_text.h"

#include <algorithm>

#include "values/ascii_case.h"
#include "values/case_fold.h"
#include "values/utf8.h"

namespace kexa {

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void Fold(std::string_view text, std::u32string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) out.push_back(FoldCase(NextCodePoint(text, i)));
}

}  // namespace

FoldedText::FoldedText(std::string_view text) {
  Fold(text, folded_);
  ascii_ = std::all_of(folded_.begin(), folded_.end(), [](char32_t c) { return c < 0x80; });
  if (ascii_) asciiText_.assign(folded_.begin(), folded_.end());
}

bool FoldedText::FoundIn(std::string_view text) const {
  if (ascii_ && IsAscii(text)) return FindIgnoringCase(text, asciiText_) != std::string_view::npos;
  Fold(text, scratch_);
  return scratch_.find(folded_) != std::u32string::npos;
}

}  // namespace kexa
