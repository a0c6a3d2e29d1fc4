#pragma once

#include "contracts/document_view.h"
#include "view/view_context.h"

namespace kexa {

class CKXDoc;
class GridModel;
class SpokenFeedback;
class ViewActions;
class ViewGrids;

// What a register view does for each update code of its document: it brings its grids
// in line with the lists and says what changed.
class ViewUpdates {
 public:
  ViewUpdates(CKXDoc& doc, ViewContext context, ViewGrids& grids, SpokenFeedback& feedback,
              ViewActions& view)
      : doc_(doc), context_(context), grids_(grids), feedback_(feedback), view_(view) {}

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

  CKXDoc& doc_;
  ViewContext context_;
  ViewGrids& grids_;
  SpokenFeedback& feedback_;
  ViewActions& view_;
};

}  // namespace kexa
