#include "operations/register_commands.h"

#include <algorithm>
#include <array>

#include "contracts/command_id.h"
#include "contracts/document_view.h"
#include "contracts/settings.h"
#include "contracts/ui.h"
#include "document/ckx_doc.h"
#include "operations/bank_reconciliation.h"
#include "operations/cleared_rows.h"
#include "operations/command_enabling.h"
#include "operations/cursor_search.h"
#include "operations/delete_transactions.h"
#include "operations/find_text.h"
#include "operations/go_to_date.h"
#include "operations/hide_selection.h"
#include "operations/recurring_commands.h"
#include "operations/register_selection.h"
#include "operations/restrict_by_date.h"
#include "operations/restrict_by_status.h"
#include "operations/split_transaction.h"
#include "operations/swap_transactions.h"
#include "operations/transaction_entry.h"
#include "operations/transfer.h"
#include "values/calendar.h"

namespace kexa {

namespace {

using C = CommandId;

constexpr std::array kCommands{C::NewTransaction,
                               C::EditTransaction,
                               C::Delete,
                               C::ClearTransaction,
                               C::UnclearTransaction,
                               C::Swap,
                               C::Transfer,
                               C::Split,
                               C::Recurring,
                               C::PostNextRecurrence,
                               C::ProjectRecurring,
                               C::AddBankTransaction,
                               C::RestrictByDate,
                               C::RestrictBySelection,
                               C::RestrictRecurring,
                               C::RestrictUncleared,
                               C::RestrictCleared,
                               C::RestrictSplit,
                               C::RestrictThisYear,
                               C::RestrictLastYear,
                               C::RestrictThisMonth,
                               C::RestrictLastMonth,
                               C::RestrictNextMonth,
                               C::HideTransaction,
                               C::FindText,
                               C::FindNext,
                               C::FindPrevious,
                               C::PreviousUncleared,
                               C::NextUncleared,
                               C::FindDate,
                               C::FirstTransactionToday,
                               C::LowestRunningBalance,
                               C::SelectByDate};

// The column of the register grid's current column position.
ColumnId CurrentColumn(const CKXDoc& doc) {
  const auto& visible = doc.Context().settings.columnLayout.VisibleColumns();
  const int position = doc.View()->GetColumn(kRegisterList);
  if (position < 0 || position >= static_cast<int>(visible.size())) return ColumnId::Amount;
  return visible[static_cast<std::size_t>(position)];
}

}  // namespace

bool RegisterCommands::Handles(CommandId command) {
  return std::find(kCommands.begin(), kCommands.end(), command) != kCommands.end();
}

bool RegisterCommands::IsEnabled(CommandId command) {
  return RegisterCommandEnabled(doc_, command);
}

bool RegisterCommands::Run(CommandId command) {
  if (!Handles(command)) return false;
  if (!IsEnabled(command)) return true;
  return RunTransactionCommand(command) || RunRestriction(command) || RunSearch(command);
}

bool RegisterCommands::RunTransactionCommand(CommandId command) {
  switch (command) {
    case C::NewTransaction:
      NewTransaction(doc_, parts_.shared);
      return true;
    case C::EditTransaction:
      EditCurrent();
      return true;
    case C::Delete:
      DeleteSelection(doc_);
      return true;
    case C::ClearTransaction:
      ClearSelection(doc_);
      return true;
    case C::UnclearTransaction:
      UnclearSelection(doc_);
      return true;
    case C::Swap:
      SwapWithNext(doc_);
      return true;
    case C::Transfer:
      Transfer(doc_, parts_.documents);
      return true;
    case C::Split:
      if (const int index = CurrentRegisterTransaction(doc_); index >= 0) {
        SplitTransaction(doc_, index);
      }
      return true;
    case C::Recurring:
      RecurringCommand(doc_, parts_.settings, parts_.frame);
      return true;
    case C::PostNextRecurrence:
      PostNextRecurrence(doc_);
      return true;
    case C::ProjectRecurring:
      ProjectRecurring(doc_, parts_.frame);
      return true;
    case C::AddBankTransaction:
      AddBankTransaction(doc_);
      return true;
    default:
      return false;
  }
}

bool RegisterCommands::RunRestriction(CommandId command) {
  const int year = doc_.Context().calendar.CurrentYear();
  switch (command) {
    case C::RestrictByDate:
      RestrictByDateCommand(doc_);
      return true;
    case C::RestrictBySelection:
      RestrictBySelection(doc_);
      return true;
    case C::RestrictRecurring:
      RestrictToRecurring(doc_);
      return true;
    case C::RestrictUncleared:
    case C::RestrictCleared:
      RestrictToCleared(doc_, command == C::RestrictCleared);
      return true;
    case C::RestrictSplit:
      RestrictToSplit(doc_);
      return true;
    case C::RestrictThisYear:
    case C::RestrictLastYear:
      RestrictToYear(doc_, command == C::RestrictThisYear ? year : year - 1);
      return true;
    case C::RestrictThisMonth:
    case C::RestrictLastMonth:
    case C::RestrictNextMonth:
      RestrictToMonth(doc_, command == C::RestrictThisMonth   ? 0
                            : command == C::RestrictLastMonth ? -1
                                                              : 1);
      return true;
    case C::HideTransaction:
      HideSelection(doc_);
      return true;
    default:
      return false;
  }
}

bool RegisterCommands::RunSearch(CommandId command) {
  switch (command) {
    case C::FindText:
      FindTextCommand(doc_, parts_.shared);
      return true;
    case C::FindNext:
    case C::FindPrevious:
      FindAgain(doc_, parts_.shared, command == C::FindNext);
      return true;
    case C::PreviousUncleared:
    case C::NextUncleared:
      if (!FindUncleared(doc_, command == C::NextUncleared)) doc_.Context().ui.Beep();
      return true;
    case C::FindDate:
      FindDateCommand(doc_, parts_.shared);
      return true;
    case C::FirstTransactionToday:
      FirstTransactionToday(doc_);
      return true;
    case C::LowestRunningBalance:
      LowestRunningBalance(doc_);
      return true;
    case C::SelectByDate:
      SelectByDateCommand(doc_);
      return true;
    default:
      return false;
  }
}

void RegisterCommands::EditCurrent() {
  const int index = CurrentRegisterTransaction(doc_);
  if (index >= 0) kexa::EditTransaction(doc_, index, CurrentColumn(doc_));
}

void RegisterCommands::EditTransaction(int index, ColumnId column) {
  kexa::EditTransaction(doc_, index, column);
}

void RegisterCommands::DuplicateTransaction(int index, ColumnId column) {
  kexa::DuplicateTransaction(doc_, index, column);
}

}  // namespace kexa
