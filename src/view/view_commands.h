#pragma once

#include "model/column_id.h"
#include "view/view_context.h"

namespace kexa {

class CKXDoc;
class RegisterViewCommands;
class SpokenFeedback;
class TypeAhead;
class ViewActions;
class ViewGrids;
class ViewWidths;
enum class CommandId : int;

// The register view's commands and the keys bound to them. Printing is the view's; the
// transaction dialog's commands go to the view's partner for them, when it has one.
class ViewCommands {
 public:
  // The view's parts the commands act on.
  struct Parts {
    ViewGrids& grids;
    SpokenFeedback& feedback;
    TypeAhead& typeAhead;
    ViewWidths& widths;
    ViewActions& view;
  };

  ViewCommands(CKXDoc& doc, ViewContext context, Parts parts)
      : doc_(doc),
        context_(context),
        grids_(parts.grids),
        feedback_(parts.feedback),
        typeAhead_(parts.typeAhead),
        widths_(parts.widths),
        view_(parts.view) {}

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

  CKXDoc& doc_;
  ViewContext context_;
  ViewGrids& grids_;
  SpokenFeedback& feedback_;
  TypeAhead& typeAhead_;
  ViewWidths& widths_;
  ViewActions& view_;
  RegisterViewCommands* commands_ = nullptr;
};

}  // namespace kexa
