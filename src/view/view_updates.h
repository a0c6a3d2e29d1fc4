#pragma once

#include "contracts/document_view.h"
#include "view/view_part.h"

namespace kexa {

class GridModel;

// What a register view does for each update code of its document: it brings its grids
// in line with the lists and says what changed.
class ViewUpdates : private ViewPart {
 public:
  explicit ViewUpdates(const ViewPart& part) : ViewPart(part) {}

  // A code that carries a hint comes with one, the others without; else it is ignored.
  void OnUpdate(UpdateCode code, const Hint* hint);

 private:
  void Reloaded();
  void BalancesCleared(bool cleared);
  void Inserted(const Hint& hint);
  void Changed(const Hint& hint);
  void BalancesChanged(const Hint& hint);
  void RowsChanged(const Hint& hint);
  void RowsRemoved(const Hint& hint);
  void RemoveRows(GridModel& grid, int first, int last);
  void BankEmptied();
  void DeleteDone(const Hint& hint);
  void ListReplaced(const Hint& hint);
  void Rebuild(const Hint& hint);
  void EndBatch();
};

}  // namespace kexa
