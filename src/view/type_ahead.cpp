#include "view/type_ahead.h"

#include <cctype>
#include <vector>

#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "operations/hide_selection.h"
#include "operations/restrict_by_status.h"
#include "operations/shown_flags.h"
#include "speech/app_services.h"
#include "values/case_fold.h"
#include "values/utf8.h"
#include "view/spoken_feedback.h"
#include "view/view_actions.h"
#include "view/view_grids.h"

namespace kexa {

namespace {

constexpr std::size_t kColumnMatchLength = 255;

// The column's text cut to length characters equals text, letter case aside.
bool BeginsWith(std::string_view columnText, std::string_view text, std::size_t length) {
  return EqualIgnoringCase(Utf8Prefix(columnText, length), text);
}

bool IsStartKey(char32_t character) { return character == U'|' || character == U'\\'; }

}  // namespace

void TypeAhead::Clear() {
  text_.clear();
  append_ = false;
}

void TypeAhead::Key(char32_t character) {
  if (character == U' ' && text_.empty()) return context.ui.Beep();
  idleTicks_ = 0;
  if (IsStartKey(character)) {
    if (append_) ApplyAddMode(text_);
    append_ = true;
    text_.clear();
    return;
  }
  std::string candidate = text_;
  AppendUtf8(candidate, character);
  if (!append_) {
    const NarrowResult result = Narrow(candidate, MatchLength::OfText);
    if (result == NarrowResult::Failed) return context.ui.Beep();
    if (result == NarrowResult::Command) return;
  }
  context.services.ShowStatus(candidate);
  text_ = std::move(candidate);
}

TypeAhead::NarrowResult TypeAhead::Narrow(std::string candidate, MatchLength match) {
  const int col = grids.Register().Col();
  switch (grids.ColumnAt(col)) {
    case ColumnId::Status:
      return RunStatusCommand(candidate) ? NarrowResult::Command : NarrowResult::Failed;
    case ColumnId::Date:
    case ColumnId::Balance:
      return NarrowResult::Failed;
    case ColumnId::Amount:
      if (!candidate.empty() && std::isdigit(static_cast<unsigned char>(candidate[0]))) {
        candidate.insert(0, 1, '-');
      }
      break;
    default:
      break;
  }
  return HideUnmatched(col, candidate, match) ? NarrowResult::Narrowed : NarrowResult::Failed;
}

bool TypeAhead::RunStatusCommand(std::string_view candidate) {
  if (EqualIgnoringCase(candidate, "r")) return RestrictToRecurring(doc);
  if (EqualIgnoringCase(candidate, "s")) return RestrictToSplit(doc);
  if (EqualIgnoringCase(candidate, "x")) return RestrictToCleared(doc, true);
  if (EqualIgnoringCase(candidate, "u")) return RestrictToCleared(doc, false);
  if (EqualIgnoringCase(candidate, "h")) return HideSelection(doc);
  return false;
}

// Hides the transactions whose cell in the column does not match text; false, with
// nothing hidden, when no row's does.
bool TypeAhead::HideUnmatched(int col, std::string_view text, MatchLength match) {
  const std::size_t length = match == MatchLength::OfText ? Utf8Length(text) : kColumnMatchLength;
  GridModel& grid = grids.Register();
  const ColumnId column = grids.ColumnAt(col);
  std::vector<int> unmatched;
  bool any = false;
  // The cell as its row shows it, without making the texts of rows not shown yet.
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
    const int index = grid.RowData(row);
    if (index < 0 || index >= doc.Count(kRegisterList)) continue;
    if (BeginsWith(doc.CellText(kRegisterList, index, column), text, length)) {
      any = true;
    } else {
      unmatched.push_back(index);
    }
  }
  if (!any) return false;
  for (int index : unmatched) HideTransaction(doc, index);
  doc.RecomputeBalances(kRegisterList);
  view.FillGrid(kRegisterList, true);
  return true;
}

void TypeAhead::ApplyAddMode(std::string_view text) {
  const ColumnId column = grids.ColumnAt(grids.Register().Col());
  const bool searchable =
      column != ColumnId::Date && column != ColumnId::Status && column != ColumnId::Balance;
  if (!searchable || text.empty()) return context.ui.Beep();
  const std::size_t length = Utf8Length(text);
  bool any = false;
  for (int i = 0; i < doc.Count(kRegisterList); ++i) {
    if (doc.At(i, kRegisterList).shown != 0) continue;
    if (!BeginsWith(doc.CellText(kRegisterList, i, column), text, length)) continue;
    ShowTransaction(doc, i);
    any = true;
  }
  if (!any) return context.ui.Beep();
  doc.UpdateRestricted();
  doc.RecomputeBalances(kRegisterList);
  view.FillGrid(kRegisterList, true);
}

void TypeAhead::Commit() {
  if (append_) ApplyAddMode(text_);
  feedback.ShowDateStatus();
  Clear();
}

bool TypeAhead::IdleTick() {
  ++idleTicks_;
  return idleTicks_ % 60 == 0 && Pending();
}

void TypeAhead::RestrictByColumnMatches() {
  if (append_) return;
  const GridModel& grid = grids.Register();
  const std::string_view cell = grid.TextMatrix(grid.Row(), grid.Col());
  const std::string text(Utf8Prefix(cell, kColumnMatchLength));
  if (Narrow(text, MatchLength::ColumnMatch) == NarrowResult::Failed) {
    context.ui.Beep();
  }
}

}  // namespace kexa
