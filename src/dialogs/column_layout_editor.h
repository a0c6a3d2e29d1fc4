#pragma once

#include <string>
#include <vector>

#include "contracts/column_layout.h"

namespace kexa {

// The Column Layout dialog's list: one line per position, the column's name with " - ON"
// or " - OFF", the selected line, moving and switching columns. The Amount column can be
// switched on but never off.
class ColumnLayoutEditor {
 public:
  explicit ColumnLayoutEditor(const ColumnLayout& layout) : entries_(layout.Entries()) {}

  std::vector<std::string> Lines() const;
  int Selected() const { return selected_; }
  void Select(int line);

  bool CanMoveUp() const { return selected_ > 0; }
  bool CanMoveDown() const { return selected_ < kColumnCount - 1; }
  // Swap the selected line with its neighbour; the moved line stays selected.
  void MoveUp();
  void MoveDown();
  // Switches the selected column on or off; false, and nothing changed, for a shown
  // Amount column.
  bool Toggle();
  // The columns 0 to 8 in order, all shown.
  void Defaults();

  bool Changed() const { return changed_; }
  ColumnLayout Layout() const { return ColumnLayout(entries_); }

 private:
  void Swap(int other);

  ColumnLayout::EntryArray entries_;
  int selected_ = 0;
  bool changed_ = false;
};

}  // namespace kexa
