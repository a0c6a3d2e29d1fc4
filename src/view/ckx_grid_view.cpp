#include "view/ckx_grid_view.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "contracts/font_metrics.h"
#include "contracts/settings.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "operations/bank_matches.h"
#include "operations/shown_flags.h"
#include "printing/embosser.h"
#include "speech/app_services.h"
#include "view/grid_font.h"
#include "view/view_host.h"

namespace kexa {

namespace {

// The grid keys of the braille display's arrows Up, Down, Left and Right, in that order.
constexpr std::array<KeyCode, 4> kArrows{KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right};

KeyCode ArrowFor(BrailleKeyKind kind) {
  const auto index = static_cast<std::size_t>(kind) - static_cast<std::size_t>(BrailleKeyKind::Up);
  return kArrows.at(index);
}

}  // namespace

CKXGridView::CKXGridView(CKXDoc& doc, ViewContext context)
    : doc_(doc),
      context_(context),
      grids_(doc, context.settings),
      feedback_(doc, context, grids_),
      typeAhead_(Part()),
      widths_(context, grids_),
      updates_(Part()),
      viewCommands_(Part(), typeAhead_, widths_),
      events_(Part(), typeAhead_, viewCommands_) {
  for (const ListKind list : {kRegisterList, kBankList}) {
    grids_.For(list).SetListener(&events_);
    // Rows are filled with their transaction's index; the text is made when shown or said.
    grids_.For(list).SetItemMaker([this, list](std::string& text, std::int32_t index) {
      if (index >= 0 && index < doc_.Count(list)) doc_.AppendRowText(text, list, index);
    });
  }
  doc_.SetView(this);
}

ViewPart CKXGridView::Part() { return {doc_, context_, grids_, feedback_, *this}; }

CKXGridView::~CKXGridView() {
  if (doc_.View() == this) doc_.SetView(nullptr);
}

void CKXGridView::FillGrid(ListKind list, bool keepPosition) {
  ++busyCount_;
  const bool savedQuiet = feedback_.Quiet();
  feedback_.SetQuiet(true);
  GridModel& grid = grids_.For(list);
  const int oldIndex = keepPosition ? grid.RowData(grid.Row()) : -1;
  FillRows(list, grid);
  if (oldIndex != -1) {
    const int row = ViewGrids::RowAfterRefill(grid, oldIndex);
    grid.SetRow(row);
    ViewGrids::BringIntoView(grid, row);
    AfterMove(list, false);
  }
  busyCount_ = std::max(busyCount_ - 1, 0);
  feedback_.SetQuiet(savedQuiet);
  if (!savedQuiet && list == grids_.ActiveList()) {
    feedback_.ForgetPosition();
    feedback_.SpeakPosition(SpeakMode::Navigation, false, false);
  }
}

// A row for each transaction of the list that is shown, a blank row for none.
void CKXGridView::FillRows(ListKind list, GridModel& grid) {
  grid.SetRedraw(false);
  grid.Clear();
  grid.SetRows(grid.FixedRows());
  grid.SetCols(static_cast<int>(context_.settings.columnLayout.VisibleColumns().size()));
  widths_.Apply(grid);
  for (int i = 0; i < doc_.Count(list); ++i) {
    if (doc_.At(i, list).shown == 1) grid.AddItemMadeLater(i);
  }
  if (grid.Rows() == grid.FixedRows()) {
    grid.SetRows(grid.FixedRows() + 1);
    grid.SetRowData(grid.FixedRows(), -1);
  }
  if (list == kRegisterList && grids_.WantsTrailingBlankRow()) grids_.AddTrailingBlankRow();
  grid.SetRedraw(true);
  grids_.SetHeader(grid);
}

void CKXGridView::RemoveTrailingBlankRow() {
  GridModel& grid = grids_.Register();
  if (!grids_.HasTrailingBlankRow() || grid.Rows() - grid.FixedRows() < 2) return;
  const int last = grid.Rows() - 1;
  const bool onIt = grid.Row() == last;
  grid.RemoveItem(last);
  if (!onIt) return;
  feedback_.ForgetPosition();
  AfterMove(kRegisterList, false);
}

void CKXGridView::ExtendToWholeRow(GridModel& grid) {
  if (context_.settings.highlightRow != 0) {
    if (grid.Col() != 0) {
      feedback_.SkipNextSpeech();
      grid.SetCol(0);
    }
    grid.SetColSel(grid.Cols() - 1);
  }
  ViewGrids::PaintCursor(grid);
}

void CKXGridView::AfterMove(ListKind list, bool force) {
  typeAhead_.Clear();
  GridModel& grid = grids_.For(list);
  ViewGrids::PaintCursor(grid);
  const int row = grid.Row();
  if (list == kBankList) {
    if (row != lastBankRow_ || force) {
      AnnounceBankMatches();
      lastBankRow_ = row;
    }
  } else {
    feedback_.ShowDateStatus();
  }
  if (list != grids_.ActiveList()) return;
  if (feedback_.Quiet()) return feedback_.MovedQuietly(grid);
  if (list == kRegisterList && !feedback_.RowSaid(row)) feedback_.CheckMinimumBalance();
  feedback_.SpeakPosition(SpeakMode::Navigation, false, false);
}

void CKXGridView::ShowGrids(bool bankShown) {
  grids_.SetBankShown(bankShown);
  if (host_) host_->ShowBankGrid(bankShown);
}

void CKXGridView::FocusActiveGrid() {
  const ListKind list = grids_.ActiveList();
  if (host_) host_->FocusGrid(list);
  feedback_.Say(list == kBankList ? "bank" : "register", feedback_.ReaderSpeaks());
}

void CKXGridView::Unrestrict() {
  if (!doc_.IsRestricted()) return;
  ShowAll(doc_);
  doc_.RecomputeBalances(kRegisterList);
  FillGrid(kRegisterList, true);
  typeAhead_.Clear();
}

void CKXGridView::AnnounceBankMatches() {
  if (busyCount_ != 0) return;
  Unrestrict();
  grids_.AddTrailingBlankRow();
  const int bankIndex = grids_.Bank().RowData(grids_.Bank().Row());
  std::vector<int> matches;
  if (bankIndex >= 0 && bankIndex < doc_.Count(kBankList)) FindMatches(doc_, bankIndex, matches);
  ShowMatches(matches);
}

// No match puts the cursor on the blank row, one match on its row; more are all shown.
void CKXGridView::ShowMatches(const std::vector<int>& matches) {
  GridModel& registerGrid = grids_.Register();
  if (matches.empty()) {
    const int last = registerGrid.Rows() - 1;
    registerGrid.SetRow(last);
    registerGrid.SetTopRow(last);
    context_.services.ShowStatus("No match found");
    context_.services.PlaySoundFile("NoMatch.wav", false);
  } else if (matches.size() == 1) {
    const int row =
        grids_.FindTransactionRow(kRegisterList, registerGrid.FixedRows(), matches.front());
    if (row != -1) {
      registerGrid.SetRow(row);
      ViewGrids::BringIntoView(registerGrid, row);
    }
    context_.services.ShowStatus("Match");
    context_.services.PlaySoundFile("match.wav", false);
  } else {
    RestrictToMatches(doc_, matches);
    context_.services.ShowStatus(std::to_string(matches.size()) + " possible matches");
    context_.services.PlaySoundFile("multiple.wav", false);
  }
}

void CKXGridView::MarkBankRowAnnounced() { lastBankRow_ = grids_.Bank().Row(); }

void CKXGridView::RefreshTitle() {
  if (host_) host_->RefreshTitle();
}

void CKXGridView::Print(PrintMode mode, PrintStart start) {
  printMode_ = mode;
  if (mode == PrintMode::Emboss && embosser_) return embosser_->EmbossRegister(doc_);
  if (printing_) printing_->StartPrint(*this, start);
}

void CKXGridView::CalibrateCheck() {
  if (printing_) printing_->CalibrateCheck(*this);
}

void CKXGridView::ApplyFont() {
  if (!host_) return;
  host_->ApplyGridFont(
      GridFontFor(context_.settings.registerFont, context_.metrics.VerticalPixelsPerInch()));
}

void CKXGridView::OnInitialUpdate() {
  ApplyFont();
  OnUpdate(UpdateCode::Reloaded, nullptr);
  initialized_ = true;
}

void CKXGridView::OnSetFocus() { FocusActiveGrid(); }

bool CKXGridView::PrepareMouseContextMenu(GridModel* underPointer) {
  if (underPointer != &grids_.Register() && underPointer != &grids_.Bank()) {
    context_.ui.Beep();
    return false;
  }
  grids_.SetActiveList(grids_.ListOf(*underPointer));
  FocusActiveGrid();
  underPointer->SetRow(underPointer->MouseRow());
  underPointer->SetCol(underPointer->MouseCol());
  return true;
}

void CKXGridView::OnUpdate(UpdateCode code, const Hint* hint) { updates_.OnUpdate(code, hint); }

void CKXGridView::OnTick(unsigned tick) {
  if (typeAhead_.IdleTick()) typeAhead_.Commit();
  if (tick % 5 == 0 && initialized_) widths_.PollColumnWidths();
}

void CKXGridView::OnLayoutChanged() {
  FillGrid(kRegisterList, true);
  FillGrid(kBankList, true);
}

void CKXGridView::OnFontChanged() {
  ApplyFont();
  OnWidthsChanged();
}

void CKXGridView::OnWidthsChanged() { widths_.ApplyToGrids(); }

// DocumentView

int CKXGridView::GetRowOffset(ListKind list) {
  GridModel& grid = grids_.For(list);
  return grid.Row() - grid.FixedRows();
}

void CKXGridView::SelectTransaction(ListKind list, int index) {
  GridModel& grid = grids_.For(list);
  const int row = grids_.FindTransactionRow(list, grid.FixedRows(), index);
  if (row == -1) return;
  feedback_.ForgetPosition();
  grid.SetRow(row);
  ViewGrids::BringIntoView(grid, row);
}

int CKXGridView::GetCurrentTransaction(ListKind list) {
  GridModel& grid = grids_.For(list);
  return grid.RowData(grid.Row());
}

int CKXGridView::GetSelectionFirst(ListKind list) { return grids_.SelectionRange(list).first; }

int CKXGridView::GetSelectionLast(ListKind list) { return grids_.SelectionRange(list).last; }

void CKXGridView::Busy(bool begin) {
  if (begin) {
    ++busyCount_;
  } else {
    busyCount_ = std::max(busyCount_ - 1, 0);
  }
}

int CKXGridView::GetTransactionAt(ListKind list, int offset) {
  GridModel& grid = grids_.For(list);
  return grid.RowData(grid.FixedRows() + offset);
}

int CKXGridView::GetOffsetOf(ListKind list, int index) {
  GridModel& grid = grids_.For(list);
  const int row = grids_.FindTransactionRow(list, grid.FixedRows(), index);
  return row == -1 ? -1 : row - grid.FixedRows();
}

bool CKXGridView::IsRestricted() { return doc_.IsRestricted(); }

void CKXGridView::SelectOffset(ListKind list, int offset) {
  GridModel& grid = grids_.For(list);
  const int row = grid.FixedRows() + offset;
  if (offset < 0 || row >= grid.Rows()) return;
  feedback_.ForgetPosition();
  grid.SetRow(row);
  ViewGrids::BringIntoView(grid, row);
}

int CKXGridView::GetRowCount(ListKind list) {
  GridModel& grid = grids_.For(list);
  const int rows = grid.Rows() - grid.FixedRows();
  return list != kBankList && grids_.HasTrailingBlankRow() ? rows - 1 : rows;
}

Money CKXGridView::GetClearedBalance() { return doc_.ClearedAndTotal().cleared; }

void CKXGridView::EditNewAccount() { doc_.EditProperties(); }

int CKXGridView::GetColumn(ListKind list) { return grids_.For(list).Col(); }

void CKXGridView::SetColumn(ListKind list, int position) { grids_.For(list).SetCol(position); }

void CKXGridView::AnnounceMatches() {
  if (grids_.ActiveList() == kBankList) AnnounceBankMatches();
}

void CKXGridView::SayAccountName() { feedback_.Say(doc_.Title(), false); }

void CKXGridView::SelectRange(ListKind list, int otherEnd, int anchor) {
  GridModel& grid = grids_.For(list);
  grid.SetRow(grid.FixedRows() + anchor);
  grid.SetRowSel(grid.FixedRows() + otherEnd);
  grid.SetTopRow(otherEnd);
}

void CKXGridView::RefreshCursor() { ExtendToWholeRow(grids_.Active()); }

void CKXGridView::BrailleKeyPressed(const BrailleKey& key, BraillePanel& panel) {
  GridModel& grid = grids_.Active();
  switch (key.kind) {
    case BrailleKeyKind::PanLeft:
      return panel.PanLeft();
    case BrailleKeyKind::PanRight:
      return panel.PanRight();
    case BrailleKeyKind::Route: {
      const int column = panel.ColumnAt(key.cell);
      if (column >= 0 && column < grid.Cols() && column != grid.Col()) {
        grid.ClickCell(grid.Row(), column, false);
      }
      return;
    }
    default:
      return grid.PressKey(Key::Plain(ArrowFor(key.kind)));
  }
}

}  // namespace kexa
