#pragma once

#include <optional>

namespace kexa {

// Where the caret of the Results dialog's text goes. The text opens on its starting line;
// leaving the text and coming back puts the caret back on the line it was on.
class ResultsCaret {
 public:
  explicit ResultsCaret(std::optional<int> startingLine) : line_(startingLine) {}

  struct Placement {
    std::optional<int> firstVisibleLine;  // scroll so this line is the first shown
    int caretLine = 0;                    // the caret goes to the start of this line
  };

  // When the text gains the focus; the caret is then made visible.
  Placement OnFocus() const { return line_ ? Placement{line_, *line_} : Placement{}; }
  // When the text loses the focus, with the line the caret is on.
  void OnFocusLost(int caretLine) { line_ = caretLine; }

 private:
  std::optional<int> line_;
};

}  // namespace kexa
