#pragma once

#include <string>
#include <vector>

#include "view/grid_listener.h"
#include "view/grid_model.h"
#include "view/grid_observer.h"

namespace kexa {

// Writes down each grid event with the cursor as the listener sees it at that moment:
// "Leave 1,0", "Enter 2,0", "Sel 2,0:3,1" (Row,Col:RowSel,ColSel).
class GridEventLog : public GridListener {
 public:
  std::vector<std::string> events;
  std::vector<Key> keys;
  bool takeKeys = false;

  void EnterCell(GridModel& grid) override { events.push_back("Enter " + Cell(grid)); }
  void LeaveCell(GridModel& grid) override { events.push_back("Leave " + Cell(grid)); }
  void SelChange(GridModel& grid) override {
    events.push_back("Sel " + Cell(grid) + ":" + std::to_string(grid.RowSel()) + "," +
                     std::to_string(grid.ColSel()));
  }
  void Click(GridModel& grid) override { events.push_back("Click " + Cell(grid)); }
  void DblClick(GridModel& grid) override { events.push_back("DblClick " + Cell(grid)); }
  bool KeyDown(GridModel&, const Key& key) override {
    events.push_back("KeyDown");
    keys.push_back(key);
    return takeKeys;
  }
  void KeyPress(GridModel&, char32_t character) override {
    events.push_back("KeyPress " + std::to_string(static_cast<int>(character)));
  }

 private:
  static std::string Cell(const GridModel& grid) {
    return std::to_string(grid.Row()) + "," + std::to_string(grid.Col());
  }
};

// Writes down what a skin is told.
class GridNoticeLog : public GridObserver {
 public:
  std::vector<std::string> notices;

  void GridReset() override { notices.push_back("reset"); }
  void RowsInserted(int first, int count) override {
    notices.push_back("inserted " + std::to_string(first) + "+" + std::to_string(count));
  }
  void RowsRemoved(int first, int count) override {
    notices.push_back("removed " + std::to_string(first) + "+" + std::to_string(count));
  }
  void CellsChanged(int first, int last) override {
    notices.push_back("cells " + std::to_string(first) + "-" + std::to_string(last));
  }
  void CurrentCellChanged() override { notices.push_back("current"); }
  void SelectionChanged() override { notices.push_back("selection"); }
  void ScrollChanged() override { notices.push_back("scroll"); }
  void ColumnsFormatted() override { notices.push_back("columns"); }
};

}  // namespace kexa
