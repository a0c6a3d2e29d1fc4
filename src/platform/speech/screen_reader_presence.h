#pragma once

namespace kexa {

// Whether a screen reader runs, from what one look sees: the desktop's screen-reader flag
// and whether an Orca of this user runs. The flag is set and cleared by the desktop's
// switch, not by Orca, so it outlives an Orca that crashed or was quit by hand: once an
// Orca is seen to end while the flag stays set, the flag is not believed again until it has
// been seen clear.
class ScreenReaderPresence {
 public:
  bool Look(bool flag, bool orcaRunning);

 private:
  bool orcaSeen_ = false;
  bool flagOutlivedOrca_ = false;
};

}  // namespace kexa
