#include "view/view_commands.h"

#include <algorithm>
#include <array>

#include "contracts/command_id.h"
#include "contracts/register_view_commands.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "operations/expanded_splits.h"
#include "operations/toggle_cleared.h"
#include "speech/app_services.h"
#include "view/spoken_feedback.h"
#include "view/type_ahead.h"
#include "view/view_actions.h"
#include "view/view_grids.h"
#include "view/view_widths.h"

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

bool ViewCommands::HandlesCommand(CommandId command) {
  return IsColumnJump(command) ||
         std::find(kViewCommands.begin(), kViewCommands.end(), command) != kViewCommands.end();
}

bool ViewCommands::OnCommand(CommandId command) {
  if (!IsEnabled(command)) return true;
  if (IsColumnJump(command)) {
    JumpToColumn(JumpTarget(command));
    return true;
  }
  return GridCommand(command) || SayCommand(command) || PrintCommand(command);
}

bool ViewCommands::GridCommand(CommandId command) {
  switch (command) {
    case C::EnterKey:
      typeAhead_.Pending() ? typeAhead_.Commit() : EnterAction();
      return true;
    case C::EscapeKey:
      doc.IsRestricted() ? view.Unrestrict() : context.ui.Beep();
      return true;
    case C::Unrestrict:
      view.Unrestrict();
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
      widths_.ResizeColumn(command == C::WidenColumn);
      return true;
    case C::RestrictByColumnMatches:
      typeAhead_.RestrictByColumnMatches();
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

bool ViewCommands::PrintCommand(CommandId command) {
  switch (command) {
    case C::FilePrint:
      view.Print(PrintMode::Register, PrintStart::WithDialog);
      return true;
    case C::FilePrintDirect:
      view.Print(PrintMode::Register, PrintStart::WithoutDialog);
      return true;
    case C::FilePrintPreview:
      view.Print(PrintMode::Register, PrintStart::Preview);
      return true;
    case C::EmbossRegister:
      view.Print(PrintMode::Emboss, PrintStart::WithDialog);
      return true;
    case C::PrintCheck:
      view.Print(PrintMode::Check, PrintStart::WithDialog);
      return true;
    case C::CalibrateCheck:
      view.CalibrateCheck();
      return true;
    default:
      return false;
  }
}

bool ViewCommands::SayCommand(CommandId command) {
  switch (command) {
    case C::SayClearedBalance:
      feedback.SayBalance(true, true);
      return true;
    case C::SayTotalBalance:
      feedback.SayBalance(false, true);
      return true;
    case C::SayCurrentTransaction:
      feedback.SpeakTransaction(true);
      return true;
    case C::SayCurrentCell:
      feedback.SpeakPosition(SpeakMode::Cell, true, true);
      return true;
    case C::SayAccountName:
      feedback.Say(doc.Title(), true);
      return true;
    default:
      return false;
  }
}

bool ViewCommands::IsEnabled(CommandId command) {
  switch (command) {
    case C::Unrestrict:
      return doc.IsRestricted();
    case C::SelectAll:
      return doc.Count(grids.ActiveList()) > 0;
    case C::RestrictByColumnMatches:
      return grids.ActiveList() == kRegisterList;
    case C::ExpandSplits:
      return !grids.BankShown() && HasSplitTransaction();
    case C::FilePrint:
    case C::FilePrintDirect:
    case C::FilePrintPreview:
    case C::EmbossRegister:
      return grids.SelectionRange(grids.ActiveList()).first != -1;
    case C::PrintCheck:
    case C::CalibrateCheck: {
      const int index = grids.CurrentRegisterTransaction();
      return grids.ActiveList() == kRegisterList && index >= 0 &&
             doc.At(index, kRegisterList).amount.IsNegative();
    }
    case C::Duplicate: {
      const int index = grids.CurrentRegisterTransaction();
      if (grids.ActiveList() != kRegisterList || index < 0) return false;
      const Transaction& t = doc.At(index, kRegisterList);
      return t.recurType == 0 && t.splitIndex == -1;
    }
    default:
      return true;
  }
}

bool ViewCommands::IsChecked(CommandId command) const {
  return command == C::ExpandSplits && doc.SplitsExpanded();
}

bool ViewCommands::HasSplitTransaction() const {
  const TransactionList& list = doc.List(kRegisterList);
  return std::any_of(list.begin(), list.end(), [](const Transaction& t) { return t.HasSplits(); });
}

void ViewCommands::EnterAction() {
  const int index = grids.CurrentRegisterTransaction();
  if (grids.ActiveList() == kBankList || index < 0) return context.ui.Beep();
  const ColumnId column = grids.ColumnAt(grids.Register().Col());
  if (column == ColumnId::Balance) return context.ui.Beep();
  if (column == ColumnId::Status) return ToggleCleared(doc, index);
  if (commands_) commands_->EditTransaction(index, column);
}

void ViewCommands::SwitchGrid() {
  if (!grids.BankShown()) return context.ui.Beep();
  typeAhead_.Clear();
  grids.SetActiveList(OtherList(grids.ActiveList()));
  GridModel& grid = grids.Active();
  feedback.TakeAsSaid(grid);
  view.FocusActiveGrid();
  if (grids.ActiveList() == kRegisterList) {
    feedback.ShowDateStatus();
  } else {
    context.services.ShowStatus("");
  }
  view.ExtendToWholeRow(grid);
  feedback.SpeakPosition(SpeakMode::Navigation, false, false);
}

void ViewCommands::GoToEdge(bool last) {
  GridModel& grid = grids.Active();
  const int row = last ? grid.Rows() - 1 : grid.FixedRows();
  grid.SetRow(row);
  ViewGrids::BringIntoView(grid, row);
  view.ExtendToWholeRow(grid);
}

void ViewCommands::SelectAll() {
  GridModel& grid = grids.Active();
  grid.SetRow(grid.FixedRows());
  grid.SetRowSel(grid.Rows() - 1);
  grid.SetColSel(grid.Cols() - 1);
  feedback.Say("select all", false);
}

void ViewCommands::JumpToColumn(ColumnId column) {
  const int position = grids.PositionOf(column);
  if (position == -1) return;
  GridModel& grid = grids.Active();
  grid.SetCol(position);
  grid.SetLeftCol(position);
}

void ViewCommands::ExpandOrFoldSplits() {
  const int index = grids.CurrentRegisterTransaction();
  if (index < 0) return context.ui.Beep();
  if (doc.SplitsExpanded()) {
    FoldSplits(doc, index);
  } else {
    ExpandSplits(doc, index);
  }
}

void ViewCommands::Duplicate() {
  if (commands_) {
    commands_->DuplicateTransaction(grids.CurrentRegisterTransaction(),
                                    grids.ColumnAt(grids.Register().Col()));
  }
}

}  // namespace kexa
