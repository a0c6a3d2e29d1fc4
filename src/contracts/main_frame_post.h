#pragma once

namespace kexa {

// Messages posted to the main frame: each arrives after the command that posted it has
// finished.
class MainFramePost {
 public:
  virtual ~MainFramePost() = default;
  // Shows "%i recurring transactions were posted".
  virtual void PostRecurringPosted(int count) = 0;
};

}  // namespace kexa
