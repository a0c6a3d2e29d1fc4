#pragma once

#include <string>
#include <string_view>

#include "view/view_part.h"

namespace kexa {

// Typing into the register grid narrows the register to the transactions whose cell in
// the cursor's column begins with the typed text; after | or \ the typed text adds the
// hidden transactions that match it instead. Enter, or three seconds without a key, ends
// the typed text; a move of the cursor drops it.
class TypeAhead : private ViewPart {
 public:
  explicit TypeAhead(const ViewPart& part) : ViewPart(part) {}

  const std::string& Text() const { return text_; }
  bool Append() const { return append_; }
  bool Pending() const { return !text_.empty() || append_; }
  void Clear();
  void Key(char32_t character);
  // The text typed after | or \ adds its matches; then the date is shown and the text goes.
  void Commit();
  // Counts a tick of 50 ms; true when the typed text has waited long enough.
  bool IdleTick();
  // The register narrowed to the transactions whose cell matches the current one.
  void RestrictByColumnMatches();

 private:
  enum class NarrowResult { Failed, Narrowed, Command };
  // How a column's text is held against the typed text: its start of the same length, or
  // its first 255 characters, for By Column Matches.
  enum class MatchLength { OfText, ColumnMatch };

  NarrowResult Narrow(std::string candidate, MatchLength match);
  bool RunStatusCommand(std::string_view candidate);
  bool HideUnmatched(int col, std::string_view text, MatchLength match);
  void ApplyAddMode(std::string_view text);

  std::string text_;
  bool append_ = false;
  unsigned idleTicks_ = 0;
};

}  // namespace kexa
