#include "view/ckx_grid_view.h"

#include <algorithm>

#include "contracts/settings.h"
#include "document/ckx_doc.h"
#include "operations/shown_flags.h"
#include "view/view_host.h"

namespace kexa {

CKXGridView::CKXGridView(CKXDoc& doc, ViewContext context) : doc_(doc), context_(context) {
  registerGrid_.SetListener(this);
  bankGrid_.SetListener(this);
  doc_.SetView(this);
}

CKXGridView::~CKXGridView() {
  if (doc_.View() == this) doc_.SetView(nullptr);
}

ColumnId CKXGridView::ColumnAt(int position) const {
  const auto& visible = context_.settings.columnLayout.VisibleColumns();
  if (position < 0 || position >= static_cast<int>(visible.size())) return ColumnId::Amount;
  return visible[position];
}

int CKXGridView::PositionOf(ColumnId column) const {
  const auto& visible = context_.settings.columnLayout.VisibleColumns();
  auto found = std::find(visible.begin(), visible.end(), column);
  return found == visible.end() ? -1 : static_cast<int>(found - visible.begin());
}

void CKXGridView::SetHeader(GridModel& grid) {
  std::string format;
  for (ColumnId column : context_.settings.columnLayout.VisibleColumns()) {
    if (!format.empty()) format += '|';
    const bool right = column == ColumnId::Amount || column == ColumnId::Balance;
    format += right ? '>' : '<';
    format += ColumnName(column);
  }
  grid.SetFormatString(format);
}

void CKXGridView::FillGrid(ListKind list, bool keepPosition) {
  ++busyCount_;
  const bool savedQuiet = quietMode_;
  quietMode_ = true;
  GridModel& grid = GridFor(list);
  grid.SetRedraw(false);
  const int oldIndex = keepPosition ? grid.RowData(grid.Row()) : -1;
  grid.Clear();
  grid.SetRows(grid.FixedRows());
  grid.SetCols(static_cast<int>(context_.settings.columnLayout.VisibleColumns().size()));
  ApplyWidths(grid);
  std::string text;
  for (int i = 0; i < doc_.Count(list); ++i) {
    if (doc_.At(i, list).shown != 1) continue;
    text.clear();
    doc_.AppendRowText(text, list, i);
    grid.AddItem(text);
    grid.SetRowData(grid.Rows() - 1, i);
  }
  if (grid.Rows() == grid.FixedRows()) {
    grid.SetRows(grid.FixedRows() + 1);
    grid.SetRowData(grid.FixedRows(), -1);
  }
  if (list == kRegisterList && WantsTrailingBlankRow()) AddTrailingBlankRow();
  grid.SetRedraw(true);
  SetHeader(grid);
  if (keepPosition && oldIndex != -1) {
    const int row = RowAfterRefill(grid, oldIndex);
    grid.SetRow(row);
    BringIntoView(grid, row);
    AfterMove(list, false);
  }
  busyCount_ = std::max(busyCount_ - 1, 0);
  quietMode_ = savedQuiet;
  if (!savedQuiet && list == activeList_) {
    ForgetSpokenPosition();
    SpeakPosition(SpeakMode::Navigation, false, false);
  }
}

// The row of oldIndex, else the first row of a later transaction, else the last row.
int CKXGridView::RowAfterRefill(const GridModel& grid, int oldIndex) const {
  int later = -1;
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
    const int index = grid.RowData(row);
    if (index == oldIndex) return row;
    if (later == -1 && index > oldIndex) later = row;
  }
  return later != -1 ? later : grid.Rows() - 1;
}

int CKXGridView::FindTransactionRow(ListKind list, int startRow, int index) {
  GridModel& grid = GridFor(list);
  if (!doc_.IsRestricted()) {
    const int row = startRow + index;
    return index >= 0 && row < grid.Rows() ? row : -1;
  }
  for (int row = startRow; row < grid.Rows(); ++row) {
    if (grid.RowData(row) == index) return row;
  }
  return -1;
}

int CKXGridView::InsertionRow(ListKind list, int startRow, int index) {
  GridModel& grid = GridFor(list);
  if (!doc_.IsRestricted()) return startRow + index;
  for (int row = startRow; row < grid.Rows(); ++row) {
    if (grid.RowData(row) >= index) return row;
  }
  const bool beforeBlank = list != kBankList && HasTrailingBlankRow();
  return beforeBlank ? grid.Rows() - 1 : grid.Rows();
}

void CKXGridView::ShiftRowData(GridModel& grid, int fromRow, int delta) {
  for (int row = std::max(fromRow, 0); row < grid.Rows(); ++row) {
    const int index = grid.RowData(row);
    if (index != -1) grid.SetRowData(row, index + delta);
  }
}

bool CKXGridView::HasTrailingBlankRow() {
  return registerGrid_.RowData(registerGrid_.Rows() - 1) == -1;
}

// While there is a bank list, the full register ends with a blank row.
bool CKXGridView::WantsTrailingBlankRow() const {
  return doc_.Count(kBankList) > 0 && !doc_.IsRestricted();
}

bool CKXGridView::HoldsOnlyTrailingBlankRow() {
  return registerGrid_.Rows() - registerGrid_.FixedRows() == 1 && HasTrailingBlankRow();
}

void CKXGridView::AddTrailingBlankRow() {
  if (HasTrailingBlankRow()) return;
  registerGrid_.SetRows(registerGrid_.Rows() + 1);
  registerGrid_.SetRowData(registerGrid_.Rows() - 1, -1);
}

void CKXGridView::RemoveTrailingBlankRow() {
  if (!HasTrailingBlankRow() || registerGrid_.Rows() - registerGrid_.FixedRows() < 2) return;
  const int last = registerGrid_.Rows() - 1;
  const bool onIt = registerGrid_.Row() == last;
  registerGrid_.RemoveItem(last);
  if (!onIt) return;
  ForgetSpokenPosition();
  AfterMove(kRegisterList, false);
}

CKXGridView::Range CKXGridView::SelectionRange(ListKind list) {
  GridModel& grid = GridFor(list);
  const int fixed = grid.FixedRows();
  const int lo = std::min(grid.Row(), grid.RowSel()) - fixed;
  int hi = std::max(grid.Row(), grid.RowSel()) - fixed;
  int lastUsable = grid.Rows() - fixed - 1;
  if (list != kBankList && HasTrailingBlankRow()) --lastUsable;
  hi = std::min(hi, lastUsable);
  if (lo > hi) return Range{};
  return Range{lo, hi};
}

void CKXGridView::BringIntoView(GridModel& grid, int row) {
  if (!grid.RowIsVisible(row)) grid.SetTopRow(row);
}

void CKXGridView::PaintCursor(GridModel& grid) {
  grid.SetCellBackColor(CellColor::Highlight);
  grid.SetCellForeColor(CellColor::HighlightText);
}

void CKXGridView::UnpaintCursor(GridModel& grid) {
  grid.SetCellBackColor(CellColor::Default);
  grid.SetCellForeColor(CellColor::Default);
}

void CKXGridView::ExtendToWholeRow(GridModel& grid) {
  if (context_.settings.highlightRow != 0) {
    if (grid.Col() != 0) {
      skipNextSpeech_ = true;
      grid.SetCol(0);
    }
    grid.SetColSel(grid.Cols() - 1);
  }
  PaintCursor(grid);
}

void CKXGridView::AfterMove(ListKind list, bool force) {
  ClearTypeAhead();
  GridModel& grid = GridFor(list);
  PaintCursor(grid);
  const int row = grid.Row();
  if (list == kBankList) {
    if (row != lastBankRow_ || force) {
      AnnounceBankMatches();
      lastBankRow_ = row;
    }
  } else {
    ShowDateStatus();
  }
  if (list != activeList_) return;
  if (quietMode_) {
    lastSpokenCol_ = grid.Col();
    lastSpokenRow_ = row;
    skipNextSpeech_ = false;
    return;
  }
  if (list == kRegisterList && row != lastSpokenRow_) CheckMinimumBalance();
  SpeakPosition(SpeakMode::Navigation, false, false);
}

void CKXGridView::ShowGrids(bool bankShown) {
  bankShown_ = bankShown;
  if (host_) host_->ShowBankGrid(bankShown);
}

void CKXGridView::FocusActiveGrid() {
  if (host_) host_->FocusGrid(activeList_);
  Say(activeList_ == kBankList ? "bank" : "register", ReaderSpeaks());
}

void CKXGridView::Unrestrict() {
  if (!doc_.IsRestricted()) return;
  ShowAll(doc_);
  doc_.RecomputeBalances(kRegisterList);
  FillGrid(kRegisterList, true);
  ClearTypeAhead();
}

void CKXGridView::ForgetSpokenPosition() {
  lastSpokenCol_ = -1;
  lastSpokenRow_ = -1;
}

void CKXGridView::OnInitialUpdate() {
  ApplyFont();
  OnUpdate(UpdateCode::Reloaded, nullptr);
  initialized_ = true;
}

void CKXGridView::OnSetFocus() { FocusActiveGrid(); }

}  // namespace kexa
