#include "contracts/column_layout.h"

#include <bitset>

namespace kexa {

namespace {

constexpr ColumnLayout::EntryArray kDefaultEntries{0, 1, 2, 3, 4, 5, 6, 7, 8};

bool IsPermutation(const ColumnLayout::EntryArray& entries) {
  std::bitset<kColumnCount> seen;
  for (std::int32_t entry : entries) {
    auto column = static_cast<std::uint32_t>(entry) & ~ColumnLayout::kHiddenBit;
    if (column >= kColumnCount || seen.test(column)) return false;
    seen.set(column);
  }
  return true;
}

}  // namespace

ColumnLayout::ColumnLayout() : ColumnLayout(kDefaultEntries) {}

ColumnLayout::ColumnLayout(const EntryArray& entries)
    : entries_(IsPermutation(entries) ? entries : kDefaultEntries) {
  for (std::int32_t entry : entries_) {
    if (!IsHidden(entry)) visible_.push_back(ColumnOf(entry));
  }
}

ColumnId ColumnLayout::ColumnOf(std::int32_t entry) {
  return static_cast<ColumnId>(static_cast<std::uint32_t>(entry) & ~kHiddenBit);
}

}  // namespace kexa
