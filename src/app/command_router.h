#pragma once

#include <utility>
#include <vector>

#include "app/command_state.h"
#include "app/command_target.h"

namespace kexa {

// Carries commands along the route of targets, in order: a command goes to the first
// target that handles it; a command that no target handles is disabled. Menus, toolbar
// and keys all come here, so a key runs only what the menu would offer.
class CommandRouter final : public CommandStateProvider {
 public:
  // The targets, first asked first; null entries are skipped.
  void SetRoute(std::vector<CommandTarget*> targets) { route_ = std::move(targets); }

  bool IsEnabled(CommandId command) override;
  bool IsChecked(CommandId command) override;
  // Runs the command when it is enabled; false when it was not run.
  bool Execute(CommandId command);

 private:
  CommandTarget* TargetFor(CommandId command) const;

  std::vector<CommandTarget*> route_;
};

}  // namespace kexa
