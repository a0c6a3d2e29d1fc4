#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/column_id.h"

namespace kexa {

// Which column the register shows at each of the nine positions. An entry is a column
// number, with the top bit set (the entry below zero) when the column is hidden.
class ColumnLayout {
 public:
  using EntryArray = std::array<std::int32_t, kColumnCount>;
  static constexpr std::uint32_t kHiddenBit = 0x80000000u;

  // The columns 0 to 8 in order, all shown.
  ColumnLayout();
  // Entries whose column numbers are not each of 0 to 8 once give the default layout.
  explicit ColumnLayout(const EntryArray& entries);

  const EntryArray& Entries() const { return entries_; }
  // The shown columns in position order.
  const std::vector<ColumnId>& VisibleColumns() const { return visible_; }

  static ColumnId ColumnOf(std::int32_t entry);
  static bool IsHidden(std::int32_t entry) { return entry < 0; }

  friend bool operator==(const ColumnLayout& a, const ColumnLayout& b) {
    return a.entries_ == b.entries_;
  }

 private:
  EntryArray entries_;
  std::vector<ColumnId> visible_;
};

}  // namespace kexa
