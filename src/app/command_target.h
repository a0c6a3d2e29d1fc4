#pragma once

#include "contracts/command_id.h"

namespace kexa {

// One stop on the road of a command: the active view, its document, the frames or the
// application object. The first stop that handles a command decides its state and runs it.
class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  virtual bool HandlesCommand(CommandId command) const = 0;
  // Asked only for commands this target handles.
  virtual bool IsCommandEnabled(CommandId) { return true; }
  virtual bool IsCommandChecked(CommandId) { return false; }
  virtual void RunCommand(CommandId command) = 0;
};

}  // namespace kexa
