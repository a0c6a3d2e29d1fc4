#include "platform/speech/screen_reader_presence.h"

namespace kexa {

bool ScreenReaderPresence::Look(bool flag, bool orcaRunning) {
  if (!flag) {
    flagOutlivedOrca_ = false;
  } else if (orcaSeen_ && !orcaRunning) {
    flagOutlivedOrca_ = true;
  }
  orcaSeen_ = orcaRunning;
  return orcaRunning || (flag && !flagOutlivedOrca_);
}

}  // namespace kexa
