#pragma once

#include "model/column_id.h"

namespace kexa {

class CKXGridView;

// How one of the framework's print commands starts, the view's print mode set first.
enum class PrintStart { WithDialog, WithoutDialog, Preview };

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

// Printing the register and checks from a view, and the calibration of the check
// template on the view's current payment.
class PrintCommands {
 public:
  virtual ~PrintCommands() = default;
  // The view's print mode says what is printed.
  virtual void StartPrint(CKXGridView& view, PrintStart start) = 0;
  virtual void CalibrateCheck(CKXGridView& view) = 0;
};

}  // namespace kexa
