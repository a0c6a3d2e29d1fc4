// The register view's commands and the keys bound to them.
#include <algorithm>
#include <array>

#include "contracts/command_id.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "operations/expanded_splits.h"
#include "operations/toggle_cleared.h"
#include "printing/embosser.h"
#include "speech/app_services.h"
#include "view/ckx_grid_view.h"

namespace kexa {

namespace {

using C = CommandId;

bool IsColumnJump(CommandId command) {
  return command >= C::JumpToAmount && command <= C::JumpToBalance;
}

ColumnId JumpTarget(CommandId command) {
  return static_cast<ColumnId>(static_cast<int>(command) - static_cast<int>(C::JumpToAmount));
}

// The commands of GridCommand, SayCommand and PrintCommand.
constexpr std::array kViewCommands{C::EnterKey,
                                   C::EscapeKey,
                                   C::Unrestrict,
                                   C::SwitchGrid,
                                   C::FirstRow,
                                   C::LastRow,
                                   C::SelectAll,
                                   C::NarrowColumn,
                                   C::WidenColumn,
                                   C::RestrictByColumnMatches,
                                   C::ExpandSplits,
                                   C::Duplicate,
                                   C::IgnoredCtrlF1,
                                   C::IgnoredCtrlF2,
                                   C::FilePrint,
                                   C::FilePrintDirect,
                                   C::FilePrintPreview,
                                   C::EmbossRegister,
                                   C::PrintCheck,
                                   C::CalibrateCheck,
                                   C::SayClearedBalance,
                                   C::SayTotalBalance,
                                   C::SayCurrentTransaction,
                                   C::SayCurrentCell,
                                   C::SayAccountName};

}  // namespace

bool CKXGridView::HandlesCommand(CommandId command) {
  return IsColumnJump(command) ||
         std::find(kViewCommands.begin(), kViewCommands.end(), command) != kViewCommands.end();
}

bool CKXGridView::OnCommand(CommandId command) {
  if (!IsEnabled(command)) return true;
  if (IsColumnJump(command)) {
    JumpToColumn(JumpTarget(command));
    return true;
  }
  return GridCommand(command) || SayCommand(command) || PrintCommand(command);
}

bool CKXGridView::GridCommand(CommandId command) {
  switch (command) {
    case C::EnterKey:
      TypeAheadPending() ? CommitTypeAhead() : EnterAction();
      return true;
    case C::EscapeKey:
      doc_.IsRestricted() ? Unrestrict() : context_.ui.Beep();
      return true;
    case C::Unrestrict:
      Unrestrict();
      return true;
    case C::SwitchGrid:
      SwitchGrid();
      return true;
    case C::FirstRow:
    case C::LastRow:
      GoToEdge(command == C::LastRow);
      return true;
    case C::SelectAll:
      SelectAll();
      return true;
    case C::NarrowColumn:
    case C::WidenColumn:
      ResizeColumn(command == C::WidenColumn);
      return true;
    case C::RestrictByColumnMatches:
      RestrictByColumnMatches();
      return true;
    case C::ExpandSplits:
      ExpandOrFoldSplits();
      return true;
    case C::Duplicate:
      Duplicate();
      return true;
    case C::IgnoredCtrlF1:
    case C::IgnoredCtrlF2:
      return true;
    default:
      return false;
  }
}

bool CKXGridView::PrintCommand(CommandId command) {
  switch (command) {
    case C::FilePrint:
      Print(PrintMode::Register, PrintStart::WithDialog);
      return true;
    case C::FilePrintDirect:
      Print(PrintMode::Register, PrintStart::WithoutDialog);
      return true;
    case C::FilePrintPreview:
      Print(PrintMode::Register, PrintStart::Preview);
      return true;
    case C::EmbossRegister:
      Print(PrintMode::Emboss, PrintStart::WithDialog);
      return true;
    case C::PrintCheck:
      Print(PrintMode::Check, PrintStart::WithDialog);
      return true;
    case C::CalibrateCheck:
      if (printing_) printing_->CalibrateCheck(*this);
      return true;
    default:
      return false;
  }
}

bool CKXGridView::SayCommand(CommandId command) {
  switch (command) {
    case C::SayClearedBalance:
      SayBalance(true, true);
      return true;
    case C::SayTotalBalance:
      SayBalance(false, true);
      return true;
    case C::SayCurrentTransaction:
      SpeakTransaction(true);
      return true;
    case C::SayCurrentCell:
      SpeakPosition(SpeakMode::Cell, true, true);
      return true;
    case C::SayAccountName:
      Say(doc_.Title(), true);
      return true;
    default:
      return false;
  }
}

bool CKXGridView::IsEnabled(CommandId command) {
  switch (command) {
    case C::Unrestrict:
      return doc_.IsRestricted();
    case C::SelectAll:
      return doc_.Count(activeList_) > 0;
    case C::RestrictByColumnMatches:
      return activeList_ == kRegisterList;
    case C::ExpandSplits:
      return !bankShown_ && HasSplitTransaction();
    case C::FilePrint:
    case C::FilePrintDirect:
    case C::FilePrintPreview:
    case C::EmbossRegister:
      return SelectionRange(activeList_).first != -1;
    case C::PrintCheck:
    case C::CalibrateCheck: {
      const int index = CurrentRegisterTransaction();
      return activeList_ == kRegisterList && index >= 0 && doc_.At(index, kRegisterList).amount < 0;
    }
    case C::Duplicate: {
      const int index = CurrentRegisterTransaction();
      if (activeList_ != kRegisterList || index < 0) return false;
      const Transaction& t = doc_.At(index, kRegisterList);
      return t.recurType == 0 && t.splitIndex == -1;
    }
    default:
      return true;
  }
}

bool CKXGridView::IsChecked(CommandId command) {
  return command == C::ExpandSplits && doc_.SplitsExpanded();
}

bool CKXGridView::HasSplitTransaction() const {
  const TransactionList& list = doc_.List(kRegisterList);
  return std::any_of(list.begin(), list.end(), [](const Transaction& t) { return t.HasSplits(); });
}

int CKXGridView::CurrentRegisterTransaction() {
  const int index = GetCurrentTransaction(kRegisterList);
  return index < doc_.Count(kRegisterList) ? index : -1;
}

void CKXGridView::EnterAction() {
  const int index = CurrentRegisterTransaction();
  if (activeList_ == kBankList || index < 0) return context_.ui.Beep();
  const ColumnId column = ColumnAt(registerGrid_.Col());
  if (column == ColumnId::Balance) return context_.ui.Beep();
  if (column == ColumnId::Status) return ToggleCleared(doc_, index);
  if (commands_) commands_->EditTransaction(index, column);
}

void CKXGridView::SwitchGrid() {
  if (!bankShown_) return context_.ui.Beep();
  ClearTypeAhead();
  activeList_ = OtherList(activeList_);
  GridModel& grid = ActiveGrid();
  lastSpokenCol_ = grid.Col();
  lastSpokenRow_ = grid.Row();
  FocusActiveGrid();
  if (activeList_ == kRegisterList) {
    ShowDateStatus();
  } else {
    context_.services.ShowStatus("");
  }
  ExtendToWholeRow(grid);
  SpeakPosition(SpeakMode::Navigation, false, false);
}

void CKXGridView::GoToEdge(bool last) {
  GridModel& grid = ActiveGrid();
  const int row = last ? grid.Rows() - 1 : grid.FixedRows();
  grid.SetRow(row);
  BringIntoView(grid, row);
  ExtendToWholeRow(grid);
}

void CKXGridView::SelectAll() {
  GridModel& grid = ActiveGrid();
  grid.SetRow(grid.FixedRows());
  grid.SetRowSel(grid.Rows() - 1);
  grid.SetColSel(grid.Cols() - 1);
  Say("select all", false);
}

void CKXGridView::JumpToColumn(ColumnId column) {
  const int position = PositionOf(column);
  if (position == -1) return;
  GridModel& grid = ActiveGrid();
  grid.SetCol(position);
  grid.SetLeftCol(position);
}

void CKXGridView::ExpandOrFoldSplits() {
  const int index = CurrentRegisterTransaction();
  if (index < 0) return context_.ui.Beep();
  if (doc_.SplitsExpanded()) {
    FoldSplits(doc_, index);
  } else {
    ExpandSplits(doc_, index);
  }
}

void CKXGridView::Duplicate() {
  if (commands_) {
    commands_->DuplicateTransaction(CurrentRegisterTransaction(), ColumnAt(registerGrid_.Col()));
  }
}

void CKXGridView::Print(PrintMode mode, PrintStart start) {
  printMode_ = mode;
  if (mode == PrintMode::Emboss && embosser_) return embosser_->EmbossRegister(doc_);
  if (printing_) printing_->StartPrint(*this, start);
}

bool CKXGridView::PrepareMouseContextMenu(GridModel* underPointer) {
  if (underPointer != &registerGrid_ && underPointer != &bankGrid_) {
    context_.ui.Beep();
    return false;
  }
  activeList_ = ListOf(*underPointer);
  FocusActiveGrid();
  underPointer->SetRow(underPointer->MouseRow());
  underPointer->SetCol(underPointer->MouseCol());
  return true;
}

}  // namespace kexa
