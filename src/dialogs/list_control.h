#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kexa {

// One line of a list with the number it carries.
struct ListItem {
  std::string text;
  int data = 0;
  friend bool operator==(const ListItem&, const ListItem&) = default;
};

// The state of a list box or a drop-down combo box as the dialogs' rules see it: the
// lines in display order with their data, the selected line, and for a combo box its
// edit text with the part of it that is selected. The widget shows this state and hands
// back what the person changed.
class ListControl {
 public:
  explicit ListControl(bool sorted) : sorted_(sorted) {}

  const std::vector<ListItem>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  int Selected() const { return selected_; }
  int SelectedData() const { return selected_ < 0 ? -1 : items_[selected_].data; }
  const std::string& EditText() const { return editText_; }

  bool Enabled() const { return enabled_; }
  void Enable(bool on) { enabled_ = on; }
  // The most characters the person may type; 0 for no limit.
  std::size_t TextLimit() const { return textLimit_; }
  void LimitText(std::size_t characters) { textLimit_ = characters; }

  // Adds in sorted place (letter case ignored, after equal lines) or at the end; returns
  // the position.
  int Add(std::string text, int data);
  void Insert(int position, std::string text, int data);
  void Delete(int position);
  // Empties the lines, the selection and the edit text.
  void Reset();

  // Selects a line and shows its text in the edit field; -1 clears both.
  void Select(int position);
  void SetEditText(std::string text);
  // What the person typed and which line, if any, is selected now.
  void Typed(std::string text, int selected);
  // The part of the edit text the person has selected, as byte offsets.
  void SetEditSelection(std::size_t start, std::size_t length);
  void DeleteSelectedText();

  // The first line equal to text without regard to letter case, or -1.
  int FindExact(const std::string& text) const;
  int FindData(int data) const;
  void SetData(int position, int data) { items_[position].data = data; }

 private:
  bool sorted_;
  std::vector<ListItem> items_;
  int selected_ = -1;
  std::string editText_;
  std::size_t selectionStart_ = 0;
  std::size_t selectionLength_ = 0;
  bool enabled_ = true;
  std::size_t textLimit_ = 0;
};

}  // namespace kexa
