// Typing into the register grid narrows the register to the matching transactions.
#include <cctype>

#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "operations/hide_selection.h"
#include "operations/restrict_by_status.h"
#include "operations/shown_flags.h"
#include "speech/app_services.h"
#include "values/case_fold.h"
#include "values/utf8.h"
#include "view/ckx_grid_view.h"

namespace kexa {

namespace {

constexpr std::size_t kColumnMatchLength = 255;

// The column's text cut to length characters equals text, letter case aside.
bool BeginsWith(std::string_view columnText, std::string_view text, std::size_t length) {
  return EqualIgnoringCase(Utf8Prefix(columnText, length), text);
}

bool IsStartKey(char32_t character) { return character == U'|' || character == U'\\'; }

}  // namespace

void CKXGridView::ClearTypeAhead() {
  typeAheadText_.clear();
  typeAheadAppend_ = false;
}

void CKXGridView::TypeAheadKey(char32_t character) {
  if (character == U' ' && typeAheadText_.empty()) return context_.ui.Beep();
  idleTicks_ = 0;
  if (IsStartKey(character)) {
    if (typeAheadAppend_) ApplyAddMode(typeAheadText_);
    typeAheadAppend_ = true;
    typeAheadText_.clear();
    return;
  }
  std::string candidate = typeAheadText_;
  AppendUtf8(candidate, character);
  if (!typeAheadAppend_) {
    const NarrowResult result = Narrow(candidate, MatchLength::OfText);
    if (result == NarrowResult::Failed) return context_.ui.Beep();
    if (result == NarrowResult::Command) return;
  }
  context_.services.ShowStatus(candidate);
  typeAheadText_ = std::move(candidate);
}

CKXGridView::NarrowResult CKXGridView::Narrow(std::string candidate, MatchLength match) {
  const int col = registerGrid_.Col();
  switch (ColumnAt(col)) {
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

bool CKXGridView::RunStatusCommand(std::string_view candidate) {
  if (EqualIgnoringCase(candidate, "r")) return RestrictToRecurring(doc_);
  if (EqualIgnoringCase(candidate, "s")) return RestrictToSplit(doc_);
  if (EqualIgnoringCase(candidate, "x")) return RestrictToCleared(doc_, true);
  if (EqualIgnoringCase(candidate, "u")) return RestrictToCleared(doc_, false);
  if (EqualIgnoringCase(candidate, "h")) return HideSelection(doc_);
  return false;
}

// Hides the transactions whose cell in the column does not match text; false, with
// nothing hidden, when no row's does.
bool CKXGridView::HideUnmatched(int col, std::string_view text, MatchLength match) {
  const std::size_t length = match == MatchLength::OfText ? Utf8Length(text) : kColumnMatchLength;
  const int fixed = registerGrid_.FixedRows();
  std::vector<int> unmatched;
  bool any = false;
  for (int row = fixed; row < registerGrid_.Rows(); ++row) {
    const int index = registerGrid_.RowData(row);
    if (index < 0 || index >= doc_.Count(kRegisterList)) continue;
    if (BeginsWith(registerGrid_.TextMatrix(row, col), text, length)) {
      any = true;
    } else {
      unmatched.push_back(index);
    }
  }
  if (!any) return false;
  for (int index : unmatched) HideTransaction(doc_, index);
  doc_.RecomputeBalances(kRegisterList);
  FillGrid(kRegisterList, true);
  return true;
}

void CKXGridView::ApplyAddMode(std::string_view text) {
  const ColumnId column = ColumnAt(registerGrid_.Col());
  const bool searchable =
      column != ColumnId::Date && column != ColumnId::Status && column != ColumnId::Balance;
  if (!searchable || text.empty()) return context_.ui.Beep();
  const std::size_t length = Utf8Length(text);
  bool any = false;
  for (int i = 0; i < doc_.Count(kRegisterList); ++i) {
    if (doc_.At(i, kRegisterList).shown != 0) continue;
    if (!BeginsWith(doc_.CellText(kRegisterList, i, column), text, length)) continue;
    ShowTransaction(doc_, i);
    any = true;
  }
  if (!any) return context_.ui.Beep();
  doc_.UpdateRestricted();
  doc_.RecomputeBalances(kRegisterList);
  FillGrid(kRegisterList, true);
}

void CKXGridView::CommitTypeAhead() {
  if (typeAheadAppend_) ApplyAddMode(typeAheadText_);
  ShowDateStatus();
  ClearTypeAhead();
}

void CKXGridView::RestrictByColumnMatches() {
  if (typeAheadAppend_) return;
  const std::string_view cell = registerGrid_.TextMatrix(registerGrid_.Row(), registerGrid_.Col());
  const std::string text(Utf8Prefix(cell, kColumnMatchLength));
  if (Narrow(text, MatchLength::ColumnMatch) == NarrowResult::Failed) {
    context_.ui.Beep();
  }
}

}  // namespace kexa
