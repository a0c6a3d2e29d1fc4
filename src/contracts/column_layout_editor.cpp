#include "contracts/column_layout_editor.h"

#include <utility>

namespace kexa {

std::vector<std::string> ColumnLayoutEditor::Lines() const {
  std::vector<std::string> lines;
  for (std::int32_t entry : entries_) {
    const char* state = ColumnLayout::IsHidden(entry) ? " - OFF" : " - ON";
    lines.push_back(std::string(ColumnName(ColumnLayout::ColumnOf(entry))) + state);
  }
  return lines;
}

void ColumnLayoutEditor::Select(int line) {
  if (line >= 0 && line < kColumnCount) selected_ = line;
}

void ColumnLayoutEditor::MoveUp() {
  if (CanMoveUp()) Swap(selected_ - 1);
}

void ColumnLayoutEditor::MoveDown() {
  if (CanMoveDown()) Swap(selected_ + 1);
}

void ColumnLayoutEditor::Swap(int other) {
  std::swap(entries_[static_cast<std::size_t>(selected_)],
            entries_[static_cast<std::size_t>(other)]);
  selected_ = other;
  changed_ = true;
}

bool ColumnLayoutEditor::Toggle() {
  std::int32_t& entry = entries_[static_cast<std::size_t>(selected_)];
  const bool hidden = ColumnLayout::IsHidden(entry);
  if (!hidden && ColumnLayout::ColumnOf(entry) == ColumnId::Amount) return false;
  entry = static_cast<std::int32_t>(static_cast<std::uint32_t>(entry) ^ ColumnLayout::kHiddenBit);
  changed_ = true;
  return true;
}

void ColumnLayoutEditor::Defaults() {
  entries_ = ColumnLayout().Entries();
  changed_ = true;
}

}  // namespace kexa
