#pragma once

#include "view/grid_listener.h"
#include "view/view_context.h"

namespace kexa {

class SpokenFeedback;
class TypeAhead;
class ViewActions;
class ViewCommands;
class ViewGrids;

// The events of a register view's two grids: a move of the cursor is followed, Enter
// and a double click on the register act on the transaction, a letter typed into the
// register is type-ahead, and an arrow at the grid's edge beeps.
class GridEvents final : public GridListener {
 public:
  // The view's parts the events act on.
  struct Parts {
    ViewGrids& grids;
    SpokenFeedback& feedback;
    TypeAhead& typeAhead;
    ViewCommands& commands;
    ViewActions& view;
  };

  GridEvents(ViewContext context, Parts parts)
      : context_(context),
        grids_(parts.grids),
        feedback_(parts.feedback),
        typeAhead_(parts.typeAhead),
        commands_(parts.commands),
        view_(parts.view) {}

  void EnterCell(GridModel& grid) override;
  void LeaveCell(GridModel& grid) override;
  void SelChange(GridModel& grid) override;
  void Click(GridModel& grid) override;
  void DblClick(GridModel& grid) override;
  bool KeyDown(GridModel& grid, const Key& key) override;
  void KeyPress(GridModel& grid, char32_t character) override;

 private:
  void ArrowKey(GridModel& grid, const Key& key);

  ViewContext context_;
  ViewGrids& grids_;
  SpokenFeedback& feedback_;
  TypeAhead& typeAhead_;
  ViewCommands& commands_;
  ViewActions& view_;
};

}  // namespace kexa
