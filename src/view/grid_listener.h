#pragma once

#include "contracts/key.h"

namespace kexa {

class GridModel;

// Receives the events of a grid, in the order the grid raises them. A move of the
// cursor, from the keyboard, the mouse or the program, raises LeaveCell while the old
// cell is still current, then EnterCell on the new one, then SelChange.
class GridListener {
 public:
  virtual ~GridListener() = default;
  virtual void EnterCell(GridModel& grid) = 0;
  virtual void LeaveCell(GridModel& grid) = 0;
  virtual void SelChange(GridModel& grid) = 0;
  virtual void Click(GridModel& grid) = 0;
  virtual void DblClick(GridModel& grid) = 0;
  // Raised before the grid acts on the key; true keeps the grid from acting on it.
  virtual bool KeyDown(GridModel& grid, const Key& key) = 0;
  virtual void KeyPress(GridModel& grid, char32_t character) = 0;
};

}  // namespace kexa
