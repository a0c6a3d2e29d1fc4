#pragma once

#include "view/view_context.h"

namespace kexa {

class CKXDoc;
class SpokenFeedback;
class ViewActions;
class ViewGrids;

// What the parts of a register view work with: the document, the view's context, its
// grids, what it says, and the view itself.
struct ViewPart {
  CKXDoc& doc;
  ViewContext context;
  ViewGrids& grids;
  SpokenFeedback& feedback;
  ViewActions& view;
};

}  // namespace kexa
