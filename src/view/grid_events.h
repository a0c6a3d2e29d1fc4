#pragma once

#include "view/grid_listener.h"
#include "view/view_part.h"

namespace kexa {

class TypeAhead;
class ViewCommands;

// The events of a register view's two grids: a move of the cursor is followed, Enter
// and a double click on the register act on the transaction, a letter typed into the
// register is type-ahead, and an arrow at the grid's edge beeps.
class GridEvents final : public GridListener, private ViewPart {
 public:
  GridEvents(const ViewPart& part, TypeAhead& typeAhead, ViewCommands& commands)
      : ViewPart(part), typeAhead_(typeAhead), commands_(commands) {}

  void EnterCell(GridModel& grid) override;
  void LeaveCell(GridModel& grid) override;
  void SelChange(GridModel& grid) override;
  void Click(GridModel& grid) override;
  void DblClick(GridModel& grid) override;
  bool KeyDown(GridModel& grid, const Key& key) override;
  void KeyPress(GridModel& grid, char32_t character) override;

 private:
  void ArrowKey(GridModel& grid, const Key& key);

  TypeAhead& typeAhead_;
  ViewCommands& commands_;
};

}  // namespace kexa
