#pragma once

#include "view/view_context.h"

namespace kexa {

class FrameBroadcast;
class GridModel;
class ViewGrids;

// The column widths of a register view's grids. They are everyone's: a width changed in
// one view, from the keyboard or with the mouse, is sent to every window of the frame.
class ViewWidths {
 public:
  ViewWidths(ViewContext context, ViewGrids& grids) : context_(context), grids_(grids) {}

  // None sends a change to this view only.
  void SetFrame(FrameBroadcast* frame) { frame_ = frame; }
  void Apply(GridModel& grid);
  void ApplyToGrids();
  // The active column two average characters wider or narrower, or a beep.
  void ResizeColumn(bool widen);
  // Widths dragged with the mouse in the active grid become everyone's.
  void PollColumnWidths();

 private:
  void SendWidthsChanged();

  ViewContext context_;
  ViewGrids& grids_;
  FrameBroadcast* frame_ = nullptr;
};

}  // namespace kexa
