#pragma once

#include "model/column_id.h"
#include "view/view_part.h"

namespace kexa {

class RegisterViewCommands;
class TypeAhead;
class ViewWidths;
enum class CommandId : int;

// The register view's commands and the keys bound to them. Printing is the view's; the
// transaction dialog's commands go to the view's partner for them, when it has one.
class ViewCommands : private ViewPart {
 public:
  ViewCommands(const ViewPart& part, TypeAhead& typeAhead, ViewWidths& widths)
      : ViewPart(part), typeAhead_(typeAhead), widths_(widths) {}

  void SetCommands(RegisterViewCommands* commands) { commands_ = commands; }
  // Whether OnCommand takes the command.
  static bool HandlesCommand(CommandId command);
  // False for a command that is not the view's. A disabled command is ignored.
  bool OnCommand(CommandId command);
  bool IsEnabled(CommandId command);
  bool IsChecked(CommandId command) const;
  // Enter, or a double click, on the register: the status toggled, or the transaction
  // edited in the field of the cursor's column.
  void EnterAction();

 private:
  bool GridCommand(CommandId command);
  bool PrintCommand(CommandId command);
  bool SayCommand(CommandId command);
  void SwitchGrid();
  void GoToEdge(bool last);
  void SelectAll();
  void JumpToColumn(ColumnId column);
  void ExpandOrFoldSplits();
  void Duplicate();
  bool HasSplitTransaction() const;

  TypeAhead& typeAhead_;
  ViewWidths& widths_;
  RegisterViewCommands* commands_ = nullptr;
};

}  // namespace kexa
