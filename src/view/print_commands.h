#pragma once

namespace kexa {

class CKXGridView;

// How one of the framework's print commands starts, the view's print mode set first.
enum class PrintStart { WithDialog, WithoutDialog, Preview };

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
