#pragma once

#include <set>
#include <vector>

#include "app/command_target.h"

namespace kexa {

// A stop on the command route that handles the commands it is given, refuses the
// disabled ones among them, and writes down the number of each command it runs.
class CommandTargetDouble : public CommandTarget {
 public:
  std::set<CommandId> handled;
  std::set<CommandId> disabled;
  std::set<CommandId> checked;
  std::vector<int> runs;

  bool HandlesCommand(CommandId command) const override { return handled.count(command) != 0; }
  bool IsCommandEnabled(CommandId command) override { return disabled.count(command) == 0; }
  bool IsCommandChecked(CommandId command) override { return checked.count(command) != 0; }
  void RunCommand(CommandId command) override { runs.push_back(static_cast<int>(command)); }
};

}  // namespace kexa
