#pragma once

#include "model/column_id.h"

namespace kexa {

// What the view's print mode makes of the next print job.
enum class PrintMode : int { Register = 0, Check = 1, Emboss = 2 };

// The commands the register view starts whose work is done elsewhere: editing and
// duplicating through the transaction dialog.
class RegisterViewCommands {
 public:
  virtual ~RegisterViewCommands() = default;
  // Enter on a cell of register transaction index, with the field of that column.
  virtual void EditTransaction(int index, ColumnId column) = 0;
  virtual void DuplicateTransaction(int index, ColumnId column) = 0;
};

}  // namespace kexa
