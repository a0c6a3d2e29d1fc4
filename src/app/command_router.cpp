#include "app/command_router.h"

namespace kexa {

CommandTarget* CommandRouter::TargetFor(CommandId command) const {
  for (CommandTarget* target : route_) {
    if (target && target->HandlesCommand(command)) return target;
  }
  return nullptr;
}

bool CommandRouter::IsEnabled(CommandId command) {
  CommandTarget* target = TargetFor(command);
  return target && target->IsCommandEnabled(command);
}

bool CommandRouter::IsChecked(CommandId command) {
  CommandTarget* target = TargetFor(command);
  return target && target->IsCommandChecked(command);
}

bool CommandRouter::Execute(CommandId command) {
  CommandTarget* target = TargetFor(command);
  if (!target || !target->IsCommandEnabled(command)) return false;
  target->RunCommand(command);
  return true;
}

}  // namespace kexa
