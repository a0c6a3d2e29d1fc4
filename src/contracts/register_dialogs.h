#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/column_id.h"
#include "model/split_list.h"
#include "model/transaction.h"
#include "values/date_value.h"
#include "values/money.h"

namespace kexa {

// What the dialogs of the register's commands are given and hand back. The dialogs check
// their fields themselves; the command that opened one stores what it accepted.

// The transaction dialog, for a new transaction or prepared from an existing one.
struct TransactionDialogRequest {
  std::string title;                   // empty keeps "New Transaction"
  Transaction source;                  // a default one for a new transaction
  std::string dateText;                // the date the date field shows
  int suggestedCheckNumber = -1;       // offered for a new debit; -1 otherwise
  ColumnId focus = ColumnId::PayName;  // the field that gets the focus when editing
  bool editing = false;                // prepared from a transaction (edit, duplicate)
};

// The fields the transaction dialog accepted; the rest of the source stays as it was.
struct TransactionEntry {
  Money amount;
  DateValue date;
  std::string payee;
  std::string item;
  std::string memo;
  std::string category;
  std::string subcategory;
};

// The split dialog on a copy of a transaction's split list, or on a new one made from the
// transaction; initialSelection is the split line to select, -1 for the first.
struct SplitDialogRequest {
  SplitList splits;
  int initialSelection = -1;
};

// The split dialog closed with OK: whether anything changed, and the list.
struct SplitDialogResult {
  bool modified = false;
  SplitList splits;
};

// The recurrence dialog's members, given and, after OK, accepted.
struct RecurrenceDialogValues {
  std::string title;
  int frequency = 0;  // a recurType
  std::int16_t advanceDays = 0;
  std::int16_t firstDay = 0;
  std::int16_t secondDay = 0;
  int weekendAction = -1;
  std::int16_t numberOfDays = 0;
};

// How the find dialog closed, with the text it was closed with.
enum class FindButton { FindNext, FindPrevious, Cancel };

struct FindDialogResult {
  FindButton button = FindButton::Cancel;
  std::string text;
};

// The find-date dialog; an empty title keeps "Find Date".
struct FindDateRequest {
  std::string dateText;
  std::string title;
};

// The two texts the date range dialog accepted; both parse, the start not after the end.
struct DateRangeTexts {
  std::string start;
  std::string end;
};

// The select-account dialog: the other open accounts by name, in the order given (the
// dialog sorts what it shows). The result is the position of the chosen one.
struct SelectAccountRequest {
  std::string title;
  std::vector<std::string> accounts;
};

}  // namespace kexa
