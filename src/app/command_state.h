#pragma once

#include "contracts/command_id.h"

namespace kexa {

// What the menus, the toolbar and the keys ask before they offer or run a command.
class CommandStateProvider {
 public:
  virtual ~CommandStateProvider() = default;
  virtual bool IsEnabled(CommandId command) = 0;
  virtual bool IsChecked(CommandId command) = 0;
};

}  // namespace kexa
